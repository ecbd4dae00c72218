#pragma once

#include <QString>

// The INI section and key names of the preferences file (the project
// file's are the settings schema's), and the main window's own texts.
namespace Strings {
QString MainForm();
QString FormHeight();
QString FormWidth();
QString Test();
QString CanWrite();
QString SaveChangesPrompt(); // "Valeurs modifiées. Sauvegarder ?"
QString ProjectFilter();     // the project file dialogs' filter
QString BitmapFilter();      // Windows bitmap, then PNG
QString MetafileFilter();
// The file name beside the program of the read-me in the interface's
// language: "a_lire.txt", or "read_me.txt" in English.
QString ReadmeName();
} // namespace Strings
