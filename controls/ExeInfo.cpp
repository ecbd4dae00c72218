#include "controls/ExeInfo.h"

#include "formats/VersionResource.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace {

const QString NotRead = QStringLiteral("Updated at run-time");
constexpr int MaxComputerNameLength = 15;

// A 64-bit file time (100-nanosecond ticks since 1 January 1601, UTC) as a
// date and time; invalid past the largest time the platform converts.
QDateTime FromFileTime(uint32_t high, uint32_t low)
{
    const uint64_t ticks = uint64_t(high) << 32 | low;
    if (ticks > uint64_t(INT64_MAX))
        return {};
    return QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(ticks / 10000));
}

} // namespace

TExeInfo::TExeInfo(QObject *owner) : TExeInfo(QCoreApplication::applicationFilePath(), owner) {}

TExeInfo::TExeInfo(const QString &fileName, QObject *owner)
    : QObject(owner), FCompanyName(NotRead), FFileDescription(NotRead), FFileVersion(NotRead),
      FInternalName(NotRead), FLegalCopyright(NotRead), FLegalTradeMark(NotRead), FOriginalFileName(NotRead),
      FProductName(NotRead), FProductVersion(NotRead), FComments(NotRead)
{
    GetVersionInfoOfApp(fileName);
    ReadComputerName();
}

void TExeInfo::GetVersionInfoOfApp(const QString &fileName)
{
    ReadVersionRecord(ReadVersionInfo(fileName));
}

void TExeInfo::ReadVersionRecord(const QByteArray &block)
{
    if (VersionInfoSize(block) == 0)
        return;

    // A record without a fixed part or a translation list reads as zeros and empty entries.
    const std::optional<TFixedFileInfo> fixed = QueryFixedFileInfo(block);
    const TFixedFileInfo f = fixed.value_or(TFixedFileInfo());
    FFileFlags = f.FileFlags & f.FileFlagsMask;
    FFileOS = f.FileOS;
    FFileType = f.FileType;
    FFileCreation = fixed ? FromFileTime(f.FileDateMS, f.FileDateLS) : QDateTime();

    // Only the first translation's table is read; its key is "llllcccc" in upper-case hexadecimal.
    const std::optional<TTranslation> translation = QueryFirstTranslation(block);
    const QString table =
        translation
            ? QStringLiteral("StringFileInfo\\%1\\")
                  .arg(QString::number(uint32_t(translation->Language) << 16 | translation->CodePage, 16)
                           .rightJustified(8, u'0')
                           .toUpper())
            : QString();
    const auto entry = [&](const char *name) {
        return translation ? QueryVersionString(block, table + QLatin1String(name)).value_or(QString())
                           : QString();
    };
    FCompanyName = entry("CompanyName");
    FFileDescription = entry("FileDescription");
    FFileVersion = entry("FileVersion");
    FInternalName = entry("InternalName");
    FLegalCopyright = entry("LegalCopyright");
    FLegalTradeMark = entry("LegalTradeMarks");
    FOriginalFileName = entry("OriginalFileName");
    FProductName = entry("ProductName");
    FProductVersion = entry("ProductVersion");
    FComments = entry("Comments");
}

void TExeInfo::ReadComputerName()
{
    const QString name = QSysInfo::machineHostName();
    FComputerName = name.size() <= MaxComputerNameLength ? name : QString();
}
