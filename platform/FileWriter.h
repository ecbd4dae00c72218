#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Receives a file's bytes piece by piece, in order.
using TByteSink = std::function<void(const char *data, qint64 size)>;

// Writes a file whole or not at all: the bytes go to a temporary file beside
// it that replaces the old file only once everything is stored, so a failure
// leaves the old file (or no file) as it was. A target that exists but is not
// a regular file (a device, a pipe) is written directly.
// Throws Exception "Impossible de créer le fichier \"<path>\". <system text>"
// when the file cannot be created (missing folder, no right to write, a
// read-only file), and "Erreur d'écriture dans le flux" when fewer bytes than
// requested could be stored (a full disk).
void WriteWholeFile(const QString &fileName, const QByteArray &data);
// The same, with the content handed over in pieces: produce calls the sink as
// often as it needs (a large picture need not exist whole in memory).
void WriteWholeFile(const QString &fileName, const std::function<void(const TByteSink &)> &produce);
