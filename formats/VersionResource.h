#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

class QIODevice;

// A version record is a block in the layout of a Windows VS_VERSIONINFO
// resource: a tree of nodes, each a 16-bit length, a 16-bit value length, a
// 16-bit type (1: text, value length in UTF-16 units; 0: binary, in bytes),
// a null-terminated UTF-16 key, then the value and the child nodes, each
// starting on a 4-byte boundary of the block. All numbers are little-endian.
// The root "VS_VERSION_INFO" holds the fixed part as its value, and the
// children "StringFileInfo" (string tables keyed "llllcccc": language and
// code page in hexadecimal) and "VarFileInfo" (the "Translation" list).
//
// Every function here takes the block and the file as hostile input: offsets
// and lengths are checked against the node that holds them, and the work is
// bounded by the block's size.

// The fixed part (VS_FIXEDFILEINFO).
struct TFixedFileInfo {
    uint32_t Signature = 0; // VsFixedFileInfoSignature
    uint32_t StrucVersion = 0;
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
    uint32_t ProductVersionMS = 0;
    uint32_t ProductVersionLS = 0;
    uint32_t FileFlagsMask = 0;
    uint32_t FileFlags = 0;
    uint32_t FileOS = 0;
    uint32_t FileType = 0;
    uint32_t FileSubtype = 0;
    uint32_t FileDateMS = 0;
    uint32_t FileDateLS = 0;
};

constexpr uint32_t VsFixedFileInfoSignature = 0xFEEF04BD;
constexpr int VsFixedFileInfoSize = 13 * 4;

// A node's value type, and the root node's key.
constexpr uint16_t VsBinaryNode = 0;
constexpr uint16_t VsTextNode = 1;
inline constexpr char16_t VsRootKey[] = u"VS_VERSION_INFO";

// One pair of the translation list.
struct TTranslation {
    uint16_t Language = 0;
    uint16_t CodePage = 0;
};

// The ELF section of a program file that holds its version record.
inline constexpr char VersionSectionName[] = ".tranchel.version";

// The version record of a program file: the block of its VersionSectionName
// section, cut to the root node's length. Empty when the file cannot be read,
// is not ELF, has no such section, or the section holds no well-formed root.
QByteArray ReadVersionInfo(const QString &fileName);
QByteArray ReadVersionInfo(QIODevice &file);

// The length of the record the block starts with: the root's length when its
// header and key "VS_VERSION_INFO" fit in the block, else 0.
int VersionInfoSize(QByteArrayView block);

// The fixed part: the root's value, when it has the size and signature of one.
std::optional<TFixedFileInfo> QueryFixedFileInfo(QByteArrayView block);

// The first pair of "\VarFileInfo\Translation", when the list holds one.
std::optional<TTranslation> QueryFirstTranslation(QByteArrayView block);

// The text of the node at a path of keys separated by "\" (leading "\"
// optional, e.g. "StringFileInfo\040C04E4\Comments"), up to its first null.
// Keys match without regard to letter case. Empty optional: no such node.
std::optional<QString> QueryVersionString(QByteArrayView block, QStringView path);
