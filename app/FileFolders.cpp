#include "app/FileFolders.h"

#include "app/ExportNames.h"
#include "app/PrefsUpdate.h"
#include "settings/IniFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString Section()
{
    return QStringLiteral("Folders");
}

QString Key(TFileKind kind)
{
    switch (kind) {
    case TFileKind::Project:
        return QStringLiteral("Project");
    case TFileKind::Bitmap:
        return QStringLiteral("Bitmap");
    case TFileKind::Metafile:
        return QStringLiteral("Metafile");
    case TFileKind::Pdf:
        return QStringLiteral("Pdf");
    case TFileKind::Svg:
        return QStringLiteral("Svg");
    case TFileKind::Dxf:
        break;
    }
    return QStringLiteral("Dxf");
}

bool IsPicture(TFileKind kind)
{
    return kind == TFileKind::Bitmap || kind == TFileKind::Metafile;
}

} // namespace

QString UserFolder(TFileKind kind)
{
    const QString folder = QStandardPaths::writableLocation(
        IsPicture(kind) ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString TFileFolders::Remembered(TFileKind kind) const
{
    if (!QFileInfo(PrefsFileName).isFile())
        return {};
    const QString folder = TIniFile(PrefsFileName).ReadString(Section(), Key(kind), QString());
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void TFileFolders::Remember(TFileKind kind, const QString &fileName) const
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    if (Remembered(kind) == folder)
        return;
    UpdatePrefs(PrefsFileName, [&](TIniUpdate &update) { update.WriteString(Section(), Key(kind), folder); });
}

QString TFileFolders::ProjectFolder() const
{
    const QString remembered = Remembered(TFileKind::Project);
    if (!remembered.isEmpty())
        return remembered;
    if (!AppDir.isEmpty() && QFileInfo(AppDir).isWritable())
        return AppDir;
    return QDir::toNativeSeparators(UserFolder(TFileKind::Project));
}

QString TFileFolders::ExportName(TFileKind kind, const QString &projectFile, const QString &extension) const
{
    const QString proposed = ProposedExportName(projectFile, extension);
    QString folder = Remembered(kind);
    if (folder.isEmpty() && projectFile.isEmpty())
        folder = UserFolder(kind);
    if (folder.isEmpty())
        return proposed;
    return QDir::toNativeSeparators(QDir(folder).filePath(QFileInfo(proposed).fileName()));
}
