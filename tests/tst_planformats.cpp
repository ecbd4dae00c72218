/*
 * Checks the SVG and DXF files written for a cutting plan against outside readers: Qt's XML stream
 * reader for SVG, rsvg-convert for the rendered size, and ezdxf run by python3 for DXF. The
 * embedded Python scripts print JSON, which each test parses. Each test builds a TCuttingPlan from
 * settings, a part count and a start angle. It then compares what the reader reports with the
 * plan's own values, such as CutAngle, Rings, Pieces and CakeArea. SvgItems and the DxfColours
 * script reduce both formats to the same kind, layer and colour strings, so one loop can check the
 * colour convention for either format.
 */
#include "formats/DxfWriter.h"
#include "formats/SvgWriter.h"
#include "plan/CakeSize.h"
#include "plan/CuttingPlan.h"
#include "plan/PlanExport.h"
#include "platform/Exceptions.h"
#include "render/Outline.h"
#include "tests/PlanOracles.h"
#include "tests/ReadOnlyFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <unistd.h>

// Registers TPlanSettings with Qt's meta-type system so pieceOutlines_data can put whole settings
// in a test column and QFETCH can read them back.
Q_DECLARE_METATYPE(TPlanSettings)

namespace {

// Builds a wedge plan of parts portions starting at start degrees, with only the diameter and the
// numbering flag taken from the arguments.
TCuttingPlan Plan(double diameter, int parts, int start, bool numbers)
{
    TPlanSettings settings;
    settings.Diameter = diameter;
    settings.Numbers = numbers;
    return TCuttingPlan(settings, parts, start);
}

// 5 x 2.5 cm portions in rings.
TPlanSettings RingPlan(double diameter, bool stagger)
{
    TPlanSettings settings;
    settings.Diameter = diameter;
    settings.Layout = TPlanLayout::Rings;
    // The 50 mm ring width and 25 mm portion width are the two figures the ring tests below derive
    // their radii and cut counts from.
    settings.RingWidth = 50;
    settings.PortionWidth = 25;
    settings.Stagger = stagger;
    return settings;
}

// What ezdxf (Debian's python3-ezdxf, run by the system's python) finds in
// a DXF file: audit errors, units, circles and the angles of the cut lines.
const char *const DxfReport = R"(
import ezdxf, json, math, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
print(json.dumps({
  "version": doc.dxfversion,
  "errors": len(auditor.errors),
  "insunits": doc.header.get("$INSUNITS", 0),
  "layers": sorted(layer.dxf.name for layer in doc.layers),
  "circles": [[c.dxf.layer, c.dxf.radius, c.dxf.center.x, c.dxf.center.y] for c in msp.query("CIRCLE")],
  "cuts": [math.degrees(math.atan2(l.dxf.end.y - l.dxf.start.y, l.dxf.end.x - l.dxf.start.x))
           for l in msp.query('LINE[layer=="cuts"]')],
  "cutLines": [[l.dxf.start.x, l.dxf.start.y, l.dxf.end.x, l.dxf.end.y]
               for l in msp.query('LINE[layer=="cuts"]')],
  "marks": len(msp.query('LINE[layer=="marks"]')),
  "texts": [t.dxf.text for t in msp.query('TEXT[layer=="numbers"]')],
}))
)";

// Every entity ezdxf finds: its type, its layer and its colour, the
// layer's where the entity has none of its own.
const char *const DxfColours = R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
out = []
for e in doc.modelspace():
    colour = e.dxf.get("color", 256)
    if colour in (0, 256):
        colour = doc.layers.get(e.dxf.layer).color
    out.append([e.dxftype(), e.dxf.layer, colour])
print(json.dumps(out))
)";

