#include "settings/IniFiles.h"

#include "settings/IniText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TIniFile::TIniFile(const QString &FileName) : FFileName(FileName) {}

// Nothing is cached, so there is nothing to flush.
TIniFile::~TIniFile() = default;

QString TIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    // Only a regular file is opened: a folder, a pipe or a device in its place
    // reads as missing, and opening a pipe would wait for a writer.
    std::optional<QString> value;
    if (QFileInfo(FFileName).isFile()) {
        QFile file(FFileName);
        if (file.open(QIODevice::ReadOnly))
            value = IniFindValue(file, Section, Ident);
    }
    return value ? *value : IniCapValue(Default);
}

int TIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    return IniValueToInt(ReadString(Section, Ident, QString())).value_or(Default);
}

void TIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    const EIniFileException failure(QStringLiteral("Impossible d'écrire dans ") + FFileName);
    if (!IniCanWrite(Section, Ident, Value))
        throw failure;

    QBuffer none;
    none.open(QIODevice::ReadOnly);
    QFile existing(FFileName);
    QIODevice *source = &none;
    const QFileInfo info(FFileName);
    if (info.exists()) {
        if (!info.isFile() || !existing.open(QIODevice::ReadOnly))
            throw failure;
        source = &existing;
    }

    // QSaveFile refuses a file that is not writable, writes a temporary file
    // beside it and renames it over the file only once everything is written.
    // Unbuffered, so that a short write (a full disk) fails here: a failure in
    // the flush at commit() is not always reported, and the truncated
    // temporary file would then replace the file.
    QSaveFile target(FFileName);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failure;
    if (!IniWriteValue(*source, target, Section, Ident, Value) || target.error() != QFileDevice::NoError) {
        target.cancelWriting();
        throw failure;
    }
    if (!target.commit())
        throw failure;
}

void TIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}
