#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool ShellOpenFile(const QString &FileName)
{
    return QFileInfo::exists(FileName) && QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
}
