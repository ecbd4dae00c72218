#include "app/PageTexts.h"
#include "formats/DxfWriter.h"
#include "formats/SvgWriter.h"
#include "plan/CakeSize.h"
#include "plan/PlanExport.h"
#include "plan/ServingsPlanner.h"
#include "tests/PlanOracles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <deque>

Q_DECLARE_METATYPE(TCakeShape)

namespace {

// The planner's plan of a cake of that shape and size (mm) with wedding
// portions, without numbers or centre mark.
TCuttingPlan ShapePlan(TCakeShape shape, double length, double width)
{
    TPlanSettings s;
    s.Shape = shape;
    s.Length = length;
    s.Width = width;
    s.CentreMark = false;
    return ProposedPlan(s, PresetSize(TPortionPreset::Wedding));
}

// What ezdxf (Debian's python3-ezdxf) finds in a shape's DXF: audit errors,
// the closed polylines on the outline layer, the outline's extent, and the
// ends of cut lines (layers cuts and rings) lying outside it by more than
// 0.01 mm.
const char *const ShapeDxfReport = R"(
import ezdxf, json, math, sys
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
outlines = [p for p in msp.query("POLYLINE") if p.dxf.layer == "outline"]
poly = [(v.dxf.location.x, v.dxf.location.y) for v in outlines[0].vertices] if outlines else []
def near_edge(x, y):
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        dx, dy = bx - ax, by - ay
        t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(ax + t * dx - x, ay + t * dy - y) <= 0.01:
            return True
    return False
def inside(x, y):
    crossings = 0
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            crossings += 1
    return crossings % 2 == 1 or near_edge(x, y)
lines = [l for l in msp.query("LINE") if l.dxf.layer in ("cuts", "rings")]
ends = [(l.dxf.start.x, l.dxf.start.y) for l in lines] + [(l.dxf.end.x, l.dxf.end.y) for l in lines]
print(json.dumps({
  "errors": len(doc.audit().errors),
  "outlines": len(outlines),
  "closed": all(p.is_closed for p in outlines),
  "extent": [max(x for x, y in poly) - min(x for x, y in poly), max(y for x, y in poly) - min(y for x, y in poly)],
  "cuts": len(lines),
  "outside": sum(1 for x, y in ends if not inside(x, y)),
}))
)";

// The white regions of a picture that do not touch its border, as their
// sizes in pixels: the pieces of a template rendered on white.
std::vector<int> WhiteRegions(const QImage &image)
{
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            seen[size_t(y) * size_t(w) + size_t(x)] = planoracle::Ink(image, x, y);
    std::vector<int> sizes;
    std::deque<std::pair<int, int>> todo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * size_t(w) + size_t(x)])
                continue;
            int size = 0;
            bool border = false;
            todo.push_back({x, y});
            seen[size_t(y) * size_t(w) + size_t(x)] = 1;
            while (!todo.empty()) {
                const auto [px, py] = todo.front();
                todo.pop_front();
                ++size;
                border = border || px == 0 || py == 0 || px == w - 1 || py == h - 1;
                for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * size_t(w) + size_t(nx)])
                        continue;
                    seen[size_t(ny) * size_t(w) + size_t(nx)] = 1;
                    todo.push_back({nx, ny});
                }
            }
            if (!border)
                sizes.push_back(size);
        }
    return sizes;
}

} // namespace

class TestShapeFormats : public QObject {
    Q_OBJECT
private slots:
    // rsvg-convert at 254 dots per inch (10 pixels per mm) draws a 30 x 40
    // cm sheet cake 400 x 300 mm between its outline's middles, and its
    // white pieces are the plan's, each of a piece's area less the cuts.
    void rectangleSvgAtTrueSize()
    {
        const TCuttingPlan plan = ShapePlan(TCakeShape::Rectangle, 300, 400);
        QTemporaryDir dir;
        const QString svg = dir.filePath("sheet.svg"), png = dir.filePath("sheet.png");
        WriteSvgFile(svg, plan.Drawing());
        QVERIFY(planoracle::Output("rsvg-convert",
                                   {"--dpi-x", "254", "--dpi-y", "254", "-b", "white", "-o", png, svg}));
        const QImage image(png);
        QCOMPARE(image.width(), 4005);
        QCOMPARE(image.height(), 3005);
        // Along a row and a column through the middle of pieces, away from the cuts.
        const TPlanPiece &piece = plan.Pieces()[size_t(plan.Parts() / 2)];
        const QPointF middle = (piece.NumberAt + QPointF(200.25, 150.25)) * 10;
        const double across = planoracle::OuterRunSpan(image, 0, int(middle.y()), 1, 0, image.width());
        const double down = planoracle::OuterRunSpan(image, int(middle.x()), 0, 0, 1, image.height());
        qInfo("30 x 40 cm sheet rendered: %.1f x %.1f mm", across / 10, down / 10);
        QVERIFY(std::fabs(across - 4000) <= 3);
        QVERIFY(std::fabs(down - 3000) <= 3);
        const std::vector<int> regions = WhiteRegions(image);
        QCOMPARE(int(regions.size()), plan.Parts());
        const double cut = CutWidth;
        const double inner = (piece.Length - cut) * (piece.Width - cut) * 100;
        for (int size : regions)
            QVERIFY2(std::fabs(size - inner) <= 0.03 * inner,
                     qPrintable(QString("%1 vs %2").arg(size).arg(inner)));
        qInfo("%d white pieces of %d to %d px (%.0f expected)", int(regions.size()),
              *std::min_element(regions.begin(), regions.end()),
              *std::max_element(regions.begin(), regions.end()), inner);
    }

