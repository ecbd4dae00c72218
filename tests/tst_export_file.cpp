#include "platform/Exceptions.h"
#include "platform/FileWriter.h"
#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// The message the writer throws, or an empty string when it succeeds.
QString MessageOf(const QString &path, const QByteArray &data)
{
    try {
        WriteWholeFile(path, data);
    } catch (const Exception &e) {
        return e.Message();
    }
    return {};
}

const QString WriteError = QStringLiteral("Erreur d'écriture dans le flux");

} // namespace

class TestExportFile : public QObject {
    Q_OBJECT
private slots:
    void writesNewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bmp");
        WriteWholeFile(path, "abc");
        QCOMPARE(ReadFileBytes(path), QByteArray("abc"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bmp"});
    }

    void shorterFileReplacesLongerWithoutTrailingBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.wmf");
        WriteFileBytes(path, QByteArray(5000, 'x'));
        WriteWholeFile(path, "short");
        QCOMPARE(ReadFileBytes(path), QByteArray("short"));
    }

    void cannotCreate_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("systemText");
        QTest::newRow("missing folder") << "missing/a.bmp"
                                        << "No such file or directory";
    }
    void cannotCreate()
    {
        QFETCH(QString, relative);
        QFETCH(QString, systemText);
        QTemporaryDir dir;
        const QString path = dir.filePath(relative);
        QCOMPARE(MessageOf(path, "abc"),
                 QString("Impossible de créer le fichier \"%1\". %2").arg(path, systemText));
        QVERIFY(!QFile::exists(path));
    }

    void folderWithoutWritePermission()
    {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        QTemporaryDir dir;
        const QString folder = dir.filePath("locked");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const QString path = folder + "/a.bmp";
        const QString message = MessageOf(path, "abc");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(message, QString("Impossible de créer le fichier \"%1\". Permission denied").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    void readOnlyFileStaysRefusedAndUnchanged()
    {
        if (geteuid() == 0)
            QSKIP("root writes over read-only files");
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bmp");
        WriteFileBytes(path, "old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        const QString message = MessageOf(path, "new");
        QVERIFY2(message.startsWith(QString("Impossible de créer le fichier \"%1\". ").arg(path)),
                 qPrintable(message));
        QCOMPARE(ReadFileBytes(path), QByteArray("old"));
    }

    // A disk that fills part-way: the old file stays whole and no partial or
    // temporary file is left beside it.
    void fullDiskKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bmp");
        WriteFileBytes(path, "old");
        QString message;
        {
            TFileSizeLimit limit(100000);
            message = MessageOf(path, QByteArray(248058, 'p'));
        }
        QCOMPARE(message, WriteError);
        QCOMPARE(ReadFileBytes(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bmp"});
    }

    void fullDiskLeavesNoNewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.wmf");
        QString message;
        {
            TFileSizeLimit limit(1000);
            message = MessageOf(path, QByteArray(5000, 'p'));
        }
        QCOMPARE(message, WriteError);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A device is written directly, never replaced.
    void fullDevice()
    {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        QCOMPARE(MessageOf("/dev/full", "abc"), WriteError);
        QVERIFY(!QFileInfo("/dev/full").isFile());
    }
};

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_export_file.moc"
