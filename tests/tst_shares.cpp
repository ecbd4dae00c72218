// Shares of different sizes: share lists and guest lists read, the wedges'
// angles they give, and the DXF template as ezdxf reads it.
#include "app/ShareTexts.h"
#include "formats/DxfWriter.h"
#include "plan/CuttingPlan.h"
#include "plan/ServingsPlanner.h"
#include "plan/SettingsSchema.h"
#include "plan/Shares.h"
#include "tests/PlanOracles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// Weights as a list of (count, weight) runs.
using TRuns = QList<QPair<int, double>>;

QList<double> Weights(const TRuns &runs)
{
    QList<double> weights;
    for (const auto &[count, weight] : runs)
        for (int i = 0; i < count; ++i)
            weights << weight;
    return weights;
}

// Cut k at start + 360 x the weights before it over their sum.
QList<double> ExpectedCuts(const QList<double> &weights, double start)
{
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    QList<double> cuts;
    double before = 0;
    for (double w : weights) {
        cuts << start + 360 * before / total;
        before += w;
    }
    return cuts;
}

TCuttingPlan SharePlan(const QString &list, int start, bool numbers = false, double diameter = 240)
{
    TPlanSettings settings;
    settings.Diameter = diameter;
    settings.Numbers = numbers;
    settings.Shares = list;
    return TCuttingPlan(settings, 7, start);
}

// What ezdxf (Debian's python3-ezdxf) reads in a template: the outline's
// radius, the angle of every cut from the centre outwards (degrees,
// counterclockwise, y up) and the texts of the numbers layer.
const char *const DxfCuts = R"(
import ezdxf, json, math, sys
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
print(json.dumps({
  "errors": len(doc.audit().errors),
  "radius": [c.dxf.radius for c in msp.query('CIRCLE[layer=="outline"]')],
  "cuts": [math.degrees(math.atan2(l.dxf.end.y - l.dxf.start.y, l.dxf.end.x - l.dxf.start.x))
           for l in msp.query('LINE[layer=="cuts"]')],
  "texts": [t.dxf.text for t in msp.query('TEXT[layer=="numbers"]')],
}))
)";

} // namespace

Q_DECLARE_METATYPE(TRuns)

