// The built program run as a separate process, without a display: its
// exports judged by outside readers against the main window's own drawing,
// its clamped and refused values, exit statuses and messages.
#include "app/CalibrationTexts.h"
#include "app/CliExport.h"
#include "app/CliProject.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/PageTexts.h"
#include "app/PlanTexts.h"
#include "app/Project.h"
#include "chart/ChartEngine.h"
#include "controls/ExeInfo.h"
#include "plan/ServingsPlanner.h"
#include "plan/SettingsSchema.h"
#include "platform/Exceptions.h"
#include "tests/PlanOracles.h"
#include "tests/ProgramRun.h"
#include "tests/ReadOnlyFolder.h"
#include "tests/TestFiles.h"
#include "tst_export_oracles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <unistd.h>

namespace {

// The program on args where %d is the folder out and %r a project file of
// these bytes, in a folder of its own.
TRun RunOnProject(QStringList args, const QString &out, const QByteArray &project)
{
    QTemporaryDir projects;
    const QString file = projects.filePath("gateau.dat");
    WriteFileBytes(file, project);
    return RunProgram(args.replaceInStrings("%d", out).replaceInStrings("%r", file));
}

QString Nb(QString text)
{
    return text.replace(u'~', u'\u00A0');
}

// The drawing area as the main window draws it: its own chart, parts and angle set through its project.
QImage WindowDrawing(int parts, int angle, int size)
{
    TfmMain window;
    window.Project->SetPartsCount(parts);
    window.Project->SetStartAngle(angle);
    window.Chart1->resize(size, size);
    return window.Chart1->ChartCreateBitmap(clWhite, window.Chart1->GetRectangle());
}

// What ezdxf (Debian's python3-ezdxf, run by the system's python) reads in the template.
QJsonObject ReadDxf(const QString &path)
{
    const char *script = R"(
import ezdxf, json, math, sys
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
print(json.dumps({
  "errors": len(doc.audit().errors),
  "radii": [c.dxf.radius for c in msp.query('CIRCLE[layer=="outline"]')],
  "rings": [c.dxf.radius for c in msp.query('CIRCLE[layer=="rings"]')],
  "cuts": [math.degrees(math.atan2(l.dxf.end.y - l.dxf.start.y, l.dxf.end.x - l.dxf.start.x))
           for l in msp.query('LINE[layer=="cuts"]')],
}))
)";
    return QJsonDocument::fromJson(planoracle::Output("/usr/bin/python3", {"-c", script, path}).value_or(""))
        .object();
}

// The template's cut count, first cut's angle and diameter as ezdxf reads them.
void VerifyDxf(const QString &path, int parts, int angle, double diameter)
{
    const QJsonObject dxf = ReadDxf(path);
    QCOMPARE(dxf["errors"].toInt(-1), 0);
    QCOMPARE(dxf["radii"].toArray().size(), 1);
    QCOMPARE(dxf["radii"].toArray()[0].toDouble(), diameter / 2);
    const QJsonArray cuts = dxf["cuts"].toArray();
    QCOMPARE(cuts.size(), parts);
    QVERIFY2(std::fabs(std::remainder(cuts[0].toDouble() - angle, 360.0)) < 0.01,
             qPrintable(QString::number(cuts[0].toDouble())));
}

