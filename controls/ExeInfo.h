#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <cstdint>

// The version-information component: the fields of a program file's version
// record (see formats/VersionResource.h), read once when it is created.
// The string fields read "Updated at run-time" until a record is read and
// when the file has none; an entry missing from a record reads empty.
class TExeInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName CONSTANT)
    Q_PROPERTY(QString FileDescription READ FileDescription CONSTANT)
    Q_PROPERTY(QString FileVersion READ FileVersion CONSTANT)
    Q_PROPERTY(QString InternalName READ InternalName CONSTANT)
    Q_PROPERTY(QString LegalCopyright READ LegalCopyright CONSTANT)
    Q_PROPERTY(QString LegalTradeMark READ LegalTradeMark CONSTANT)
    Q_PROPERTY(QString OriginalFileName READ OriginalFileName CONSTANT)
    Q_PROPERTY(QString ProductName READ ProductName CONSTANT)
    Q_PROPERTY(QString ProductVersion READ ProductVersion CONSTANT)
    Q_PROPERTY(QString Comments READ Comments CONSTANT)
    Q_PROPERTY(QString ComputerName READ ComputerName CONSTANT)
    Q_PROPERTY(QString Version READ Version CONSTANT)

public:
    // Reads the record of the running program's file.
    explicit TExeInfo(QObject *owner = nullptr);
    // Reads the record of the given program file.
    explicit TExeInfo(const QString &fileName, QObject *owner = nullptr);

    // Reads the record of a program file into the fields.
    void GetVersionInfoOfApp(const QString &fileName);
    // Reads a version record block into the fields; an empty or malformed
    // block (VersionInfoSize 0) counts as no record and changes nothing.
    void ReadVersionRecord(const QByteArray &block);

    QString CompanyName() const { return FCompanyName; }
    QString FileDescription() const { return FFileDescription; }
    QString FileVersion() const { return FFileVersion; }
    QString InternalName() const { return FInternalName; }
    QString LegalCopyright() const { return FLegalCopyright; }
    // The entry "LegalTradeMarks".
    QString LegalTradeMark() const { return FLegalTradeMark; }
    QString OriginalFileName() const { return FOriginalFileName; }
    QString ProductName() const { return FProductName; }
    QString ProductVersion() const { return FProductVersion; }
    QString Comments() const { return FComments; }
    // The machine's host name when it has 15 characters at most, else empty.
    QString ComputerName() const { return FComputerName; }

    // From the fixed part; 0 (and an invalid date) without one.
    uint32_t FileFlags() const { return FFileFlags; } // masked by the flags mask
    uint32_t FileOS() const { return FFileOS; }
    uint32_t FileType() const { return FFileType; }
    QDateTime FileCreation() const { return FFileCreation; } // UTC

    // The component's own version; fixed.
    QString Version() const { return QStringLiteral("1.2.2.0"); }

private:
    void ReadComputerName();

    QString FCompanyName;
    QString FFileDescription;
    QString FFileVersion;
    QString FInternalName;
    QString FLegalCopyright;
    QString FLegalTradeMark;
    QString FOriginalFileName;
    QString FProductName;
    QString FProductVersion;
    QString FComments;
    uint32_t FFileFlags = 0;
    uint32_t FFileOS = 0;
    uint32_t FFileType = 0;
    QDateTime FFileCreation;
    QString FComputerName;
};
