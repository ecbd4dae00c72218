#include "plan/CakeSize.h"
#include "plan/ServingsPlanner.h"
#include "plan/Tiers.h"

#include <QTest>

// Tiered cakes: the stack's plans and total, keeping the top, the reserve,
// reading a typed stack, and the tier planner's proposals.
namespace {

TTier Round(double diameter)
{
    return {TCakeShape::Round, diameter, diameter};
}

using TSizes = QList<double>;

bool IsStandard(double size, TLengthUnit unit)
{
    for (double s : StandardSizes(unit))
        if (s == size)
            return true;
    return false;
}

} // namespace

class TTestTiers : public QObject {
    Q_OBJECT

private slots:
    void stackTotal_data()
    {
        QTest::addColumn<TSizes>("diameters");
        QTest::addColumn<bool>("keepTop");
        QTest::newRow("one tier") << TSizes{200} << false;
        QTest::newRow("three tiers") << TSizes{250, 200, 150} << false;
        QTest::newRow("three tiers, top kept") << TSizes{250, 200, 150} << true;
        QTest::newRow("five tiers, top kept") << TSizes{600, 450, 300, 200, 100} << true;
    }
    // The total is the sum of the tiers' own proposed plans, less the top's
    // when it is kept.
    void stackTotal()
    {
        QFETCH(TSizes, diameters);
        QFETCH(bool, keepTop);
        const TPortionSize portion = PresetSize(TPortionPreset::Wedding);
        std::vector<TTier> tiers;
        for (double d : diameters)
            tiers.push_back(Round(d));
        const TStackPlan stack = PlanStack({}, tiers, portion, keepTop);
        QCOMPARE(int(stack.Plans.size()), int(tiers.size()));
        QCOMPARE(stack.TopKept, keepTop);
        int sum = 0;
        for (size_t i = 0; i < tiers.size(); ++i) {
            TPlanSettings alone;
            alone.Diameter = tiers[i].Length;
            const int parts = ProposedPlan(alone, portion).Parts();
            QCOMPARE(stack.Plans[i].Parts(), parts);
            QCOMPARE(stack.Plans[i].Settings().Diameter, tiers[i].Length);
            if (!(keepTop && i + 1 == tiers.size()))
                sum += parts;
        }
        QCOMPARE(stack.Total, sum);
    }

    void portionsNeeded_data()
    {
        QTest::addColumn<int>("guests");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<int>("need");
        QTest::newRow("no reserve") << 100 << 0 << 100;
        QTest::newRow("10 %") << 100 << 10 << 110;
        QTest::newRow("rounded up") << 30 << 5 << 32;
        QTest::newRow("whole reserve") << 1 << 100 << 2;
    }
    void portionsNeeded()
    {
        QFETCH(int, guests);
        QFETCH(int, reserve);
        QFETCH(int, need);
        QCOMPARE(PortionsNeeded(guests, reserve), need);
    }

