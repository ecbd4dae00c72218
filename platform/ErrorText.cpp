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
    case ENAMETOOLONG:
        return QCoreApplication::translate("ErrorText", "nom trop long");
    case ELOOP:
        return QCoreApplication::translate("ErrorText", "trop de liens symboliques (une boucle de liens)");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("ErrorText", "trop de fichiers ouverts");
    case EIO:
        return QCoreApplication::translate("ErrorText", "erreur de lecture ou d'écriture sur le disque");
    case ETXTBSY:
    case EBUSY:
        return QCoreApplication::translate("ErrorText", "fichier occupé");
    case EEXIST:
        return QCoreApplication::translate("ErrorText", "le fichier existe déjà");
    case ENOMEM:
        return QCoreApplication::translate("ErrorText", "mémoire insuffisante");
    case EXDEV:
        return QCoreApplication::translate("ErrorText", "les deux noms sont sur des disques différents");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("ErrorText", "périphérique absent");
    case EINVAL:
        return QCoreApplication::translate("ErrorText", "nom ou opération non valide");
    case EAGAIN:
        return QCoreApplication::translate("ErrorText", "ressource momentanément indisponible");
    case EINTR:
        return QCoreApplication::translate("ErrorText", "opération interrompue");
    case EPIPE:
        return QCoreApplication::translate("ErrorText", "sortie fermée");
    case ENOTSUP:
        return QCoreApplication::translate("ErrorText", "opération que ce système de fichiers ne permet pas");
    case ESTALE:
        return QCoreApplication::translate("ErrorText", "fichier réseau qui n'existe plus");
    default:
        return QCoreApplication::translate("ErrorText", "erreur système n° %1 (%2)")
            .arg(errorNumber)
            .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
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
