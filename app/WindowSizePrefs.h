#pragma once

#include <QString>

// The main window's outer size (frame, caption and menu bar included), in
// pixels: read from the preferences file at start, then kept up to date by
// the window's resize rule, and written back when the window closes.
extern int SavedFormHeight;
extern int SavedFormWidth;

// Reads the saved size when the file exists and applies it to the main window
// without running its resize rule. Never fails.
void LoadWindowSize(const QString &FileName);
void ApplyWindowSize();
// Writes "Test"/"CanWrite" = 1; false, silently, when the file cannot be written.
bool CanWritePrefs(const QString &FileName);
// Writes the size after a successful write test; nothing (and no message) when
// the test fails. A write failing after the test raises EIniFileException.
void SaveWindowSize(const QString &FileName);
