#pragma once

#include "platform/ErrorText.h"
#include "settings/IniText.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A write the INI store could not make: "Impossible d'écrire dans <file name>",
// followed by " : <cause>" when the cause is known (Cause(), a French phrase
// from FileErrorCause: "permission refusée", "disque plein"...).
class EIniFileException : public EFileError {
public:
    explicit EIniFileException(const QString &message, const QString &cause = QString())
        : EFileError(message, cause)
    {
    }
};

// An INI file (format in settings/IniText.h) named by its full path. The object
// holds only the name: every read and every write goes to the file at that
// moment, so a value written is seen by the next read, through any object.
// Single-threaded use; nothing locks the file against other processes.
class TIniFile {
public:
    // Does not touch the file.
    explicit TIniFile(const QString &FileName);
    ~TIniFile();

    // The key's value, at most kIniMaxValueLength characters; Default when the
    // file (or a regular file of that name), the section or the key is missing
    // or the file cannot be read. Never raises, never creates the file, never
    // waits on a pipe (platform/FileReader.h OpenRegularFile).
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    // The key's value read by IniValueToInt; Default when it is not an integer.
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;

    // Sets one key: a TIniUpdate of that one change, committed at once.
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    // The decimal text of Value.
    void WriteInteger(const QString &Section, const QString &Ident, int Value);
    // "1" for true, "0" for false.
    void WriteBool(const QString &Section, const QString &Ident, bool Value);

    QString FileName() const { return FFileName; }

private:
    QString FFileName;
};

// Several keys of one INI file set together: the changes are gathered, then
// Commit replaces the file once (platform/FileWriter.h TFileReplacement), so
// the file holds either all of them or none, also after a failure or a kill.
// The file is created (not its folder) and sections are added when missing;
// every other line is kept byte for byte (IniWriteValues). Nothing touches
// the file before Commit.
class TIniUpdate {
public:
    explicit TIniUpdate(const QString &FileName);

    // Gathers a change. Raises EIniFileException at once when the names or
    // the value cannot be stored (IniCanWrite); the changes gathered so far stay.
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    void WriteInteger(const QString &Section, const QString &Ident, int Value);
    void WriteBool(const QString &Section, const QString &Ident, bool Value);

    // Writes every change gathered in one replacement of the file. Raises
    // EIniFileException, the file then unchanged and no temporary file left,
    // when the file is not a regular file, is read-only or unreadable, its
    // folder is missing or cannot be written, or the disk is full.
    void Commit();

    QString FileName() const { return FFileName; }

private:
    QString FFileName;
    QList<TIniChange> FChanges;
};

// INI text held in memory, such as a file read once by ReadFileBounded
// (platform/FileReader.h), so that several keys are read from one state of it.
class TIniBytes {
public:
    explicit TIniBytes(const QByteArray &Bytes) : FBytes(Bytes) {}

    // Whether a section of that name (letter case aside) is present.
    bool HasSection(const QString &Section) const;
    // As TIniFile's.
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;

private:
    QByteArray FBytes;
};
