#include "app/Project.h"
#include "settings/IniFiles.h"
#include "tests/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The project object: what Load reads, what Save writes, and the signals
// views follow.
class TestProject : public QObject {
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("angle");
        QTest::newRow("both keys") << QByteArray("[CircleValues]\nPartsCount=12\nRotationAngle=45\n") << 12
                                   << 45;
        QTest::newRow("missing keys give the defaults") << QByteArray("[CircleValues]\nOther=3\n[Other]\nPartsCount=3\n") << 10 << 0;
        QTest::newRow("not a number gives the default")
            << QByteArray("[CircleValues]\nPartsCount=x\n") << 10 << 0;
        QTest::newRow("out of the fields' bounds, kept")
            << QByteArray("[CircleValues]\nPartsCount=5000\n") << 5000 << 0;
    }
    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, parts);
        QFETCH(int, angle);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.dat"));
        WriteFileBytes(file, content);
        TProject project;
        project.SetModified(true);
        QSignalSpy loaded(&project, &TProject::Loaded);
        project.Load(file);
        QCOMPARE(project.PartsCount(), parts);
        QCOMPARE(project.StartAngle(), angle);
        QCOMPARE(project.FileName(), file);
        QVERIFY(!project.Modified());
        QCOMPARE(loaded.count(), 1);
    }

    void changesAreSignalledOnce()
    {
        TProject project;
        QSignalSpy parts(&project, &TProject::PartsCountChanged);
        QSignalSpy modified(&project, &TProject::ModifiedChanged);
        project.SetPartsCount(10); // the default: no change
        project.SetPartsCount(7);
        project.SetPartsCount(7);
        project.SetModified(true);
        project.SetModified(true);
        QCOMPARE(parts.count(), 1);
        QCOMPARE(parts.first().first().toInt(), 7);
        QCOMPARE(modified.count(), 1);
    }

    void saveWritesTheKeys()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.dat"));
        TProject project;
        project.SetPartsCount(24);
        project.SetStartAngle(90);
        project.SetModified(true);
        project.Save(file);
        // The pie's section first, the template's after it, in one file.
        const QByteArray bytes = ReadFileBytes(file);
        QVERIFY(bytes.startsWith("[CircleValues]\nPartsCount=24\nRotationAngle=90\n[Template]\n"));
        QCOMPARE(project.FileName(), file);
        QVERIFY(!project.Modified());
    }

    void failedSaveChangesNothing()
    {
        QTemporaryDir dir;
        TProject project;
        project.SetModified(true);
        QVERIFY_THROWS_EXCEPTION(EIniFileException,
                                 project.Save(dir.filePath(QStringLiteral("missing/p.dat"))));
        QVERIFY(project.FileName().isEmpty());
        QVERIFY(project.Modified());
    }
};

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
