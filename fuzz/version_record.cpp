// Fuzzes the version-record reader: the input is taken both as a program file
// (the ELF walk that finds the record) and as a record block itself.

#include "formats/VersionResource.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

void QueryAll(QByteArrayView block)
{
    if (VersionInfoSize(block) > block.size())
        __builtin_trap();
    QueryFixedFileInfo(block);
    if (const std::optional<TTranslation> first = QueryFirstTranslation(block)) {
        const QString table = QStringLiteral("StringFileInfo\\%1%2\\")
                                  .arg(first->Language, 4, 16, QLatin1Char('0'))
                                  .arg(first->CodePage, 4, 16, QLatin1Char('0'));
        QueryVersionString(block, QString(table + QStringLiteral("Comments")));
    }
    QueryVersionString(block, u"StringFileInfo\\040C04E4\\FileVersion");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QueryAll(bytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const QByteArray block = ReadVersionInfo(file);
    if (!block.isEmpty() && VersionInfoSize(block) != block.size())
        __builtin_trap();
    QueryAll(block);
    return 0;
}
