#pragma once

#include <QString>

// Asks the desktop to open a document with the application registered for its
// type. The file name is handed over as a local-file URL, never through a
// command line, so no character of it is interpreted. Parameters and the
// working folder have no meaning for a desktop open and are ignored; the show
// mode likewise (1 is the normal show mode). Returns 42 when the desktop took
// the request and 2 (file not found) otherwise; callers do not look at it.
int ShellOpenFile(const QString &FileName, const QString &Parameters, const QString &Directory, int ShowCmd);
