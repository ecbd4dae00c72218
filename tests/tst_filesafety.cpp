#include "platform/ErrorText.h"
#include "platform/FileReader.h"
#include "settings/IniFiles.h"
#include "tests/SpecialFiles.h"
#include "tests/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

// French causes of file failures, and what readers and the INI store do with
// files that are not regular files or are too large.
class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    void causes_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        QTest::newRow("EACCES") << EACCES << "permission refusée";
        QTest::newRow("EPERM") << EPERM << "permission refusée";
        QTest::newRow("ENOENT") << ENOENT << "dossier inexistant";
        QTest::newRow("ENOTDIR") << ENOTDIR << "dossier inexistant";
        QTest::newRow("ENOSPC") << ENOSPC << "disque plein";
        QTest::newRow("EDQUOT") << EDQUOT << "disque plein";
        QTest::newRow("EFBIG") << EFBIG << "fichier trop volumineux";
        QTest::newRow("EROFS") << EROFS << "système de fichiers en lecture seule";
        QTest::newRow("EISDIR") << EISDIR << "ce n'est pas un fichier ordinaire";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "nom trop long";
        QTest::newRow("ELOOP") << ELOOP << "trop de liens symboliques (une boucle de liens)";
        QTest::newRow("EMFILE") << EMFILE << "trop de fichiers ouverts";
        QTest::newRow("EIO") << EIO << "erreur de lecture ou d'écriture sur le disque";
        QTest::newRow("EXDEV") << EXDEV << "les deux noms sont sur des disques différents";
        QTest::newRow("any other, numbered") << EDOM
                                             << QString("erreur système n° %1 (%2)")
                                                    .arg(EDOM)
                                                    .arg(QString::fromLocal8Bit(std::strerror(EDOM)));
    }
    void causes()
    {
        QFETCH(int, error);
        QFETCH(QString, cause);
        QCOMPARE(FileErrorCause(error), cause);
    }

    void causeSentence()
    {
        QCOMPARE(CauseSentence("disque plein"), "Disque plein.");
        QCOMPARE(CauseSentence("écrit."), "Écrit.");
        QCOMPARE(CauseSentence(""), "");
    }

    // Read with the bound a project file has (1 MB).
    void readBounded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status"); // TReadStatus
        QTest::addColumn<QString>("cause");
        const int read = int(TReadStatus::Read);
        const int tooLarge = int(TReadStatus::TooLarge);
        const int special = int(TReadStatus::NotRegularFile);
        QTest::newRow("empty") << "empty" << read << "";
        QTest::newRow("at the bound") << "at the bound" << read << "";
        QTest::newRow("a byte over") << "a byte over" << tooLarge << "fichier trop volumineux";
        QTest::newRow("2 GB, sparse") << "2 GB, sparse" << tooLarge << "fichier trop volumineux";
        QTest::newRow("missing") << "missing" << int(TReadStatus::Missing) << "fichier introuvable";
        QTest::newRow("missing folder")
            << "missing folder" << int(TReadStatus::Missing) << "fichier introuvable";
        QTest::newRow("unreadable") << "unreadable" << int(TReadStatus::Failed) << "permission refusée";
        for (const char *kind : {"fifo", "folder", "socket", "/dev/null", "/dev/zero"})
            QTest::newRow(kind) << kind << special << "ce n'est pas un fichier ordinaire";
    }
    void readBounded()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QString, cause);
        constexpr qint64 kBound = 1 << 20;
        if (kind == "unreadable" && geteuid() == 0)
            QSKIP("root reads any file");
        QTemporaryDir dir;
        QString path = dir.filePath("p.dat");
        QByteArray content;
        if (kind == "at the bound")
            content = QByteArray(kBound, 'a');
        if (kind == "a byte over")
            content = QByteArray(kBound + 1, 'a');
        if (kind == "empty" || kind == "at the bound" || kind == "a byte over" || kind == "unreadable")
            WriteFileBytes(path, content);
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        if (kind == "2 GB, sparse") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30));
        }
        if (kind == "missing folder")
            path = dir.filePath("missing/p.dat");
        if (kind == "fifo" || kind == "folder" || kind == "socket" || kind.startsWith("/dev/"))
            path = MakeSpecialFile(dir.path(), kind);
        QVERIFY(!path.isEmpty());

        const THangGuard guard(20);
        QByteArray bytes("unchanged");
        const TReadResult result = ReadFileBounded(path, kBound, bytes);
        QCOMPARE(int(result.Status), status);
        QCOMPARE(result.Cause(), cause);
        QCOMPARE(bytes, result.Ok() ? content : QByteArray("unchanged"));
        // The INI store reads what is not a regular file as holding nothing.
        if (result.Status == TReadStatus::NotRegularFile)
            QCOMPARE(TIniFile(path).ReadInteger("S", "k", 3), 3);
    }

    // The INI store refuses to replace what is not a regular file, at once,
    // and leaves it as it was.
    void iniUpdateOfSpecialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"fifo", "folder", "socket", "/dev/null", "/dev/full"})
            QTest::newRow(kind) << kind;
    }
    void iniUpdateOfSpecialFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = MakeSpecialFile(dir.path(), kind);
        QVERIFY(!path.isEmpty());
        const THangGuard guard(20);
        TIniUpdate update(path);
        update.WriteInteger("CircleValues", "PartsCount", 5);
        QString message;
        try {
            update.Commit();
        } catch (const EIniFileException &e) {
            message = e.Message();
            QCOMPARE(e.Cause(), "ce n'est pas un fichier ordinaire");
        }
        QCOMPARE(message, "Impossible d'écrire dans " + path + " : ce n'est pas un fichier ordinaire");
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
    }

    // A project read once, then looked into.
    void iniBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("hasSection");
        QTest::addColumn<int>("parts");
        QTest::newRow("project") << QByteArray("[circlevalues]\r\nPartsCount=12\r\n") << true << 12;
        QTest::newRow("section without the key") << QByteArray("[CircleValues]\n") << true << 10;
        QTest::newRow("another section") << QByteArray("[Other]\nPartsCount=12\n") << false << 10;
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << false << 10;
        QTest::newRow("empty") << QByteArray() << false << 10;
    }
    void iniBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, hasSection);
        QFETCH(int, parts);
        const TIniBytes ini(bytes);
        QCOMPARE(ini.HasSection("CircleValues"), hasSection);
        QCOMPARE(ini.ReadInteger("CircleValues", "PartsCount", 10), parts);
    }
};

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
