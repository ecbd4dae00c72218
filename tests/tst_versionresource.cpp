#include "formats/VersionResource.h"
#include "tests/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// The reader of version records and the search for one in an ELF program file.
// The record under test is the program's own, which the build also places in
// this test executable; ELF files of other classes and byte orders come from
// binutils' objcopy, so the ELF walk is judged against real files.
class TestVersionResource : public QObject {
    Q_OBJECT
private:
    QTemporaryDir FDir;
    QByteArray FBlock; // the record of this executable

    // Offset of the first child of the root: header and "VS_VERSION_INFO" key
    // (38 bytes, padded to 40), then the 52-byte fixed part.
    static constexpr qsizetype FirstChildOffset = 40 + VsFixedFileInfoSize;

    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(FDir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // An ELF file of the given objcopy target whose section holds the bytes,
    // under the record's section name or under ".data".
    QString ElfFile(const QString &target, const QByteArray &bytes, bool asRecord = true)
    {
        const QString objcopy = QStandardPaths::findExecutable(QStringLiteral("objcopy"));
        if (objcopy.isEmpty())
            return {};
        const QString input = WriteFile(QStringLiteral("section.bin"), bytes);
        const QString output = FDir.filePath(QStringLiteral("%1-%2.elf").arg(target).arg(asRecord));
        QStringList args{"-I", "binary", "-O", target};
        if (asRecord)
            args << "--rename-section" << QStringLiteral(".data=%1").arg(VersionSectionName);
        args << input << output;
        QProcess process;
        process.start(objcopy, args);
        if (!process.waitForFinished() || process.exitCode() != 0)
            qFatal("objcopy failed: %s", process.readAllStandardError().constData());
        return output;
    }

    static QByteArray Patched(QByteArray bytes, qsizetype offset, QByteArray with)
    {
        return bytes.replace(offset, with.size(), with);
    }
    static QByteArray Word(uint16_t value)
    {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        FBlock = ReadVersionInfo(QCoreApplication::applicationFilePath());
        QVERIFY(!FBlock.isEmpty());
    }

    void ownRecordIsWhole() { QCOMPARE(VersionInfoSize(FBlock), FBlock.size()); }

    void fixedPart()
    {
        const std::optional<TFixedFileInfo> fixed = QueryFixedFileInfo(FBlock);
        QVERIFY(fixed);
        QCOMPARE(fixed->Signature, VsFixedFileInfoSignature);
        QCOMPARE(fixed->FileVersionMS, 0x00010000u);
        QCOMPARE(fixed->FileVersionLS, 0u);
        QCOMPARE(fixed->ProductVersionMS, 0x00010000u);
        QCOMPARE(fixed->ProductVersionLS, 0u);
        QCOMPARE(fixed->FileFlagsMask, 0x3Fu);
        QCOMPARE(fixed->FileFlags, 0u);
        QCOMPARE(fixed->FileOS, 4u);
        QCOMPARE(fixed->FileType, 1u);
        QCOMPARE(fixed->FileDateMS, 0u);
        QCOMPARE(fixed->FileDateLS, 0u);
    }

    void translation()
    {
        const std::optional<TTranslation> first = QueryFirstTranslation(FBlock);
        QVERIFY(first);
        QCOMPARE(first->Language, 0x040C);
        QCOMPARE(first->CodePage, 0x04E4);
    }

    void strings_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("text");
        const QString t = QStringLiteral("StringFileInfo\\040C04E4\\");
        QTest::newRow("comments") << t + "Comments" << true << "Freeware";
        QTest::newRow("leading backslash") << "\\" + t + "Comments" << true << "Freeware";
        QTest::newRow("any letter case") << "stringfileinfo\\040c04e4\\COMMENTS" << true << "Freeware";
        QTest::newRow("file version") << t + "FileVersion" << true << "1.0.0.0";
        QTest::newRow("trademarks as spelled") << t + "LegalTrademarks" << true << "";
        QTest::newRow("trademarks other case") << t + "LegalTradeMarks" << true << "";
        QTest::newRow("original file name") << t + "OriginalFileName" << true << "Tranchel";
        QTest::newRow("copyright") << t + "LegalCopyright" << true << "© 2026 Les auteurs de Tranchel";
        QTest::newRow("missing entry") << t + "PrivateBuild" << false << "";
        QTest::newRow("missing table") << "StringFileInfo\\040904B0\\Comments" << false << "";
        QTest::newRow("entry without table") << "StringFileInfo\\Comments" << false << "";
    }
    void strings()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(QString, text);
        const std::optional<QString> value = QueryVersionString(FBlock, path);
        QCOMPARE(bool(value), found);
        if (found)
            QCOMPARE(*value, text);
    }

    // The program itself carries the same record as this test.
    void builtProgram()
    {
        const QString program = QStringLiteral(TRANCHEL_BINARY_DIR "/app/tranchel");
        if (!QFile::exists(program))
            QSKIP("the tranchel program is not built");
        QCOMPARE(ReadVersionInfo(program), FBlock);
    }

    void elfClassesAndByteOrders_data()
    {
        QTest::addColumn<QString>("target");
        for (const char *target : {"elf64-x86-64", "elf32-i386", "elf64-big", "elf32-big"})
            QTest::newRow(target) << QString::fromLatin1(target);
    }
    void elfClassesAndByteOrders()
    {
        QFETCH(QString, target);
        const QString file = ElfFile(target, FBlock);
        if (file.isEmpty())
            QSKIP("objcopy is not installed");
        QCOMPARE(ReadVersionInfo(file), FBlock);
    }

    // Trailing bytes after the record in its section are not part of it.
    void sectionLongerThanRecord()
    {
        const QString file = ElfFile(QStringLiteral("elf64-x86-64"), FBlock + QByteArray(100, '\x55'));
        if (file.isEmpty())
            QSKIP("objcopy is not installed");
        QCOMPARE(ReadVersionInfo(file), FBlock);
    }

    void noRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("text file") << "text";
        QTest::newRow("ELF magic only") << "magic";
        QTest::newRow("ELF without the section") << "elf";
        QTest::newRow("section with a malformed record") << "malformed";
    }
    void noRecord()
    {
        QFETCH(QString, kind);
        QString file;
        if (kind == "missing")
            file = FDir.filePath("nothing-here");
        else if (kind == "folder")
            file = FDir.path();
        else if (kind == "empty")
            file = WriteFile("empty", {});
        else if (kind == "text")
            file = WriteFile("text", "Bonjour\n");
        else if (kind == "magic")
            file = WriteFile("magic", "\x7F"
                                      "ELF\x02\x01\x01");
        else
            file = ElfFile("elf64-x86-64", kind == "elf" ? FBlock : FBlock.left(FBlock.size() - 1),
                           kind == "malformed");
        if (file.isEmpty())
            QSKIP("objcopy is not installed");
        QVERIFY(ReadVersionInfo(file).isEmpty());
    }

    // ELF headers pointing outside the file or at absurd tables read as no record.
    void hostileElfHeader_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("with");
        const QByteArray ones(8, '\xFF');
        QTest::newRow("section table past the end") << 0x28 << ones;
        QTest::newRow("section table at the last byte")
            << 0x28 << QByteArray("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
        QTest::newRow("tiny section entries") << 0x3A << Word(1);
        QTest::newRow("huge section entries") << 0x3A << Word(0xFFFF);
        QTest::newRow("many sections") << 0x3C << Word(0xFF00);
        QTest::newRow("name table out of range") << 0x3E << Word(0xFEFF);
        QTest::newRow("extended counts") << 0x3C << Word(0) + Word(0xFFFF);
        QTest::newRow("unknown class") << 4 << QByteArray(1, '\x03');
    }
    void hostileElfHeader()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, with);
        const QString good = ElfFile(QStringLiteral("elf64-x86-64"), FBlock);
        if (good.isEmpty())
            QSKIP("objcopy is not installed");
        const QByteArray elf = ReadFileBytes(good);
        QVERIFY(!elf.isEmpty());
        QVERIFY(ReadVersionInfo(WriteFile("hostile", Patched(elf, offset, with))).isEmpty());
    }

    // Any prefix of a program file reads as the whole record or as none.
    void truncatedElf()
    {
        const QString good = ElfFile(QStringLiteral("elf32-big"), FBlock);
        if (good.isEmpty())
            QSKIP("objcopy is not installed");
        const QByteArray elf = ReadFileBytes(good);
        QVERIFY(!elf.isEmpty());
        for (qsizetype size = 0; size < elf.size(); size += 7) {
            const QByteArray record = ReadVersionInfo(WriteFile("cut", elf.left(size)));
            QVERIFY2(record.isEmpty() || record == FBlock, qPrintable(QString::number(size)));
        }
    }

    void hostileBlock_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("isRecord");
        QTest::addColumn<bool>("hasFixedPart");
        QTest::addColumn<bool>("hasStrings");
        QTest::newRow("empty") << QByteArray() << false << false << false;
        QTest::newRow("cut in the header") << FBlock.left(4) << false << false << false;
        QTest::newRow("cut in the strings") << FBlock.left(FBlock.size() / 2) << false << false << false;
        QTest::newRow("cut by one byte") << FBlock.left(FBlock.size() - 1) << false << false << false;
        QTest::newRow("root length zero") << Patched(FBlock, 0, Word(0)) << false << false << false;
        QTest::newRow("root length past the end")
            << Patched(FBlock, 0, Word(0xFFFF)) << false << false << false;
        QTest::newRow("other root key") << Patched(FBlock, 6, Word('W')) << false << false << false;
        QTest::newRow("key without its null") << Patched(FBlock, 0, Word(20)) << false << false << false;
        QTest::newRow("fixed part cut") << Patched(FBlock, 2, Word(12)) << true << false << false;
        QTest::newRow("wrong signature") << Patched(FBlock, 40, Word(0)) << true << false << true;
        QTest::newRow("child past its parent")
            << Patched(FBlock, FirstChildOffset, Word(0xFFFF)) << true << true << false;
        QTest::newRow("child of length zero")
            << Patched(FBlock, FirstChildOffset, Word(0)) << true << true << false;
        QTest::newRow("child of length six")
            << Patched(FBlock, FirstChildOffset, Word(6)) << true << true << false;
    }
    void hostileBlock()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, isRecord);
        QFETCH(bool, hasFixedPart);
        QFETCH(bool, hasStrings);
        QCOMPARE(VersionInfoSize(block) > 0, isRecord);
        QCOMPARE(bool(QueryFixedFileInfo(block)), hasFixedPart);
        QCOMPARE(bool(QueryVersionString(block, u"StringFileInfo\\040C04E4\\Comments")), hasStrings);
    }

    // Whatever byte is damaged, every query ends with an answer.
    void everyByteDamaged()
    {
        for (qsizetype i = 0; i < FBlock.size(); ++i) {
            for (char value : {'\0', '\x01', '\xFF'}) {
                QByteArray block = FBlock;
                block[i] = value;
                QVERIFY(VersionInfoSize(block) <= block.size());
                QueryFixedFileInfo(block);
                QueryFirstTranslation(block);
                QueryVersionString(block, u"StringFileInfo\\040C04E4\\Comments");
                QueryVersionString(block, u"\\VarFileInfo\\Translation");
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
