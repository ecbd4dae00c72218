#include "settings/IniFiles.h"
#include "settings/IniText.h"
#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes of a literal, NULs included.
template <qsizetype N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QString writeError(const QString &path, const QString &cause = QString())
{
    return QStringLiteral("Impossible d'écrire dans ") + path + (cause.isEmpty() ? QString() : " : " + cause);
}

// Runs a write that must fail and returns the message it raised.
template <typename Write> QString failedWrite(Write write)
{
    try {
        write();
    } catch (const EIniFileException &e) {
        return e.Message();
    }
    return QStringLiteral("no exception");
}

QString failedWrite(TIniFile &ini, const QString &section, const QString &key, const QString &value)
{
    return failedWrite([&] { ini.WriteString(section, key, value); });
}

// Changes written as "section/key=value".
QList<TIniChange> changesOf(const QStringList &texts)
{
    QList<TIniChange> changes;
    for (const QString &text : texts) {
        const qsizetype slash = text.indexOf(u'/');
        const qsizetype equals = text.indexOf(u'=', slash);
        changes.append({text.left(slash), text.mid(slash + 1, equals - slash - 1), text.mid(equals + 1)});
    }
    return changes;
}

// The names in a folder, hidden ones included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestIniFiles : public QObject {
    Q_OBJECT
