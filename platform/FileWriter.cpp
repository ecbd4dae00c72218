#include "platform/FileWriter.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void ThrowCannotCreate(const QString &fileName, const QString &systemText)
{
    throw Exception(QStringLiteral("Impossible de créer le fichier \"%1\". %2")
                        .arg(QFileInfo(fileName).absoluteFilePath(), systemText));
}

[[noreturn]] void ThrowWriteError()
{
    throw Exception(QStringLiteral("Erreur d'écriture dans le flux"));
}

void WriteDirectly(const QString &fileName, const QByteArray &data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ThrowCannotCreate(fileName, file.errorString());
    if (file.write(data) != data.size())
        ThrowWriteError();
}

} // namespace

void WriteWholeFile(const QString &fileName, const QByteArray &data)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        WriteDirectly(fileName, data);
        return;
    }
    // Unbuffered: a short write shows at once, not in a flush at commit
    // whose failure QSaveFile may not report.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ThrowCannotCreate(fileName, file.errorString());
    if (file.write(data) != data.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        ThrowWriteError();
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError)
            ThrowWriteError();
        ThrowCannotCreate(fileName, file.errorString());
    }
}