// The side of an EMF's picture: its header's inclusive bounds.
int EmfSide(const QString &path)
{
    const QByteArray emf = ReadFileBytes(path);
    return emf.size() < 24 ? -1 : oracle::I32(emf, 16) - oracle::I32(emf, 8) + 1;
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Every format, judged by a reader we did not write.
    void exportEveryFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("diameter"); // mm
        // The PDF and SVG rows leave the vertical through the centre, where
        // the diameter is measured, free of cuts.
        QTest::newRow("bmp, defaults") << "a.bmp" << QStringList{} << 10 << 0 << 317 << 240.0;
        QTest::newRow("bmp, 7 from 30")
            << "a.BMP" << QStringList{"--parts", "7", "--angle", "30"} << 7 << 30 << 317 << 240.0;
        QTest::newRow("png, 12 at 200 px")
            << "a.png" << QStringList{"--parts", "12", "--size", "200"} << 12 << 0 << 200 << 240.0;
        QTest::newRow("wmf, 10 from 90")
            << "a.wmf" << QStringList{"--angle", "90"} << 10 << 90 << 317 << 240.0;
        QTest::newRow("emf, 36 from 45 at 400 px")
            << "a.emf" << QStringList{"--parts", "36", "--angle", "45", "--size", "400"} << 36 << 45 << 400
            << 240.0;
        QTest::newRow("pdf, 15cm on one page")
            << "a.pdf" << QStringList{"--diameter", "15cm", "--parts", "7"} << 7 << 0 << 0 << 150.0;
        QTest::newRow("pdf, 24 cm over tiles") << "a.pdf" << QStringList{} << 10 << 0 << 0 << 240.0;
        QTest::newRow("svg, 9.5in") << "a.svg" << QStringList{"--diameter", "9.5in", "--parts", "7"} << 7 << 0
                                    << 0 << 241.3;
        QTest::newRow("dxf, 240mm, 1000 from 359")
            << "a.dxf" << QStringList{"--diameter", "240mm", "--parts", "1000", "--angle", "359"} << 1000
            << 359 << 0 << 240.0;
    }
    // The calibration page's PDF at 254 dots per inch: its rulers measure
    // 100 mm, or 100 / (measured / 100) mm under --correction; the page
    // asks to be printed at 100 %.
    void calibrationPage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("horizontal"); // mm
        QTest::addColumn<double>("vertical");
        QTest::newRow("A4") << QStringList{} << "A4" << 100.0 << 100.0;
        QTest::newRow("A5, 97 x 98.5 mm measured")
            << QStringList{"--paper", "A5", "--correction", "97x98.5"} << "A5" << 100 / 0.97 << 100 / 0.985;
        QTest::newRow("Letter, 101.2 mm measured both ways")
            << QStringList{"--paper", "Letter", "--correction", "101.2mm"} << "Letter" << 100 / 1.012
            << 100 / 1.012;
    }
    void calibrationPage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, paper);
        QFETCH(double, horizontal);
        QFETCH(double, vertical);
        QTemporaryDir dir;
        const QString path = dir.filePath("cal.pdf");
        const TRun run = RunProgram(QStringList{"--calibration-page", "--export", path} + options);
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        QCOMPARE(planoracle::PdfScalingFault(path), QString());
        const TCalibrationPage page = ComposedCalibrationPage(*ReadPaper(paper), QString(), {});
        const QImage image = planoracle::PdfPage(path, 1, dir.filePath("page"));
        QVERIFY(!image.isNull());
        const auto [h, v] =
            planoracle::CalibrationRulers(image, 10, page.HorizontalRuler, page.VerticalRuler,
                                          page.Composition.Layout.fullRect(QPageLayout::Millimeter).center());
        qInfo("rulers: %.2f x %.2f mm", h, v);
        QVERIFY2(std::fabs(h - horizontal) <= 0.1, qPrintable(QString::number(h)));
        QVERIFY2(std::fabs(v - vertical) <= 0.1, qPrintable(QString::number(v)));
    }

    void exportEveryFormat()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        QFETCH(int, parts);
        QFETCH(int, angle);
        QFETCH(int, size);
        QFETCH(double, diameter);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const TRun run = RunProgram(QStringList{"--export", path} + options);
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        QVERIFY2(!run.Err.contains(Nb("tranchel~:")), qPrintable(run.Err));
        QCOMPARE(Entries(dir.path()), QStringList{name});
        const QString ext = name.section('.', -1).toLower();

        if (ext == "bmp" || ext == "png") {
            QVERIFY(oracle::SamePixels(oracle::ReadWithImageMagick(path), WindowDrawing(parts, angle, size)));
        } else if (ext == "wmf" || ext == "emf") {
            const QImage window = WindowDrawing(parts, angle, size);
            const QByteArray bytes = ReadFileBytes(path);
            const QImage drawn = ext == "emf" ? oracle::RenderEmf(bytes, size, size)
                                              : oracle::RenderWmf(bytes).scaled(window.size());
            const double match = oracle::InkMatch(window, drawn);
            QVERIFY2(match >= 0.99, qPrintable(QString::number(match)));
        } else if (ext == "pdf") {
            TPlanSettings settings;
            settings.Diameter = diameter;
            const TCuttingPlan plan(settings, parts, angle);
            const TComposition composition = ComposedPages(plan, TPageOptions());
            const QString info = QString::fromUtf8(planoracle::Output("pdfinfo", {path}).value_or(""));
            QVERIFY2(info.contains(QString("Pages:%1\n").arg(composition.Pages.size(), 12)),
                     qPrintable(info));
            QCOMPARE(planoracle::PdfScalingFault(path), QString());
            if (composition.Pages.size() == 1) {
                const QString out = dir.filePath("page");
                QVERIFY(planoracle::Output("pdftoppm", {"-r", "254", "-png", "-singlefile", path, out}));
                const QImage page(out + ".png");
                const QPointF centre = composition.Pages[0].Placed[0].Offset;
                const double span = planoracle::OuterRunSpan(page, qRound(centre.x() * 10),
                                                             qRound((centre.y() - diameter / 2 - 5) * 10), 0,
                                                             1, qRound((diameter + 10) * 10));
                QVERIFY2(std::fabs(span - diameter * 10) <= 3, qPrintable(QString::number(span)));
            }
        } else if (ext == "svg") {
            const QString png = dir.filePath("svg.png");
            QVERIFY(planoracle::Output("rsvg-convert",
                                       {"--dpi-x", "254", "--dpi-y", "254", "-b", "white", "-o", png, path}));
            const QImage image(png);
            QVERIFY2(std::abs(image.width() - qRound(diameter * 10 + 5)) <= 1,
                     qPrintable(QString::number(image.width())));
            const double span = planoracle::OuterRunSpan(image, image.width() / 2, 0, 0, 1, image.height());
            QVERIFY2(std::fabs(span - diameter * 10) <= 3, qPrintable(QString::number(span)));
        } else {
            VerifyDxf(path, parts, angle, diameter);
        }
    }

    // The project's values, then the options'; out of range clamped, junk
    // refused (status 1), nonsense arguments a usage error (status 2). In
    // args, %d is the output folder and %p a project of 12 parts from 45°;
    // in message, ~ is a no-break space. A DXF shows parts, angle and
    // diameter, an EMF its side.
    void values_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("side");
        const QStringList dxf{"--export", "%d/t.dxf"}, emf{"--export", "%d/t.emf"};
        const auto row = [](const char *name, const QStringList &args, int status, const QString &message,
                            int parts = 0, int angle = 0, double diameter = 0, int side = 0) {
            QTest::newRow(name) << args << status << Nb(message) << parts << angle << diameter << side;
        };
        row("project's values", dxf + QStringList{"--project", "%p"}, 0, "", 12, 45, 240);
        row("options over the project's",
            dxf + QStringList{"--project", "%p", "--parts", "6", "--angle", "10"}, 0, "", 6, 10, 240);
        row("parts at the bounds", dxf + QStringList{"--parts", "1000", "--angle", "359"}, 0, "", 1000, 359,
            240);
        row("project's parts out of range, clamped as the window does", dxf + QStringList{"--project", "%P"},
            0, "", 1000, 0, 240);
        row("diameter 30 is cm", dxf + QStringList{"--diameter", "30"}, 0, "", 10, 0, 300);
        row("diameter 9,5 in", dxf + QStringList{"--diameter", "9,5 in"}, 0, "", 10, 0, 241.3);
        row("diameter 2m", dxf + QStringList{"--diameter", "2m"}, 0, "", 10, 0, 2000);
        row("bare diameter in --unit's mm", dxf + QStringList{"--unit", "mm", "--diameter", "185"}, 0, "", 10,
            0, 185);
        row("diameter at its least", dxf + QStringList{"--diameter", "10mm"}, 0, "", 10, 0, 10);
        row("size at its least", emf + QStringList{"--size", "16"}, 0, "", 0, 0, 0, 16);
        row("layout parts, 7 from 20",
            dxf + QStringList{"--layout", "parts", "--parts", "7", "--angle", "20"}, 0, "", 7, 20, 240);
        row("size at its most", emf + QStringList{"--size", "8000"}, 0, "", 0, 0, 0, 8000);

        // Out of range: refused, never clamped.
        const QString refused = "Valeur refusée pour --%1~: «~%2~» est hors de l'intervalle de %3 à %4.";
        row("parts 0", dxf + QStringList{"--parts", "0"}, 1, refused.arg("parts", "0", "1", "1000"));
        row("parts -3", dxf + QStringList{"--parts=-3"}, 1, refused.arg("parts", "-3", "1", "1000"));
        row("parts 5000", dxf + QStringList{"--parts", "5000"}, 1, refused.arg("parts", "5000", "1", "1000"));
        row("parts beyond 32 bits", dxf + QStringList{"--parts", "99999999999"}, 1,
            refused.arg("parts", "99999999999", "1", "1000"));
        row("angle 400", dxf + QStringList{"--angle", "400"}, 1, refused.arg("angle", "400", "0", "359"));
        row("angle -20", dxf + QStringList{"--angle=-20"}, 1, refused.arg("angle", "-20", "0", "359"));
        row("diameter 300cm", dxf + QStringList{"--diameter", "300cm"}, 1,
            refused.arg("diameter", "300cm", "1~cm", "200~cm"));
        row("diameter -24cm", dxf + QStringList{"--diameter", "-24cm"}, 1,
            refused.arg("diameter", "-24cm", "1~cm", "200~cm"));
        row("diameter 5mm", dxf + QStringList{"--diameter", "5mm"}, 1,
            refused.arg("diameter", "5mm", "10~mm", "2000~mm"));
        row("diameter in inches", dxf + QStringList{"--unit", "in", "--diameter", "100"}, 1,
            refused.arg("diameter", "100", "0,39~in", "78,74~in"));
        row("size 5", emf + QStringList{"--size", "5"}, 1, refused.arg("size", "5", "16", "8000"));
        row("size 99999", emf + QStringList{"--size", "99999"}, 1,
            refused.arg("size", "99999", "16", "8000"));
        row("ring wider than the cake",
            dxf + QStringList{"--diameter", "20", "--layout", "anneaux", "--ring-width", "11"}, 1,
            refused.arg("ring-width", "11", "1~cm", "10~cm"));
        row("centre circle over half the radius", dxf + QStringList{"--centre-circle", "7cm"}, 1,
            refused.arg("centre-circle", "7cm", "0~cm", "6~cm"));
        row("portion of 1 mm", dxf + QStringList{"--layout", "anneaux", "--portion", "1mmx1mm"}, 1,
            refused.arg("portion", "1mmx1mm", "1~cm", "50~cm"));
        row("kerf of 2 mm", {"--export", "%d/p.dxf", "--pieces", "--kerf", "2mm"}, 1,
            refused.arg("kerf", "2mm", "0~mm", "1~mm"));
        row("plan of a portion of 1 mm", {"--plan", "--diameter", "15", "--portion", "1mmx1mm"}, 1,
            refused.arg("portion", "1mmx1mm", "1~cm", "50~cm"));
        row("paper of 1 cm", {"--export", "%d/t.pdf", "--paper", "1cmx1cm"}, 1,
            "Valeur refusée pour --paper~: «~1cmx1cm~»~: chaque côté du papier mesure de 2~cm à 200~cm.");
        const QString rulers =
            "Valeur refusée pour --correction~: «~%1~»~: chaque règle mesurée de 90,9~mm à "
            "111,1~mm donne une correction de 110~% à 90~%~; au-delà, l'impression est "
            "ajustée à la page~: imprimez à 100~%.";
        row("correction of a printer at 80 %", {"--export", "%d/t.pdf", "--correction", "80"}, 1,
            rulers.arg("80"));
        row("correction of a vertical ruler at 112 mm",
            {"--calibration-page", "--export", "%d/t.pdf", "--correction", "100x112mm"}, 1,
            rulers.arg("100x112mm"));
        row("correction of no length", {"--export", "%d/t.pdf", "--correction", "97x"}, 1,
            "Valeur refusée pour --correction~: «~97x~» n'est pas une mesure des règles~: une longueur pour "
            "les deux ou horizontale x verticale (97.5x98.2, en mm).");
        row("paper napkin", {"--export", "%d/t.pdf", "--paper", "serviette"}, 1,
            "Valeur refusée pour --paper~: «~serviette~» n'est pas un papier~: A4, A3, A5, Letter, Legal... "
            "ou "
            "largeur x hauteur (210x297mm).");

        row("parts abc", dxf + QStringList{"--parts", "abc"}, 1,
            "Valeur refusée pour --parts~: «~abc~» n'est pas un nombre entier.");
        row("angle 1.5", dxf + QStringList{"--angle", "1.5"}, 1,
            "Valeur refusée pour --angle~: «~1.5~» n'est pas un nombre entier.");
        row("size 12px", emf + QStringList{"--size", "12px"}, 1,
            "Valeur refusée pour --size~: «~12px~» n'est pas un nombre entier.");
        row("size empty", emf + QStringList{"--size", ""}, 1,
            "Valeur refusée pour --size~: «~~» n'est pas un nombre entier.");
        row("diameter grand", dxf + QStringList{"--diameter", "grand"}, 1,
            "Valeur refusée pour --diameter~: Longueur non reconnue~: «~grand~». Exemples~: 24 cm, 240 mm, "
            "9,5 in.");
        const QString notAPortion =
            "~» n'est pas une portion~: mariage, fete, genereuse ou longueur x largeur "
            "(5x2.5, 50mmx25mm).";
        row("plan of a junk portion", {"--plan", "--diameter", "30", "--portion", "grosse"}, 1,
            "Valeur refusée pour --portion~: «~grosse" + notAPortion);
        row("plan of a portion 0 wide", {"--plan", "--diameter", "30", "--portion", "5x0"}, 1,
            "Valeur refusée pour --portion~: «~5x0" + notAPortion);
        row("plan of three lengths", {"--plan", "--diameter", "30", "--portion", "5x4x3"}, 1,
            "Valeur refusée pour --portion~: «~5x4x3" + notAPortion);
        row("ring export of a junk portion",
            dxf + QStringList{"--layout", "anneaux", "--portion", "cinq x quatre"}, 1,
            "Valeur refusée pour --portion~: «~cinq x quatre" + notAPortion);
        row("shares of a word", dxf + QStringList{"--shares", "2, abc"}, 1,
            "Valeur refusée pour --shares~: «~abc~» n'est pas une part~: un poids (2), un pourcentage "
            "(25 %), un groupe (10x1) ou des convives (6 enfants à ½ part), précédé d'un nom si l'on veut "
            "(Marie 2).");
        row("plan of percentages not summing to 100",
            {"--plan", "--diameter", "24", "--shares", "50%,25%,20%"}, 1,
            "Valeur refusée pour --shares~: Les pourcentages font 95~% au lieu de 100~%.");
        row("shares beyond 1000", dxf + QStringList{"--shares", "1000x1, 1"}, 1,
            "Valeur refusée pour --shares~: 1001 parts~: c'est plus que les 1000 parts d'un gâteau.");
        row("plan of a junk diameter", {"--plan", "--diameter", "grand"}, 1,
            "Valeur refusée pour --diameter~: Longueur non reconnue~: «~grand~». Exemples~: 24 cm, 240 mm, "
            "9,5 in.");
        row("plan of a missing project", {"--plan", "--diameter", "30", "--project", "%d/absent.dat"}, 1,
            "Impossible d'ouvrir le projet «~%d/absent.dat~»~: fichier introuvable.");
        row("missing project", dxf + QStringList{"--project", "%d/absent.dat"}, 1,
            "Impossible d'ouvrir le projet «~%d/absent.dat~»~: fichier introuvable.");
        row("project is a folder", dxf + QStringList{"--project", "%d"}, 1,
            "Impossible d'ouvrir le projet «~%d~»~: ce n'est pas un fichier ordinaire.");
        row("no display for the window", {}, 1,
            "aucun écran pour ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY)~; --export écrit une image "
            "sans "
            "écran.");

        const QString help = "\nVoir «~tranchel --help~».";
        row("unknown option", {"--bogus"}, 2, "Option inconnue~: «~bogus~»." + help);
        row("export without file", {"--export"}, 2, "Valeur manquante après «~--export~»." + help);
        row("export to an empty name", {"--export", ""}, 2, "--export demande un nom de fichier." + help);
        row("unknown extension", {"--export", "%d/t.jpg"}, 2,
            "Format inconnu pour «~%d/t.jpg~»~; les extensions possibles sont .bmp, .png, .wmf, .emf, .pdf, "
            ".svg, .dxf." +
                help);
        row("no extension", {"--export", "%d/t"}, 2,
            "Format inconnu pour «~%d/t~»~; les extensions possibles sont .bmp, .png, .wmf, .emf, .pdf, "
            ".svg, "
            ".dxf." +
                help);
        row("value of a switch", {"--version=2"}, 2, "Valeur inattendue après «~--version~»." + help);
        row("parts without export", {"--parts", "5"}, 2,
            "L'option --parts ne s'emploie qu'avec --export." + help);
        row("plan without diameter", {"--plan", "--portion", "fete"}, 2,
            "--plan demande le diamètre du gâteau (--diameter)." + help);
        row("plan with parts", {"--plan", "--diameter", "30", "--parts", "5"}, 2,
            "L'option --parts ne s'applique pas à --plan." + help);
        row("plan and export", dxf + QStringList{"--plan", "--diameter", "30"}, 2,
            "--export et --plan ne s'emploient pas ensemble." + help);
        row("plan with a project argument", {"--plan", "--diameter", "30", "a.dat"}, 2,
            "«~a.dat~» est en trop~: le projet d'un plan se donne par --project." + help);
        row("portion without a command", {"--portion", "fete"}, 2,
            "L'option --portion ne s'emploie qu'avec --export ou --plan." + help);
        row("layout without export", {"--layout", "anneaux"}, 2,
            "L'option --layout ne s'emploie qu'avec --export." + help);
        row("layout of a picture", QStringList{"--export", "%d/t.png", "--layout", "anneaux"}, 2,
            "L'option --layout ne s'applique pas à un export .png." + help);
        row("unknown layout", dxf + QStringList{"--layout", "spirale"}, 1,
            "Valeur refusée pour --layout~: «~spirale~» n'est pas reconnu~; les valeurs possibles sont "
            "wedges, "
            "parts, rings, anneaux.");
        row("portion of equal parts", dxf + QStringList{"--layout", "parts", "--portion", "fete"}, 2,
            "L'option --portion ne s'applique qu'à une découpe en anneaux (--layout anneaux)." + help);
        row("portion without layout", dxf + QStringList{"--portion", "fete"}, 2,
            "L'option --portion ne s'applique qu'à une découpe en anneaux (--layout anneaux)." + help);
        row("parts of a ring plan", {"--export", "%d/t.svg", "--layout", "anneaux", "--parts", "7"}, 2,
            "L'option --parts ne s'applique pas à une découpe en anneaux~: le plan compte ses parts." + help);
        row("stagger of equal parts", dxf + QStringList{"--no-stagger"}, 2,
            "L'option --no-stagger ne s'applique qu'à une découpe en anneaux (--layout anneaux)." + help);
        row("size of a PDF", {"--export", "%d/a.pdf", "--size", "500"}, 2,
            "L'option --size ne s'applique pas à un export .pdf." + help);
        row("diameter of a bitmap", {"--export", "%d/a.bmp", "--diameter", "30"}, 2,
            "L'option --diameter ne s'applique pas à un export .bmp." + help);
        row("paper of an SVG", {"--export", "%d/a.svg", "--paper", "A3"}, 2,
            "L'option --paper ne s'applique pas à un export .svg." + help);
        row("cut file of a PDF", {"--export", "%d/a.pdf", "--cut-file"}, 2,
            "L'option --cut-file ne s'applique pas à un export .pdf." + help);
        row("pieces of a PDF", {"--export", "%d/a.pdf", "--pieces"}, 2,
            "L'option --pieces ne s'applique pas à un export .pdf." + help);
        row("correction of an SVG", {"--export", "%d/a.svg", "--correction", "97"}, 2,
            "L'option --correction ne s'applique pas à un export .svg." + help);
        row("calibration page as SVG", {"--calibration-page", "--export", "%d/a.svg"}, 2,
            "--calibration-page s'exporte en PDF, pas en .svg." + help);
        row("calibration page without export", {"--calibration-page"}, 2,
            "--calibration-page demande --export FICHIER.pdf." + help);
        row("diameter of the calibration page",
            {"--calibration-page", "--export", "%d/a.pdf", "--diameter", "3"}, 2,
            "L'option --diameter ne s'applique pas à --calibration-page." + help);
        row("a flag both ways", dxf + QStringList{"--numbers", "--no-numbers"}, 2,
            "--numbers et --no-numbers ne s'emploient pas ensemble." + help);
        row("shares of a ring plan", dxf + QStringList{"--layout", "anneaux", "--shares", "2,1"}, 2,
            "L'option --shares ne s'applique qu'à une découpe en parts (--layout parts)~: un anneau a des "
            "parts égales." +
                help);
        row("parts and shares", {"--export", "%d/t.png", "--parts", "4", "--shares", "2,1"}, 2,
            "--parts et --shares ne s'emploient pas ensemble." + help);
        row("shares for the window", {"--shares", "2,1"}, 2,
            "L'option --shares ne s'emploie qu'avec --export ou --plan." + help);
        row("two projects", {"a.dat", "b.dat"}, 2,
            "Un seul projet à la fois~: «~b.dat~» est en trop." + help);
        row("project argument with export", dxf + QStringList{"a.dat"}, 2,
            "«~a.dat~» est en trop~: le projet d'un export se donne par --project." + help);
    }
    void values()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, parts);
        QFETCH(int, angle);
        QFETCH(double, diameter);
        QFETCH(int, side);
        QTemporaryDir out, projects;
        const QString project = projects.filePath("gateau.dat"), large = projects.filePath("grand.dat");
        WriteFileBytes(project, "[CircleValues]\nPartsCount=12\nRotationAngle=45\n");
        WriteFileBytes(large, "[CircleValues]\nPartsCount=5000\nRotationAngle=-20\n");
        args.replaceInStrings("%d", out.path()).replaceInStrings("%p", project).replaceInStrings("%P", large);
        message.replace("%d", out.path());

        const TRun run = RunProgram(args);
        QCOMPARE(run.Status, status);
        if (status != 0) {
            QVERIFY2(run.Err.contains(Nb("tranchel~: ") + message + "\n"), qPrintable(run.Err));
            QCOMPARE(Entries(out.path()), QStringList());
        } else if (side) {
            QCOMPARE(EmfSide(out.filePath("t.emf")), side);
        } else {
            VerifyDxf(out.filePath("t.dxf"), parts, angle, diameter);
        }
    }

    // --plan prints the servings planner's proposal, the same lines as the
    // template dialog shows, the last "Total : N parts". In args, %r is a
    // project whose portion is the generous one.
    void plan_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<double>("diameter"); // mm
        QTest::addColumn<double>("length");   // the portion's, mm
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("total");
        QTest::newRow("15 cm, wedding by default")
            << QStringList{"--diameter", "15"} << 150.0 << 50.0 << 25.0 << 14;
        QTest::newRow("15 cm, Fête") << QStringList{"--diameter", "15cm", "--portion", "Fête"} << 150.0
                                     << 50.0 << 40.0 << 9;
        QTest::newRow("20 cm generous, the largest in wedges")
            << QStringList{"--diameter=200mm", "--portion=genereuse", "--unit=cm"} << 200.0 << 75.0 << 50.0
            << 8;
        QTest::newRow("30 cm generous")
            << QStringList{"--diameter", "30", "--portion", "genereuse"} << 300.0 << 75.0 << 50.0 << 19;
        QTest::newRow("30 cm, the project's portion")
            << QStringList{"--project", "%r", "--diameter", "30"} << 300.0 << 75.0 << 50.0 << 19;
        QTest::newRow("30 cm wedding over the project's")
            << QStringList{"--project", "%r", "--diameter", "30", "--portion", "mariage"} << 300.0 << 50.0
            << 25.0 << 56;
        QTest::newRow("40 cm wedding")
            << QStringList{"--diameter", "40", "--portion", "MARIAGE"} << 400.0 << 50.0 << 25.0 << 100;
        QTest::newRow("40 cm, 5x4 as the party portion")
            << QStringList{"--diameter", "40", "--portion", "5x4"} << 400.0 << 50.0 << 40.0 << 63;
        QTest::newRow("15 cm, 1x1 cm, the least")
            << QStringList{"--diameter", "15", "--portion", "1cmx1cm"} << 150.0 << 10.0 << 10.0 << 177;
        QTest::newRow("40 cm, English words")
            << QStringList{"--diameter", "40", "--portion", "party"} << 400.0 << 50.0 << 40.0 << 63;
    }
    void plan()
    {
        QFETCH(QStringList, args);
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(int, total);
        QTemporaryDir dir;
        const QString project = dir.filePath("gateau.dat");
        WriteFileBytes(project, "[CircleValues]\nPartsCount=12\n[Template]\nPortion=generous\n");
        const TRun run = RunProgram(QStringList{"--plan"} + args.replaceInStrings("%r", project));
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        QVERIFY2(!run.Err.contains(Nb("tranchel~:")), qPrintable(run.Err));
        QCOMPARE(Entries(dir.path()), QStringList{"gateau.dat"});

        TPlanSettings settings;
        settings.Diameter = diameter;
        const TPortionSize portion{length, width};
        const TCuttingPlan plan = ProposedPlan(settings, portion);
        // Why first, then the plan.
        QCOMPARE(run.Out, ProposalReasonLine(diameter, portion, settings.Unit) + '\n' +
                              PlanSummaryLines(plan).join('\n') + '\n');
        const QStringList lines = run.Out.trimmed().split('\n');
        QCOMPARE(lines.size(), plan.Layout() == TPlanLayout::Wedges ? 3 : plan.RingCount() + 3);
        QCOMPARE(lines.last(), QString("Total : %1 parts").arg(total));
        QCOMPARE(plan.Layout(),
                 EqualWedges(diameter, portion).WideEnough ? TPlanLayout::Wedges : TPlanLayout::Rings);
    }

    // --plan answers in the plan's unit: --unit, else the unit the diameter
    // was typed in, else the locale's (inches where it measures in them).
    void planUnits_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale"); // empty: the suite's, C
        QTest::addColumn<QString>("unit");
        QTest::newRow("16in") << QStringList{"--diameter", "16in"} << ""
                              << "in";
        QTest::newRow("16in, --unit cm") << QStringList{"--diameter", "16in", "--unit", "cm"} << ""
                                         << "cm";
        QTest::newRow("400 mm") << QStringList{"--diameter", "400 mm"} << ""
                                << "mm";
        QTest::newRow("24, C") << QStringList{"--diameter", "24"} << ""
                               << "cm";
        QTest::newRow("24, en_US") << QStringList{"--diameter", "24"} << "en_US.UTF-8"
                                   << "in";
        QTest::newRow("24, fr_CA") << QStringList{"--diameter", "24"} << "fr_CA.UTF-8"
                                   << "cm";
        QTest::newRow("60cm, en_US") << QStringList{"--diameter", "60cm"} << "en_US.UTF-8"
                                     << "cm";
        QTest::newRow("sheet 18x12in") << QStringList{"--shape", "rectangle", "--dimensions", "18x12in"} << ""
                                       << "in";
        QTest::newRow("square 20cm, en_US")
            << QStringList{"--shape", "carre", "--dimensions", "20cm"} << "en_US.UTF-8"
            << "cm";
    }
    void planUnits()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QFETCH(QString, unit);
        const TRun run = RunProgram(QStringList{"--plan"} + args, locale);
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        // Every length of every line but the total is in the unit, and only in it.
        static const QRegularExpression length(QStringLiteral("\\d\u00a0(mm|cm|in)(?!²)"));
        const QStringList lines = run.Out.trimmed().split('\n');
        for (const QString &line : lines.mid(0, lines.size() - 1)) {
            QStringList units;
            for (const QRegularExpressionMatch &m : length.globalMatch(line))
                units << m.captured(1);
            QVERIFY2(!units.isEmpty(), qPrintable(line));
            QCOMPARE(units, QStringList(units.size(), unit));
        }
    }

    // Cakes of other shapes: --plan prints their rows or bands as the
    // template dialog does, --export writes them; the options of a round
    // cake are refused for them and --dimensions for a round one.
    void shapes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // standard error's line, or standard output's last
        const QString help = Nb("\nVoir «~tranchel --help~».");
        const QStringList dxf{"--export", "%d/t.dxf"};
        QTest::newRow("sheet of the chart")
            << QStringList{"--plan", "--shape", "sheet", "--dimensions", "13x9in", "--portion", "2x1in"} << 0
            << "Total : 54 parts";
        QTest::newRow("square, French word")
            << QStringList{"--plan", "--shape", "carré", "--dimensions", "20"} << 0 << "Total : 32 parts";
        QTest::newRow("hexagon, English word")
            << QStringList{"--plan", "--shape", "hexagon", "--dimensions", "30cm", "--portion", "party"} << 0
            << "Total : 39 parts";
        QTest::newRow("oval export") << dxf + QStringList{"--shape", "ovale", "--dimensions", "30x20"} << 0
                                     << "";
        QTest::newRow("diameter of a square")
            << QStringList{"--plan", "--shape", "square", "--diameter", "20"} << 2
            << Nb("tranchel~: L'option --diameter ne s'applique qu'à un gâteau rond (--shape rond).") + help;
        QTest::newRow("angle of a hexagon")
            << dxf + QStringList{"--shape", "hexagone", "--dimensions", "30", "--angle", "10"} << 2
            << Nb("tranchel~: L'option --angle ne s'applique qu'à un gâteau rond (--shape rond).") + help;
        QTest::newRow("ring width of an oval")
            << dxf + QStringList{"--shape", "oval", "--dimensions", "30x20", "--ring-width", "3"} << 2
            << Nb("tranchel~: L'option --ring-width ne s'applique qu'à un gâteau rond (--shape rond).") +
                   help;
        QTest::newRow("dimensions of a round cake")
            << dxf + QStringList{"--dimensions", "20x30"} << 2
            << Nb("tranchel~: L'option --dimensions ne s'applique pas à un gâteau rond~: donnez son diamètre "
                  "(--diameter).") +
                   help;
        QTest::newRow("dimensions out of range")
            << QStringList{"--plan", "--shape", "square", "--dimensions", "3m"} << 1
            << Nb("tranchel~: Valeur refusée pour --dimensions~: «~3m~» est hors de l'intervalle de 1~cm à "
                  "200~cm.");
        QTest::newRow("unknown shape")
            << QStringList{"--plan", "--shape", "star", "--dimensions", "20"} << 1
            << Nb("tranchel~: Valeur refusée pour --shape~: «~star~» n'est pas reconnu~; les valeurs "
                  "possibles "
                  "sont round, rond, square, carre, rectangle, sheet, hexagon, hexagone, oval, ovale.");
    }
    void shapes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const TRun run = RunProgram(args.replaceInStrings("%d", dir.path()));
        QCOMPARE(run.Status, status);
        if (status != 0) {
            QVERIFY2(run.Err.contains(message + "\n"), qPrintable(run.Err));
            QCOMPARE(Entries(dir.path()), QStringList());
        } else if (message.isEmpty()) {
            QCOMPARE(Entries(dir.path()), QStringList{"t.dxf"});
        } else {
            QVERIFY2(run.Out.endsWith(message + "\n"), qPrintable(run.Out));
        }
    }

    // --export of a template in rings: --layout anneaux cuts rings of
    // --portion (else the project's, else the wedding portion), --layout
    // parts equal wedges; without --layout the project's plan. ezdxf reads
    // the ring circles and counts the cuts. In args, %d is the output
    // folder and %r a project of 12 parts with a ring plan of 6 x 3 cm and
    // the generous portion.
    void exportRings_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<double>("diameter"); // mm
        QTest::addColumn<bool>("rings");
        QTest::addColumn<double>("ringWidth");
        QTest::addColumn<double>("portionWidth");
        const QStringList dxf{"--export", "%d/r.dxf"};
        QTest::newRow("40 cm, party portions")
            << dxf + QStringList{"--diameter", "40", "--layout", "anneaux", "--portion", "fete"} << 400.0
            << true << 50.0 << 40.0;
        QTest::newRow("30 cm, LxW in mm")
            << dxf + QStringList{"--diameter", "300mm", "--layout", "ANNEAUX", "--portion", "60mmx35mm"}
            << 300.0 << true << 60.0 << 35.0;
        QTest::newRow("40 cm, wedding by default")
            << dxf + QStringList{"--diameter", "40", "--layout", "anneaux"} << 400.0 << true << 50.0 << 25.0;
        QTest::newRow("50 cm, the project's portion")
            << dxf + QStringList{"--project", "%r", "--diameter", "50", "--layout", "anneaux"} << 500.0
            << true << 75.0 << 50.0;
        QTest::newRow("the project's ring plan")
            << dxf + QStringList{"--project", "%r"} << 240.0 << true << 60.0 << 30.0;
        QTest::newRow("parts over the project's rings")
            << dxf + QStringList{"--project", "%r", "--layout", "parts"} << 240.0 << false << 60.0 << 30.0;
        QTest::newRow("40 cm, 1x1 cm, the least")
            << dxf + QStringList{"--diameter", "40", "--layout", "rings", "--portion", "1x1"} << 400.0 << true
            << 10.0 << 10.0;
        QTest::newRow("ring widths of their own over the portion's")
            << dxf + QStringList{"--diameter", "40",           "--layout", "anneaux",         "--portion",
                                 "fete",       "--ring-width", "6",        "--portion-width", "35mm"}
            << 400.0 << true << 60.0 << 35.0;
    }
    void exportRings()
    {
        QFETCH(QStringList, args);
        QFETCH(double, diameter);
        QFETCH(bool, rings);
        QFETCH(double, ringWidth);
        QFETCH(double, portionWidth);
        QTemporaryDir out;
        const TRun run =
            RunOnProject(args, out.path(),
                         "[CircleValues]\nPartsCount=12\n[Template]\nLayout=rings\nRingWidth=60\n"
                         "PortionWidth=30\nPortion=generous\n");
        QVERIFY2(run.Status == 0, qPrintable(run.Err));

        TPlanSettings settings;
        settings.Diameter = diameter;
        settings.Layout = rings ? TPlanLayout::Rings : TPlanLayout::Wedges;
        settings.RingWidth = ringWidth;
        settings.PortionWidth = portionWidth;
        const TCuttingPlan plan(settings, 12);
        QCOMPARE(plan.RingCount() > 0, rings);
        const QJsonObject dxf = ReadDxf(out.filePath("r.dxf"));
        QCOMPARE(dxf["errors"].toInt(-1), 0);
        QCOMPARE(dxf["radii"].toArray(), QJsonArray{diameter / 2});
        QJsonArray inner;
        for (int j = 0; j < plan.RingCount(); ++j)
            inner << plan.Rings()[j].Inner;
        QCOMPARE(dxf["rings"].toArray(), inner);
        QCOMPARE(dxf["cuts"].toArray().size(), plan.Parts());
    }

    // Rings asked for and other shapes are numbered unless --no-numbers;
    // equal wedges keep the project's choice (off by default).
    void numbersByDefault_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("numbers");
        const QStringList pdf{"--export", "t.pdf"};
        QTest::newRow("rings") << pdf + QStringList{"--diameter", "40", "--layout", "rings"} << true;
        QTest::newRow("rings, --no-numbers")
            << pdf + QStringList{"--diameter", "40", "--layout", "rings", "--no-numbers"} << false;
        QTest::newRow("square") << pdf + QStringList{"--shape", "square", "--dimensions", "20"} << true;
        QTest::newRow("wedges") << pdf + QStringList{"--diameter", "40", "--layout", "parts"} << false;
        QTest::newRow("round, no layout") << pdf + QStringList{"--diameter", "24"} << false;
        QTest::newRow("round wedges, --numbers")
            << pdf + QStringList{"--shape", "round", "--numbers"} << true;
    }
    void numbersByDefault()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, numbers);
        const TParsedCommandLine parsed = ParseCommandLine(QStringList{"tranchel"} + args);
        QVERIFY2(parsed.UsageError.isEmpty(), qPrintable(parsed.UsageError));
        QCOMPARE(ExportValues(parsed.Line).Settings.Template.Plan.Numbers, numbers);
    }

    // --shares cuts the template's wedges at its shares' angles, over the
    // project's shares (%r: 50 %, 25 %, 25 % from 90°), which --parts drops;
    // --plan states each share. ezdxf reads the cuts.
    void shares_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("shares"); // the list the output follows; empty for equal parts
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("angle");
        const QStringList dxf{"--export", "%d/s.dxf"};
        QTest::newRow("weights") << dxf + QStringList{"--shares", "2,1,1,1"} << "2,1,1,1" << 4 << 0;
        QTest::newRow("groups with semicolons from 30°")
            << dxf + QStringList{"--shares", "10 × 1 ; 6 × 0,5", "--angle", "30"} << "10x1, 6x0.5" << 16
            << 30;
        QTest::newRow("percentages, --shares=")
            << dxf + QStringList{"--shares=Loyer 50%,30%,20%"} << "50%,30%,20%" << 3 << 0;
        QTest::newRow("the project's shares")
            << dxf + QStringList{"--project", "%r"} << "50 %, 25 %, 25 %" << 3 << 90;
        QTest::newRow("shares over the project's")
            << dxf + QStringList{"--project", "%r", "--shares", "1, 3"} << "1, 3" << 2 << 90;
        QTest::newRow("parts over the project's shares")
            << dxf + QStringList{"--project", "%r", "--parts", "5"} << "" << 5 << 90;
        QTest::newRow("plan of ten adults and six children")
            << QStringList{"--plan", "--diameter", "30", "--shares", "adultes 10x1, enfants 6x0.5"}
            << "adultes 10x1, enfants 6x0.5" << 16 << 0;
        QTest::newRow("plan of the project's shares")
            << QStringList{"--plan", "--diameter", "30", "--project", "%r"} << "50 %, 25 %, 25 %" << 3 << 90;
    }
    void shares()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, shares);
        QFETCH(int, parts);
        QFETCH(int, angle);
        QTemporaryDir out;
        const TRun run = RunOnProject(args, out.path(),
                                      "[CircleValues]\nPartsCount=12\nRotationAngle=90\n[Template]\n"
                                      "Shares=50 %, 25 %, 25 %\n");
        QVERIFY2(run.Status == 0, qPrintable(run.Err));

        TPlanSettings settings;
        settings.Shares = shares;
        if (args.contains("--plan")) {
            settings.Diameter = 300;
            QCOMPARE(run.Out, PlanSummaryLines(TCuttingPlan(settings, 1, angle)).join('\n') + '\n');
            QVERIFY2(run.Out.endsWith(QString("Total : %1 parts\n").arg(parts)), qPrintable(run.Out));
            return;
        }
        const TCuttingPlan plan(settings, parts, angle);
        QCOMPARE(plan.Parts(), parts);
        const QJsonArray cuts = ReadDxf(out.filePath("s.dxf"))["cuts"].toArray();
        QCOMPARE(cuts.size(), parts);
        for (int k = 0; k < parts; ++k)
            QVERIFY2(std::fabs(std::remainder(cuts[k].toDouble() - plan.CutAngle(k), 360.0)) < 0.01,
                     qPrintable(QString("cut %1 at %2").arg(k).arg(cuts[k].toDouble())));
    }

    // A project's paper that refuses the template: status 1, the reason,
    // no PDF (an SVG and a DXF have no paper and are written).
    void refusedPaper_data()
    {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QString>("message");
        QTest::newRow("A8, too small")
            << QByteArray("[CircleValues]\nPartsCount=8\n[Template]\nPaper=A8\nUnit=in\n")
            << "Ce papier (52 × 74 mm) est trop petit pour le gabarit et sa règle de 10 cm~: il en faut un "
               "d'au moins 132 × 84 mm, dans un sens ou dans l'autre.";
        QTest::newRow("2 m on A6, too many pages")
            << QByteArray("[CircleValues]\nPartsCount=8\n[Template]\nPaper=A6\nDiameter=2000\n")
            << "Le gabarit demanderait 582 pages sur ce papier~: choisissez un papier plus grand.";
    }
    void refusedPaper()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, message);
        QTemporaryDir out, projects;
        const QString file = projects.filePath("gateau.dat");
        WriteFileBytes(file, project);
        const TRun run = RunProgram({"--project", file, "--export", out.filePath("t.pdf")});
        QCOMPARE(run.Status, 1);
        QVERIFY2(run.Err.endsWith(Nb("tranchel~: ") + Nb(message) + "\n"), qPrintable(run.Err));
        QCOMPARE(Entries(out.path()), QStringList());
        for (const char *name : {"t.svg", "t.dxf"})
            QCOMPARE(RunProgram({"--project", file, "--export", out.filePath(name)}).Status, 0);
    }

    // A folder without write permission: status 1, the writer's message, nothing left behind.
    void readOnlyFolder_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"a.bmp", "a.png", "a.wmf", "a.emf", "a.pdf", "a.svg", "a.dxf"})
            QTest::newRow(name) << name;
    }
    void readOnlyFolder()
    {
        QFETCH(QString, name);
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        const TReadOnlyFolder folder;
        QVERIFY(folder.IsReady());
        const QString path = folder.FilePath(name);
        const TRun run = RunProgram({"--export", path});
        QCOMPARE(run.Status, 1);
        QVERIFY2(run.Err.contains(
                     Nb("tranchel~: Impossible de créer le fichier \"%1\". Permission refusée.\n").arg(path)),
                 qPrintable(run.Err));
        QVERIFY(folder.IsEmpty());
    }

    // A command line never reports success for what it did not do, and
    // reads words of both languages whatever the locale. In args, %d is the
    // output folder, %p a project named p.svg in it and %l a link to it; in
    // message, ~ is a no-break space; output "full" sends standard output to
    // /dev/full. A refused command leaves the folder as it was.
    void guards_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // a line of standard error; empty for none
        const QString fr = "fr_FR.UTF-8", en = "en_US.UTF-8", c = "C.UTF-8";
        const QString svg = "%d/t.svg";
        for (const QString &locale : {fr, en, c}) {
            const auto row = [&](const char *name, const QStringList &args, int status,
                                 const QString &message, const QString &output = {}) {
                QTest::addRow("%s, %s", qPrintable(locale), name)
                    << locale << args << output << status << message;
            };
            const bool english = locale == en;
            row("English words",
                {"--export", svg, "--layout", "rings", "--portion", "wedding", "--unit", "inch"}, 0, "");
            row("French words",
                {"--export", svg, "--layout", "anneaux", "--portion", "mariage", "--unit", "po"}, 0, "");
            row("file words and accents", {"--plan", "--diameter", "30", "--portion", "Fête"}, 0, "");
            row("English paper", {"--export", "%d/t.pdf", "--paper", "Letter"}, 0, "");
            row("French paper", {"--export", "%d/t.pdf", "--paper", "lettre"}, 0, "");
            row("out of range", {"--export", svg, "--diameter", "300cm"}, 1,
                english
                    ? "tranchel: Value refused for --diameter: “300cm” is outside the range 1~cm to 200~cm."
                    : "tranchel~: Valeur refusée pour --diameter~: «~300cm~» est hors de l'intervalle de "
                      "1~cm à 200~cm.");
            row("inapplicable", {"--export", "%d/a.pdf", "--size", "500"}, 2,
                english ? "tranchel: The option --size does not apply to a .pdf export."
                        : "tranchel~: L'option --size ne s'applique pas à un export .pdf.");
            row("plan to a full disk", {"--plan", "--diameter", "30"}, 1,
                english ? "tranchel: Cannot write the output: disk full."
                        : "tranchel~: Impossible d'écrire la sortie~: disque plein.",
                "/dev/full");
            row("help to a full disk", {"--help"}, 1, "", "/dev/full");
            row("version to a full disk", {"--version"}, 1, "", "/dev/full");
            row("the project as target", {"--project", "%p", "--export", "%p"}, 1,
                english
                    ? "tranchel: The export would replace the project “%p” it reads: choose another file "
                      "name."
                    : "tranchel~: L'export remplacerait le projet «~%p~» qu'il lit~: choisissez un autre nom "
                      "de fichier.");
            row("the project through a link", {"--project", "%p", "--export", "%l"}, 1, "");
            const QString tooLong = "%d/" + QString(300, 'n') + ".svg";
            row("a name too long", {"--export", tooLong}, 1,
                english ? "tranchel: Cannot create the file \"" + tooLong + "\". Name too long."
                        : "tranchel~: Impossible de créer le fichier \"" + tooLong + "\". Nom trop long.");
            row("a loop of links", {"--export", "%d/boucle/t.svg"}, 1,
                english ? "tranchel: Cannot create the file \"%d/boucle/t.svg\". Too many symbolic links (a "
                          "loop of "
                          "links)."
                        : "tranchel~: Impossible de créer le fichier \"%d/boucle/t.svg\". Trop de liens "
                          "symboliques (une boucle de liens).");
        }
    }
    void guards()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString project = dir.filePath("p.svg"), link = dir.filePath("l.svg");
        const QByteArray saved = "[CircleValues]\nPartsCount=12\n";
        WriteFileBytes(project, saved);
        QVERIFY(QFile::link(project, link));
        QVERIFY(QFile::link(dir.filePath("boucle"), dir.filePath("boucle")));
        args.replaceInStrings("%d", dir.path()).replaceInStrings("%p", project).replaceInStrings("%l", link);
        message.replace("%d", dir.path()).replace("%p", project);
        const QStringList before = Entries(dir.path());
        const TRun run = RunProgram(args, locale, output);
        QCOMPARE(run.Status, status);
        if (!message.isEmpty())
            QVERIFY2(run.Err.contains(Nb(message) + "\n"), qPrintable(run.Err));
        if (status != 0)
            QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(ReadFileBytes(project), saved);
    }

    // A name that is not UTF-8 cannot be written as typed: refused, and no
    // file of another name is written.
    void nameNotUtf8()
    {
        QTemporaryDir dir;
        const TRun run = RunProgram(
            {"-c", "exec \"$0\" --export \"$1/a$(printf '\\377').bmp\"", TRANCHEL_PROGRAM, dir.path()}, {},
            {}, "/bin/sh");
        QCOMPARE(run.Status, 1);
        QVERIFY2(
            run.Err.contains(Nb("n'est pas un texte UTF-8~: ce nom de fichier ne peut pas être représenté "
                                "exactement.")),
            qPrintable(run.Err));
        QCOMPARE(Entries(dir.path()), QStringList());
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output"); // a regular expression matching all of standard output
        const QString fileVersion = TExeInfo(QStringLiteral(TRANCHEL_PROGRAM)).FileVersion();
        QVERIFY2(QRegularExpression("^\\d+(\\.\\d+){3}$").match(fileVersion).hasMatch(),
                 qPrintable(fileVersion));
        const QString version = QRegularExpression::escape("tranchel " + fileVersion + "\n");
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-v") << QStringList{"-v"} << version;
        const QString help =
            Nb("Utilisation~: tranchel \\[options\\] \\[PROJET\\]\n.*"
               "  -h, --help .*  -v, --version .*  --export <FICHIER> .*  --plan  .*  --project <PROJET> "
               ".*  --parts <N> +Nombre de parts égales, de 1 à 1000 .*  --angle <A> .*de 0 à 359.*"
               "  --diameter <LONGUEUR> .*de 1~cm à 2~m.*  --unit <UNITÉ> .*  --numbers, --no-numbers .*"
               "  --centre-mark, --no-centre-mark\\s.*  --centre-circle <LONGUEUR>\\s.*  --paper <PAPIER> .*"
               "  --strip, --no-strip .*  --layout <DÉCOUPE> .*anneaux.*  --ring-width <LONGUEUR> .*"
               "  --portion-width <LONGUEUR>\\s.*  --stagger, --no-stagger .*  --portion <PORTION> "
               ".*mariage.*fete.*genereuse.*  --size <PIXELS> .*16 à 8000 \\(317 par défaut\\).*"
               "État de sortie~: 0 .*");
        QTest::newRow("--help") << QStringList{"--help"} << help;
        QTest::newRow("-h before other options") << QStringList{"-h", "--export", "x.bmp"} << help;
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        const TRun run = RunProgram(args);
        QCOMPARE(run.Status, 0);
        const QRegularExpression expected(QRegularExpression::anchoredPattern(output),
                                          QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(expected.match(run.Out).hasMatch(), qPrintable(run.Out));
    }

    // The project named on the command line, as the window opens it: a file
    // that cannot be read leaves the values as they were and says why.
    void loadProjectFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("parts");
        QTest::newRow("project") << "gateau.dat"
                                 << "" << 12;
        QTest::newRow("missing") << "absent.dat"
                                 << "Impossible d'ouvrir le projet «~%1~»~: fichier introuvable." << 10;
        QTest::newRow("folder") << ""
                                << "Impossible d'ouvrir le projet «~%1~»~: ce n'est pas un fichier ordinaire."
                                << 10;
    }
    void loadProjectFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, parts);
        QTemporaryDir dir;
        WriteFileBytes(dir.filePath("gateau.dat"), "[CircleValues]\nPartsCount=12\n");
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        TProject project;
        QString thrown;
        try {
            LoadProjectFile(project, path);
        } catch (const Exception &e) {
            thrown = e.Message();
        }
        QCOMPARE(thrown, message.isEmpty() ? QString() : Nb(message).arg(path));
        QCOMPARE(project.PartsCount(), parts);
        QCOMPARE(project.FileName(), message.isEmpty() ? path : QString());
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
