/*
 * Tests the plans that ProposedPlan draws for square, rectangle, hexagon and oval cakes. Grid
 * cakes are checked against chart serving counts, and every shape and preset against exact area
 * coverage and equal piece areas. Further checks cover the hexagon's bands, the landscape extent,
 * and the French summary lines. Cake fills only the shape and sizes (in millimetres) of a plan's
 * settings, and Counts formats the groups' sizes for the log messages.
 */
#include "app/PlanTexts.h"
#include "plan/CakeSize.h"
#include "plan/CuttingPlan.h"
#include "plan/ServingsPlanner.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TCakeShape)
Q_DECLARE_METATYPE(TPortionPreset)

namespace {

// Millimetres per inch; all lengths passed to the planner are in millimetres.
constexpr double Inch = 25.4;

TPlanSettings Cake(TCakeShape shape, double length, double width)
{
    TPlanSettings s;
    s.Shape = shape;
    s.Length = length;
    s.Width = width;
    return s;
}

// The pieces per group, "6+6+6" or "24+16+5".
QString Counts(const TCuttingPlan &plan)
{
    QStringList counts;
    for (const TPlanGroup &g : plan.Groups())
        counts << QString::number(g.Count);
    return counts.join('+');
}

} // namespace

class TestShapePlan : public QObject {
    Q_OBJECT
private slots:
    // The published serving charts (Wilton's, as bakers quote them) for
    // square and sheet cakes: wedding portions of 1 x 2 in, party portions
    // of 1.5 x 2 in, cut in a grid.
    void chartCounts_data()
    {
        QTest::addColumn<TCakeShape>("shape");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("portionWidth");
        QTest::addColumn<int>("chart");
        QTest::addColumn<int>("expected");
        // Entry i is the chart count for a square of 6 + 2i inches, that is 6 to 16 in.
        const int wedding[] = {18, 32, 50, 72, 98, 128}, party[] = {12, 20, 30, 48, 63, 80};
        for (int i = 0; i < 6; ++i) {
            const int side = 6 + 2 * i;
            QTest::addRow("%d in square, wedding", side)
                << TCakeShape::Square << side * Inch << side * Inch << 1.0 << wedding[i] << wedding[i];
            QTest::addRow("%d in square, party", side)
                << TCakeShape::Square << side * Inch << side * Inch << 1.5 << party[i] << party[i];
        }
        QTest::newRow("9 x 13 in, wedding")
            << TCakeShape::Rectangle << 13 * Inch << 9 * Inch << 1.0 << 54 << 54;
        QTest::newRow("9 x 13 in, party")
            << TCakeShape::Rectangle << 13 * Inch << 9 * Inch << 1.5 << 36 << 36;
        QTest::newRow("12 x 18 in, wedding")
            << TCakeShape::Rectangle << 18 * Inch << 12 * Inch << 1.0 << 108 << 108;
        QTest::newRow("12 x 18 in, party")
            << TCakeShape::Rectangle << 18 * Inch << 12 * Inch << 1.5 << 72 << 72;
        // The chart counts 90 and 60 for 11 x 15 in, more than whole rows of
        // its portions give (7 rows of 11, or 5 of 10): it cuts smaller ones.
        QTest::newRow("11 x 15 in, wedding")
            << TCakeShape::Rectangle << 15 * Inch << 11 * Inch << 1.0 << 90 << 77;
        // Whole rows give 77 and 50: 15 / 2 → 7 rows of 11 / 1 = 11 pieces, and 11 / 2 → 5 rows of
        // 15 / 1.5 = 10 pieces.
        QTest::newRow("11 x 15 in, party")
            << TCakeShape::Rectangle << 15 * Inch << 11 * Inch << 1.5 << 60 << 50;
    }
    void chartCounts()
    {
        QFETCH(TCakeShape, shape);
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(double, portionWidth);
        QFETCH(int, chart);
        QFETCH(int, expected);
        const TCuttingPlan plan =
            ProposedPlan(Cake(shape, length, width), TPortionSize{2 * Inch, portionWidth * Inch});
        qInfo("%s: %d parts (%s), chart %d", QTest::currentDataTag(), plan.Parts(), qPrintable(Counts(plan)),
              chart);
        QCOMPARE(plan.Parts(), expected);
        // A grid cut makes every piece the same area, so the spread must be exactly zero.
        QCOMPARE(plan.AreaSpread(), 0.0);
    }

