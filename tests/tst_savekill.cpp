#include "app/Project.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>

// Files written by processes stopped in the middle: a project saved by a
// process killed at random moments (tests/helpers/save_loop.cpp), and the
// program's largest picture export interrupted by a signal.
class TestSaveKill : public QObject {
    Q_OBJECT
private slots:
    // Every kill leaves the old project or the new one, never a mix of both;
    // a temporary file is left only by a kill, under its recognisable name.
    void killedSavesLeaveOldOrNew()
    {
        constexpr int kMaxRounds = 300;
        constexpr qint64 kMaxMilliseconds = 20000;
        QTemporaryDir dir;
        const QString path = dir.filePath("gateau.dat");
        const QByteArray head("; Tranchel\r\n[CircleValues]\r\n");
        const QByteArray tail("Note=kept\r\n\r\n[Other]\r\nx=1");
        // The two projects as the program saves them over this file: the
        // pie's keys replaced, every other line kept, the template section added.
        const QByteArray seed = head + "PartsCount=7\r\nRotationAngle=90\r\n" + tail;
        const auto savedOverSeed = [&](int parts, int angle) {
            const QString copy = dir.filePath("copy.dat");
            WriteFileBytes(copy, seed);
            TProject project;
            project.SetPartsCount(parts);
            project.SetStartAngle(angle);
            project.Save(copy);
            return ReadFileBytes(copy);
        };
        const QByteArray first = savedOverSeed(12, 270);
        const QByteArray second = savedOverSeed(7, 90);
        QVERIFY(first.startsWith(head + "PartsCount=12\r\nRotationAngle=270\r\n" + tail));
        QFile::remove(dir.filePath("copy.dat"));
        WriteFileBytes(path, second); // the saver's first save writes the first project
        const QRegularExpression temporary(QStringLiteral("^\\.gateau\\.dat\\.tranchel-[A-Za-z0-9]{6}$"));

        int rounds = 0;
        int leftBehind = 0;
        int seenFirst = 0;
        QElapsedTimer clock;
        clock.start();
        while (rounds < kMaxRounds && clock.elapsed() < kMaxMilliseconds) {
            QProcess saver;
            saver.start(SAVE_LOOP, {path});
            QVERIFY2(saver.waitForReadyRead(10000), qPrintable(saver.errorString()));
            QThread::usleep(QRandomGenerator::global()->bounded(20000));
            QCOMPARE(::kill(pid_t(saver.processId()), SIGKILL), 0);
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit); // killed, not ended by a failure
            ++rounds;

            const QByteArray content = ReadFileBytes(path);
            QVERIFY2(content == first || content == second, content.constData());
            seenFirst += content == first;
            for (const QString &name :
                 QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                if (name == "gateau.dat")
                    continue;
                QVERIFY2(temporary.match(name).hasMatch(), qPrintable(name));
                QVERIFY(QFile::remove(dir.filePath(name)));
                ++leftBehind;
            }
        }
        qInfo("%d kills in %lld ms: %d left the first project, %d the second, %d left a temporary file",
              rounds, clock.elapsed(), seenFirst, rounds - seenFirst, leftBehind);
        QVERIFY(seenFirst > 0); // saves went through before kills
    }

    void interruptedExportLeavesNothing_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    // The signal arrives while the 256 MB temporary file is being written:
    // the file is removed, the old picture is whole, and the program ends
    // with the signal's own status.
    void interruptedExportLeavesNothing()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString path = dir.filePath("grand.bmp");
        const QByteArray old("an older picture, kept whole");
        WriteFileBytes(path, old);

        QProcess exporter;
        exporter.start(TRANCHEL_PROGRAM, {"--export", path, "--size", "8000", "--parts", "7"});
        QVERIFY2(exporter.waitForStarted(10000), qPrintable(exporter.errorString()));
        const QRegularExpression temporary(QStringLiteral("^\\.grand\\.bmp\\.tranchel-[A-Za-z0-9]{6}$"));
        const auto temporaries = [&] {
            QStringList found;
            for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                if (temporary.match(name).hasMatch())
                    found << name;
            return found;
        };
        // Signalled once the temporary file holds part of the picture.
        QElapsedTimer clock;
        clock.start();
        qint64 written = 0;
        while (written < (1 << 20) && exporter.state() == QProcess::Running && clock.elapsed() < 30000) {
            const QStringList found = temporaries();
            written = found.isEmpty() ? 0 : QFileInfo(dir.filePath(found.first())).size();
            QThread::usleep(200);
        }
        QVERIFY2(written >= (1 << 20), "the export ended before it could be interrupted");
        QCOMPARE(::kill(pid_t(exporter.processId()), signalNumber), 0);
        QVERIFY(exporter.waitForFinished(30000));

        QCOMPARE(exporter.exitStatus(), QProcess::CrashExit);
        QCOMPARE(temporaries(), QStringList());
        QCOMPARE(ReadFileBytes(path), old);
    }
};

QTEST_GUILESS_MAIN(TestSaveKill)
#include "tst_savekill.moc"