private slots:
    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("content"); // the file's bytes; a null array: no file
        QTest::addColumn<int>("expected");
        const auto stored = [](const char *value) {
            return "[CircleValues]\nPartsCount=" + QByteArray(value);
        };
        QTest::newRow("file absent") << QByteArray() << 10;
        QTest::newRow("section absent") << QByteArray("[Other]\nPartsCount=5\n") << 10;
        QTest::newRow("key absent") << QByteArray("[CircleValues]\nRotationAngle=5\n") << 10;
        QTest::newRow("empty") << stored("") << 10;
        QTest::newRow("12") << stored("12") << 12;
        QTest::newRow("0012") << stored("0012") << 12;
        QTest::newRow("+7") << stored("+7") << 7;
        QTest::newRow("-0") << stored("-0") << 0;
        QTest::newRow("-15") << stored("-15") << -15;
        QTest::newRow("0x1F") << stored("0x1F") << 31;
        QTest::newRow("0X1f") << stored("0X1f") << 31;
        QTest::newRow("$1F") << stored("$1F") << 31;
        QTest::newRow("x1f") << stored("x1f") << 31;
        QTest::newRow("X1F") << stored("X1F") << 31;
        QTest::newRow("-$10") << stored("-$10") << -16;
        QTest::newRow("$FFFFFFFF") << stored("$FFFFFFFF") << -1;
        QTest::newRow("$100000000") << stored("$100000000") << 10;
        QTest::newRow("2147483647") << stored("2147483647") << 2147483647;
        QTest::newRow("2147483648") << stored("2147483648") << 10;
        QTest::newRow("-2147483648") << stored("-2147483648") << int(-2147483648LL);
        QTest::newRow("1F") << stored("1F") << 10;
        QTest::newRow("12abc") << stored("12abc") << 10;
        QTest::newRow("1.5") << stored("1.5") << 10;
        QTest::newRow("1e3") << stored("1e3") << 10;
        QTest::newRow("lone $") << stored("$") << 10;
        QTest::newRow("lone 0x") << stored("0x") << 10;
        QTest::newRow("lone -") << stored("-") << 10;
        QTest::newRow("lone +") << stored("+") << 10;
        QTest::newRow("space after sign") << stored("- 5") << 10;
        QTest::newRow("--5") << stored("--5") << 10;
        QTest::newRow("blanks around the value") << stored(" \t12 \t") << 12;
        QTest::newRow("quoted") << stored("\"12\"") << 12;
        QTest::newRow("0x after a sign") << stored("-0x10") << -16;
        QTest::newRow("0x then a sign") << stored("0x-5") << 10;
        QTest::newRow("0x0x") << stored("0x0x5") << 10;
        QTest::newRow("NUL after the digits") << stored("12") + QByteArray(1, '\0') << 10;
    }
    void readInteger()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("project.dat");
        if (!content.isNull())
            WriteFileBytes(path, content);
        const TIniFile ini(path);
        QCOMPARE(ini.ReadInteger("CircleValues", "PartsCount", 10), expected);
        QCOMPARE(QFile::exists(path), !content.isNull());
    }

    void readString_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected"); // read as section "S", key "k", default "default"
        const QString longText(3000, u'a');
        const QString cutPair =
            QString(kIniMaxValueLength - 1, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + "b";
        QTest::newRow("names of another case") << QByteArray("[s]\nK=1\n") << "1";
        QTest::newRow("blanks around names and value")
            << QByteArray(" \t[ S ]\n \tk \t= a  b \t\n") << "a  b";
        QTest::newRow("double quotes") << QByteArray("[S]\nk= \" x \" \n") << " x ";
        QTest::newRow("single quotes") << QByteArray("[S]\nk='x'\n") << "x";
        QTest::newRow("empty quotes") << QByteArray("[S]\nk=''\n") << "";
        QTest::newRow("mismatched quotes") << QByteArray("[S]\nk='x\"\n") << "'x\"";
        QTest::newRow("lone quote") << QByteArray("[S]\nk=\"\n") << "\"";
        QTest::newRow("inner quotes kept") << QByteArray("[S]\nk=a'b'\n") << "a'b'";
        QTest::newRow("equals in the value") << QByteArray("[S]\nk=a=b\n") << "a=b";
        QTest::newRow("empty value") << QByteArray("[S]\nk=\n") << "";
        QTest::newRow("line without equals") << QByteArray("[S]\nk\n") << "default";
        QTest::newRow("first of two keys") << QByteArray("[S]\nk=1\nk=2\n") << "1";
        QTest::newRow("key of a repeated section") << QByteArray("[S]\na=1\n[T]\nk=0\n[S]\nk=2\n") << "2";
        QTest::newRow("key before any section") << QByteArray("k=1\n[S]\n") << "default";
        QTest::newRow("key of another section") << QByteArray("[S]\n[T]\nk=1\n") << "default";
        QTest::newRow("comment") << QByteArray("[S]\n ;k=1\nk=2\n") << "2";
        QTest::newRow("text after the header") << QByteArray("[S] ; note\nk=1\n") << "1";
        QTest::newRow("unclosed header opens nothing") << QByteArray("[T]\n[S\nk=1\n") << "default";
        QTest::newRow("CRLF") << QByteArray("[S]\r\nk=1\r\n") << "1";
        QTest::newRow("CR") << QByteArray("[S]\rk=1\r") << "1";
        QTest::newRow("no final line end") << QByteArray("[S]\nk=1") << "1";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << "1";
        QTest::newRow("UTF-8") << QByteArray("[S]\nk=g\xC3\xA2teau\n") << QString::fromUtf8("g\xC3\xA2teau");
        QTest::newRow("invalid UTF-8") << QByteArray("[S]\nk=a\xFF"
                                                     "b\n")
                                       << QString("a") + QChar(0xFFFD) + "b";
        QTest::newRow("value starting with U+FEFF")
            << QByteArray("[S]\nk=\xEF\xBB\xBFx\n") << QString(QChar(0xFEFF)) + "x";
        QTest::newRow("NUL bytes") << bytes("\0[\0]\n[S]\nx=\0\nk=5\n") << "5";
        QTest::newRow("empty file") << QByteArray("") << "default";
        QTest::newRow("binary junk") << bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR") << "default";
        QTest::newRow("long value cut")
            << ("[S]\nk=" + longText.toUtf8()) << longText.left(kIniMaxValueLength);
        QTest::newRow("long quoted value cut")
            << ("[S]\nk='" + longText.toUtf8() + "'") << longText.left(kIniMaxValueLength);
        QTest::newRow("cut before a surrogate pair")
            << ("[S]\nk=" + cutPair.toUtf8()) << QString(kIniMaxValueLength - 1, u'a');
    }
    void readString()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        WriteFileBytes(path, content);
        QCOMPARE(TIniFile(path).ReadString("S", "k", "default"), expected);
    }

    // A huge line costs time, not memory: the reader keeps a few kilobytes of it.
    void hugeLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.ini");
        const QByteArray huge(10 * 1024 * 1024, 'x');
        WriteFileBytes(path, "[S]\n" + huge + "\nlong=" + huge + "\n" + huge + "=1\nk=7\n");
        const TIniFile ini(path);
        QCOMPARE(ini.ReadInteger("S", "k", 0), 7);
        QCOMPARE(ini.ReadString("S", "long", ""), QString(kIniMaxValueLength, u'x'));
        QCOMPARE(ini.ReadString("S", QString(kIniMaxNameBytes + 1, u'x'), "default"), "default");
    }

    // Whatever stands in place of the file reads as missing, at once, and is left alone.
    void readsWhatIsNotAFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder.ini");
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(TIniFile(folder).ReadInteger("S", "k", 3), 3);
        const QString fifo = dir.filePath("fifo.ini");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(TIniFile(fifo).ReadInteger("S", "k", 3), 3);
        QCOMPARE(TIniFile("/dev/zero").ReadInteger("S", "k", 3), 3);
    }

    void writes_data()
    {
        QTest::addColumn<QByteArray>("before"); // a null array: no file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after"); // after writing "v"
        QTest::newRow("new file") << QByteArray() << "S"
                                  << "k" << QByteArray("[S]\nk=v\n");
        QTest::newRow("empty file") << QByteArray("") << "S"
                                    << "k" << QByteArray("[S]\nk=v\n");
        QTest::newRow("replaced in place")
            << QByteArray("; top\n[A]\nx=1\n[S]\nk=old\nm=2\n[B]\ny=3\n") << "S"
            << "k" << QByteArray("; top\n[A]\nx=1\n[S]\nk=v\nm=2\n[B]\ny=3\n");
        QTest::newRow("replaced under its own case") << QByteArray("[s]\n  K = old \n") << "S"
                                                     << "k" << QByteArray("[s]\nk=v\n");
        QTest::newRow("first of two keys replaced") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                                    << "k" << QByteArray("[S]\nk=v\nk=2\n");
        QTest::newRow("added after the section's last key")
            << QByteArray("[S]\na=1\n; about B\n\n[B]\nb=2\n") << "S"
            << "k" << QByteArray("[S]\na=1\nk=v\n; about B\n\n[B]\nb=2\n");
        QTest::newRow("added to an empty section") << QByteArray("[S]\n[B]\n") << "S"
                                                   << "k" << QByteArray("[S]\nk=v\n[B]\n");
        QTest::newRow("added to the first of repeated sections")
            << QByteArray("[S]\na=1\n[S]\nb=2\n") << "S"
            << "k" << QByteArray("[S]\na=1\nk=v\n[S]\nb=2\n");
        QTest::newRow("section appended") << QByteArray("[A]\na=1\n") << "S"
                                          << "k" << QByteArray("[A]\na=1\n[S]\nk=v\n");
        QTest::newRow("section appended after an unended line") << QByteArray("[A]\na=1") << "S"
                                                                << "k" << QByteArray("[A]\na=1\n[S]\nk=v\n");
        QTest::newRow("key added after an unended line") << QByteArray("[S]\na=1") << "S"
                                                         << "k" << QByteArray("[S]\na=1\nk=v");
        QTest::newRow("CRLF kept") << QByteArray("[A]\r\na=1\r\n") << "S"
                                   << "k" << QByteArray("[A]\r\na=1\r\n[S]\r\nk=v\r\n");
        QTest::newRow("other bytes kept") << bytes("\xEF\xBB\xBF[A]\nz=\xFF\0\n\n[S]\nk=1\n") << "S"
                                          << "k" << bytes("\xEF\xBB\xBF[A]\nz=\xFF\0\n\n[S]\nk=v\n");
        QTest::newRow("key before any section not taken") << QByteArray("k=1\n") << "S"
                                                          << "k" << QByteArray("k=1\n[S]\nk=v\n");
    }
    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        if (!before.isNull())
            WriteFileBytes(path, before);
        TIniFile(path).WriteString(section, key, "v");
        QCOMPARE(ReadFileBytes(path), after);
        QCOMPARE(TIniFile(path).ReadString(section, key, "default"), "v");
    }

    // The preferences file as the program writes it on a first close, then a project file.
    void writeSequence()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("tranchel.ini");
        {
            TIniFile ini(path);
            ini.WriteBool("Test", "CanWrite", true);
        }
        {
            TIniFile ini(path);
            ini.WriteInteger("MainForm", "FormHeight", 480);
            ini.WriteInteger("MainForm", "FormWidth", -5);
            ini.WriteBool("Test", "Other", false);
            QCOMPARE(ini.FileName(), path);
        }
        QCOMPARE(ReadFileBytes(path),
                 QByteArray("[Test]\nCanWrite=1\nOther=0\n[MainForm]\nFormHeight=480\nFormWidth=-5\n"));
        const TIniFile reader(path);
        QCOMPARE(reader.ReadInteger("mainform", "formwidth", 300), -5);
    }

    // A write replaces the file through a temporary file; the file keeps its mode.
    void keepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        WriteFileBytes(path, "[S]\nk=1\n");
        const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, mode));
        TIniFile(path).WriteInteger("S", "k", 2);
        QCOMPARE(QFile::permissions(path) & 0x7077, mode);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"});
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("permissions"); // only an ordinary user sees the failure
        QTest::addColumn<QString>("cause");
        const QString refused = QStringLiteral("permission refusée");
        QTest::newRow("read-only file") << "read-only file" << false << refused;
        QTest::newRow("unreadable file") << "unreadable file" << true << refused;
        QTest::newRow("read-only folder, new file") << "read-only folder, new file" << true << refused;
        QTest::newRow("read-only folder, writable file")
            << "read-only folder, writable file" << true << refused;
        QTest::newRow("missing folder") << "missing folder" << false << "dossier inexistant";
        QTest::newRow("folder in place of the file")
            << "folder in place of the file" << false << "ce n'est pas un fichier ordinaire";
        QTest::newRow("full disk") << "full disk" << false << "fichier trop volumineux";
    }
    void writeFailures()
    {
        QFETCH(QString, kind);
        QFETCH(bool, permissions);
        QFETCH(QString, cause);
        if (permissions && geteuid() == 0)
            QSKIP("root ignores file permissions");
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir().mkdir(folder));
        QString path = folder + "/a.ini";
        const QByteArray content("[S]\nk=1\n");
        if (kind != "read-only folder, new file" && kind != "missing folder")
            WriteFileBytes(path, content);
        if (kind == "read-only file")
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        if (kind == "unreadable file")
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        const auto restoreFolder = qScopeGuard(
            [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (kind.startsWith("read-only folder"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (kind == "missing folder")
            path = dir.filePath("missing/a.ini");
        if (kind == "folder in place of the file") {
            path = dir.filePath("folder");
            QVERIFY(QFile::remove(folder + "/a.ini"));
        }
        const QFile::Permissions modeBefore = QFile::permissions(path);
        const QStringList entriesBefore = entries(QFileInfo(path).path());

        TIniFile ini(path);
        {
            // A disk with room for the old content only: the new one is a byte longer.
            std::optional<TFileSizeLimit> fullDisk;
            if (kind == "full disk")
                fullDisk.emplace(content.size());
            QCOMPARE(failedWrite(ini, "S", "k", "22"), writeError(path, cause));
        }

        QCOMPARE(QFile::permissions(path), modeBefore);
        QCOMPARE(entries(QFileInfo(path).path()), entriesBefore);
        if (QFileInfo(path).isFile()) {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            QCOMPARE(ReadFileBytes(path), content);
        }
    }

    // Several keys in one replacement: the result is that of writing them one
    // by one, every other byte kept.
    void batchedUpdate_data()
    {
        QTest::addColumn<QByteArray>("before"); // a null array: no file
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QByteArray>("after");
        const QStringList project{"CircleValues/PartsCount=12", "CircleValues/RotationAngle=45"};
        QTest::newRow("new project") << QByteArray() << project
                                     << QByteArray("[CircleValues]\nPartsCount=12\nRotationAngle=45\n");
        QTest::newRow("both replaced, other lines kept")
            << QByteArray("; cake\n[Other]\nx=1\n[CircleValues]\nPartsCount=10\nNote = "
                          "a\nRotationAngle=0\n\n[Z]\nz=2")
            << project
            << QByteArray("; cake\n[Other]\nx=1\n[CircleValues]\nPartsCount=12\nNote = "
                          "a\nRotationAngle=45\n\n[Z]\nz=2");
        QTest::newRow("one replaced, one added")
            << QByteArray("[CircleValues]\r\nPartsCount=3\r\n[Z]\r\n") << project
            << QByteArray("[CircleValues]\r\nPartsCount=12\r\nRotationAngle=45\r\n[Z]\r\n");
        QTest::newRow("keys and sections added after an unended line")
            << QByteArray("[S]\na=1") << QStringList{"S/k=v", "T/t=x", "S/m=w", "U/u=y"}
            << QByteArray("[S]\na=1\nk=v\nm=w\n[T]\nt=x\n[U]\nu=y\n");
        QTest::newRow("a key given twice: its first place, its last value")
            << QByteArray("[s]\nK=1\n") << QStringList{"S/k=2", "s/new=3", "S/K=4"}
            << QByteArray("[s]\nK=4\nnew=3\n");
        QTest::newRow("first of repeated sections")
            << QByteArray("[S]\na=1\n[T]\n[S]\nb=2\n") << QStringList{"S/b=5", "S/c=6", "T/d=7"}
            << QByteArray("[S]\na=1\nc=6\n[T]\nd=7\n[S]\nb=5\n");
        QTest::newRow("nothing to change") << QByteArray("x") << QStringList() << QByteArray("x");
    }
    void batchedUpdate()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, changes);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString batched = dir.filePath("batched.dat");
        const QString oneByOne = dir.filePath("one-by-one.dat");
        if (!before.isNull()) {
            WriteFileBytes(batched, before);
            WriteFileBytes(oneByOne, before);
        }
        TIniUpdate update(batched);
        for (const TIniChange &change : changesOf(changes)) {
            update.WriteString(change.Section, change.Key, change.Value);
            TIniFile(oneByOne).WriteString(change.Section, change.Key, change.Value);
        }
        QCOMPARE(ReadFileBytes(batched), before); // untouched until the commit
        update.Commit();
        QCOMPARE(ReadFileBytes(batched), after);
        QCOMPARE(ReadFileBytes(oneByOne), after);
        QCOMPARE(entries(dir.path()), QStringList({"batched.dat", "one-by-one.dat"}));
    }

    // A disk with room for the first new key only: the commit fails and the
    // old project is left byte for byte, with no temporary file beside it.
    void batchedUpdateOnFullDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("gateau.dat");
        const QByteArray old("; cake\n[CircleValues]\nPartsCount=10\nRotationAngle=0\n");
        WriteFileBytes(path, old);
        TIniUpdate update(path);
        update.WriteInteger("CircleValues", "PartsCount", 20);     // same length
        update.WriteInteger("CircleValues", "RotationAngle", 180); // two bytes more
        QString message;
        {
            const TFileSizeLimit fullDisk(old.size() + 1);
            message = failedWrite([&] { update.Commit(); });
        }
        QCOMPARE(message, writeError(path, "fichier trop volumineux"));
        QCOMPARE(ReadFileBytes(path), old);
        QCOMPARE(entries(dir.path()), QStringList{"gateau.dat"});
        update.Commit(); // the same update, with room again
        QCOMPARE(ReadFileBytes(path),
                 QByteArray("; cake\n[CircleValues]\nPartsCount=20\nRotationAngle=180\n"));
    }

    // Names and values that could not be read back as written are refused.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("bracket in the section") << "a]b"
                                                << "k"
                                                << "v";
        QTest::newRow("line break in the section") << "a\nb"
                                                   << "k"
                                                   << "v";
        QTest::newRow("blank around the section") << " S"
                                                  << "k"
                                                  << "v";
        QTest::newRow("equals in the key") << "S"
                                           << "a=b"
                                           << "v";
        QTest::newRow("key like a header") << "S"
                                           << "[k"
                                           << "v";
        QTest::newRow("key like a comment") << "S"
                                            << ";k"
                                            << "v";
        QTest::newRow("blank around the key") << "S"
                                              << "k\t"
                                              << "v";
        QTest::newRow("line break in the key") << "S"
                                               << "k\r"
                                               << "v";
        QTest::newRow("line break in the value") << "S"
                                                 << "k"
                                                 << "1\n[T]";
        QTest::newRow("overlong key") << "S" << QString(kIniMaxNameBytes + 1, u'k') << "v";
    }
    void refusedWrites()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        WriteFileBytes(path, "[S]\nk=1\n");
        TIniFile ini(path);
        QCOMPARE(failedWrite(ini, section, key, value), writeError(path));
        QCOMPARE(ReadFileBytes(path), QByteArray("[S]\nk=1\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFiles)
#include "tst_inifiles.moc"