    // ezdxf reads one closed outline of the cake's extent on the outline
    // layer, and every cut inside it.
    void dxfOfEveryShape_data()
    {
        QTest::addColumn<TCakeShape>("shape");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::newRow("square 20 cm") << TCakeShape::Square << 200.0 << 200.0;
        QTest::newRow("rectangle 30 x 40 cm") << TCakeShape::Rectangle << 300.0 << 400.0;
        QTest::newRow("sheet 12 x 18 in") << TCakeShape::Rectangle << 18 * 25.4 << 12 * 25.4;
        QTest::newRow("hexagon 25 cm") << TCakeShape::Hexagon << 250.0 << 250.0;
        QTest::newRow("hexagon 60 cm") << TCakeShape::Hexagon << 600.0 << 600.0;
        QTest::newRow("oval 30 x 20 cm") << TCakeShape::Oval << 300.0 << 200.0;
        QTest::newRow("oval 1 m x 60 cm") << TCakeShape::Oval << 1000.0 << 600.0;
    }
    void dxfOfEveryShape()
    {
        QFETCH(TCakeShape, shape);
        QFETCH(double, length);
        QFETCH(double, width);
        const TCuttingPlan plan = ShapePlan(shape, length, width);
        QTemporaryDir dir;
        const QString path = dir.filePath("shape.dxf");
        WriteDxfFile(path, plan.Drawing());
        const auto out = planoracle::Output("/usr/bin/python3", {"-c", ShapeDxfReport, path});
        QVERIFY2(out, "ezdxf could not read the file");
        const QJsonObject r = QJsonDocument::fromJson(*out).object();
        QCOMPARE(r["errors"].toInt(), 0);
        QCOMPARE(r["outlines"].toInt(), 1);
        QVERIFY(r["closed"].toBool());
        const QSizeF extent = plan.Extent();
        const QJsonArray got = r["extent"].toArray();
        qInfo("%s: outline %.3f x %.3f mm, %d cuts", QTest::currentDataTag(), got[0].toDouble(),
              got[1].toDouble(), r["cuts"].toInt());
        QVERIFY(std::fabs(got[0].toDouble() - extent.width()) < 0.01);
        QVERIFY(std::fabs(got[1].toDouble() - extent.height()) < 0.01);
        QVERIFY(r["cuts"].toInt() >= plan.Parts() - 1);
        QCOMPARE(r["outside"].toInt(), 0);
    }

    // A 15 cm square's PDF page drawn by pdftoppm measures 150 mm across.
    void squarePdfAtTrueSize()
    {
        const TCuttingPlan plan = ShapePlan(TCakeShape::Square, 150, 150);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("square.pdf");
        TPageOptions options;
        ExportPlanPdf(ComposedPages(plan, options), PdfTitle(), pdf);
        const QImage page = planoracle::PdfPage(pdf, 1, dir.filePath("page"));
        QVERIFY(!page.isNull());
        // The template's middle lies on the page's middle column, between the header and the ruler.
        const TComposition composition = ComposedPages(plan, options);
        const QPointF centre = composition.Pages[0].Placed[0].Offset * 10;
        const TPlanPiece &piece = plan.Pieces()[0];
        const int y = int(centre.y() + piece.NumberAt.y() * 10);
        const double span = planoracle::OuterRunSpan(page, int(centre.x() - 800), y, 1, 0, 1600);
        qInfo("15 cm square on A4: %.1f mm", span / 10);
        QVERIFY(std::fabs(span - 1500) <= 3);
    }
};

QTEST_MAIN(TestShapeFormats)
#include "tst_shapeformats.moc"
