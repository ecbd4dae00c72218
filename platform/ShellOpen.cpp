#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

int ShellOpenFile(const QString &FileName, const QString &, const QString &, int)
{
    if (!QFileInfo::exists(FileName))
        return 2;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FileName)) ? 42 : 2;
}
