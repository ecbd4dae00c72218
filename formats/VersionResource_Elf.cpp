// Finding the version record in an ELF program file (32 or 64 bits, either
// byte order): the ELF header gives the section header table, whose
// section-name table names the section that holds the record.

#include "formats/VersionResource.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace {

// Sizes read from the file are refused past these, so a hostile header
// cannot make us read or allocate much.
constexpr qint64 MaxSectionTableBytes = 4 << 20;
constexpr qint64 MaxSectionNameTableBytes = 1 << 20;
constexpr qint64 MaxRecordBytes = 0xFFFF; // a node's length is 16 bits

constexpr uint32_t SectionNoBits = 8;      // SHT_NOBITS: the section has no bytes in the file
constexpr uint16_t ExtendedIndex = 0xFFFF; // SHN_XINDEX

// Reads the fields of an ELF file's headers in its class and byte order.
class TElfFields {
public:
    TElfFields(bool is64, bool bigEndian) : FIs64(is64), FBigEndian(bigEndian) {}

    uint64_t Field(const QByteArray &bytes, qsizetype offset, int size) const
    {
        const char *p = bytes.constData() + offset;
        switch (size) {
        case 2:
            return FBigEndian ? qFromBigEndian<uint16_t>(p) : qFromLittleEndian<uint16_t>(p);
        case 4:
            return FBigEndian ? qFromBigEndian<uint32_t>(p) : qFromLittleEndian<uint32_t>(p);
        default:
            return FBigEndian ? qFromBigEndian<uint64_t>(p) : qFromLittleEndian<uint64_t>(p);
        }
    }
    // An address-sized field (4 bytes in ELF32, 8 in ELF64).
    uint64_t Word(const QByteArray &bytes, qsizetype offset) const
    {
        return Field(bytes, offset, FIs64 ? 8 : 4);
    }

    qsizetype HeaderSize() const { return FIs64 ? 64 : 52; }
    qsizetype SectionHeaderSize() const { return FIs64 ? 64 : 40; }
    // Offsets in the ELF header.
    qsizetype SectionTableOffsetAt() const { return FIs64 ? 0x28 : 0x20; }
    qsizetype SectionEntrySizeAt() const { return FIs64 ? 0x3A : 0x2E; }
    // Offsets in a section header.
    qsizetype SectionOffsetAt() const { return FIs64 ? 0x18 : 0x10; }
    qsizetype SectionSizeAt() const { return FIs64 ? 0x20 : 0x14; }
    qsizetype SectionLinkAt() const { return FIs64 ? 0x28 : 0x18; }

private:
    bool FIs64;
    bool FBigEndian;
};

// Reads length bytes at offset, when they lie inside the file.
std::optional<QByteArray> ReadAt(QIODevice &file, uint64_t offset, uint64_t length)
{
    const qint64 size = file.size();
    if (offset > uint64_t(size) || length > uint64_t(size) - offset || !file.seek(qint64(offset)))
        return std::nullopt;
    QByteArray bytes = file.read(qint64(length));
    if (bytes.size() != qsizetype(length))
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray ReadVersionInfo(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadVersionInfo(file);
}

QByteArray ReadVersionInfo(QIODevice &file)
{
    if (file.isSequential())
        return {};
    const std::optional<QByteArray> ident = ReadAt(file, 0, 16);
    if (!ident || !ident->startsWith("\x7F"
                                     "ELF"))
        return {};
    const char elfClass = ident->at(4);
    const char byteOrder = ident->at(5);
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        return {};
    const TElfFields elf(elfClass == 2, byteOrder == 2);

    const std::optional<QByteArray> header = ReadAt(file, 0, elf.HeaderSize());
    if (!header)
        return {};
    const uint64_t tableOffset = elf.Word(*header, elf.SectionTableOffsetAt());
    const uint64_t entrySize = elf.Field(*header, elf.SectionEntrySizeAt(), 2);
    uint64_t count = elf.Field(*header, elf.SectionEntrySizeAt() + 2, 2);
    uint64_t namesIndex = elf.Field(*header, elf.SectionEntrySizeAt() + 4, 2);
    if (tableOffset == 0 || entrySize < uint64_t(elf.SectionHeaderSize()))
        return {};

    // Past 0xFF00 sections, the count and the name table's index live in the first section header.
    if (count == 0 || namesIndex == ExtendedIndex) {
        const std::optional<QByteArray> first = ReadAt(file, tableOffset, entrySize);
        if (!first)
            return {};
        if (count == 0)
            count = elf.Word(*first, elf.SectionSizeAt());
        if (namesIndex == ExtendedIndex)
            namesIndex = elf.Field(*first, elf.SectionLinkAt(), 4);
    }
    if (count == 0 || namesIndex >= count || count > uint64_t(MaxSectionTableBytes) / entrySize)
        return {};
    const std::optional<QByteArray> table = ReadAt(file, tableOffset, count * entrySize);
    if (!table)
        return {};

    const auto section = [&](uint64_t index, qsizetype fieldAt) {
        return qsizetype(index * entrySize) + fieldAt;
    };
    const uint64_t namesSize = elf.Word(*table, section(namesIndex, elf.SectionSizeAt()));
    if (namesSize > uint64_t(MaxSectionNameTableBytes))
        return {};
    const std::optional<QByteArray> names =
        ReadAt(file, elf.Word(*table, section(namesIndex, elf.SectionOffsetAt())), namesSize);
    if (!names)
        return {};

    const qsizetype wantedSize = qsizetype(sizeof VersionSectionName); // with its terminating null
    if (names->size() < wantedSize)
        return {};
    const uint64_t lastNameOffset = uint64_t(names->size() - wantedSize);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t nameOffset = elf.Field(*table, section(i, 0), 4);
        if (nameOffset > lastNameOffset ||
            std::memcmp(names->constData() + nameOffset, VersionSectionName, wantedSize) != 0)
            continue;
        if (elf.Field(*table, section(i, 4), 4) == SectionNoBits)
            return {};
        const uint64_t size =
            std::min<uint64_t>(elf.Word(*table, section(i, elf.SectionSizeAt())), MaxRecordBytes);
        const std::optional<QByteArray> block =
            ReadAt(file, elf.Word(*table, section(i, elf.SectionOffsetAt())), size);
        if (!block)
            return {};
        return block->left(VersionInfoSize(*block));
    }
    return {};
}