    void readTiers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TSizes>("lengths"); // bottom first; empty when refused
        QTest::addColumn<TSizes>("widths");
        QTest::addColumn<QList<int>>("shapes");
        const int round = int(TCakeShape::Round), square = int(TCakeShape::Square);
        QTest::newRow("unit after the last") << "15,20,25cm" << TSizes{250, 200, 150} << TSizes{250, 200, 150}
                                             << QList<int>{round, round, round};
        QTest::newRow("bare numbers in cm")
            << "25,20" << TSizes{250, 200} << TSizes{250, 200} << QList<int>{round, round};
        QTest::newRow("shapes in English")
            << "15cm:round,20cm:square" << TSizes{200, 150} << TSizes{200, 150} << QList<int>{square, round};
        QTest::newRow("shapes in French")
            << "20cm:carré, 15cm:rond" << TSizes{200, 150} << TSizes{200, 150} << QList<int>{square, round};
        QTest::newRow("sheet and oval")
            << "30x20cm:rectangle,20x10cm:ovale" << TSizes{300, 200} << TSizes{200, 100}
            << QList<int>{int(TCakeShape::Rectangle), int(TCakeShape::Oval)};
        QTest::newRow("inches") << "6,9in" << TSizes{228.6, 152.4} << TSizes{228.6, 152.4}
                                << QList<int>{round, round};
        QTest::newRow("file's own") << "250mm:round,200mm:square" << TSizes{250, 200} << TSizes{250, 200}
                                    << QList<int>{round, square};
        QTest::newRow("empty") << "" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("junk") << "abc" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("unknown shape") << "15cm:spirale" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("equal tiers") << "20,20cm" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("square as wide as round")
            << "20cm:square,20cm:round" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("rectangle with one side") << "30cm:rectangle" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("six tiers") << "10,15,20,25,30,35cm" << TSizes{} << TSizes{} << QList<int>{};
        QTest::newRow("too large") << "3m" << TSizes{} << TSizes{} << QList<int>{};
    }
    // A typed stack, sorted bottom first, or nothing for what is no stack.
    void readTiers()
    {
        QFETCH(QString, text);
        QFETCH(TSizes, lengths);
        QFETCH(TSizes, widths);
        QFETCH(QList<int>, shapes);
        const std::optional<std::vector<TTier>> tiers = ReadTiers(text, TLengthUnit::Centimetre);
        QCOMPARE(tiers.has_value(), !lengths.isEmpty());
        if (!tiers)
            return;
        QCOMPARE(int(tiers->size()), int(lengths.size()));
        for (int i = 0; i < lengths.size(); ++i) {
            QCOMPARE_LT(std::abs((*tiers)[size_t(i)].Length - lengths[i]), 1e-9);
            QCOMPARE_LT(std::abs((*tiers)[size_t(i)].Width - widths[i]), 1e-9);
            QCOMPARE(int((*tiers)[size_t(i)].Shape), shapes[i]);
        }
        QCOMPARE(ReadTiers(TiersText(*tiers), TLengthUnit::Inch), tiers);
    }

    void proposals_data()
    {
        QTest::addColumn<int>("guests");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("shape");
        for (int guests : {30, 60, 120, 250})
            for (TPortionPreset preset :
                 {TPortionPreset::Wedding, TPortionPreset::Party, TPortionPreset::Generous}) {
                const QByteArray name =
                    QByteArray::number(guests) + " guests, preset " + QByteArray::number(int(preset));
                QTest::newRow(name + ", cm, round")
                    << guests << int(preset) << int(TLengthUnit::Centimetre) << int(TCakeShape::Round);
                QTest::newRow(name + ", in, square")
                    << guests << int(preset) << int(TLengthUnit::Inch) << int(TCakeShape::Square);
            }
    }
    // Every proposal serves the need with the surplus it states, is made of
    // standard sizes each smaller than the one under it, and the proposals
    // come closest first; keeping the top and a reserve ask for more cake.
    void proposals()
    {
        QFETCH(int, guests);
        QFETCH(int, preset);
        QFETCH(int, unit);
        QFETCH(int, shape);
        TTierRequest request;
        request.Guests = guests;
        request.Portion = PresetSize(TPortionPreset(preset));
        request.Base.Unit = TLengthUnit(unit);
        request.Base.Shape = TCakeShape(shape);
        for (bool keepTop : {false, true})
            for (int reserve : {0, 10}) {
                request.KeepTop = keepTop;
                request.Reserve = reserve;
                const int need = PortionsNeeded(guests, reserve);
                const std::vector<TStackProposal> proposals = ProposeStacks(request);
                // The five largest sizes are the most cake there is.
                std::vector<TTier> largest;
                const std::vector<double> sizes = StandardSizes(request.Base.Unit);
                for (auto size = sizes.rbegin(); size != sizes.rbegin() + MaxTiers; ++size)
                    largest.push_back(StandardTier(request.Base, *size));
                if (PlanStack(request.Base, largest, request.Portion, keepTop).Total < need)
                    QVERIFY(proposals.empty());
                else
                    QCOMPARE_GE(int(proposals.size()), MinProposals);
                for (size_t i = 0; i < proposals.size(); ++i) {
                    const TStackProposal &p = proposals[i];
                    QVERIFY(IsStack(p.Tiers));
                    for (const TTier &t : p.Tiers) {
                        QVERIFY(IsStandard(t.Length, request.Base.Unit));
                        QCOMPARE(t.Shape, request.Base.Shape);
                    }
                    const TStackPlan stack = PlanStack(request.Base, p.Tiers, request.Portion, keepTop);
                    QCOMPARE(p.Servings, stack.Total);
                    QCOMPARE(p.Surplus, p.Servings - need);
                    QVERIFY(p.Surplus >= 0);
                    if (i > 0)
                        QVERIFY(proposals[i - 1].Surplus <= p.Surplus);
                    if (keepTop)
                        QVERIFY(p.Tiers.size() >= 2);
                }
            }
    }

    // The closest stacks for 120 wedding guests (ring plans of 2.5 x 5 cm)
    // as a baker would check them against the plans of each size.
    void proposalsPinned()
    {
        TTierRequest request;
        request.Guests = 120;
        request.Portion = PresetSize(TPortionPreset::Wedding);
        const std::vector<TStackProposal> proposals = ProposeStacks(request);
        QVERIFY(!proposals.empty());
        const TStackProposal &best = proposals.front();
        int sum = 0;
        for (const TTier &t : best.Tiers) {
            TPlanSettings alone;
            alone.Diameter = t.Length;
            sum += ProposedPlan(alone, request.Portion).Parts();
        }
        QCOMPARE(best.Servings, sum);
        QCOMPARE(best.Surplus, sum - 120);
    }

    // A need that no stack of five 60 cm-or-smaller tiers meets gets no
    // proposal rather than a stack too small.
    void proposalsBeyondReach()
    {
        TTierRequest request;
        request.Guests = MaxGuests;
        request.Portion = PresetSize(TPortionPreset::Generous);
        QVERIFY(ProposeStacks(request).empty());
    }
};

QTEST_GUILESS_MAIN(TTestTiers)
#include "tst_tiers.moc"
