#include "app/WindowSizePrefs.h"

#include "app/Strings.h"
#include "settings/IniFiles.h"

#include <QFileInfo>

std::optional<QSize> LoadWindowSize(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile())
        return std::nullopt;
    const TIniFile ini(FileName);
    const int height = ini.ReadInteger(Strings::MainForm(), Strings::FormHeight(), 250);
    const int width = ini.ReadInteger(Strings::MainForm(), Strings::FormWidth(), 300);
    return QSize(width, height);
}

bool CanWritePrefs(const QString &FileName)
{
    try {
        TIniFile ini(FileName);
        ini.WriteBool(Strings::Test(), Strings::CanWrite(), true);
        return true;
    } catch (...) {
        return false;
    }
}

void SaveWindowSize(const QString &FileName, QSize size)
{
    if (!CanWritePrefs(FileName))
        return;
    TIniUpdate update(FileName);
    update.WriteInteger(Strings::MainForm(), Strings::FormHeight(), size.height());
    update.WriteInteger(Strings::MainForm(), Strings::FormWidth(), size.width());
    update.Commit();
}
