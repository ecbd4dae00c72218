/*
 * Checks the plan's geometry and its length handling against values computed independently. The
 * geometry covers cut end points and their direction, the centre circle, the placement of portion
 * numbers and the clamping of settings. The length handling covers parsing and formatting in
 * centimetres, millimetres and inches. Each data function supplies rows that the matching test
 * fetches; cut ends are compared with a long double computation in ExpectedEnd, and formatted
 * lengths are read back through ParseLength. Angles run counterclockwise in degrees with y
 * pointing down, so every expected y is negated.
 */
#include "app/PlanTexts.h"
#include "plan/CuttingPlan.h"
#include "plan/Length.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Cut k's rim end computed apart from the plan, in long double.
QPointF ExpectedEnd(double diameter, int parts, int start, int k)
{
    // Angle of cut k in radians: start plus k equal steps of 360/parts degrees. For example, parts
    // 4, start 0 and k 1 give 90°, and y = −r·sin a then puts the end above the centre, since y
    // points down.
    const long double a = (start + 360.0L * k / parts) * std::numbers::pi_v<long double> / 180;
    return QPointF(double(diameter / 2 * std::cos(a)), double(-diameter / 2 * std::sin(a)));
}

// Compares each coordinate separately, so the tolerance bounds a square box rather than a
// distance.
bool Near(QPointF a, QPointF b, double tolerance)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

} // namespace

