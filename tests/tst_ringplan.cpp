#include "app/PlanTexts.h"
#include "plan/CuttingPlan.h"
#include "plan/ServingsPlanner.h"
#include "plan/SettingsSchema.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

// The ring layout's geometry: the plans the planner proposes for common
// cakes and portions, the rule of areas, the drawing of rings and bad input.
namespace {

using TCounts = QList<int>;

TPlanSettings Rings(double diameter, double ringWidth, double portionWidth, bool stagger = false)
{
    TPlanSettings s;
    s.Diameter = diameter;
    s.Layout = TPlanLayout::Rings;
    s.RingWidth = ringWidth;
    s.PortionWidth = portionWidth;
    s.Stagger = stagger;
    return s;
}

TCounts CountsOf(const TCuttingPlan &plan)
{
    TCounts counts;
    for (const TPlanRing &ring : plan.Rings())
        counts << ring.Pieces;
    return counts;
}

// The spread of piece areas computed apart from the plan: each piece as
// the difference of two circular sectors.
double SpreadOf(const TCuttingPlan &plan)
{
    std::vector<double> areas;
    for (const TPlanRing &ring : plan.Rings())
        for (int k = 0; k < ring.Pieces; ++k)
            areas.push_back((ring.Outer * ring.Outer - ring.Inner * ring.Inner) * std::numbers::pi /
                            ring.Pieces);
    double mean = 0;
    for (double a : areas)
        mean += a / double(areas.size());
    double spread = 0;
    for (double a : areas)
        spread = std::max(spread, std::fabs(a - mean) / mean);
    return spread;
}

double Distance(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

} // namespace

class TestRingPlan : public QObject {
    Q_OBJECT
private slots:
    // Counts per ring from the outside, the core's wedges last; a plan of
    // 20 cm or less is equal wedges (its core alone).
    void plannedPlans_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("preset");
        QTest::addColumn<TCounts>("counts");
        QTest::addColumn<double>("coreRadius");
        const auto row = [](double cm, TPortionPreset preset, TCounts counts, double core) {
            QTest::addRow("%g cm %s", cm, qPrintable(PresetName(preset)))
                << cm * 10 << int(preset) << counts << core;
        };
        using P = TPortionPreset;
        row(10, P::Wedding, {6}, 50);
        row(10, P::Party, {4}, 50);
        row(10, P::Generous, {2}, 50);
        row(15, P::Wedding, {14}, 75);
        row(15, P::Party, {9}, 75);
        row(15, P::Generous, {5}, 75);
        row(20, P::Wedding, {25}, 100);
        row(20, P::Party, {12, 4}, 50);
        row(20, P::Generous, {8}, 100);
        row(24, P::Wedding, {24, 12}, 70);
        row(24, P::Party, {15, 8}, 70);
        row(24, P::Generous, {12}, 120);
        row(30, P::Wedding, {31, 19, 6}, 50);
        row(30, P::Party, {20, 12, 4}, 50);
        row(30, P::Generous, {14, 5}, 75);
        row(40, P::Wedding, {44, 31, 19, 6}, 50);
        row(40, P::Party, {27, 20, 12, 4}, 50);
        row(40, P::Generous, {20, 11, 2}, 50);
        row(60, P::Wedding, {69, 57, 44, 31, 19, 6}, 50);
        row(60, P::Party, {43, 35, 27, 20, 12, 4}, 50);
        row(60, P::Generous, {33, 24, 14, 5}, 75);
    }
    void plannedPlans()
    {
        QFETCH(double, diameter);
        QFETCH(int, preset);
        QFETCH(TCounts, counts);
        QFETCH(double, coreRadius);
        TPlanSettings base;
        base.Diameter = diameter;
        const TPortionSize portion = PresetSize(TPortionPreset(preset));
        const TCuttingPlan plan = ProposedPlan(base, portion);
        QCOMPARE(plan.Layout(),
                 EqualWedges(diameter, portion).WideEnough ? TPlanLayout::Wedges : TPlanLayout::Rings);
        QCOMPARE(CountsOf(plan), counts);
        QCOMPARE(plan.Core().Outer, coreRadius);
        int total = 0;
        for (int n : counts)
            total += n;
        QCOMPARE(plan.Parts(), total);
        const double spread = SpreadOf(plan);
        qInfo("%g cm, %s: %s, core radius %g mm, mean %.1f cm², spread %.1f %%", diameter / 10,
              qPrintable(PresetName(TPortionPreset(preset))),
              qPrintable(QStringList([&] {
                             QStringList s;
                             for (int n : counts)
                                 s << QString::number(n);
                             return s;
                         }())
                             .join('+')),
              coreRadius, plan.MeanArea() / 100, spread * 100);
        QVERIFY2(spread <= MaxAreaDeviation, qPrintable(QString::number(spread)));
        QVERIFY(std::fabs(plan.AreaSpread() - spread) < 1e-12);
        QVERIFY(AreaNoteText(plan).isEmpty());
        // Rings of the portion's length, one inside the other, down to the core.
        double outer = diameter / 2;
        for (const TPlanRing &ring : plan.Rings()) {
            QCOMPARE(ring.Outer, outer);
            if (!ring.IsCore())
                QCOMPARE(ring.Inner, outer - portion.Length);
            outer = ring.Inner;
        }
        // A ring piece's width on its middle circle is the portion's width
        // within half a piece's rounding.
        for (const TPlanRing &ring : plan.Rings())
            if (!ring.IsCore()) {
                const double middle = std::numbers::pi * (ring.Outer + ring.Inner) / ring.Pieces;
                QVERIFY(std::fabs(middle - portion.Width) <= portion.Width * 0.5 / (ring.Pieces - 0.5));
            }
    }

