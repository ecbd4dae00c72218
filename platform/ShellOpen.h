#pragma once

#include <QString>

// Asks the desktop to open a document (or a folder) with the application
// registered for its type. The file name is handed over as a local-file URL,
// never through a command line, so no character of it is interpreted. False
// when the file is missing or the desktop refuses (no application for the
// type, no desktop at all); the caller says so.
bool ShellOpenFile(const QString &FileName);
