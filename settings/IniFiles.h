#pragma once

#include "platform/Exceptions.h"

#include <QString>

// A write the INI store could not make: "Impossible d'écrire dans <file name>".
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const QString &message) : Exception(message) {}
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
    // or the file cannot be read. Never raises, never creates the file.
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    // The key's value read by IniValueToInt; Default when it is not an integer.
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;

    // Sets the key, creating the file (not its folder) and the section when
    // missing, and keeps every other line of the file byte for byte. The file
    // is replaced whole through a temporary file, keeping its permissions.
    // Raises EIniFileException when the file or its folder cannot be written,
    // the file cannot be read, or the names or value cannot be stored
    // (IniCanWrite); the file is then unchanged.
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    // The decimal text of Value.
    void WriteInteger(const QString &Section, const QString &Ident, int Value);
    // "1" for true, "0" for false.
    void WriteBool(const QString &Section, const QString &Ident, bool Value);

    QString FileName() const { return FFileName; }

private:
    QString FFileName;
};