    // The program's own wedding portion (5 x 2.5 cm) gives the chart's
    // counts for squares; its party portion (5 x 4 cm) is larger than the
    // chart's (5.08 x 3.81 cm) and gives fewer.
    void presetsOnSquares_data()
    {
        QTest::addColumn<TPortionPreset>("preset");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("expected");
        // The party counts fall short of the chart at 6 and 12 in (9 against 12, 42 against 48),
        // because the preset portion is larger.
        const int wedding[] = {18, 32, 50, 72, 98, 128}, party[] = {9, 20, 30, 42, 63, 80};
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("wedding %d in", 6 + 2 * i) << TPortionPreset::Wedding << 6 + 2 * i << wedding[i];
            QTest::addRow("party %d in", 6 + 2 * i) << TPortionPreset::Party << 6 + 2 * i << party[i];
        }
    }
    void presetsOnSquares()
    {
        QFETCH(TPortionPreset, preset);
        QFETCH(int, side);
        QFETCH(int, expected);
        const TCuttingPlan plan =
            ProposedPlan(Cake(TCakeShape::Square, side * Inch, side * Inch), PresetSize(preset));
        QCOMPARE(plan.Parts(), expected);
    }

    // Every shape from 10 cm to 1 m with every preset: the pieces cover the
    // cake exactly, each piece's outline has its stated area, and the
    // pieces are within MaxAreaDeviation of their mean or the plan says why.
    void plansOfEveryShape_data()
    {
        QTest::addColumn<TCakeShape>("shape");
        QTest::addColumn<double>("length");
        QTest::addColumn<TPortionPreset>("preset");
        for (TCakeShape shape :
             {TCakeShape::Square, TCakeShape::Rectangle, TCakeShape::Hexagon, TCakeShape::Oval})
            for (double length : {100.0, 150.0, 200.0, 250.0, 300.0, 400.0, 500.0, 700.0, 1000.0})
                for (TPortionPreset preset :
                     {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous})
                    QTest::addRow("%s %g mm %s", qPrintable(ShapeName(shape)), length,
                                  qPrintable(PresetName(preset)))
                        << shape << length << preset;
    }
    void plansOfEveryShape()
    {
        QFETCH(TCakeShape, shape);
        QFETCH(double, length);
        QFETCH(TPortionPreset, preset);
        // Ovals are 0.7 as wide as long, other shapes two thirds; as extentIsLandscape shows, a
        // square uses its length for both sides.
        const TPlanSettings cake =
            Cake(shape, length, shape == TCakeShape::Oval ? 0.7 * length : 2 * length / 3);
        const TCuttingPlan plan = ProposedPlan(cake, PresetSize(preset));
        QCOMPARE(plan.Parts(), int(plan.Pieces().size()));
        QVERIFY(plan.Parts() >= 1);
        double total = 0;
        int numbered = 0;
        const QRectF bounds = plan.Drawing().Bounds;
        for (const TPlanPiece &p : plan.Pieces()) {
            total += p.Area;
            // Each outline's own area must match the area the piece states, to a relative 1e-9.
            QVERIFY(std::fabs(Area(p.Outline) - p.Area) <= 1e-9 * p.Area);
            // A positive signed area requires every outline to wind the same way.
            QVERIFY(SignedArea(p.Outline) > 0);
            QVERIFY(bounds.contains(BoundsOf(p.Outline)));
            // Counts the pieces whose number position lies in the drawing; every piece must have
            // one.
            numbered += bounds.contains(p.NumberAt);
        }
        QCOMPARE(numbered, plan.Parts());
        // The oval's outline is a polygon inscribed in the ellipse.
        const double tolerance = shape == TCakeShape::Oval ? 1e-4 : 1e-9;
        QVERIFY2(std::fabs(total - CakeArea(cake)) <= tolerance * total,
                 qPrintable(QString("%1 vs %2").arg(total).arg(CakeArea(cake))));
        const TAreaNote note = plan.AreaNote();
        // The plan gives an explanation exactly when the spread exceeds MaxAreaDeviation.
        QCOMPARE(note.Kind == TAreaNote::TKind::None, plan.AreaSpread() <= MaxAreaDeviation);
        qInfo("%s: %d parts (%s), spread %.1f %%%s", QTest::currentDataTag(), plan.Parts(),
              qPrintable(Counts(plan)), plan.AreaSpread() * 100,
              note.Kind == TAreaNote::TKind::None ? "" : qPrintable(" — " + AreaNoteText(plan)));
    }

    // The usual cakes keep every piece within MaxAreaDeviation of the mean.
    void usualCakesKeepTheRule_data()
    {
        QTest::addColumn<TCakeShape>("shape");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        for (double side : {150.0, 200.0, 250.0, 300.0, 400.0}) {
            QTest::addRow("hexagon %g", side) << TCakeShape::Hexagon << side << side;
            QTest::addRow("oval %g", side) << TCakeShape::Oval << side << 0.7 * side;
        }
    }
    void usualCakesKeepTheRule()
    {
        QFETCH(TCakeShape, shape);
        QFETCH(double, length);
        QFETCH(double, width);
        // Only the wedding and party presets are held to the rule here.
        for (TPortionPreset preset : {TPortionPreset::Wedding, TPortionPreset::Party}) {
            const TCuttingPlan plan = ProposedPlan(Cake(shape, length, width), PresetSize(preset));
            QVERIFY2(plan.AreaSpread() <= MaxAreaDeviation,
                     qPrintable(QString("%1: %2").arg(Counts(plan)).arg(plan.AreaSpread())));
        }
    }

    // A hexagon's band is cut in pieces of equal areas, its core too.
    void hexagonBandsAreEqual()
    {
        const TCuttingPlan plan =
            ProposedPlan(Cake(TCakeShape::Hexagon, 300, 300), PresetSize(TPortionPreset::Wedding));
        // A 30 cm hexagon gives at least two bands and then the core, which is always last.
        QVERIFY(plan.Groups().size() >= 3);
        QCOMPARE(plan.Groups().back().Kind, TGroupKind::Core);
        for (const TPlanGroup &g : plan.Groups()) {
            const double first = plan.Pieces()[size_t(g.First)].Area;
            for (int i = g.First; i < g.First + g.Count; ++i)
                QVERIFY(std::fabs(plan.Pieces()[size_t(i)].Area - first) < 1e-6 * first);
        }
        // The outer band's pieces: its width times the spacing on its middle line.
        const TPlanGroup &outer = plan.Groups().front();
        // The middle line lies 150 − 25 = 125 mm from the centre, and a hexagon's perimeter at
        // that distance is 6 × 2 × 125 / √3 ≈ 866 mm. The outer band is 50 mm wide, so each of its
        // pieces holds 50 × 866 / Count.
        const double middle = 6 * 2 * (150 - 25) / Sqrt3;
        QVERIFY(std::fabs(plan.Pieces()[0].Area - 50 * middle / outer.Count) < 1e-6 * plan.Pieces()[0].Area);
    }

    // The extent places the longer side horizontally, whichever was given first.
    void extentIsLandscape_data()
    {
        QTest::addColumn<TCakeShape>("shape");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<QSizeF>("extent");
        QTest::newRow("square") << TCakeShape::Square << 200.0 << 100.0 << QSizeF(200, 200);
        QTest::newRow("rectangle") << TCakeShape::Rectangle << 200.0 << 300.0 << QSizeF(300, 200);
        QTest::newRow("oval") << TCakeShape::Oval << 200.0 << 300.0 << QSizeF(300, 200);
        // A width of 0 means "same as the length". A hexagon √3 × 100 ≈ 173.2 mm across its flats
        // is 200 mm across its corners, and the corners lie horizontally.
        QTest::newRow("hexagon") << TCakeShape::Hexagon << Sqrt3 * 100 << 0.0 << QSizeF(200, Sqrt3 * 100);
    }
    void extentIsLandscape()
    {
        QFETCH(TCakeShape, shape);
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(QSizeF, extent);
        const TCuttingPlan plan(Cake(shape, length, width == 0 ? length : width));
        // The outline is expected as the drawing's first path; its bounds must agree with Extent.
        const QRectF b = BoundsOf(plan.Drawing().Paths.front().Outline);
        QVERIFY(std::fabs(b.width() - extent.width()) < 1e-6 &&
                std::fabs(b.height() - extent.height()) < 1e-6);
        QCOMPARE(plan.Extent(), extent);
    }

    // --plan's lines: one per row, band and core, then the total.
    void summaryLines()
    {
        const TCuttingPlan sheet =
            ProposedPlan(Cake(TCakeShape::Rectangle, 300, 200), PresetSize(TPortionPreset::Wedding));
        const QStringList lines = PlanSummaryLines(sheet);
        // The 30 × 20 cm sheet gives 4 rows of 12 wedding pieces (300 / 25 and 200 / 50), so 4 row
        // lines plus the total: 48 parts.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.front(), QString("Rangée 1 : 12 parts de 5 × 2,5\u00a0cm, 12,5\u00a0cm² chacune"));
        QCOMPARE(lines.back(), QString("Total : 48 parts"));
        const TCuttingPlan hexagon =
            ProposedPlan(Cake(TCakeShape::Hexagon, 300, 300), PresetSize(TPortionPreset::Wedding));
        const QStringList bands = PlanSummaryLines(hexagon);
        // The outer band runs from the 15 cm half-width to 10 cm from the centre, one 5 cm portion
        // length inward.
        QVERIFY(bands.front().startsWith("Bande 1, de 15 à 10\u00a0cm du centre : "));
        // The core is the line just before the total.
        QVERIFY(bands[bands.size() - 2].startsWith("Centre, 10\u00a0cm entre côtés : "));
    }
};

QTEST_MAIN(TestShapePlan)
#include "tst_shapeplan.moc"
