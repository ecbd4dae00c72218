#include "app/uUserPrefs.h"

#include "app/frmMain.h"
#include "app/uRes.h"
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
        SavedFormHeight = ini.ReadInteger(uRes::MainForm(), uRes::FormHeight(), 250);
        SavedFormWidth = ini.ReadInteger(uRes::MainForm(), uRes::FormWidth(), 300);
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
        ini.WriteBool(uRes::Test(), uRes::CanWrite(), true);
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
    ini.WriteInteger(uRes::MainForm(), uRes::FormHeight(), SavedFormHeight);
    ini.WriteInteger(uRes::MainForm(), uRes::FormWidth(), SavedFormWidth);
}