// Every closed POLYLINE's layer, colour and area (mm², arcs counted from
// their bulges: the polygon of the vertices plus each arc's segment), as
// ezdxf reads them; the count of other entities on the cut layers.
const char *const DxfPieces = R"(
import ezdxf, json, math, sys
doc = ezdxf.readfile(sys.argv[1])
pieces, others = [], 0
for e in doc.modelspace():
    if e.dxftype() != "POLYLINE":
        others += e.dxf.layer in ("outline", "cuts", "rings")
        continue
    v = [(p.dxf.location.x, p.dxf.location.y, p.dxf.get("bulge", 0)) for p in e.vertices]
    area = 0
    for i, (x0, y0, b) in enumerate(v):
        x1, y1, _ = v[(i + 1) % len(v)]
        area += (x0 * y1 - x1 * y0) / 2
        if b:
            chord = math.hypot(x1 - x0, y1 - y0)
            angle = 4 * math.atan(b)
            radius = chord / (2 * math.sin(angle / 2))
            area += radius * radius / 2 * (angle - math.sin(angle))
    colour = e.dxf.get("color", 256)
    if colour in (0, 256):
        colour = doc.layers.get(e.dxf.layer).color
    pieces.append([e.is_closed, e.dxf.layer, colour, abs(area)])
print(json.dumps({"pieces": pieces, "others": others}))
)";

// One primitive of a drawing file: its kind ("circle", "LINE"...), its
// layer (an SVG element's class, else its layer group's id) and colour
// (SVG: "#ff0000", DXF: the colour index as text).
struct TColouredItem {
    // All three fields are plain strings so SVG and DXF items compare with the same string
    // equality in coloursAndCutFile; the DXF kind is lowercased there to match SVG element names.
    QString Kind, Layer, Colour;
};

// Walks the SVG once, keeping two stacks: the stroke and the id that each open g element passes
// down to its children.
QList<TColouredItem> SvgItems(const QByteArray &svg)
{
    QList<TColouredItem> items;
    QXmlStreamReader xml(svg);
    // Each stack is seeded with one entry ("none" and an empty id), so an element outside any
    // group still finds a last entry to inherit.
    QStringList strokes{"none"}, ids{QString()};
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Pops before the StartElement filter below, which would otherwise skip end tags; each g
        // pushed one entry on both stacks, so the seed entries stay at the bottom.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            strokes.removeLast();
            ids.removeLast();
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        // An element's own stroke or class wins over the group's; a nested g without a stroke
        // inherits its parent's, while its own id, not the parent's, becomes the layer of its
        // children.
        const QString stroke = a.hasAttribute("stroke") ? a.value("stroke").toString() : strokes.last();
        const QString layer = a.hasAttribute("class") ? a.value("class").toString() : ids.last();
        if (xml.name() == QLatin1String("g")) {
            strokes << stroke;
            ids << a.value("id").toString();
        } else if (xml.name() == QLatin1String("text")) {
            items.push_back({"text", layer, a.value("fill").toString()});
        } else if (xml.name() != QLatin1String("svg")) {
            items.push_back({xml.name().toString(), layer, stroke});
        }
    }
    return items;
}

// Runs write and returns the message of the Exception it throws, or an empty string when it
// returns normally; exceptions of other types pass through to the test framework.
QString MessageOf(const std::function<void()> &write)
{
    try {
        write();
    } catch (const Exception &e) {
        return e.Message();
    }
    return {};
}

} // namespace

