#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

class QIODevice;

// INI text: lines ended by "\r\n", "\r" or "\n" (the last one may have no end).
// Blanks are spaces and tabs. After its leading blanks a line is
//   "[name]..."      a section header (the text after "]" is ignored),
//   ";..."           a comment,
//   "key=value"      a key of the section opened last above it,
//   anything else    ignored (kept as it is by a write).
// Names and values are the UTF-8 text between the markers, their surrounding
// blanks removed; a value enclosed in a pair of single or double quotes loses
// them. Section and key names match without regard to letter case. A key in
// several places of a section, or in sections repeated under one name, reads
// as its first occurrence in the file. A UTF-8 byte order mark is skipped.
//
// Reading takes any bytes and keeps at most a few kilobytes of any line, so a
// huge line or file costs time in proportion to its size but no memory.

// A value is read as at most this many UTF-16 code units.
inline constexpr qsizetype kIniMaxValueLength = 2047;
// Section and key names longer than this in UTF-8 never match and cannot be written.
inline constexpr qsizetype kIniMaxNameBytes = 4096;

// The value of the first key named key in a section named section, read from
// the current position of source to its end; nothing when there is none or
// when source cannot be read.
std::optional<QString> IniFindValue(QIODevice &source, const QString &section, const QString &key);

// Whether source, read from its current position to its end, has a section
// header of that name; false when it cannot be read.
bool IniHasSection(QIODevice &source, const QString &section);

// Whether section, key and value can be written so that reading gives them
// back: no line break in any of them, no "]" in the section, no "=" in the
// key, no key starting with "[" or ";", no blanks around either name, names
// not longer than kIniMaxNameBytes.
bool IniCanWrite(const QString &section, const QString &key, const QString &value);

// Copies source to target with key set to value in section, every other byte
// unchanged: the key's first occurrence is replaced by "key=value"; a missing
// key is added after the last key of the first section of that name; a missing
// section is added at the end with the key. Added lines end like the first
// line of source that has an end ("\n" when none has). source is read twice
// from its start, so it must be seekable. False when reading source or
// writing target fails. The arguments must pass IniCanWrite.
bool IniWriteValue(QIODevice &source, QIODevice &target, const QString &section, const QString &key,
                   const QString &value);

// One key to set by IniWriteValues.
struct TIniChange {
    QString Section;
    QString Key;
    QString Value;
};

// Copies source to target with every change applied, in one pass, as if
// IniWriteValue had been applied for each change in turn: keys of one
// section added to it together in the order given, sections added at the end
// in the order given, a key given twice (letter case aside) set to its last
// value. Every change must pass IniCanWrite.
bool IniWriteValues(QIODevice &source, QIODevice &target, const QList<TIniChange> &changes);

// text cut to kIniMaxValueLength code units, never in the middle of a surrogate pair.
QString IniCapValue(const QString &text);

// The integer a value holds: "0x" and "0X" before the digits read as "$",
// then TryStrToInt; nothing when the text is not an integer.
std::optional<int> IniValueToInt(QStringView value);
