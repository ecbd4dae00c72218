#include "controls/ExeInfo.h"
#include "formats/VersionResourceWriter.h"
#include "tests/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TEntries = QList<QPair<QString, QString>>;

namespace {

const QString NotRead = QStringLiteral("Updated at run-time");

// The program's record as the about window expects it, with a copyright of the test's own.
TEntries FrenchEntries()
{
    return {{"CompanyName", "Maison"},        {"FileDescription", "Tranchel"}, {"FileVersion", "1.0.0.0"},
            {"InternalName", "Tranchel"},     {"LegalCopyright", "© Maison"},  {"LegalTrademarks", ""},
            {"OriginalFilename", "Tranchel"}, {"ProductName", "Tranchel"},     {"ProductVersion", "1.0.0.0"},
            {"Comments", "Freeware"}};
}

TVersionRecordSource Record(const QList<TTranslation> &translations, const QList<TVersionStringTable> &tables)
{
    TVersionRecordSource record = VersionRecordSource();
    record.Fixed.FileVersionMS = record.Fixed.ProductVersionMS = 0x00010000;
    record.Fixed.FileFlagsMask = 0x3F;
    record.Fixed.FileOS = 4;
    record.Fixed.FileType = 1;
    record.Translations = translations;
    record.Tables = tables;
    return record;
}

TEntries Without(TEntries entries, const QString &name)
{
    entries.removeIf([&](const auto &entry) { return entry.first == name; });
    return entries;
}

} // namespace

class TestExeInfo : public QObject {
    Q_OBJECT
private slots:
    void record_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("fields"); // the ten string fields in their declared order

        const TTranslation french{0x040C, 0x04E4};
        const TTranslation english{0x0409, 0x04B0};
        const TVersionStringTable frenchTable{"040C04E4", FrenchEntries()};
        const QStringList all{"Maison", "Tranchel", "1.0.0.0",  "Tranchel", "© Maison",
                              "",       "Tranchel", "Tranchel", "1.0.0.0",  "Freeware"};
        const QStringList none(10, QString());