class TestPlanFormats : public QObject {
    Q_OBJECT
private slots:
    // Width and height carry mm units so the file prints at true size: 240 mm plus 0.25 mm of
    // outline stroke on each side gives 240.5 mm and a view box starting at -120.25.
    void svgIsXmlInMillimetres()
    {
        const QByteArray svg = SvgDocument(Plan(240, 7, 90, true).Drawing());
        QXmlStreamReader xml(svg);
        QStringList groups;
        int lines = 0, circles = 0, texts = 0;
        // Holds the id of the last g opened, which is taken as the layer of every element that
        // follows it.
        QString group;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("svg")) {
                QCOMPARE(a.value("width").toString(), "240.5mm");
                QCOMPARE(a.value("height").toString(), "240.5mm");
                QCOMPARE(a.value("viewBox").toString(), "-120.25 -120.25 240.5 240.5");
            } else if (xml.name() == QLatin1String("g")) {
                group = a.value("id").toString();
                groups << group;
            } else if (xml.name() == QLatin1String("line")) {
                // Only lines inside the cuts group are counted; the marks group also holds lines.
                lines += group == "cuts";
            } else if (xml.name() == QLatin1String("circle")) {
                QCOMPARE(group, "outline");
                QCOMPARE(a.value("r").toString(), "120");
                ++circles;
            } else if (xml.name() == QLatin1String("text")) {
                QCOMPARE(group, "numbers");
                ++texts;
            }
        }
        // A parse error also ends the loop at atEnd, so this check makes sure the counts above
        // cover the whole file.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(groups, QStringList({"outline", "cuts", "numbers", "marks"}));
        QCOMPARE(lines, 7);
        QCOMPARE(circles, 1);
        QCOMPARE(texts, 7);
        // Exact text matches pin the group styles: both groups red with no fill, the outline 0.5
        // mm wide and the cuts 0.3 mm wide.
        QVERIFY(svg.contains("<g id=\"outline\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.5\">"));
        QVERIFY(svg.contains("<g id=\"cuts\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.3\">"));
    }

    // rsvg-convert at 254 dots per inch draws 10 pixels per millimetre.
    void svgRendersAtTrueSize_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::newRow("150 mm") << 150.0;
        QTest::newRow("240 mm") << 240.0;
    }
    void svgRendersAtTrueSize()
    {
        QFETCH(double, diameter);
        QTemporaryDir dir;
        const QString svg = dir.filePath("plan.svg"), png = dir.filePath("plan.png");
        WriteSvgFile(svg, Plan(diameter, 7, 0, false).Drawing());
        QVERIFY(planoracle::Output("rsvg-convert",
                                   {"--dpi-x", "254", "--dpi-y", "254", "-b", "white", "-o", png, svg}));
        const QImage image(png);
        // 240.5 mm at 10 px/mm gives 2405 px, so the image side is the diameter times 10 plus 5 px
        // for the outline stroke.
        QCOMPARE(image.width(), qRound(diameter * 10 + 5));
        QCOMPARE(image.height(), qRound(diameter * 10 + 5));
        // Across the centre, up and down (no cut lies there for 7 parts from 0°).
        const int centre = image.width() / 2;
        // The span found by OuterRunSpan must be within 3 px of the diameter at 10 px/mm, for
        // example 2400 px for 240 mm.
        const double span = planoracle::OuterRunSpan(image, centre, 0, 0, 1, image.height());
        qInfo("SVG %g mm rendered: %.1f px across", diameter, span);
        QVERIFY(std::fabs(span - diameter * 10) <= 3);
    }

    void svgOfAThousandPortionsIsSmall()
    {
        TPlanSettings settings;
        settings.CentreCircle = 10;
        // A thousand portions with a 10 mm centre circle must still stay under 150 KiB.
        const QByteArray svg = SvgDocument(TCuttingPlan(settings, 1000, 0).Drawing());
        qInfo("SVG of 1000 portions: %lld bytes", qlonglong(svg.size()));
        QVERIFY(svg.size() < 150 * 1024);
        // svg.count must find one "<line " per portion plus two more.
        QCOMPARE(svg.count("<line "), 1000 + 2);
    }

    void dxfReadByEzdxf_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("start");
        QTest::newRow("240 mm, 7 from 90") << 240.0 << 7 << 90;
        // Starting at 359° makes the cut angles wrap past 360, and the 2000 mm row covers a large
        // diameter.
        QTest::newRow("240 mm, 1000 from 359") << 240.0 << 1000 << 359;
        QTest::newRow("2000 mm, 12 from 0") << 2000.0 << 12 << 0;
    }
    void dxfReadByEzdxf()
    {
        QFETCH(double, diameter);
        QFETCH(int, parts);
        QFETCH(int, start);
        const TCuttingPlan plan = Plan(diameter, parts, start, true);
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.dxf");
        WriteDxfFile(path, plan.Drawing());
        // The script runs with the DXF path as its argument; an empty result means python3 or
        // ezdxf failed to read the file.
        const auto out = planoracle::Output("/usr/bin/python3", {"-c", DxfReport, path});
        QVERIFY2(out, "ezdxf could not read the file");
        const QJsonObject r = QJsonDocument::fromJson(*out).object();
        // AC1009 is the DXF R12 version string, and $INSUNITS 4 declares millimetres.
        QCOMPARE(r["version"].toString(), "AC1009");
        QCOMPARE(r["errors"].toInt(), 0);
        QCOMPARE(r["insunits"].toInt(), 4);
        for (const char *layer : {"outline", "cuts", "numbers", "marks"})
            QVERIFY(r["layers"].toArray().contains(QString::fromLatin1(layer)));
        const QJsonArray circles = r["circles"].toArray();
        QCOMPARE(circles.size(), 1);
        QCOMPARE(circles[0].toArray()[0].toString(), "outline");
        QCOMPARE(circles[0].toArray()[1].toDouble(), diameter / 2);
        const QJsonArray cuts = r["cuts"].toArray();
        QCOMPARE(cuts.size(), parts);
        // Angles are compared modulo 360: std::remainder maps the difference into [-180, 180]. For
        // example, a cut read at -90 against a plan angle of 270 gives remainder(-360, 360) = 0.
        for (int k = 0; k < parts; ++k)
            QVERIFY2(std::fabs(std::remainder(cuts[k].toDouble() - plan.CutAngle(k), 360.0)) < 0.01,
                     qPrintable(QString("cut %1 at %2").arg(k).arg(cuts[k].toDouble())));
        // Two mark lines are expected whatever the part count.
        QCOMPARE(r["marks"].toInt(), 2);
        // Numbers are expected only when the plan gives them a positive height; for 240 mm and
        // 1000 parts it withholds them, as tst_plangeometry's numbers rows state.
        QCOMPARE(r["texts"].toArray().size(), plan.NumberHeight() > 0 ? parts : 0);
    }

    // A ring plan: a group per ring holding its inner circle (class
    // "rings") and its cuts, then the core's group.
    void svgOfARingPlan()
    {
        const TCuttingPlan plan(RingPlan(400, false), 8, 0);
        const QByteArray svg = SvgDocument(plan.Drawing());
        QXmlStreamReader xml(svg);
        QStringList groups;
        std::map<QString, QList<double>> circles;
        std::map<QString, int> lines;
        int depth = 0;
        QString group;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
                --depth;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("g")) {
                // Depth must be 0 at each g start, so groups are never nested and group is always
                // the layer of the elements that follow.
                QCOMPARE(depth, 0);
                ++depth;
                group = a.value("id").toString();
                groups << group;
            } else if (xml.name() == QLatin1String("circle")) {
                // Radii are collected per group; a ring group's circle must also carry class
                // rings, since its layer is not the group id.
                circles[group] << a.value("r").toDouble();
                if (group.startsWith("ring-"))
                    QCOMPARE(a.value("class").toString(), "rings");
            } else if (xml.name() == QLatin1String("line") && group != "marks") {
                QCOMPARE(a.value("class").toString(), "cuts");
                ++lines[group];
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(groups,
                 QStringList({"outline", "ring-1", "ring-2", "ring-3", "core", "cuts", "numbers", "marks"}));
        // On 400 mm the outline lies at 200 mm, and each ring's inner circle lies 50 mm further
        // in: 150, 100 and 50.
        QCOMPARE(circles["outline"], QList<double>{200});
        QCOMPARE(circles["ring-1"], QList<double>{150});
        QCOMPARE(circles["ring-2"], QList<double>{100});
        QCOMPARE(circles["ring-3"], QList<double>{50});
        // The counts match 2π times each ring's middle radius over the 25 mm portion width,
        // rounded: 2π·175/25 ≈ 43.98 gives 44, 2π·125/25 ≈ 31.4 gives 31, 2π·75/25 ≈ 18.8 gives
        // 19, and 2π·25/25 ≈ 6.28 gives 6 for the core.
        QCOMPARE(lines["ring-1"], 44);
        QCOMPARE(lines["ring-2"], 31);
        QCOMPARE(lines["ring-3"], 19);
        QCOMPARE(lines["core"], 6);
        // Ring circles sit in each ring's own group, so no separate rings group may appear.
        QVERIFY(!svg.contains("<g id=\"rings\""));
    }

    // ezdxf reads a ring plan: the outline and one circle per ring boundary
    // on the "rings" layer with the rings' radii; every cut is radial and
    // runs between the two circles of its ring, the core's from the centre.
    void dxfOfARingPlan_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("stagger");
        QTest::newRow("40 cm") << 400.0 << false;
        QTest::newRow("60 cm, staggered") << 600.0 << true;
    }
    void dxfOfARingPlan()
    {
        QFETCH(double, diameter);
        QFETCH(bool, stagger);
        // 8 parts from 15°; the staggered row also checks that staggering keeps every cut radial
        // and within its ring.
        const TCuttingPlan plan(RingPlan(diameter, stagger), 8, 15);
        QTemporaryDir dir;
        const QString path = dir.filePath("rings.dxf");
        WriteDxfFile(path, plan.Drawing());
        const auto out = planoracle::Output("/usr/bin/python3", {"-c", DxfReport, path});
        QVERIFY2(out, "ezdxf could not read the file");
        const QJsonObject r = QJsonDocument::fromJson(*out).object();
        QCOMPARE(r["errors"].toInt(), 0);
        QVERIFY(r["layers"].toArray().contains(QStringLiteral("rings")));
        QList<double> ringRadii, expected;
        for (const QJsonValue &c : r["circles"].toArray()) {
            const QJsonArray a = c.toArray();
            if (a[0].toString() == "outline")
                QCOMPARE(a[1].toDouble(), diameter / 2);
            else if (a[0].toString() == "rings")
                ringRadii << a[1].toDouble();
            // Every circle, outline or ring, must be centred on the origin.
            QCOMPARE(a[2].toDouble(), 0.0);
            QCOMPARE(a[3].toDouble(), 0.0);
        }
        // Each non-core ring contributes its inner radius in plan.Rings() order, which must also
        // be the order of the circles in the file.
        for (const TPlanRing &ring : plan.Rings())
            if (!ring.IsCore())
                expected << ring.Inner;
        QCOMPARE(ringRadii, expected);
        // cuts[j] counts the cut lines that end on ring j's outer radius.
        std::vector<int> cuts(plan.Rings().size());
        for (const QJsonValue &v : r["cutLines"].toArray()) {
            const QJsonArray l = v.toArray();
            const double from = std::hypot(l[0].toDouble(), l[1].toDouble());
            const double to = std::hypot(l[2].toDouble(), l[3].toDouble());
            size_t j = 0;
            // A cut is assigned to the first ring whose outer radius matches its far end within
            // 1e-5 mm; if none matches, the next check fails with the offending radius.
            while (j < plan.Rings().size() && std::fabs(to - plan.Rings()[j].Outer) > 1e-5)
                ++j;
            QVERIFY2(j < plan.Rings().size(), qPrintable(QString("a cut ends at %1 mm").arg(to)));
            const TPlanRing &ring = plan.Rings()[j];
            // The near end must then lie on that same ring's inner radius, which is 0 for the
            // core.
            QVERIFY2(std::fabs(from - ring.Inner) < 1e-5, qPrintable(QString("%1 to %2").arg(from).arg(to)));
            // Radial: the inner end on the outer end's ray.
            if (from > 0)
                QVERIFY(std::fabs(l[0].toDouble() * l[3].toDouble() - l[1].toDouble() * l[2].toDouble()) <
                        1e-3 * to);
            ++cuts[j];
        }
        // Each ring must receive exactly its Pieces count of cut lines.
        for (size_t j = 0; j < cuts.size(); ++j)
            QCOMPARE(cuts[j], plan.Rings()[j].Pieces);
    }

    // The colour convention of the read-me, the same in both formats: cut
    // lines red (1), marks blue (5), numbers green (3); a cut file holds
    // the cut lines alone, the outline and one line per cut, with ring
    // circles and the centre circle for a ring plan.
    void coloursAndCutFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("cutFile");
        // Eight rows: each format with wedges or rings, each with and without a cut file.
        for (const char *format : {"svg", "dxf"})
            for (bool rings : {false, true})
                for (bool cutFile : {false, true})
                    QTest::addRow("%s, %s%s", format, rings ? "rings" : "wedges", cutFile ? ", cut file" : "")
                        << QString(format) << rings << cutFile;
    }
    void coloursAndCutFile()
    {
        QFETCH(QString, format);
        QFETCH(bool, rings);
        QFETCH(bool, cutFile);
        // Ring rows use a staggered 400 mm ring plan and wedge rows the default settings; both add
        // numbers and an 8 mm centre circle so every layer has content.
        TPlanSettings settings = rings ? RingPlan(400, true) : TPlanSettings();
        settings.Numbers = true;
        settings.CentreCircle = 8;
        const TCuttingPlan plan(settings, 12, 0);
        QTemporaryDir dir;
        const QString path = dir.filePath("plan." + format);
        QList<TColouredItem> items;
        if (format == "svg") {
            // The single braced value sets the first export option, the cut-file flag, as the
            // designated initialiser in pieceOutlines shows.
            ExportPlanSvg(plan, {cutFile}, path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            items = SvgItems(file.readAll());
        } else {
            ExportPlanDxf(plan, {cutFile}, path);
            const auto out = planoracle::Output("/usr/bin/python3", {"-c", DxfColours, path});
            QVERIFY2(out, "ezdxf could not read the file");
            // Each JSON entry is [type, layer, colour]; the type is lowercased so LINE and CIRCLE
            // compare equal to SVG's line and circle.
            for (const QJsonValue &v : QJsonDocument::fromJson(*out).array()) {
                const QJsonArray e = v.toArray();
                items.push_back({e[0].toString().toLower(), e[1].toString(), QString::number(e[2].toInt())});
            }
        }
        const bool svg = format == "svg";
        // The same three names serve both formats: SVG hex strokes or DXF colour indices as
        // decimal text.
        const QString red = svg ? "#ff0000" : "1", blue = svg ? "#0000ff" : "5",
                      green = svg ? "#00ff00" : "3";
        int circles = 0, lines = 0, marks = 0, texts = 0;
        for (const TColouredItem &item : items) {
            const QString what = item.Kind + " on " + item.Layer + " in " + item.Colour;
            // Text is tested first by kind; anything that is neither text nor on marks must sit on
            // a cut layer and be red.
            if (item.Kind == "text") {
                QCOMPARE(item.Layer, "numbers");
                QVERIFY2(item.Colour == green, qPrintable(what));
                ++texts;
            } else if (item.Layer == "marks") {
                QVERIFY2(item.Colour == blue, qPrintable(what));
                ++marks;
            } else {
                QVERIFY2(QStringList({"outline", "cuts", "rings"}).contains(item.Layer), qPrintable(what));
                QVERIFY2(item.Colour == red, qPrintable(what));
                circles += item.Kind == "circle";
                lines += item.Kind == "line";
            }
        }
        // Only cut-layer lines are counted, and there must be one per part.
        QCOMPARE(lines, plan.Parts());
        // The outline, one circle per ring, and the centre circle when its radius is positive.
        QCOMPARE(circles, 1 + plan.RingCount() + (plan.CentreCircle() > 0 ? 1 : 0));
        // A cut file drops the marks and the numbers.
        QCOMPARE(marks, cutFile ? 0 : 2);
        QCOMPARE(texts, cutFile ? 0 : plan.Parts());
    }

    // --pieces: one closed red outline per piece of the plan and nothing
    // else on the cut layers; without kerf the areas are the pieces' own and
    // sum to the cake's top, with a kerf k each piece of area A and
    // perimeter P grows by half of it all round: A + P k/2 + pi (k/2)².
    void pieceOutlines_data()
    {
        QTest::addColumn<TPlanSettings>("settings");
        QTest::addColumn<double>("kerf");
        TPlanSettings wedges;
        TPlanSettings shares;
        shares.Shares = QStringLiteral("2, 1, 1, 1");
        TPlanSettings square;
        square.Shape = TCakeShape::Square;
        square.Length = square.Width = 200;
        square.RingWidth = 50;
        square.PortionWidth = 25;
        // Three kerfs, including none, for wedges and staggered rings; the shares and square rows
        // add unequal pieces and a square cake.
        for (double kerf : {0.0, 0.2, 1.0}) {
            QTest::addRow("24 cm wedges, kerf %g", kerf) << wedges << kerf;
            QTest::addRow("40 cm rings, kerf %g", kerf) << RingPlan(400, true) << kerf;
        }
        QTest::newRow("shares 2,1,1,1, kerf 0.5") << shares << 0.5;
        QTest::newRow("20 cm square, kerf 0") << square << 0.0;
        QTest::newRow("20 cm square, kerf 0.2") << square << 0.2;
    }
    void pieceOutlines()
    {
        QFETCH(TPlanSettings, settings);
        QFETCH(double, kerf);
        // 12 parts from 30° for every row.
        const TCuttingPlan plan(settings, 12, 30);
        QTemporaryDir dir;
        const QString path = dir.filePath("pieces.dxf");
        // Cut file and pieces together must leave only the piece outlines on the cut layers, which
        // others being 0 checks.
        ExportPlanDxf(plan, {.CutFile = true, .Pieces = true, .Kerf = kerf}, path);
        const auto out = planoracle::Output("/usr/bin/python3", {"-c", DxfPieces, path});
        QVERIFY2(out, "ezdxf could not read the file");
        const QJsonObject report = QJsonDocument::fromJson(*out).object();
        const QJsonArray pieces = report["pieces"].toArray();
        QCOMPARE(report["others"].toInt(), 0);
        QCOMPARE(pieces.size(), qsizetype(plan.Pieces().size()));
        double sum = 0, top = 0;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QJsonArray p = pieces[i].toArray();
            // Each outline must be closed, on the cuts layer and red (colour 1).
            QVERIFY(p[0].toBool());
            QCOMPARE(p[1].toString(), "cuts");
            QCOMPARE(p[2].toInt(), 1);
            const TPlanPiece &piece = plan.Pieces()[size_t(i)];
            const double half = kerf / 2;
            // Worked example: a kerf of 1 gives half 0.5, so each piece adds 0.5 mm² per mm of
            // perimeter plus π·0.25 ≈ 0.785 mm².
            const double expected = piece.Area + Perimeter(piece.Outline) * half + M_PI * half * half;
            // The 1e-6 relative tolerance absorbs the rounding of the script's area sum, in which
            // arcs are counted from their bulges.
            QVERIFY2(std::abs(p[3].toDouble() - expected) <= 1e-6 * expected,
                     qPrintable(QStringLiteral("piece %1: %2 mm² read, %3 expected")
                                    .arg(i + 1)
                                    .arg(p[3].toDouble(), 0, 'f', 6)
                                    .arg(expected, 0, 'f', 6)));
            sum += p[3].toDouble();
            top += piece.Area;
        }
        // Only without a kerf must the outlines tile the cake top exactly; widened outlines
        // overlap, so their sum exceeds it.
        if (kerf == 0)
            QVERIFY2(
                std::abs(sum - CakeArea(plan.Settings())) <= 1e-6 * sum,
                qPrintable(QStringLiteral("%1 mm² in all for %2").arg(sum).arg(CakeArea(plan.Settings()))));
        // The plan's own piece areas must sum to the cake area whatever the kerf.
        QVERIFY(std::abs(top - CakeArea(plan.Settings())) <= 1e-6 * top);
    }

    // A folder without write permission: no file, the writer's French message.
    void readOnlyFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("svg") << "plan.svg";
        QTest::newRow("dxf") << "plan.dxf";
    }
    void readOnlyFolder()
    {
        QFETCH(QString, name);
        // Permission bits do not stop root, so the write would succeed and the test could not
        // check the failure.
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        const TReadOnlyFolder folder;
        // The folder must be set up before the write is tried, or the failure below would mean
        // nothing.
        QVERIFY(folder.IsReady());
        const QString path = folder.FilePath(name);
        const TVectorDrawing drawing = Plan(240, 8, 0, false).Drawing();
        // The lambda picks the writer by the file extension; MessageOf turns the thrown Exception
        // into its text.
        const QString message = MessageOf([&] {
            if (name.endsWith(".svg"))
                WriteSvgFile(path, drawing);
            else
                WriteDxfFile(path, drawing);
        });
        // The message quotes the full path and is in French.
        QCOMPARE(message, QString("Impossible de créer le fichier \"%1\". Permission refusée.").arg(path));
        // No file, not even an empty or partial one, may remain after the failure.
        QVERIFY(folder.IsEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlanFormats)
#include "tst_planformats.moc"