class TestPlanGeometry : public QObject {
    Q_OBJECT
private slots:
    void cutEnds_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("diameter");
        // 36 rows cover a single part, a start of 359° and diameters from 10 to 2000 mm.
        for (int parts : {1, 2, 7, 1000})
            for (int start : {0, 90, 359})
                for (double diameter : {10.0, 240.0, 2000.0})
                    QTest::addRow("N%d a%d d%g", parts, start, diameter) << parts << start << diameter;
    }
    void cutEnds()
    {
        QFETCH(int, parts);
        QFETCH(int, start);
        QFETCH(double, diameter);
        TPlanSettings settings;
        settings.Diameter = diameter;
        const TCuttingPlan plan(settings, parts, start);
        const TVectorDrawing drawing = plan.Drawing();
        std::vector<TDrawingLine> cuts;
        for (const TDrawingLine &line : drawing.Lines)
            if (line.Layer == TDrawingLayer::Cuts)
                cuts.push_back(line);
        QCOMPARE(int(cuts.size()), parts);
        for (int k = 0; k < parts; ++k) {
            const QPointF expected = ExpectedEnd(diameter, parts, start, k);
            // The tolerance scales with the diameter, 1e-9 mm per mm, so large plans are held to
            // the same relative precision.
            QVERIFY2(Near(plan.CutEnd(k), expected, 1e-9 * diameter), qPrintable(QString::number(k)));
            // The drawing's cut lines must be exactly CutEnd(k) and run from the origin, since
            // these settings add no centre circle.
            QCOMPARE(cuts[size_t(k)].To, plan.CutEnd(k));
            QCOMPARE(cuts[size_t(k)].From, QPointF());
            QCOMPARE(cuts[size_t(k)].LineWidth, CutWidth);
            // QCOMPARE on doubles is a fuzzy comparison, so this accepts rounding in the end's
            // distance from the centre.
            QCOMPARE(std::hypot(cuts[size_t(k)].To.x(), cuts[size_t(k)].To.y()), diameter / 2);
        }
        // The first circle is the outline.
        QCOMPARE(drawing.Circles.front().Radius, diameter / 2);
        QCOMPARE(drawing.Circles.front().LineWidth, OutlineWidth);
        // The bounds grow by 0.25 mm, half the 0.5 mm outline stroke, on each side: 240 mm gives a
        // 240.5 mm square starting at −120.25.
        QCOMPARE(drawing.Bounds,
                 QRectF(-diameter / 2 - 0.25, -diameter / 2 - 0.25, diameter + 0.5, diameter + 0.5));
    }

    // Counterclockwise from 3 o'clock with y downwards, as the main window's
    // pie: a quarter turn goes up.
    void direction_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("k");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("first cut at 3 o'clock") << 0 << 0 << QPointF(120, 0);
        QTest::newRow("second cut up") << 0 << 1 << QPointF(0, -120);
        QTest::newRow("third cut left") << 0 << 2 << QPointF(-120, 0);
        QTest::newRow("start 90 up") << 90 << 0 << QPointF(0, -120);
        QTest::newRow("start 90 then left") << 90 << 1 << QPointF(-120, 0);
    }
    void direction()
    {
        QFETCH(int, start);
        QFETCH(int, k);
        QFETCH(QPointF, end);
        // Default settings with 4 parts; the expected ends show a 120 mm radius, so each step is
        // 90°.
        const TCuttingPlan plan({}, 4, start);
        QVERIFY(Near(plan.CutEnd(k), end, 1e-12));
    }

    void centreCircleStopsCuts()
    {
        TPlanSettings settings;
        settings.CentreCircle = 15;
        const TCuttingPlan plan(settings, 100, 30);
        const TVectorDrawing d = plan.Drawing();
        QCOMPARE(int(d.Circles.size()), 2);
        // The centre circle is the second circle and lies on the cut layer, so cut files include
        // it.
        QCOMPARE(d.Circles[1].Radius, 15.0);
        QCOMPARE(d.Circles[1].Layer, TDrawingLayer::Cuts);
        // Each cut starts on the centre circle's 15 mm radius rather than at the origin.
        for (int k = 0; k < 100; ++k)
            QVERIFY(std::fabs(std::hypot(plan.CutStart(k).x(), plan.CutStart(k).y()) - 15) < 1e-12);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("parts");
        QTest::addColumn<bool>("drawn");
        // Rows state whether numbers fit: 1000 parts on 240 or 2000 mm and a 10 mm cake with one
        // part are withheld.
        QTest::newRow("240 mm, 8 parts") << 240.0 << 8 << true;
        QTest::newRow("240 mm, 1 part") << 240.0 << 1 << true;
        QTest::newRow("240 mm, 60 parts") << 240.0 << 60 << true;
        QTest::newRow("240 mm, 1000 parts") << 240.0 << 1000 << false;
        QTest::newRow("10 mm, 1 part") << 10.0 << 1 << false;
        QTest::newRow("2000 mm, 300 parts") << 2000.0 << 300 << true;
        QTest::newRow("2000 mm, 1000 parts") << 2000.0 << 1000 << false;
    }
    void numbers()
    {
        QFETCH(double, diameter);
        QFETCH(int, parts);
        QFETCH(bool, drawn);
        TPlanSettings settings;
        settings.Diameter = diameter;
        settings.Numbers = true;
        const TCuttingPlan plan(settings, parts, 40);
        const TVectorDrawing d = plan.Drawing();
        QCOMPARE(int(d.Texts.size()), drawn ? parts : 0);
        // The withheld note is empty exactly when numbers are drawn.
        QCOMPARE(NumbersWithheldText(plan).isEmpty(), drawn);
        if (!drawn) {
            QCOMPARE(plan.NumberHeight(), 0.0);
            // When numbers are withheld, the note must contain a length in French form, with a
            // comma and a no-break space.
            QVERIFY(NumbersWithheldText(plan).contains(QStringLiteral("2,5\u00A0mm")));
            return;
        }
        for (int i = 1; i <= parts; ++i) {
            const TDrawingText &t = d.Texts[size_t(i - 1)];
            QCOMPARE(t.Text, QString::number(i));
            QVERIFY(t.Height >= MinNumberHeight);
            QCOMPARE(t.Layer, TDrawingLayer::Numbers);
            // In the middle of portion i, between cuts i - 1 and i.
            const double angle = std::atan2(-t.At.y(), t.At.x()) * 180 / std::numbers::pi;
            // For 8 parts, number 1 sits at 40 + 45·0.5 = 62.5°, halfway between cut 0 at 40° and
            // cut 1 at 85°.
            const double middle = 40 + 360.0 * (i - 0.5) / parts;
            // Compared modulo 360, so that angles past 180° still match atan2's range.
            QVERIFY(std::fabs(std::remainder(angle - middle, 360.0)) < 1e-9);
        }
        settings.Numbers = false;
        QVERIFY(TCuttingPlan(settings, parts, 40).Drawing().Texts.empty());
    }

    void clamping_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("diameterKept");
        QTest::addColumn<int>("partsKept");
        QTest::addColumn<int>("startKept");
        QTest::addColumn<double>("centreKept");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The kept values show the ranges. The diameter runs from 10 to 2000 mm, and NaN falls
        // back to 240. Parts run from 1 to 1000. The start runs from 0 to 359 and is clamped, not
        // wrapped, so −90 gives 0 and 719 gives 359. The centre circle runs from 0 to half the
        // radius, and NaN gives 0.
        QTest::newRow("in range") << 240.0 << 8 << 0 << 10.0 << 240.0 << 8 << 0 << 10.0;
        QTest::newRow("zero") << 0.0 << 0 << 360 << 0.0 << 10.0 << 1 << 359 << 0.0;
        QTest::newRow("negative") << -50.0 << -3 << -90 << -1.0 << 10.0 << 1 << 0 << 0.0;
        QTest::newRow("too large") << 5000.0 << 1001 << 719 << 5000.0 << 2000.0 << 1000 << 359 << 500.0;
        QTest::newRow("not a number") << nan << 8 << 0 << nan << 240.0 << 8 << 0 << 0.0;
        QTest::newRow("infinite") << inf << 8 << 0 << inf << 2000.0 << 8 << 0 << 500.0;
        QTest::newRow("limits") << 10.0 << 1000 << 359 << 2.5 << 10.0 << 1000 << 359 << 2.5;
        QTest::newRow("centre beyond half radius") << 240.0 << 8 << 0 << 61.0 << 240.0 << 8 << 0 << 60.0;
    }
    void clamping()
    {
        QFETCH(double, diameter);
        QFETCH(int, parts);
        QFETCH(int, start);
        QFETCH(double, centre);
        TPlanSettings settings;
        settings.Diameter = diameter;
        settings.CentreCircle = centre;
        const TCuttingPlan plan(settings, parts, start);
        // QTEST compares each accessor with the column of the same name in the current row.
        QTEST(plan.Diameter(), "diameterKept");
        QTEST(plan.Parts(), "partsKept");
        QTEST(plan.StartAngle(), "startKept");
        QTEST(plan.Settings().CentreCircle, "centreKept");
    }

    void parseLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("mm");
        // The unit column is the one assumed for a bare number; a unit written in the text
        // overrides it, so "24cm" read in millimetres still gives 240.
        const int cm = int(TLengthUnit::Centimetre), mm = int(TLengthUnit::Millimetre),
                  in = int(TLengthUnit::Inch);
        QTest::newRow("24cm") << "24cm" << mm << true << 240.0;
        QTest::newRow("240mm") << "240mm" << cm << true << 240.0;
        QTest::newRow("9.5in") << "9.5in" << cm << true << 241.3;
        QTest::newRow("bare in cm") << "24" << cm << true << 240.0;
        QTest::newRow("bare in mm") << "24" << mm << true << 24.0;
        QTest::newRow("bare in inches") << "2" << in << true << 50.8;
        QTest::newRow("decimal comma") << "9,5 in" << mm << true << 241.3;
        QTest::newRow("spaces and capitals") << "  24,5 CM " << mm << true << 245.0;
        QTest::newRow("leading point") << ".5cm" << mm << true << 5.0;
        QTest::newRow("trailing comma") << "24," << cm << true << 240.0;
        QTest::newRow("pouces") << "10 po" << cm << true << 254.0;
        QTest::newRow("inch sign") << "10\"" << cm << true << 254.0;
        QTest::newRow("negative kept for clamping") << "-5cm" << cm << true << -50.0;
        // The rejected rows cover empty or blank text, letters that are not a known unit, more
        // than one number or point, exponents, nan, inf and grouped thousands.
        QTest::newRow("empty") << "" << cm << false << 0.0;
        QTest::newRow("blank") << "   " << cm << false << 0.0;
        QTest::newRow("letters") << "abc" << cm << false << 0.0;
        QTest::newRow("letters after") << "12abc" << cm << false << 0.0;
        QTest::newRow("unit alone") << "cm" << cm << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << cm << false << 0.0;
        QTest::newRow("exponent") << "1e3" << cm << false << 0.0;
        QTest::newRow("two numbers") << "12 cm 3" << cm << false << 0.0;
        QTest::newRow("unknown unit") << "24 km" << cm << false << 0.0;
        QTest::newRow("nan") << "nan" << cm << false << 0.0;
        QTest::newRow("inf") << "inf" << cm << false << 0.0;
        QTest::newRow("thousands") << "1 000" << mm << false << 0.0;
    }
    void parseLength()
    {
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(bool, valid);
        QFETCH(double, mm);
        // An empty optional means the text was refused.
        const std::optional<double> length = ParseLength(text, TLengthUnit(unit));
        QCOMPARE(length.has_value(), valid);
        if (valid)
            QVERIFY2(std::fabs(*length - mm) < 1e-9, qPrintable(QString::number(*length)));
    }

    void formatLength_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        // French form: a decimal comma, a no-break space before the unit and at most two decimals,
        // so 240 mm is 9.448… in and shows as 9,45.
        QTest::newRow("cm") << 240.0 << int(TLengthUnit::Centimetre) << QStringLiteral("24\u00A0cm");
        QTest::newRow("cm decimals") << 245.5 << int(TLengthUnit::Centimetre)
                                     << QStringLiteral("24,55\u00A0cm");
        QTest::newRow("mm") << 240.0 << int(TLengthUnit::Millimetre) << QStringLiteral("240\u00A0mm");
        QTest::newRow("in") << 241.3 << int(TLengthUnit::Inch) << QStringLiteral("9,5\u00A0in");
        QTest::newRow("in rounded") << 240.0 << int(TLengthUnit::Inch) << QStringLiteral("9,45\u00A0in");
    }
    void formatLength()
    {
        QFETCH(double, mm);
        QFETCH(int, unit);
        QTEST(FormatLength(mm, TLengthUnit(unit)), "text");
        // What is shown reads back to the same value in its unit.
        const auto back = ParseLength(FormatLengthValue(mm, TLengthUnit(unit)), TLengthUnit(unit));
        // The read-back must be within 0.005 of the unit's length, half the step of the two
        // decimals shown.
        QVERIFY(back && std::fabs(*back - mm) <= UnitLength(TLengthUnit(unit)) * 0.005);
    }

    void refusedLengthMessage()
    {
        // The input is trimmed, then quoted in French guillemets with no-break spaces and followed
        // by examples.
        QCOMPARE(
            LengthNotUnderstood(" abc "),
            QStringLiteral(
                "Longueur non reconnue\u00A0: «\u00A0abc\u00A0». Exemples\u00A0: 24 cm, 240 mm, 9,5 in."));
    }
};

QTEST_GUILESS_MAIN(TestPlanGeometry)
#include "tst_plangeometry.moc"
