// The main window's true-size template command.
#include "app/MainWindow.h"

#include "app/CalibrationDialog.h"
#include "app/ExportMessage.h"
#include "app/Project.h"
#include "app/TemplateDialog.h"
#include "controls/SpinEdit.h"
#include "platform/ErrorBox.h"

// The dialog cuts the project's pie; its settings go back to the project
// when it closes, however it closes (a real change marks the project modified).
// A wedge plan applied by its servings planner sets the part count as typing
// it in the field does (field, both pies, project, modified flag), and the
// dialog gets the count the field kept.
void TfmMain::ActFilePrintTemplateExecute()
{
    TTemplateDialog dialog(this);
    dialog.SetPie(Project->PartsCount(), Project->StartAngle());
    dialog.SetSettings(Project->TemplateSettings());
    dialog.SetProjectFileName(Project->FileName());
    dialog.SetPrefsFileName(PrefsFileName);
    dialog.SetFolders(Folders());
    connect(&dialog, &TTemplateDialog::fileWritten, ExportMessage, &TExportMessage::ShowFile);
    connect(&dialog, &TTemplateDialog::printed, ExportMessage, &TExportMessage::ShowPrinted);
    connect(&dialog, &TTemplateDialog::partsCountApplied, this, [this, &dialog](int parts) {
        Guarded([&] {
            seChartPartsCount->SetValue(parts);
            dialog.SetPie(Project->PartsCount(), Project->StartAngle());
        });
    });
    dialog.exec();
    Project->SetTemplateSettings(dialog.Settings());
}

void TfmMain::ActFileCalibratePrinterExecute()
{
    TCalibrationDialog dialog(PrefsFileName, this);
    dialog.exec();
}