    // Every diameter from 10 cm to 2 m by 1 mm with each preset keeps the
    // areas within the rule.
    void everyDiameterKeepsTheRule()
    {
        double worst = 0;
        for (TPortionPreset preset :
             {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous})
            for (int d = 100; d <= 2000; ++d) {
                const TPortionSize portion = PresetSize(preset);
                const TCuttingPlan plan(Rings(d, portion.Length, portion.Width));
                worst = std::max(worst, plan.AreaSpread());
                QVERIFY2(plan.AreaSpread() <= MaxAreaDeviation,
                         qPrintable(QString("%1 mm %2").arg(d).arg(PresetName(preset))));
            }
        qInfo("largest spread over 10 cm to 2 m: %.1f %%", worst * 100);
    }

    // A ring width of 1 cm and pieces of 20 cm along the rings leave a core
    // of a third of a portion: the plan says so.
    void coreSmallerThanAPortion()
    {
        const TCuttingPlan plan(Rings(400, 10, 200));
        QCOMPARE(plan.Core().Pieces, 1);
        QVERIFY(plan.Core().PieceArea() < 10 * 200);
        QCOMPARE(AreaNoteText(plan),
                 QStringLiteral("Le centre (rayon 2\u00A0cm) est plus petit qu'une part\u00A0: "
                                "une seule part de 12,6\u00A0cm² au lieu de 20\u00A0cm²."));
        // A spread the inputs force, without a small core, is stated too.
        const TCuttingPlan thin(Rings(400, 10, 100));
        if (thin.AreaSpread() > MaxAreaDeviation)
            QVERIFY(
                AreaNoteText(thin).startsWith(QStringLiteral("Avec ces largeurs, des parts s'écartent de ")));
        // The wedge layout never has a note.
        QVERIFY(AreaNoteText(TCuttingPlan(TPlanSettings(), 1000)).isEmpty());
    }

