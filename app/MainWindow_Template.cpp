// The main window's true-size template command.
#include "app/MainWindow.h"

#include "app/Project.h"
#include "app/TemplateDialog.h"

// The dialog cuts the project's pie; its settings go back to the project
// when it closes, however it closes (a real change marks the project modified).
void TfmMain::ActFilePrintTemplateExecute()
{
    TTemplateDialog dialog(this);
    dialog.SetPie(Project->PartsCount(), Project->StartAngle());
    dialog.SetSettings(Project->TemplateSettings());
    dialog.SetProjectFileName(Project->FileName());
    dialog.exec();
    Project->SetTemplateSettings(dialog.Settings());
}
