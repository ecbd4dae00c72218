#include "platform/ErrorText.h"

#include <cerrno>
#include <cstring>

QString FileErrorCause(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("dossier inexistant");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disque plein");
    case EFBIG:
        return QStringLiteral("fichier trop volumineux");
    case EROFS:
        return QStringLiteral("système de fichiers en lecture seule");
    case EISDIR:
        return NotRegularFileCause();
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString NotRegularFileCause()
{
    return QStringLiteral("ce n'est pas un fichier ordinaire");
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