    void badInput_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("ringWidth");
        QTest::addColumn<double>("portionWidth");
        QTest::addColumn<double>("keptRing");
        QTest::addColumn<double>("keptPortion");
        QTest::newRow("ring width 0") << 240.0 << 0.0 << 25.0 << MinRingWidth << 25.0;
        QTest::newRow("negative ring width") << 240.0 << -50.0 << 25.0 << MinRingWidth << 25.0;
        QTest::newRow("ring wider than the radius") << 240.0 << 500.0 << 25.0 << 120.0 << 25.0;
        QTest::newRow("portion width 0") << 240.0 << 50.0 << 0.0 << 50.0 << MinPortionWidth;
        QTest::newRow("portion wider than the cake") << 240.0 << 50.0 << 5000.0 << 50.0 << 240.0;
        QTest::newRow("not numbers") << 240.0 << nan << nan << TPlanSettings().RingWidth
                                     << TPlanSettings().PortionWidth;
        QTest::newRow("infinite") << 240.0 << inf << inf << 120.0 << 240.0;
        QTest::newRow("smallest cake") << 10.0 << 50.0 << 25.0 << 5.0 << 10.0;
        // 2 m in 1 x 1 cm pieces would be 31 000 pieces: the portion widens
        // to keep about MaxParts.
        QTest::newRow("tiny portions on a 2 m cake")
            << 2000.0 << 10.0 << 10.0 << 10.0 << std::numbers::pi * 1000 * 1000 / (MaxParts * 10);
    }
    void badInput()
    {
        QFETCH(double, diameter);
        QFETCH(double, ringWidth);
        QFETCH(double, portionWidth);
        QFETCH(double, keptRing);
        QFETCH(double, keptPortion);
        const TCuttingPlan plan(Rings(diameter, ringWidth, portionWidth));
        QCOMPARE(plan.Settings().RingWidth, keptRing);
        QVERIFY(std::fabs(plan.Settings().PortionWidth - keptPortion) < 1e-9);
        QVERIFY(plan.Parts() >= 1);
        QVERIFY(plan.Parts() <= MaxParts * 11 / 10);
        int pieces = 0;
        for (const TPlanRing &ring : plan.Rings()) {
            QVERIFY(ring.Pieces >= 1);
            QVERIFY(ring.PieceArea() > 0);
            pieces += ring.Pieces;
        }
        QCOMPARE(pieces, plan.Parts());
        const TVectorDrawing drawing = plan.Drawing();
        for (const TDrawingLine &line : drawing.Lines)
            QVERIFY(std::isfinite(line.From.x() + line.From.y() + line.To.x() + line.To.y()));
        QVERIFY(drawing.Bounds.isValid());
    }

    // Each ring's cuts run from its inner circle to its outer one, the
    // core's from the centre (or the centre circle); the ring circles lie
    // on the rings layer, in the ring's group.
    void drawingOfRings_data()
    {
        QTest::addColumn<double>("centreCircle");
        QTest::newRow("cuts to the centre") << 0.0;
        QTest::newRow("centre circle of 10 mm") << 10.0;
    }
    void drawingOfRings()
    {
        QFETCH(double, centreCircle);
        TPlanSettings settings = Rings(400, 50, 25);
        settings.CentreCircle = centreCircle;
        const TCuttingPlan plan(settings, 8, 30);
        const TVectorDrawing d = plan.Drawing();
        const std::vector<TPlanRing> &rings = plan.Rings();
        QCOMPARE(int(d.Groups.size()), int(rings.size()));
        QCOMPARE(d.Groups.front(), QStringLiteral("ring-1"));
        QCOMPARE(d.Groups.back(), QStringLiteral("core"));
        std::vector<int> lines(rings.size());
        for (const TDrawingLine &l : d.Lines) {
            if (l.Layer != TDrawingLayer::Cuts)
                continue;
            QVERIFY(l.Group >= 1);
            const TPlanRing &ring = rings[size_t(l.Group - 1)];
            const double inner = ring.IsCore() ? centreCircle : ring.Inner;
            QVERIFY(std::fabs(Distance(l.From) - inner) < 1e-9);
            QVERIFY(std::fabs(Distance(l.To) - ring.Outer) < 1e-9);
            ++lines[size_t(l.Group - 1)];
        }
        int ringCircles = 0;
        for (const TDrawingCircle &c : d.Circles)
            if (c.Layer == TDrawingLayer::Rings) {
                QCOMPARE(c.Radius, rings[size_t(c.Group - 1)].Inner);
                ++ringCircles;
            }
        QCOMPARE(ringCircles, plan.RingCount());
        for (size_t j = 0; j < rings.size(); ++j) {
            QCOMPARE(lines[j], rings[j].Pieces);
            QCOMPARE(plan.CutAngle(int(j), 0), 30.0); // the start angle turns every ring
        }
    }

    // Staggered, every other ring turns by half of its own piece.
    void stagger()
    {
        const TCuttingPlan plan(Rings(400, 50, 25, true), 8, 10);
        const std::vector<TPlanRing> &rings = plan.Rings();
        for (size_t j = 0; j < rings.size(); ++j)
            QCOMPARE(rings[j].FirstCut, 10 + (j % 2 ? rings[j].PieceAngle() / 2 : 0.0));
    }

    // Numbers run ring by ring from the outside, each in the middle of its
    // piece, counterclockwise from the ring's first cut.
    void numbering()
    {
        TPlanSettings settings = Rings(400, 50, 25);
        settings.Numbers = true;
        const TCuttingPlan plan(settings);
        QVERIFY(plan.NumberHeight() >= MinNumberHeight);
        const TVectorDrawing d = plan.Drawing();
        QCOMPARE(int(d.Texts.size()), plan.Parts());
        int portion = 1;
        for (const TPlanRing &ring : plan.Rings())
            for (int i = 1; i <= ring.Pieces; ++i, ++portion) {
                const QPointF at = plan.NumberPosition(portion);
                const double angle = std::atan2(-at.y(), at.x()) * 180 / std::numbers::pi;
                const double middle = ring.FirstCut + ring.PieceAngle() * (i - 0.5);
                QVERIFY(std::fabs(std::remainder(angle - middle, 360.0)) < 1e-9);
                if (!ring.IsCore())
                    QVERIFY(std::fabs(Distance(at) - (ring.Outer + ring.Inner) / 2) < 1e-9);
                QCOMPARE(d.Texts[size_t(portion - 1)].Text, QString::number(portion));
            }
    }

    // The wedge layout is unchanged by the ring settings.
    void wedgesIgnoreRingSettings()
    {
        TPlanSettings settings = Rings(400, 50, 25, true);
        settings.Layout = TPlanLayout::Wedges;
        const TCuttingPlan plan(settings, 12, 0);
        QCOMPARE(plan.Parts(), 12);
        QCOMPARE(plan.RingCount(), 0);
        QVERIFY(plan.Drawing().Groups.empty());
    }
};

QTEST_GUILESS_MAIN(TestRingPlan)
#include "tst_ringplan.moc"
