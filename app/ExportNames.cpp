#include "app/ExportNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProposedExportName(const QString &projectFile, const QString &extension)
{
    const QString suffix = QLatin1Char('.') + extension;
    if (projectFile.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        return QDir(folder).filePath(QCoreApplication::translate("ExportNames", "sans titre") + suffix);
    }
    const QFileInfo project(projectFile);
    const QString base =
        project.completeBaseName().isEmpty() ? project.fileName() : project.completeBaseName();
    return QDir::toNativeSeparators(QDir(project.absolutePath()).filePath(base + suffix));
}
