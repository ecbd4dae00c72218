#include "settings/IniFiles.h"

#include "platform/FileReader.h"
#include "platform/FileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>

namespace {

QString CannotWrite(const QString &fileName)
{
    return QCoreApplication::translate("IniFiles", "Impossible d'écrire dans %1").arg(fileName);
}

[[noreturn]] void ThrowCannotWrite(const QString &fileName, const QString &cause)
{
    throw EIniFileException(
        QCoreApplication::translate("IniFiles", "Impossible d'écrire dans %1 : %2").arg(fileName, cause),
        cause);
}

QString ValueOrDefault(const std::optional<QString> &value, const QString &Default)
{
    return value ? *value : IniCapValue(Default);
}

} // namespace

TIniFile::TIniFile(const QString &FileName) : FFileName(FileName) {}

// Nothing is cached, so there is nothing to flush.
TIniFile::~TIniFile() = default;

QString TIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    // A folder, a pipe or a device in the file's place reads as missing.
    std::optional<QString> value;
    QFile file;
    if (OpenRegularFile(file, FFileName).Ok())
        value = IniFindValue(file, Section, Ident);
    return ValueOrDefault(value, Default);
}

int TIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    return IniValueToInt(ReadString(Section, Ident, QString())).value_or(Default);
}

void TIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    TIniUpdate update(FFileName);
    update.WriteString(Section, Ident, Value);
    update.Commit();
}

void TIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

TIniUpdate::TIniUpdate(const QString &FileName) : FFileName(FileName) {}

void TIniUpdate::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    if (!IniCanWrite(Section, Ident, Value))
        throw EIniFileException(CannotWrite(FFileName));
    FChanges.append(TIniChange{Section, Ident, Value});
}

void TIniUpdate::WriteInteger(const QString &Section, const QString &Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TIniUpdate::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniUpdate::Commit()
{
    try {
        // First the target's checks: a pipe in its place is refused, not opened.
        TFileReplacement target(FFileName);
        QBuffer none;
        none.open(QIODevice::ReadOnly);
        QFile existing;
        QIODevice *source = &none;
        const TReadResult opened = OpenRegularFile(existing, FFileName);
        if (opened.Ok())
            source = &existing;
        else if (opened.Status != TReadStatus::Missing)
            ThrowCannotWrite(FFileName, opened.Cause());
        if (!IniWriteValues(*source, target.Device(), FChanges)) {
            target.CheckWrites();
            ThrowCannotWrite(FFileName, FileErrorCause(EIO));
        }
        target.Commit();
    } catch (const EIniFileException &) {
        throw;
    } catch (const EFileError &e) {
        ThrowCannotWrite(FFileName, e.Cause());
    }
}

bool TIniBytes::HasSection(const QString &Section) const
{
    QBuffer buffer(const_cast<QByteArray *>(&FBytes));
    buffer.open(QIODevice::ReadOnly);
    return IniHasSection(buffer, Section);
}

QString TIniBytes::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    QBuffer buffer(const_cast<QByteArray *>(&FBytes));
    buffer.open(QIODevice::ReadOnly);
    return ValueOrDefault(IniFindValue(buffer, Section, Ident), Default);
}

int TIniBytes::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    return IniValueToInt(ReadString(Section, Ident, QString())).value_or(Default);
}