        QTest::newRow("the program's record") << WriteVersionInfo(Record({french}, {frenchTable})) << all;
        const TVersionStringTable englishTable{"040904B0",
                                               {{"CompanyName", "House"},
                                                {"FileVersion", "9.9.9.9"},
                                                {"LegalCopyright", "© House"},
                                                {"Comments", "Free"},
                                                {"PrivateBuild", "yes"}}};
        QStringList frenchWithoutComments = all;
        frenchWithoutComments.last() = QString();
        QTest::newRow("two translations, French first")
            << WriteVersionInfo(Record({french, english},
                                       {englishTable, {"040C04E4", Without(FrenchEntries(), "Comments")}}))
            << frenchWithoutComments;
        QTest::newRow("two translations, English first")
            << WriteVersionInfo(Record({english, french}, {frenchTable, englishTable}))
            << QStringList{"House", "", "9.9.9.9", "", "© House", "", "", "", "", "Free"};
        QTest::newRow("no Comments entry")
            << WriteVersionInfo(Record({french}, {{"040C04E4", Without(FrenchEntries(), "Comments")}}))
            << frenchWithoutComments;
        QTest::newRow("entry names in other letter cases")
            << WriteVersionInfo(
                   Record({french}, {{"040c04e4", {{"LEGALTRADEMARKS", "TM"}, {"originalfilename", "x"}}}}))
            << QStringList{"", "", "", "", "", "TM", "x", "", "", ""};
        QTest::newRow("no table for the translation")
            << WriteVersionInfo(Record({english}, {frenchTable})) << none;
        QTest::newRow("no translation list") << WriteVersionInfo(Record({}, {frenchTable})) << none;
        const QByteArray whole = WriteVersionInfo(Record({french}, {frenchTable}));
        QTest::newRow("truncated block") << whole.left(whole.size() - 8) << QStringList(10, NotRead);
        QTest::newRow("empty block") << QByteArray() << QStringList(10, NotRead);
    }
    void record()
    {
        QFETCH(QByteArray, block);
        QFETCH(QStringList, fields);
        TExeInfo info(QStringLiteral("/nonexistent"));
        info.ReadVersionRecord(block);
        const QStringList read{info.CompanyName(),      info.FileDescription(), info.FileVersion(),
                               info.InternalName(),     info.LegalCopyright(),  info.LegalTradeMark(),
                               info.OriginalFileName(), info.ProductName(),     info.ProductVersion(),
                               info.Comments()};
        QCOMPARE(read, fields);
    }

    void fixedPart_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<quint64>("date");
        QTest::addColumn<uint>("expectedFlags");
        QTest::addColumn<QDateTime>("expectedDate");
        const QDateTime epoch(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("the program's") << 0u << 0x3Fu << quint64(0) << 0u << epoch;
        QTest::newRow("flags outside the mask") << 0xFFu << 0x3Fu << quint64(0) << 0x3Fu << epoch;
        // 2000-01-01 00:00:00 UTC as a file time.
        QTest::newRow("a date") << 1u << 0x3Fu << quint64(125911584000000000) << 1u
                                << QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("a date past any calendar") << 0u << 0u << ~quint64(0) << 0u << QDateTime();
    }
    void fixedPart()
    {
        QFETCH(uint, flags);
        QFETCH(uint, mask);
        QFETCH(quint64, date);
        QFETCH(uint, expectedFlags);
        QFETCH(QDateTime, expectedDate);
        TVersionRecordSource record = Record({}, {});
        record.Fixed.FileFlags = flags;
        record.Fixed.FileFlagsMask = mask;
        record.Fixed.FileDateMS = uint32_t(date >> 32);
        record.Fixed.FileDateLS = uint32_t(date);
        TExeInfo info(QStringLiteral("/nonexistent"));
        info.ReadVersionRecord(WriteVersionInfo(record));
        QCOMPARE(info.FileFlags(), expectedFlags);
        QCOMPARE(info.FileOS(), 4u);
        QCOMPARE(info.FileType(), 1u);
        QCOMPARE(info.FileCreation(), expectedDate);
    }

    // The build places the program's record in this test executable too.
    void runningProgram()
    {
        const TExeInfo info;
        QCOMPARE(info.FileVersion(), QStringLiteral("1.0.0.0"));
        QCOMPARE(info.ProductVersion(), QStringLiteral("1.0.0.0"));
        QCOMPARE(info.Comments(), QStringLiteral("Freeware"));
        QCOMPARE(info.LegalTradeMark(), QString());
        QCOMPARE(info.OriginalFileName(), QStringLiteral("Tranchel"));
        QCOMPARE(info.ProductName(), QStringLiteral("Tranchel"));
        QCOMPARE(info.CompanyName(), QStringLiteral("Les auteurs de Tranchel"));
        QCOMPARE(info.LegalCopyright(), QStringLiteral("© 2026 Les auteurs de Tranchel"));
        QCOMPARE(info.FileOS(), 4u);
        QCOMPARE(info.FileType(), 1u);
    }

    void fileWithoutRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("missing file") << "missing";
    }
    void fileWithoutRecord()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString fileName = dir.filePath("a_lire.txt");
        if (kind == "text")
            WriteFileBytes(fileName, "Tranchel\n");
        const TExeInfo info(fileName);
        for (const QString &field :
             {info.CompanyName(), info.FileDescription(), info.FileVersion(), info.InternalName(),
              info.LegalCopyright(), info.LegalTradeMark(), info.OriginalFileName(), info.ProductName(),
              info.ProductVersion(), info.Comments()})
            QCOMPARE(field, NotRead);
        QCOMPARE(info.FileType(), 0u);
    }

    void computerNameFits() { QVERIFY(TExeInfo().ComputerName().size() <= 15); }

    void version() { QCOMPARE(TExeInfo().Version(), QStringLiteral("1.2.2.0")); }
};

QTEST_GUILESS_MAIN(TestExeInfo)
#include "tst_exeinfo.moc"
