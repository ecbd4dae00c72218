#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// How reading a file ended.
enum class TReadStatus {
    Read,           // the file is open (OpenRegularFile) or its bytes are read (ReadFileBounded)
    Missing,        // no file of that name, or a missing folder on the way
    NotRegularFile, // a folder, a pipe, a device or a socket: never read
    TooLarge,       // more bytes than the caller accepts: never read
    Failed,         // the system refused (no read permission...)
};

struct TReadResult {
    TReadStatus Status = TReadStatus::Failed;
    int ErrorNumber = 0; // errno when Failed

    bool Ok() const { return Status == TReadStatus::Read; }
    // A French phrase for a status other than Read, lower case without a final stop:
    // "fichier introuvable", "ce n'est pas un fichier ordinaire",
    // "fichier trop volumineux", or FileErrorCause(ErrorNumber).
    QString Cause() const;
};

// Opens fileName for reading into file (which must not be open) when it is a
// regular file. Never blocks: the type is checked before opening, the open
// does not wait for a pipe's writer, and the opened file is checked again.
// file is open only when the result is Read; its name is left empty.
TReadResult OpenRegularFile(QFile &file, const QString &fileName);

// The whole content of a regular file of at most maxBytes bytes, read as
// OpenRegularFile opens it. A larger file is refused from its size before
// any byte is read, so a huge or sparse file costs no time; one that grows
// past maxBytes while read is refused too. bytes is set only when Read.
TReadResult ReadFileBounded(const QString &fileName, qint64 maxBytes, QByteArray &bytes);
