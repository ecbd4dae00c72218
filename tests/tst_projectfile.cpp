#include "app/Project.h"
#include "app/ProjectFile.h"
#include "plan/SettingsSchema.h"
#include "platform/ErrorText.h"
#include "settings/IniFiles.h"
#include "tests/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// The template's section of a project file: what any content reads as, and
// the settings saved with the pie's in one replacement of the file.
namespace {

// The default settings at this diameter, the ring widths clamped to the cake.
TTemplateSettings Settings(double diameter, double centreCircle = 0)
{
    TTemplateSettings s;
    s.Plan.Diameter = diameter;
    s.Plan.CentreCircle = centreCircle;
    TSettingValues values;
    values.Template = s;
    ClampSettings(values);
    return values.Template;
}

TTemplateSettings Changed(TTemplateSettings s, const std::function<void(TTemplateSettings &)> &change)
{
    change(s);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(TTemplateSettings)

class TestProjectFile : public QObject {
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
        QTest::newRow("not finite")
            << QByteArray("[Template]\nDiameter=inf\nCentreCircle=nan\nRingWidth=nan\nPortionWidth=-inf\n"
                          "CustomLength=inf\nCustomWidth=nan\n")
            << defaults;
        QTest::newRow("ring plan") << QByteArray(
                                          "[Template]\nLayout=rings\nRingWidth=60\nPortionWidth=30.5\n"
                                          "Stagger=1\nPortion=party\nCustomLength=70\nCustomWidth=35\n")
                                   << Changed(defaults, [](TTemplateSettings &s) {
                                          s.Plan.Layout = TPlanLayout::Rings;
                                          s.Plan.RingWidth = 60;
                                          s.Plan.PortionWidth = 30.5;
                                          s.Plan.Stagger = true;
                                          s.Portion = TPortionPreset::Party;
                                          s.CustomPortion = {70, 35};
                                      });
        QTest::newRow("plan words in any case, comma")
            << QByteArray("[Template]\nlayout = RINGS\nringwidth = 45,5\nPortion=Generous\n")
            << Changed(defaults, [](TTemplateSettings &s) {
                   s.Plan.Layout = TPlanLayout::Rings;
                   s.Plan.RingWidth = 45.5;
                   s.Portion = TPortionPreset::Generous;
               });
        QTest::newRow("wedges and custom")
            << QByteArray("[Template]\nLayout=wedges\nPortion=custom\n")
            << Changed(defaults, [](TTemplateSettings &s) { s.Portion = TPortionPreset::Custom; });
        QTest::newRow("plan junk") << QByteArray("[Template]\nLayout=spiral\nRingWidth=wide\nPortionWidth=\n"
                                                 "Stagger=maybe\nPortion=anneaux\nCustomLength=5 cm\n"
                                                 "CustomWidth=1e\n")
                                   << defaults;
        QTest::newRow("French words, accents")
            << QByteArray("[Template]\nLayout=anneaux\nPortion=Fête\nUnit=po\n")
            << Changed(defaults, [](TTemplateSettings &s) {
                   s.Plan.Layout = TPlanLayout::Rings;
                   s.Portion = TPortionPreset::Party;
                   s.Plan.Unit = TLengthUnit::Inch;
               });
        QTest::newRow("shares") << QByteArray("[Template]\nShares= Marie 2 ; 6 × 0,5 \n")
                                << Changed(defaults,
                                           [](TTemplateSettings &s) { s.Plan.Shares = "Marie 2 ; 6 × 0,5"; });
        QTest::newRow("shares junk: equal parts")
            << QByteArray("[Template]\nShares=50 %, 25 %, 20 %\n") << defaults;
        QTest::newRow("shares beyond 1000: equal parts")
            << QByteArray("[Template]\nShares=1001x1\n") << defaults;
        QTest::newRow("paper by its size")
            << QByteArray("[Template]\nPaper=150 x 150 mm\n") << Changed(defaults, [](TTemplateSettings &s) {
                   s.Page.PageSize = QPageSize(QSizeF(150, 150), QPageSize::Millimeter);
               });
        QTest::newRow("widths beyond the cake")
            << QByteArray("[Template]\nDiameter=200\nRingWidth=500\nPortionWidth=5000\n")
            << Changed(Settings(200), [](TTemplateSettings &s) {
                   s.Plan.RingWidth = 100;
                   s.Plan.PortionWidth = 200;
               });
        QTest::newRow("widths zero and negative") << QByteArray("[Template]\nRingWidth=0\nPortionWidth=-25\n")
                                                  << Changed(defaults, [](TTemplateSettings &s) {
                                                         s.Plan.RingWidth = MinRingWidth;
                                                         s.Plan.PortionWidth = MinPortionWidth;
                                                     });
        QTest::newRow("custom portion out of range")
            << QByteArray("[Template]\nCustomLength=5\nCustomWidth=900\n")
            << Changed(defaults, [](TTemplateSettings &s) {
                   s.CustomPortion = {MinPortionLength, MaxPortionLength};
               });
        QTest::newRow("custom portion negative")
            << QByteArray("[Template]\nCustomLength=-50\nCustomWidth=0\n")
            << Changed(defaults, [](TTemplateSettings &s) {
                   s.CustomPortion = {MinPortionLength, MinPortionLength};
               });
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
        // A file of the version before shapes holds no shape: the round cake it was.
        QTest::newRow("before shapes")
            << QByteArray("[Template]\nDiameter=180.5\nLayout=rings\n")
            << Changed(Settings(180.5), [](TTemplateSettings &s) { s.Plan.Layout = TPlanLayout::Rings; });
        QTest::newRow("sheet cake") << QByteArray("[Template]\nShape=Sheet\nLength=457.2\nWidth=304,8\n")
                                    << Changed(defaults, [](TTemplateSettings &s) {
                                           s.Plan.Shape = TCakeShape::Rectangle;
                                           s.Plan.Length = 457.2;
                                           s.Plan.Width = 304.8;
                                       });
        QTest::newRow("French shape, a side brought in")
            << QByteArray("[Template]\nShape=hexagone\nLength=250\nWidth=3000\n")
            << Changed(defaults, [](TTemplateSettings &s) {
                   s.Plan.Shape = TCakeShape::Hexagon;
                   s.Plan.Length = 250;
                   s.Plan.Width = MaxDiameter;
               });
        QTest::newRow("unknown shape") << QByteArray("[Template]\nShape=star\n") << defaults;
        QTest::newRow("tiered cake") << QByteArray("[Template]\nTiers=150mm:rond, 250mm:round,200mm:square\n"
                                                   "KeepTop=1\nGuests=120\nReserve=10\n")
                                     << Changed(defaults, [](TTemplateSettings &s) {
                                            s.Tiers = {{TCakeShape::Round, 250, 250},
                                                       {TCakeShape::Square, 200, 200},
                                                       {TCakeShape::Round, 150, 150}};
                                            s.KeepTop = true;
                                            s.Guests = 120;
                                            s.Reserve = 10;
                                        });
        // Junk tiers open as the single cake; guests and reserve brought in.
        QTest::newRow("tiers junk") << QByteArray("[Template]\nTiers=20,20,abc\nGuests=-4\nReserve=250\n")
                                    << Changed(defaults, [](TTemplateSettings &s) {
                                           s.Guests = 1;
                                           s.Reserve = 100;
                                       });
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
        QCOMPARE(ReadProjectSettings(TIniBytes("[CircleValues]\nPartsCount=6\n" + section)).Template,
                 expected);
        // Through the project: loaded values are not an edit.
        TProject project;
        project.SetTemplateSettings(Settings(333));
        project.Load(file);
        QCOMPARE(project.TemplateSettings(), expected);
        QVERIFY(!project.Modified());
        QCOMPARE(project.PartsCount(), 6);
    }

    // A missing file is refused and leaves a new project's defaults.
    void noFileGivesTheDefaults()
    {
        TProject project;
        QVERIFY_THROWS_EXCEPTION(EFileError, project.Load(FDir.filePath(QStringLiteral("absent.dat"))));
        QCOMPARE(project.TemplateSettings(), TTemplateSettings());
        QCOMPARE(project.TemplateSettings().Plan.Diameter, 240.0);
        QVERIFY(project.TemplateSettings().Plan.CentreMark);
        QVERIFY(!project.TemplateSettings().Plan.Numbers);
        QCOMPARE(project.TemplateSettings().Plan.CentreCircle, 0.0);
    }

    void roundTrip_data()
    {
        QTest::addColumn<TTemplateSettings>("settings");
        QTest::addColumn<QByteArray>("line"); // a line the section holds
        QTest::newRow("defaults") << TTemplateSettings() << QByteArray("\nLayout=wedges\n");
        QTest::newRow("all changed") << Changed(Settings(1234.567, 100.25), [](TTemplateSettings &s) {
            s.Plan.Unit = TLengthUnit::Inch;
            s.Plan.Numbers = true;
            s.Plan.CentreMark = false;
            s.Page.PageSize = QPageSize(QPageSize::A5);
            s.Page.CircumferenceStrip = true;
            s.File.CutFile = true;
            s.File.Pieces = true;
            s.File.Kerf = 0.25;
        }) << QByteArray("\nStrip=1\nCutFile=1\nPieces=1\nKerf=0.25\n");
        QTest::newRow("paper of its own size") << Changed(TTemplateSettings(), [](TTemplateSettings &s) {
            s.Page.PageSize = QPageSize(QSizeF(150.5, 99), QPageSize::Millimeter);
        }) << QByteArray("\nPaper=150.5x99mm\n");
        QTest::newRow("smallest") << Settings(MinDiameter, MinDiameter / 4) << QByteArray("\nDiameter=10\n");
        QTest::newRow("largest") << Settings(MaxDiameter, MaxDiameter / 4) << QByteArray("\nDiameter=2000\n");
        QTest::newRow("a third of a mm")
            << Settings(100.0 / 3) << QByteArray("\nDiameter=33.333333333333336\n");
        QTest::newRow("ring plan, custom portion")
            << Changed(Settings(600),
                       [](TTemplateSettings &s) {
                           s.Plan.Layout = TPlanLayout::Rings;
                           s.Plan.RingWidth = 62.5;
                           s.Plan.PortionWidth = 100.0 / 3;
                           s.Plan.Stagger = true;
                           s.Portion = TPortionPreset::Custom;
                           s.CustomPortion = {123.4, 56.7};
                       })
            << QByteArray("\nLayout=rings\nRingWidth=62.5\nPortionWidth=33.333333333333336\nStagger=1\n"
                          "Portion=custom\nCustomLength=123.4\nCustomWidth=56.7\n");
        QTest::newRow("shares") << Changed(TTemplateSettings(), [](TTemplateSettings &s) {
            s.Plan.Shares = "adultes 10x1 ; enfants 6 × 0,5";
        }) << QByteArray("\nShares=adultes 10x1 ; enfants 6 × 0,5\n");
        QTest::newRow("tiers") << Changed(TTemplateSettings(), [](TTemplateSettings &s) {
            s.Tiers = {{TCakeShape::Rectangle, 400, 300.5}, {TCakeShape::Round, 200, 200}};
            s.KeepTop = true;
        }) << QByteArray("\nTiers=400mmx300.5mm:rectangle,200mm:round\nKeepTop=1\n");
        QTest::newRow("oval") << Changed(TTemplateSettings(), [](TTemplateSettings &s) {
            s.Plan.Shape = TCakeShape::Oval;
            s.Plan.Length = 350;
            s.Plan.Width = 250.5;
        }) << QByteArray("\nShape=oval\nLength=350\nWidth=250.5\n");
        for (TPortionPreset preset :
             {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous}) {
            const char *key = preset == TPortionPreset::Wedding ? "wedding"
                              : preset == TPortionPreset::Party ? "party"
                                                                : "generous";
            QTest::addRow("preset %s", key)
                << Changed(TTemplateSettings(), [preset](TTemplateSettings &s) { s.Portion = preset; })
                << QByteArray("\nPortion=") + key + "\n";
        }
    }
    void roundTrip()
    {
        QFETCH(TTemplateSettings, settings);
        QFETCH(QByteArray, line);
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
        QVERIFY2(bytes.contains(line), bytes.constData());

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

QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
