#include "app/PlanTexts.h"
#include "plan/ServingsPlanner.h"
#include "plan/SettingsSchema.h"

#include <QTest>

// The servings planner: presets, the wedge count, the proposed plan and the
// plan's summary in text.
class TestServingsPlanner : public QObject {
    Q_OBJECT
private slots:
    void presets()
    {
        QCOMPARE(PresetName(TPortionPreset::Wedding), QStringLiteral("Mariage"));
        QCOMPARE(PresetName(TPortionPreset::Party), QStringLiteral("Fête"));
        QCOMPARE(PresetName(TPortionPreset::Generous), QStringLiteral("Généreuse"));
        QCOMPARE(PresetName(TPortionPreset::Custom), QStringLiteral("Personnalisée"));
        QCOMPARE(PresetSize(TPortionPreset::Wedding), (TPortionSize{50, 25}));
        QCOMPARE(PresetSize(TPortionPreset::Party), (TPortionSize{50, 40}));
        QCOMPARE(PresetSize(TPortionPreset::Generous), (TPortionSize{75, 50}));
        QCOMPARE(PresetSize(TPortionPreset::Custom, {30, 20}), (TPortionSize{30, 20}));
    }

    // N = the top's area over the footprint, rounded, at least 1.
    void wedgesFor_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("parts");
        QTest::newRow("20 cm wedding") << 200.0 << 50.0 << 25.0 << 25;
        QTest::newRow("15 cm party") << 150.0 << 50.0 << 40.0 << 9;
        QTest::newRow("portion larger than the cake") << 100.0 << 500.0 << 500.0 << 1;
        QTest::newRow("tiny portions") << 2000.0 << 10.0 << 10.0 << MaxParts;
        QTest::newRow("zero portion") << 200.0 << 0.0 << 0.0 << MaxParts;
    }
    void wedgesFor()
    {
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(int, parts);
        QCOMPARE(WedgesFor(diameter, {length, width}), parts);
    }

    // The proposal keeps the cake and its drawing options; beyond 20 cm the
    // ring and portion widths are the portion's length and width.
    void proposedPlanKeepsTheCake()
    {
        TPlanSettings base;
        base.Diameter = 300;
        base.Unit = TLengthUnit::Inch;
        base.Numbers = true;
        const TCuttingPlan plan = ProposedPlan(base, PresetSize(TPortionPreset::Generous), 45);
        QCOMPARE(plan.Layout(), TPlanLayout::Rings);
        QCOMPARE(plan.Settings().RingWidth, 75.0);
        QCOMPARE(plan.Settings().PortionWidth, 50.0);
        QCOMPARE(plan.Settings().Unit, TLengthUnit::Inch);
        QVERIFY(plan.Settings().Numbers);
        QCOMPARE(plan.StartAngle(), 45);
        base.Diameter = 200;
        base.Layout = TPlanLayout::Rings;
        QCOMPARE(ProposedPlan(base, PresetSize(TPortionPreset::Wedding)).Layout(), TPlanLayout::Wedges);
    }

    // The planner's choice for every 2 cm from 10 to 60 cm, for each preset:
    // equal wedges while each is at least a portion wide at the rim, rings
    // beyond (wedding and party portions, 5 cm long: up to 20 and 18 cm;
    // the generous one, 7.5 cm long: up to 28 cm).
    void proposals_data()
    {
        QTest::addColumn<TPortionPreset>("preset");
        // The largest diameter (cm) still cut in equal wedges; rings beyond.
        QTest::addColumn<int>("lastWedges");
        QTest::newRow("wedding") << TPortionPreset::Wedding << 20;
        QTest::newRow("party") << TPortionPreset::Party << 18;
        QTest::newRow("generous") << TPortionPreset::Generous << 28;
    }
    void proposals()
    {
        QFETCH(TPortionPreset, preset);
        QFETCH(int, lastWedges);
        const TPortionSize portion = PresetSize(preset);
        QStringList made, choices, table;
        for (int cm = 10; cm <= 60; cm += 2) {
            TPlanSettings base;
            base.Diameter = cm * 10;
            const TCuttingPlan plan = ProposedPlan(base, portion);
            const bool wedges = plan.Layout() == TPlanLayout::Wedges;
            made << QStringLiteral("%1 %2").arg(cm).arg(wedges ? "parts" : "anneaux");
            choices << QStringLiteral("%1 %2").arg(cm).arg(cm <= lastWedges ? "parts" : "anneaux");
            // A wedge plan has the wedges of the area; the check says why.
            const TWedgeCheck check = EqualWedges(base.Diameter, portion);
            QCOMPARE(check.WideEnough, wedges);
            if (wedges)
                QCOMPARE(plan.Parts(), check.Parts);
            table << QStringLiteral("%1 cm: %2 %3, %4")
                         .arg(cm)
                         .arg(plan.Parts())
                         .arg(wedges ? "parts" : "anneaux",
                              ProposalReason(base.Diameter, portion, base.Unit));
        }
        qInfo("%s\n%s", qPrintable(PresetName(preset)), qPrintable(table.join('\n')));
        QCOMPARE(made, choices);
    }

    void proposalReason_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<TPortionPreset>("preset");
        QTest::addColumn<TLengthUnit>("unit");
        QTest::addColumn<QString>("line");
        QTest::newRow("24 cm generous") << 240.0 << TPortionPreset::Generous << TLengthUnit::Centimetre
                                        << "Parts égales : chaque part mesure 6,3\u00a0cm au bord.";
        QTest::newRow("40 cm wedding")
            << 400.0 << TPortionPreset::Wedding << TLengthUnit::Centimetre
            << "Anneaux : des parts égales ne mesureraient que 1,2\u00a0cm au bord, moins qu'une portion de "
               "2,5\u00a0cm.";
        QTest::newRow("9 in party, inches")
            << 228.6 << TPortionPreset::Party << TLengthUnit::Inch
            << "Anneaux : des parts égales ne mesureraient que 1,3\u00a0in au "
               "bord, moins qu'une portion de 1,5\u00a0in.";
        QTest::newRow("30 cm generous, a hair narrower")
            << 300.0 << TPortionPreset::Generous << TLengthUnit::Centimetre
            << "Anneaux : des parts égales ne mesureraient que 4,96\u00a0cm au bord, moins qu'une portion de "
               "5\u00a0cm.";
        QTest::newRow("200 mm wedding, mm") << 200.0 << TPortionPreset::Wedding << TLengthUnit::Millimetre
                                            << "Parts égales : chaque part mesure 25\u00a0mm au bord.";
    }
    // Why, in the plan's unit, as --plan says it.
    void proposalReason()
    {
        QFETCH(double, diameter);
        QFETCH(TPortionPreset, preset);
        QFETCH(TLengthUnit, unit);
        QFETCH(QString, line);
        QCOMPARE(ProposalReasonLine(diameter, PresetSize(preset, {}, unit), unit), line);
    }

    void summaryLines_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("lines");
        const QString nb = QStringLiteral("\u00A0");
        QTest::newRow("20 cm wedding, wedges")
            << 200.0 << int(TPortionPreset::Wedding) << int(TLengthUnit::Centimetre)
            << QStringList{"25 parts égales de 14,4°, 2,51" + nb + "cm au bord, 12,6" + nb + "cm² chacune",
                           "Total : 25 parts"};
        QTest::newRow("40 cm wedding, rings")
            << 400.0 << int(TPortionPreset::Wedding) << int(TLengthUnit::Centimetre)
            << QStringList{"Anneau 1, de 20 à 15" + nb + "cm du centre : 44 parts de 2,86" + nb +
                               "cm au bord, 12,5" + nb + "cm² chacune",
                           "Anneau 2, de 15 à 10" + nb + "cm du centre : 31 parts de 3,04" + nb +
                               "cm au bord, 12,7" + nb + "cm² chacune",
                           "Anneau 3, de 10 à 5" + nb + "cm du centre : 19 parts de 3,31" + nb +
                               "cm au bord, 12,4" + nb + "cm² chacune",
                           "Centre, rayon 5" + nb + "cm : 6 parts de 60°, 5,24" + nb + "cm au bord, 13,1" +
                               nb + "cm² chacune",
                           "Total : 100 parts"};
        QTest::newRow("10 cm generous, inches")
            << 101.6 << int(TPortionPreset::Generous) << int(TLengthUnit::Inch)
            << QStringList{"2 parts égales de 180°, 6,28" + nb + "in au bord, 6,3" + nb + "in² chacune",
                           "Total : 2 parts"};
    }
    void summaryLines()
    {
        QFETCH(double, diameter);
        QFETCH(int, preset);
        QFETCH(int, unit);
        QFETCH(QStringList, lines);
        TPlanSettings base;
        base.Diameter = diameter;
        base.Unit = TLengthUnit(unit);
        const TCuttingPlan plan = ProposedPlan(base, PresetSize(TPortionPreset(preset)));
        QCOMPARE(PlanSummaryLines(plan), lines);
        const TPlanSummary summary = SummaryOf(plan);
        QCOMPARE(summary.Portions, plan.Parts());
        QCOMPARE(int(summary.Rings.size()), int(plan.Rings().size()));
        QVERIFY(summary.Rings.back().Core);
    }

    void summaryOfOnePartAndOfANote()
    {
        QCOMPARE(PlanSummaryLines(TCuttingPlan(TPlanSettings(), 1)).last(), QStringLiteral("Total : 1 part"));
        TPlanSettings rings;
        rings.Diameter = 400;
        rings.Layout = TPlanLayout::Rings;
        rings.RingWidth = 10;
        rings.PortionWidth = 200;
        const QStringList lines = PlanSummaryLines(TCuttingPlan(rings));
        QVERIFY(lines[lines.size() - 2].startsWith(QStringLiteral("Le centre (rayon 2")));
    }
};

QTEST_GUILESS_MAIN(TestServingsPlanner)
#include "tst_servingsplanner.moc"
