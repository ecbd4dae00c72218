#include "app/ExportNames.h"
#include "tests/ScopedEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The name an export proposes, from the project's name and the picture's extension.
class TestExportNames : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    TScopedEnvironment environment;

private slots:
    void initTestCase()
    {
        // A home of our own, without user-dirs.dirs: the pictures folder is ~/Pictures.
        environment.Set("HOME", home.path().toLocal8Bit());
        environment.Unset("XDG_CONFIG_HOME");
    }

    // In project and expected, "~" stands for the temporary home.
    void proposedNames_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("picturesFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << ""
                              << "bmp" << true << "~/Pictures/sans titre.bmp";
        QTest::newRow("none, no pictures folder") << ""
                                                  << "wmf" << false << "~/sans titre.wmf";
        QTest::newRow("gateau.dat, bitmap") << "~/g/gateau.dat"
                                            << "bmp" << true << "~/g/gateau.bmp";
        QTest::newRow("gateau.dat, metafile") << "~/g/gateau.dat"
                                              << "wmf" << true << "~/g/gateau.wmf";
        QTest::newRow("gateau.dat, template") << "~/g/gateau.dat"
                                              << "pdf" << true << "~/g/gateau.pdf";
        QTest::newRow("a.b.dat") << "~/a.b.dat"
                                 << "bmp" << true << "~/a.b.bmp";
        QTest::newRow("sans-extension") << "~/projets/sans-extension"
                                        << "svg" << true << "~/projets/sans-extension.svg";
        QTest::newRow("only an extension") << "~/.dat"
                                           << "dxf" << true << "~/.dat.dxf";
        QTest::newRow("spaces and accents") << "~/gâteau d'anniversaire.dat"
                                            << "bmp" << true << "~/gâteau d'anniversaire.bmp";
    }
    void proposedNames()
    {
        QFETCH(QString, project);
        QFETCH(QString, extension);
        QFETCH(bool, picturesFolder);
        QFETCH(QString, expected);
        const QString pictures = home.filePath("Pictures");
        if (picturesFolder)
            QVERIFY(QDir().mkpath(pictures));
        else
            QVERIFY(QDir(pictures).removeRecursively());
        project.replace(u'~', home.path());
        expected.replace(u'~', home.path());
        QCOMPARE(ProposedExportName(project, extension), expected);
    }
};

QTEST_GUILESS_MAIN(TestExportNames)
#include "tst_exportnames.moc"
