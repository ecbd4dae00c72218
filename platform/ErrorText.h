#pragma once

#include "platform/Exceptions.h"

#include <QString>

// The cause of a failed file operation as a French phrase of ours, lower case
// and without a final stop, to end a message ("... : disque plein."):
//   EACCES, EPERM       "permission refusée"
//   ENOENT, ENOTDIR     "dossier inexistant" (worded for creating a file)
//   ENOSPC, EDQUOT      "disque plein"
//   EFBIG               "fichier trop volumineux"
//   EROFS               "système de fichiers en lecture seule"
//   EISDIR              "ce n'est pas un fichier ordinaire"
//   ENAMETOOLONG        "nom trop long"
//   ELOOP               "trop de liens symboliques (une boucle de liens)"
// and a phrase of ours for every other cause a person can meet while
// reading or writing a file (EMFILE, EIO, EBUSY, EXDEV...); any other value
// gives "erreur système n° <value> (<the system's text>)".
QString FileErrorCause(int errorNumber);

// The cause given for a target that exists but is not a regular file (a
// folder, a pipe, a device, a socket): "ce n'est pas un fichier ordinaire".
QString NotRegularFileCause();

// A cause as a sentence of its own: first letter upper case, a final stop.
QString CauseSentence(const QString &cause);

// A file operation that failed. Message() is the whole French text shown to
// the user; Cause() the cause alone, as FileErrorCause gives it.
class EFileError : public Exception {
public:
    EFileError(const QString &message, const QString &cause) : Exception(message), FCause(cause) {}
    const QString &Cause() const { return FCause; }

private:
    QString FCause;
};
