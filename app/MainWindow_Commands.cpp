// The main window's commands: files, exports, copies, read-me, about, quit.
#include "app/MainWindow.h"

#include "app/AboutWindow.h"
#include "app/ExportNames.h"
#include "app/Project.h"
#include "app/Strings.h"
#include "chart/ChartEngine.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// Changed values are dealt with before the dialog: its "Annuler" cancels the open.
void TfmMain::actFileOpenExecute()
{
    ConfirmSaveChanges();
    OpenDialog1->DefaultExt = QStringLiteral("dat");
    OpenDialog1->Filter = Strings::ProjectFilter();
    if (OpenDialog1->Execute(this))
        Project->Load(OpenDialog1->FileName);
}

void TfmMain::OpenProject(const QString &FileName)
{
    ConfirmSaveChanges();
    Project->Load(FileName);
}

namespace {

// The first local file a drop carries; empty when it carries none.
QString DroppedFile(const QMimeData *data)
{
    if (data && data->hasUrls())
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return QString();
}

} // namespace

void TfmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent *event)
{
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, file] { Guarded([&] { OpenProject(file); }); }, Qt::QueuedConnection);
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
    SaveDialog1->FileName = ProposedExportName(Project->FileName(), defaultExt);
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
    const QFileInfo readme(ReadmeFileName);
    if (!readme.isFile())
        throw Exception(tr("Fichier « %1 » introuvable.").arg(readme.fileName()));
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
