#include "platform/ErrorText.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

QString FileErrorCause(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ErrorText", "permission refusée");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("ErrorText", "dossier inexistant");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ErrorText", "disque plein");
    case EFBIG:
        return QCoreApplication::translate("ErrorText", "fichier trop volumineux");
    case EROFS:
        return QCoreApplication::translate("ErrorText", "système de fichiers en lecture seule");
    case EISDIR:
        return NotRegularFileCause();
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString NotRegularFileCause()
{
    return QCoreApplication::translate("ErrorText", "ce n'est pas un fichier ordinaire");
}

QString CauseSentence(const QString &cause)
{
    if (cause.isEmpty())
        return cause;
    QString sentence = cause.left(1).toUpper() + cause.mid(1);
    if (!sentence.endsWith(u'.'))
        sentence += u'.';
    return sentence;
}
