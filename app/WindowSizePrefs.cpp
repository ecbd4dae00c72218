#include "app/WindowSizePrefs.h"

#include "app/MainWindow.h"
#include "app/Strings.h"
#include "settings/IniFiles.h"

#include <QFileInfo>

int SavedFormHeight = 0;
int SavedFormWidth = 0;

void LoadWindowSize(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile())
        return;
    {
        const TIniFile ini(FileName);
        SavedFormHeight = ini.ReadInteger(Strings::MainForm(), Strings::FormHeight(), 250);
        SavedFormWidth = ini.ReadInteger(Strings::MainForm(), Strings::FormWidth(), 300);
    }
    ApplyWindowSize();
}

void ApplyWindowSize()
{
    if (!fmMain)
        return;
    fmMain->SetResizeHandlerAttached(false);
    fmMain->SetOuterHeight(SavedFormHeight);
    fmMain->SetOuterWidth(SavedFormWidth);
    fmMain->SetResizeHandlerAttached(true);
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

void SaveWindowSize(const QString &FileName)
{
    if (!CanWritePrefs(FileName))
        return;
    TIniFile ini(FileName);
    ini.WriteInteger(Strings::MainForm(), Strings::FormHeight(), SavedFormHeight);
    ini.WriteInteger(Strings::MainForm(), Strings::FormWidth(), SavedFormWidth);
}
