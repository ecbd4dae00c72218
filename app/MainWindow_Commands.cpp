// The main window's commands: files, exports, copies, read-me, about, quit.
#include "app/MainWindow.h"

#include "app/AboutWindow.h"
#include "app/ExportMessage.h"
#include "app/FileFolders.h"
#include "app/Project.h"
#include "app/RecentProjects.h"
#include "app/Strings.h"
#include "chart/ChartEngine.h"
#include "formats/PngWriter.h"
#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include <QUrl>
#include <algorithm>

// Changed values are dealt with before the dialog: its "Annuler" cancels the open.
void TfmMain::actFileOpenExecute()
{
    ConfirmSaveChanges();
    OpenDialog1->DefaultExt = QStringLiteral("dat");
    OpenDialog1->Filter = Strings::ProjectFilter();
    OpenDialog1->InitialDir = Folders().ProjectFolder();
    if (OpenDialog1->Execute(this))
        Project->Load(OpenDialog1->FileName);
}

void TfmMain::OpenProject(const QString &FileName)
{
    ConfirmSaveChanges();
    Project->Load(FileName);
}

TFileFolders TfmMain::Folders() const
{
    return TFileFolders{PrefsFileName, AppDir};
}

void TfmMain::ProjectFileUsed()
{
    const QString file = QFileInfo(Project->FileName()).absoluteFilePath();
    Folders().Remember(TFileKind::Project, file);
    AddRecentProject(PrefsFileName, QDir::toNativeSeparators(file));
}

// One item per project, named by its file (and its folder when two share a
// name), the full path in its tool tip; the submenu is greyed when empty.
void TfmMain::UpdateRecentMenu()
{
    mnuRecent->clear();
    const QStringList files = RecentProjects(PrefsFileName);
    for (const QString &file : files) {
        const QFileInfo info(file);
        const bool twin = std::count_if(files.begin(), files.end(), [&](const QString &other) {
                              return QFileInfo(other).fileName() == info.fileName();
                          }) > 1;
        QAction *item =
            mnuRecent->addAction(twin ? QStringLiteral("%1 (%2)").arg(
                                            info.fileName(), QDir::toNativeSeparators(info.absolutePath()))
                                      : info.fileName());
        item->setToolTip(file);
        connect(item, &QAction::triggered, this, [this, file] { Guarded([&] { OpenProject(file); }); });
    }
    mnuRecent->menuAction()->setEnabled(!files.isEmpty());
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
    SaveDialog1->InitialDir = Folders().ProjectFolder();
    if (!SaveDialog1->Execute(this))
        throw EAbort();
    Project->Save(SaveDialog1->FileName);
}

bool TfmMain::ExecuteExportDialog(TFileKind kind, const QString &defaultExt, const QString &filter)
{
    SaveDialog1->DefaultExt = defaultExt;
    SaveDialog1->FileName = Folders().ExportName(kind, Project->FileName(), defaultExt);
    SaveDialog1->Filter = filter;
    return SaveDialog1->Execute(this);
}

void TfmMain::Exported(TFileKind kind, const QString &FileName)
{
    ExportMessage->ShowFile(FileName);
    Folders().Remember(kind, FileName);
}

void TfmMain::ActChartExportAsBitmapExecute()
{
    if (!ExecuteExportDialog(TFileKind::Bitmap, QStringLiteral("bmp"), Strings::BitmapFilter()))
        return;
    ExportBitmap(SaveDialog1->FileName);
    Exported(TFileKind::Bitmap, SaveDialog1->FileName);
}

void TfmMain::ActChartExportAsMetafileExecute()
{
    if (!ExecuteExportDialog(TFileKind::Metafile, QStringLiteral("wmf"), Strings::MetafileFilter()))
        return;
    ExportMetafile(SaveDialog1->FileName);
    Exported(TFileKind::Metafile, SaveDialog1->FileName);
}

void TfmMain::ExportBitmap(const QString &FileName)
{
    if (QFileInfo(FileName).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        WritePngFile(FileName, Chart1->ChartCreateBitmap(clWhite, Chart1->GetRectangle()));
    else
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
    if (!ShellOpenFile(FileName))
        throw Exception(DesktopRefusalText(FileName));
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
