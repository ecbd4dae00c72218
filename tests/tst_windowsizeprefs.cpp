#include "app/WindowSizePrefs.h"
#include "tests/ReadOnlyFolder.h"
#include "tests/ScopedEnvironment.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Where the window size is kept: beside the program when its folder is
// writable, in the user's configuration folder otherwise, and read back from
// there at the next start.
class TestWindowSizePrefs : public QObject {
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void besideAWritableProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("prefs");
        QTest::newRow("no extension") << "tranchel"
                                      << "tranchel.ini";
        QTest::newRow("an extension") << "tranchel.bin"
                                      << "tranchel.ini";
        QTest::newRow("two dots") << "tranchel.v2.bin"
                                  << "tranchel.v2.ini";
        QTest::newRow("only an extension") << ".tranchel"
                                           << ".tranchel.ini";
    }
    void besideAWritableProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, prefs);
        QTemporaryDir folder;
        TScopedEnvironment environment;
        environment.Set("HOME", home.path().toLocal8Bit());
        const QString file = PrefsFilePath(folder.filePath(program));
        QCOMPARE(file, folder.filePath(prefs));
        SaveWindowSize(file, QSize(640, 480));
        QCOMPARE(LoadWindowSize(PrefsFilePath(folder.filePath(program))),
                 std::optional<QSize>(QSize(640, 480)));
        QVERIFY(!QFileInfo::exists(home.filePath(".config")));
    }

    // A program installed where its user cannot write (/usr/bin): the size
    // goes to the configuration folder, same sections and keys, and nothing
    // is written beside the program.
    void inTheConfigurationFolderOtherwise_data()
    {
        QTest::addColumn<bool>("xdgConfigHome");
        QTest::newRow("XDG_CONFIG_HOME") << true;
        QTest::newRow("HOME only") << false;
    }
    void inTheConfigurationFolderOtherwise()
    {
        QFETCH(bool, xdgConfigHome);
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        TReadOnlyFolder installed;
        QVERIFY(installed.IsReady());
        QTemporaryDir user;
        TScopedEnvironment environment;
        environment.Set("HOME", user.path().toLocal8Bit());
        const QString config = xdgConfigHome ? user.filePath("config") : user.filePath(".config");
        if (xdgConfigHome)
            environment.Set("XDG_CONFIG_HOME", config.toLocal8Bit());
        else
            environment.Unset("XDG_CONFIG_HOME");
        const QString program = installed.FilePath("tranchel");

        const QString file = PrefsFilePath(program);
        QCOMPARE(file, config + "/tranchel/tranchel.ini");
        QCOMPARE(LoadWindowSize(file), std::nullopt); // first start: nothing saved yet
        SaveWindowSize(file, QSize(700, 500));        // the folder is made on the way
        QCOMPARE(ReadFileBytes(file),
                 QByteArray("[Test]\nCanWrite=1\n[MainForm]\nFormHeight=500\nFormWidth=700\n"));
        QVERIFY(installed.IsEmpty());
        // The next start finds it again.
        QCOMPARE(LoadWindowSize(PrefsFilePath(program)), std::optional<QSize>(QSize(700, 500)));
    }
};

QTEST_GUILESS_MAIN(TestWindowSizePrefs)
#include "tst_windowsizeprefs.moc"
