#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void ShellOpenFile(const QString &FileName)
{
    if (QFileInfo::exists(FileName))
        QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
}
