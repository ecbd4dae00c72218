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

// Hands the produced pieces to file, failing on the first short write.
void Produce(QFileDevice &file, const std::function<void(const TByteSink &)> &produce)
{
    produce([&file](const char *data, qint64 size) {
        if (file.write(data, size) != size || file.error() != QFileDevice::NoError)
            ThrowWriteError();
    });
}

void WriteDirectly(const QString &fileName, const std::function<void(const TByteSink &)> &produce)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ThrowCannotCreate(fileName, file.errorString());
    Produce(file, produce);
}

} // namespace

void WriteWholeFile(const QString &fileName, const QByteArray &data)
{
    WriteWholeFile(fileName, [&data](const TByteSink &sink) { sink(data.constData(), data.size()); });
}

void WriteWholeFile(const QString &fileName, const std::function<void(const TByteSink &)> &produce)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        WriteDirectly(fileName, produce);
        return;
    }
    // Unbuffered: a short write shows at once, not in a flush at commit
    // whose failure QSaveFile may not report. A failure before commit leaves
    // the old file as it was: the temporary file is discarded.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ThrowCannotCreate(fileName, file.errorString());
    try {
        Produce(file, produce);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError)
            ThrowWriteError();
        ThrowCannotCreate(fileName, file.errorString());
    }
}
