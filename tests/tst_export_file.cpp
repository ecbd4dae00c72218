#include "platform/Exceptions.h"
#include "platform/FileWriter.h"
#include "tests/FileSizeLimit.h"
#include "tests/SpecialFiles.h"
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

QString CreateError(const QString &path, const QString &cause)
{
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(path, cause);
}

QString WriteError(const QString &path)
{
    return QStringLiteral("Erreur d'écriture dans le fichier « %1 » : fichier trop volumineux.").arg(path);
}

// The names in a folder, hidden ones included.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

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

    // The causes a person can act on, in French; nothing is created or changed.
    void cannotCreate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing folder") << "missing folder"
                                        << "Dossier inexistant.";
        QTest::newRow("a file on the way") << "a file on the way"
                                           << "Dossier inexistant.";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "Permission refusée.";
        QTest::newRow("read-only file") << "read-only file"
                                        << "Permission refusée.";
    }
    void cannotCreate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        if (kind == "read-only folder" && geteuid() == 0)
            QSKIP("root writes over permissions");
        QTemporaryDir dir;
        QString path = dir.filePath("a.bmp");
        if (kind == "missing folder")
            path = dir.filePath("missing/a.bmp");
        if (kind == "a file on the way") {
            WriteFileBytes(dir.filePath("plain"), "x");
            path = dir.filePath("plain/a.bmp");
        }
        if (kind == "read-only folder")
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (kind == "read-only file") {
            WriteFileBytes(path, "old");
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        }
        const QStringList before = Entries(dir.path());
        const QFile::Permissions mode = QFile::permissions(path);
        const QString message = MessageOf(path, "new");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(message, CreateError(path, cause));
        QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(QFile::permissions(path), mode);
        if (QFile::exists(path))
            QCOMPARE(ReadFileBytes(path), QByteArray("old"));
    }

    // What is not a regular file is refused without being opened: a pipe
    // with no reader would otherwise hold the writer for ever.
    void specialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"fifo", "folder", "socket", "/dev/null", "/dev/full"})
            QTest::newRow(kind) << kind;
    }
    void specialFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = MakeSpecialFile(dir.path(), kind);
        QVERIFY(!path.isEmpty());
        const QStringList before = Entries(dir.path());
        QString message;
        {
            const THangGuard guard(20);
            message = MessageOf(path, "abc");
        }
        QCOMPARE(message, CreateError(path, "Ce n'est pas un fichier ordinaire."));
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        QCOMPARE(Entries(dir.path()), before);
    }

    // A link is followed: the file it names is replaced, the link stays.
    void linkFollowed()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("real.bmp");
        const QString link = dir.filePath("link.bmp");
        WriteFileBytes(file, "old");
        QVERIFY(QFile::link(file, link));
        WriteWholeFile(link, "new");
        QCOMPARE(ReadFileBytes(file), QByteArray("new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Entries(dir.path()), QStringList({"link.bmp", "real.bmp"}));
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
        QCOMPARE(message, WriteError(path));
        QCOMPARE(ReadFileBytes(path), QByteArray("old"));
        QCOMPARE(Entries(dir.path()), QStringList{"a.bmp"});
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
        QCOMPARE(message, WriteError(path));
        QVERIFY(Entries(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_export_file.moc"
