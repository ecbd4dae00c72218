#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The main window's outer size (frame, caption and menu bar included), in
// pixels, in the preferences file. The window applies what is read and hands
// in what is to be written.

// The preferences file of the program file programFile: beside it, its path
// with the extension replaced by ".ini", when the program's folder is writable
// (a copy run from a USB stick keeps its size with it); otherwise
// "tranchel.ini" in the user's configuration folder, ~/.config/tranchel (the
// application configuration folder of a program named tranchel, whatever the
// running executable is called; $XDG_CONFIG_HOME/tranchel when that is set).
QString PrefsFilePath(const QString &programFile);

// The saved size when the file exists (250 high, 300 wide where a key is
// missing); nothing otherwise. Never fails.
std::optional<QSize> LoadWindowSize(const QString &FileName);
// Writes "Test"/"CanWrite" = 1; false, silently, when the file cannot be written.
bool CanWritePrefs(const QString &FileName);
// Writes the size (both keys in one replacement of the file) after a successful
// write test, creating the file's folder when missing;
// nothing (and no message) when the test fails. A write failing
// after the test raises EIniFileException, the file then as the test left it.
void SaveWindowSize(const QString &FileName, QSize size);
