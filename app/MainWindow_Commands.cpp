// The main window's commands: files, exports, copies, read-me, about, quit.
#include "app/MainWindow.h"

#include "app/AboutWindow.h"
#include "app/Project.h"
#include "app/Strings.h"
#include "chart/ChartEngine.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"

#include <QFileInfo>

void TfmMain::actFileOpenExecute()
{
    OpenDialog1->DefaultExt = QStringLiteral("dat");
    OpenDialog1->Filter = Strings::ProjectFilter();
    if (OpenDialog1->Execute(this))
        Project->Load(OpenDialog1->FileName);
}

void TfmMain::ActFileSaveExecute()
{
    if (!Project->FileName().isEmpty() && QFileInfo::exists(Project->FileName()))
        Project->Save(Project->FileName());
    else
        ActFileSaveAsExecute();
}

void TfmMain::ActFileSaveAsExecute()
{
    SaveDialog1->DefaultExt = QStringLiteral("dat");
    SaveDialog1->Filter = Strings::ProjectFilter();
    if (!SaveDialog1->Execute(this))
        throw EAbort();
    Project->Save(SaveDialog1->FileName);
}

bool TfmMain::ExecuteExportDialog(const QString &defaultExt, const QString &filter)
{
    SaveDialog1->DefaultExt = defaultExt;
    SaveDialog1->FileName = Project->FileName();
    SaveDialog1->Filter = filter;
    return SaveDialog1->Execute(this);
}

void TfmMain::ActChartExportAsBitmapExecute()
{
    if (ExecuteExportDialog(QStringLiteral("bmp"), Strings::BitmapFilter()))
        ExportBitmap(SaveDialog1->FileName);
}

void TfmMain::ActChartExportAsMetafileExecute()
{
    if (ExecuteExportDialog(QStringLiteral("wmf"), Strings::MetafileFilter()))
        ExportMetafile(SaveDialog1->FileName);
}

void TfmMain::ExportBitmap(const QString &FileName)
{
    Chart1->SaveToBitmapFile(FileName);
}

void TfmMain::ExportMetafile(const QString &FileName)
{
    Chart1->SaveToMetafile(FileName);
}

void TfmMain::ActEditCopyAsBitmapExecute()
{
    Chart1->CopyToClipboardBitmap();
}

void TfmMain::ActEditCopyAsMetafileExecute()
{
    Chart1->CopyToClipboardMetafile();
}

void TfmMain::ActAppExitExecute()
{
    close();
}

void TfmMain::ActAppReadmeExecute()
{
    OpenDocument(ReadmeFileName);
}

void TfmMain::OpenDocument(const QString &FileName)
{
    ShellOpenFile(FileName);
}

void TfmMain::ActAppAboutExecute()
{
    TfmAbout::Execute(this);
}

void TfmMain::ConfirmSaveChanges()
{
    if (!Project->Modified())
        return;
    switch (ConfirmYesNoCancel(this, Strings::SaveChangesPrompt())) {
    case TConfirmResult::Cancel:
        throw EAbort();
    case TConfirmResult::Yes:
        ActFileSaveExecute();
        break;
    case TConfirmResult::No:
        break;
    }
}
