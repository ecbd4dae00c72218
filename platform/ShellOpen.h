#pragma once

#include <QString>

// Asks the desktop to open a document with the application registered for its
// type. The file name is handed over as a local-file URL, never through a
// command line, so no character of it is interpreted. A missing file, or a
// desktop that refuses, opens nothing and says nothing.
void ShellOpenFile(const QString &FileName);