class TestShares : public QObject {
    Q_OBJECT
private slots:
    // Share lists against the angles their cuts must have.
    void angles_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("start");
        QTest::addColumn<TRuns>("weights");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("weights") << "2, 1, 1, 1" << 0 << TRuns{{1, 2}, {3, 1}} << QStringList{};
        QTest::newRow("weights, no blanks, from 90°")
            << "2,1,1,1" << 90 << TRuns{{1, 2}, {3, 1}} << QStringList{};
        QTest::newRow("percentages") << "50 %, 25 %, 25 %" << 0 << TRuns{{1, 50}, {2, 25}} << QStringList{};
        QTest::newRow("percentages, non-breaking blanks, decimals")
            << "33.33\u00a0%, 33.33%, 33.34 %" << 359 << TRuns{{2, 33.33}, {1, 33.34}} << QStringList{};
        QTest::newRow("groups") << "10x1, 6x0.5" << 0 << TRuns{{10, 1}, {6, 0.5}} << QStringList{};
        QTest::newRow("groups, ×, semicolons and decimal comma")
            << "10 × 1 ; 6 × 0,5" << 30 << TRuns{{10, 1}, {6, 0.5}} << QStringList{};
        QTest::newRow("groups of percentages")
            << "4 x 20 %, 2X10%" << 0 << TRuns{{4, 20}, {2, 10}} << QStringList{};
        QTest::newRow("fractions") << "½, ¼, 1/4" << 0 << TRuns{{1, 0.5}, {2, 0.25}} << QStringList{};
        QTest::newRow("one share") << "1" << 45 << TRuns{{1, 1}} << QStringList{};
        QTest::newRow("one share of 100 %") << "100 %" << 0 << TRuns{{1, 100}} << QStringList{};
        QTest::newRow("names") << "Marie 2, Paul: 1, 1, Zoé-Lou 3x0.5" << 0 << TRuns{{1, 2}, {2, 1}, {3, 0.5}}
                               << QStringList{"Mar", "Pau", "", "Zoé", "Zoé", "Zoé"};
        QTest::newRow("a trailing comma") << "3, 1," << 0 << TRuns{{1, 3}, {1, 1}} << QStringList{};
        QTest::newRow("1000 shares") << "500x1, 500x3" << 0 << TRuns{{500, 1}, {500, 3}} << QStringList{};
        QTest::newRow("1000 equal shares") << "1000x1" << 359 << TRuns{{1000, 1}} << QStringList{};
        QTest::newRow("no list: the part count") << " " << 0 << TRuns{{7, 1}} << QStringList{};
    }
    void angles()
    {
        QFETCH(QString, list);
        QFETCH(int, start);
        QFETCH(TRuns, weights);
        QFETCH(QStringList, labels);
        const TCuttingPlan plan = SharePlan(list, start);
        const QList<double> cuts = ExpectedCuts(Weights(weights), start);
        QCOMPARE(plan.Parts(), int(cuts.size()));
        for (int k = 0; k < plan.Parts(); ++k)
            QVERIFY2(std::fabs(plan.CutAngle(k) - cuts[k]) < 1e-9,
                     qPrintable(QString("cut %1 at %2, not %3").arg(k).arg(plan.CutAngle(k)).arg(cuts[k])));
        QCOMPARE(plan.CutAngle(plan.Parts()) - start, 360.0);
        QStringList drawn;
        for (const TShare &s : plan.Shares())
            drawn << s.Label;
        if (!labels.isEmpty())
            QCOMPARE(drawn, labels);
        else
            QVERIFY(std::all_of(drawn.begin(), drawn.end(), [](const QString &l) { return l.isEmpty(); }));
    }

    // A refused list says why; the plan then cuts equal parts and the
    // schema drops the list.
    void refused_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("sum");
        QTest::addColumn<qlonglong>("count");
        using enum TSharesRefusal::TReason;
        QTest::newRow("a word") << "abc" << int(NotUnderstood) << "abc" << 0.0 << 0LL;
        QTest::newRow("a word among weights") << "2, abc" << int(NotUnderstood) << "abc" << 0.0 << 0LL;
        QTest::newRow("separators only") << ",,," << int(NotUnderstood) << ",,," << 0.0 << 0LL;
        QTest::newRow("negative") << "2, -1" << int(NotUnderstood) << "-1" << 0.0 << 0LL;
        QTest::newRow("an exponent") << "1e3, 1" << int(NotUnderstood) << "1e3" << 0.0 << 0LL;
        QTest::newRow("over zero") << "1/0" << int(NotUnderstood) << "1/0" << 0.0 << 0LL;
        QTest::newRow("a name alone") << "Marie" << int(NotUnderstood) << "Marie" << 0.0 << 0LL;
        QTest::newRow("zero weight") << "2, 0" << int(NotPositive) << "0" << 0.0 << 0LL;
        QTest::newRow("group of none") << "0x1" << int(NotPositive) << "0x1" << 0.0 << 0LL;
        QTest::newRow("group of zero weight") << "3 x 0,0 ; 1" << int(NotPositive) << "3 x 0,0" << 0.0 << 0LL;
        QTest::newRow("1001 shares") << "1001x1" << int(TooMany) << "" << 0.0 << 1001LL;
        QTest::newRow("1001 shares in two groups")
            << "500x1, 1, 500x2" << int(TooMany) << "" << 0.0 << 1001LL;
        QTest::newRow("a count beyond any integer")
            << "99999999999999999999999x1" << int(TooMany) << "" << 0.0 << 1000000000000000LL;
        QTest::newRow("percentages under 100") << "50 %, 25 %, 20 %" << int(PercentSum) << "" << 95.0 << 0LL;
        QTest::newRow("percentages over 100") << "3 x 40 %" << int(PercentSum) << "" << 120.0 << 0LL;
        QTest::newRow("a weight among percentages") << "50 %, 2" << int(MixedPercent) << "2" << 0.0 << 0LL;
        QTest::newRow("a percentage among weights") << "2, 50 %" << int(MixedPercent) << "50 %" << 0.0 << 0LL;
    }
    void refused()
    {
        QFETCH(QString, list);
        QFETCH(int, reason);
        QFETCH(QString, item);
        QFETCH(double, sum);
        QFETCH(qlonglong, count);
        const TShareList read = ReadShares(list);
        QVERIFY(read.Refusal);
        QVERIFY(read.Shares.empty());
        QCOMPARE(int(read.Refusal->Reason), reason);
        QCOMPARE(read.Refusal->Item, item);
        QVERIFY(std::fabs(read.Refusal->Sum - sum) < 1e-9);
        QCOMPARE(read.Refusal->Count, count);
        QVERIFY(!SharesRefusalText(*read.Refusal).isEmpty());

        const TCuttingPlan plan = SharePlan(list, 0);
        QCOMPARE(plan.Parts(), 7);
        QVERIFY(plan.Shares().empty());
        TSettingValues values;
        const std::optional<TSettingRefusal> refusal =
            ReadSetting(Setting(TSettingId::Shares), list, TLengthUnit::Millimetre, values);
        QVERIFY(refusal && refusal->Shares);
        QCOMPARE(*refusal->Shares, *read.Refusal);
        values.Template.Plan.Shares = list;
        ClampSettings(values);
        QCOMPARE(values.Template.Plan.Shares, QString());
    }

    // The refusals in words, as the dialog and the command line show them.
    void refusalTexts_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        QTest::newRow("sum") << "50 %, 25 %, 20.5 %"
                             << "Les pourcentages font 95,5\u00a0% au lieu de 100\u00a0%.";
        QTest::newRow("too many") << "2000x1"
                                  << "2000 parts\u00a0: c'est plus que les 1000 parts d'un gâteau.";
        QTest::newRow("mixed") << "1, 5 %"
                               << "«\u00a05 %\u00a0»\u00a0: les parts sont toutes en pourcentages ou aucune.";
    }
    void refusalTexts()
    {
        QFETCH(QString, list);
        QFETCH(QString, text);
        QCOMPARE(SharesRefusalText(*ReadShares(list).Refusal), text);
    }

    // Only a wedge plan follows its shares.
    void ringsCutEqualParts()
    {
        TPlanSettings settings;
        settings.Shares = QStringLiteral("2, 1, 1");
        settings.Layout = TPlanLayout::Rings;
        settings.Diameter = 400;
        QVERIFY(WedgeShares(settings).empty());
        QVERIFY(TCuttingPlan(settings).Shares().empty());
        settings.Layout = TPlanLayout::Wedges;
        QCOMPARE(WedgeShares(settings).size(), size_t(3));
    }

    // The servings planner's guests, and the share list it proposes, which
    // reads back as the same shares.
    void guests_data()
    {
        QTest::addColumn<QString>("guests");
        QTest::addColumn<QString>("shares"); // empty when refused
        QTest::addColumn<int>("reason");
        using enum TSharesRefusal::TReason;
        QTest::newRow("adults and children") << "10 adultes, 6 enfants à ½ part"
                                             << "adultes 10x1, enfants 6x0.5" << -1;
        QTest::newRow("semicolons, decimal comma") << "12 ; 4 enfants a 0,5"
                                                   << "12x1, enfants 4x0.5" << -1;
        QTest::newRow("English") << "6 children at 1/2 portion, 2 adults"
                                 << "children 6x0.5, adults 2x1" << -1;
        QTest::newRow("double portions") << "3 ogres à 2 parts"
                                         << "ogres 3x2" << -1;
        QTest::newRow("one guest") << "1 reine"
                                   << "reine 1" << -1;
        QTest::newRow("no guests") << "  "
                                   << "" << int(Empty);
        QTest::newRow("no count") << "adultes"
                                  << "" << int(NotUnderstood);
        QTest::newRow("no one") << "0 enfants"
                                << "" << int(NotPositive);
        QTest::newRow("eating nothing") << "4 enfants à 0 part"
                                        << "" << int(NotPositive);
        QTest::newRow("a crowd") << "900 adultes, 101 enfants"
                                 << "" << int(TooMany);
    }
    void guests()
    {
        QFETCH(QString, guests);
        QFETCH(QString, shares);
        QFETCH(int, reason);
        const TShareList read = ReadGuests(guests);
        QCOMPARE(read.Refusal ? int(read.Refusal->Reason) : -1, reason);
        if (read.Refusal) {
            QVERIFY(read.Shares.empty());
            return;
        }
        QCOMPARE(SharesText(read.Groups), shares);
        QCOMPARE(ReadShares(shares).Shares, read.Shares);
    }

    // The servings text and the dialog's table state each share.
    void summary()
    {
        const TPlanSummary summary = SummaryOf(SharePlan(QStringLiteral("Marie 2, 1, 1, 1"), 0));
        QCOMPARE(summary.Portions, 4);
        QCOMPARE(summary.Shares.size(), size_t(4));
        QCOMPARE(summary.Shares[0].Label, QStringLiteral("Mar"));
        QCOMPARE(summary.Shares[0].Part, 0.4);
        QCOMPARE(summary.Shares[0].Angle, 144.0);
        QVERIFY(std::fabs(summary.Shares[1].Area - std::numbers::pi * 120 * 120 * 0.2) < 1e-6);
        QCOMPARE(ShareLines(summary, TLengthUnit::Centimetre),
                 QStringList({"Part 1 (Mar) : 40\u00a0%, 144°, 30,16\u00a0cm au bord, 181\u00a0cm²",
                              "Parts 2 à 4 : 20\u00a0% chacune, 72°, 15,08\u00a0cm au bord, 90,5\u00a0cm²"}));
        QCOMPARE(
            ShareLines(SummaryOf(SharePlan(QStringLiteral("2, 1, 1"), 0)), TLengthUnit::Centimetre).last(),
            "Parts 2 et 3 : 25\u00a0% chacune, 90°, 18,85\u00a0cm au bord, 113,1\u00a0cm²");
        QVERIFY(SummaryOf(SharePlan(QString(), 0)).Shares.empty());
    }

    // ezdxf reads every cut at its share's angle to 0.01°, and each piece
    // between two cuts read has its share's area to 0.1 %.
    void dxfReadByEzdxf_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("start");
        QTest::addColumn<TRuns>("weights");
        QTest::addColumn<double>("diameter");
        QTest::newRow("2, 1, 1, 1") << "2, 1, 1, 1" << 0 << TRuns{{1, 2}, {3, 1}} << 240.0;
        QTest::newRow("ten adults, six children from 30°")
            << "adultes 10x1, enfants 6x0.5" << 30 << TRuns{{10, 1}, {6, 0.5}} << 300.0;
        QTest::newRow("percentages from 359°")
            << "Loyer 50 %, 30 %, 20 %" << 359 << TRuns{{1, 50}, {1, 30}, {1, 20}} << 2000.0;
        QTest::newRow("1000 shares") << "500x1, 500x3" << 90 << TRuns{{500, 1}, {500, 3}} << 1000.0;
    }
    void dxfReadByEzdxf()
    {
        QFETCH(QString, list);
        QFETCH(int, start);
        QFETCH(TRuns, weights);
        QFETCH(double, diameter);
        const TCuttingPlan plan = SharePlan(list, start, true, diameter);
        QTemporaryDir dir;
        const QString path = dir.filePath("shares.dxf");
        WriteDxfFile(path, plan.Drawing());
        const auto out = planoracle::Output("/usr/bin/python3", {"-c", DxfCuts, path});
        QVERIFY2(out, "ezdxf could not read the file");
        const QJsonObject r = QJsonDocument::fromJson(*out).object();
        QCOMPARE(r["errors"].toInt(), 0);
        QCOMPARE(r["radius"].toArray().size(), 1);
        const double radius = r["radius"].toArray()[0].toDouble();
        QCOMPARE(radius, diameter / 2);

        const QList<double> w = Weights(weights);
        const QList<double> expected = ExpectedCuts(w, start);
        const QJsonArray cuts = r["cuts"].toArray();
        QCOMPARE(cuts.size(), expected.size());
        double worstAngle = 0, worstArea = 0;
        // The cuts read, as degrees turned from the first cut, in [0, 360).
        QList<double> turned;
        for (int k = 0; k < int(cuts.size()); ++k) {
            const double off = std::remainder(cuts[k].toDouble() - expected[k], 360.0);
            worstAngle = std::max(worstAngle, std::fabs(off));
            turned << std::fmod(cuts[k].toDouble() - cuts[0].toDouble() + 720, 360.0);
        }
        turned << 360;
        const double total = std::accumulate(w.begin(), w.end(), 0.0);
        const double top = std::numbers::pi * radius * radius;
        for (int k = 0; k < int(w.size()); ++k) {
            const double area = radius * radius * (turned[k + 1] - turned[k]) * std::numbers::pi / 360;
            const double share = top * w[k] / total;
            worstArea = std::max(worstArea, std::fabs(area - share) / share);
        }
        qInfo("%lld cuts: worst angle off %.2g°, worst area off %.2g %%", qlonglong(cuts.size()), worstAngle,
              worstArea * 100);
        QVERIFY(worstAngle < 0.01);
        QVERIFY(worstArea < 0.001);
        const QJsonArray texts = r["texts"].toArray();
        if (plan.NumberHeight() > 0) {
            QCOMPARE(texts.size(), expected.size());
            QCOMPARE(texts[0].toString(), plan.PieceText(1));
        }
    }

    // Labels name the shares on the template, with or without numbers.
    void labelsOnTheTemplate()
    {
        TCuttingPlan plan = SharePlan(QStringLiteral("Marie 2, Paul 1, 1"), 0, true);
        QCOMPARE(plan.PieceText(1), QStringLiteral("1 Mar"));
        QCOMPARE(plan.PieceText(3), QStringLiteral("3"));
        QStringList texts;
        for (const TDrawingText &t : plan.Drawing().Texts)
            texts << t.Text;
        QCOMPARE(texts, QStringList({"1 Mar", "2 Pau", "3"}));
        plan = SharePlan(QStringLiteral("Marie 2, Paul 1, 1"), 0, false);
        texts.clear();
        for (const TDrawingText &t : plan.Drawing().Texts)
            texts << t.Text;
        QCOMPARE(texts, QStringList({"Mar", "Pau"}));
    }
};

QTEST_GUILESS_MAIN(TestShares)
#include "tst_shares.moc"
