#include "app/Project.h"
#include "app/ProjectTemplate.h"
#include "settings/IniFiles.h"
#include "tests/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// The template's section of a project file: what any content reads as, and
// the settings saved with the pie's in one replacement of the file.
namespace {

TTemplateSettings Settings(double diameter, double centreCircle = 0)
{
    TTemplateSettings s;
    s.Plan.Diameter = diameter;
    s.Plan.CentreCircle = centreCircle;
    return s;
}

TTemplateSettings Changed(TTemplateSettings s, const std::function<void(TTemplateSettings &)> &change)
{
    change(s);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(TTemplateSettings)

class TestProjectTemplate : public QObject {
    Q_OBJECT
    QTemporaryDir FDir;

    QString File(const QByteArray &bytes)
    {
        const QString path = FDir.filePath(QStringLiteral("p.dat"));
        WriteFileBytes(path, bytes);
        return path;
    }

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<TTemplateSettings>("expected");
        const TTemplateSettings defaults;
        QTest::newRow("missing") << QByteArray() << defaults;
        QTest::newRow("empty") << QByteArray("[Template]\n") << defaults;
        QTest::newRow("valid") << QByteArray("[Template]\nDiameter=180.5\nUnit=in\nNumbers=1\nCentreMark=0\n"
                                             "CentreCircle=12\nPaper=A3\nStrip=1\n")
                               << Changed(Settings(180.5, 12), [](TTemplateSettings &s) {
                                      s.Plan.Unit = TLengthUnit::Inch;
                                      s.Plan.Numbers = true;
                                      s.Plan.CentreMark = false;
                                      s.Page.PageSize = QPageSize(QPageSize::A3);
                                      s.Page.CircumferenceStrip = true;
                                  });
        QTest::newRow("letter case, spaces, comma")
            << QByteArray("[template]\ndiameter = 24,5\nunit = MM\npaper = letter\n")
            << Changed(Settings(24.5), [](TTemplateSettings &s) {
                   s.Plan.Unit = TLengthUnit::Millimetre;
                   s.Page.PageSize = QPageSize(QPageSize::Letter);
               });
        QTest::newRow("junk") << QByteArray("[Template]\nDiameter=abc\nUnit=feet\nNumbers=yes\nCentreMark=x\n"
                                            "CentreCircle=1e\nPaper=napkin\nStrip=?\n")
                              << defaults;
        QTest::newRow("not finite") << QByteArray("[Template]\nDiameter=inf\nCentreCircle=nan\n") << defaults;
        QTest::newRow("two numbers") << QByteArray("[Template]\nDiameter=24 5\n") << defaults;
        QTest::newRow("zero") << QByteArray("[Template]\nDiameter=0\n") << Settings(MinDiameter);
        QTest::newRow("negative") << QByteArray("[Template]\nDiameter=-240\nCentreCircle=-3\n")
                                  << Settings(MinDiameter);
        QTest::newRow("beyond 2000 mm")
            << QByteArray("[Template]\nDiameter=2000.01\n") << Settings(MaxDiameter);
        QTest::newRow("huge") << QByteArray("[Template]\nDiameter=1e300\n") << Settings(MaxDiameter);
        QTest::newRow("bounds") << QByteArray("[Template]\nDiameter=10\n") << Settings(10);
        QTest::newRow("centre circle over half the radius")
            << QByteArray("[Template]\nDiameter=200\nCentreCircle=80\n") << Settings(200, 50);
        QTest::newRow("hexadecimal flag") << QByteArray("[Template]\nNumbers=0x1\nCentreMark=0\n")
                                          << Changed(defaults, [](TTemplateSettings &s) {
                                                 s.Plan.Numbers = true;
                                                 s.Plan.CentreMark = false;
                                             });
    }
    void read()
    {
        QFETCH(QByteArray, section);
        QFETCH(TTemplateSettings, expected);
        const QString file = File("[CircleValues]\nPartsCount=6\n" + section);
        QCOMPARE(ReadTemplateSection(TIniBytes("[CircleValues]\nPartsCount=6\n" + section)), expected);
        // Through the project: loaded values are not an edit.
        TProject project;
        project.SetTemplateSettings(Settings(333));
        project.Load(file);
        QCOMPARE(project.TemplateSettings(), expected);
        QVERIFY(!project.Modified());
        QCOMPARE(project.PartsCount(), 6);
    }

    void noFileGivesTheDefaults()
    {
        TProject project;
        project.Load(FDir.filePath(QStringLiteral("absent.dat")));
        QCOMPARE(project.TemplateSettings(), TTemplateSettings());
        QCOMPARE(project.TemplateSettings().Plan.Diameter, 240.0);
        QVERIFY(project.TemplateSettings().Plan.CentreMark);
        QVERIFY(!project.TemplateSettings().Plan.Numbers);
        QCOMPARE(project.TemplateSettings().Plan.CentreCircle, 0.0);
    }

    void roundTrip_data()
    {
        QTest::addColumn<TTemplateSettings>("settings");
        QTest::newRow("defaults") << TTemplateSettings();
        QTest::newRow("all changed") << Changed(Settings(1234.567, 100.25), [](TTemplateSettings &s) {
            s.Plan.Unit = TLengthUnit::Inch;
            s.Plan.Numbers = true;
            s.Plan.CentreMark = false;
            s.Page.PageSize = QPageSize(QPageSize::A5);
            s.Page.CircumferenceStrip = true;
        });
        QTest::newRow("smallest") << Settings(MinDiameter, MinDiameter / 4);
        QTest::newRow("largest") << Settings(MaxDiameter, MaxDiameter / 4);
        QTest::newRow("a third of a mm") << Settings(100.0 / 3);
    }
    void roundTrip()
    {
        QFETCH(TTemplateSettings, settings);
        const QString file = File("; a cake\n[Other]\nx=1\n");
        TProject saved;
        saved.SetPartsCount(12);
        saved.SetTemplateSettings(settings);
        saved.Save(file);
        QVERIFY(!saved.Modified());
        const QByteArray bytes = ReadFileBytes(file);
        QVERIFY2(bytes.startsWith("; a cake\n[Other]\nx=1\n[CircleValues]\nPartsCount=12\n"),
                 bytes.constData());
        QVERIFY2(bytes.contains("\n[Template]\nDiameter="), bytes.constData());

        TProject loaded;
        loaded.Load(file);
        QCOMPARE(loaded.TemplateSettings(), settings);
        QCOMPARE(loaded.PartsCount(), 12);
    }

    // Only a real change is an edit, and the plan is kept clamped.
    void setterMarksModified()
    {
        TProject project;
        QSignalSpy changed(&project, &TProject::TemplateSettingsChanged);
        project.SetTemplateSettings(TTemplateSettings());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!project.Modified());
        project.SetTemplateSettings(Settings(5000));
        QCOMPARE(changed.count(), 1);
        QVERIFY(project.Modified());
        QCOMPARE(project.TemplateSettings().Plan.Diameter, MaxDiameter);
        project.SetModified(false);
        project.SetTemplateSettings(Settings(MaxDiameter));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!project.Modified());
    }
};

QTEST_MAIN(TestProjectTemplate)
#include "tst_projecttemplate.moc"
