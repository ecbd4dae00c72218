#include "app/PrefsUpdate.h"

#include "app/WindowSizePrefs.h"
#include "settings/IniFiles.h"

#include <QDir>
#include <QFileInfo>

bool UpdatePrefs(const QString &prefsFile, const std::function<void(TIniUpdate &)> &write)
{
    QDir().mkpath(QFileInfo(prefsFile).absolutePath());
    if (!CanWritePrefs(prefsFile))
        return false;
    try {
        TIniUpdate update(prefsFile);
        write(update);
        update.Commit();
        return true;
    } catch (const EIniFileException &) {
        return false;
    }
}
