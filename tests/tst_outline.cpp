#include "render/Outline.h"

#include <QTest>
#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(TOutline)

namespace {

constexpr double Pi = std::numbers::pi;

// A rectangle counterclockwise on the page (y downwards: up the page is -y).
TOutline Rectangle(double w, double h)
{
    return PolygonOutline({{0, 0}, {w, 0}, {w, -h}, {0, -h}});
}

// An L of two 20 x 10 arms, counterclockwise on the page, its reflex corner at (10, -10).
TOutline LShape()
{
    return PolygonOutline({{0, 0}, {20, 0}, {20, -10}, {10, -10}, {10, -20}, {0, -20}});
}

// A 20 x 10 rectangle whose right end is a half circle of radius 5.
TOutline Stadium()
{
    return {{{0, 0}, 0}, {{20, 0}, 1}, {{20, -10}, 0}, {{0, -10}, 0}};
}

// The area a painter path encloses, counted on a fine raster of cell mm.
double PaintedArea(const QPainterPath &path, double cell)
{
    const QRectF b = path.boundingRect();
    double area = 0;
    for (double y = b.top() + cell / 2; y < b.bottom(); y += cell)
        for (double x = b.left() + cell / 2; x < b.right(); x += cell)
            area += path.contains(QPointF(x, y)) ? cell * cell : 0;
    return area;
}

} // namespace

class TestOutline : public QObject {
    Q_OBJECT
private slots:
    void measures_data()
    {
        QTest::addColumn<TOutline>("outline");
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("perimeter");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("rectangle") << Rectangle(30, 20) << 600.0 << 100.0 << QRectF(0, -20, 30, 20);
        QTest::newRow("L") << LShape() << 300.0 << 80.0 << QRectF(0, -20, 20, 20);
        QTest::newRow("circle") << CircleOutline({5, 5}, 10) << Pi * 100 << 2 * Pi * 10
                                << QRectF(-5, -5, 20, 20);
        QTest::newRow("stadium") << Stadium() << 200 + Pi * 25 / 2 << 50 + Pi * 5 << QRectF(0, -10, 25, 10);
        // A quarter circle's arc from 3 o'clock to 12 o'clock and back along the radii.
        QTest::newRow("quarter") << TOutline{{{0, 0}, 0}, {{10, 0}, std::tan(Pi / 8)}, {{0, -10}, 0}}
                                 << Pi * 100 / 4 << 20 + Pi * 5 << QRectF(0, -10, 10, 10);
    }
    void measures()
    {
        QFETCH(TOutline, outline);
        QFETCH(double, area);
        QFETCH(double, perimeter);
        QFETCH(QRectF, bounds);
        QVERIFY(std::fabs(SignedArea(outline) - area) < 1e-9 * area);
        QVERIFY(std::fabs(Perimeter(outline) - perimeter) < 1e-9 * perimeter);
        const QRectF b = BoundsOf(outline);
        for (auto [got, want] : {std::pair{b.left(), bounds.left()},
                                 {b.top(), bounds.top()},
                                 {b.right(), bounds.right()},
                                 {b.bottom(), bounds.bottom()}})
            QVERIFY2(std::fabs(got - want) < 1e-9, qPrintable(QString("%1 vs %2").arg(got).arg(want)));
        // Qt's own path of the outline encloses the same area.
        const QPainterPath path = PathOf(outline);
        QVERIFY(std::fabs(PaintedArea(path, 0.1) - area) < 0.01 * area);
        QVERIFY(std::fabs(path.boundingRect().width() - bounds.width()) < 1e-6);
    }

    void clockwiseOutlineHasNegativeArea()
    {
        TOutline reversed = Rectangle(30, 20);
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(SignedArea(reversed), -600.0);
        QCOMPARE(Area(reversed), 600.0);
    }

    // Growing by d adds the perimeter times d, the convex corners' arcs (a
    // full circle of radius d in all), less what the reflex corners trim.
    void offset_data()
    {
        QTest::addColumn<TOutline>("outline");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("area");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("rectangle") << Rectangle(30, 20) << 2.0 << 600 + 100 * 2 + Pi * 4
                                   << QRectF(-2, -22, 34, 24);
        // Five convex corners (the reflex one trims a square of d x d).
        QTest::newRow("L") << LShape() << 1.0 << 300 + 80 + 5 * Pi / 4 - 1 << QRectF(-1, -21, 22, 22);
        QTest::newRow("circle") << CircleOutline({}, 10) << 0.5 << Pi * 10.5 * 10.5
                                << QRectF(-10.5, -10.5, 21, 21);
        QTest::newRow("stadium") << Stadium() << 1.0 << 200 + Pi * 25 / 2 + (50 + Pi * 5) + Pi
                                 << QRectF(-1, -11, 27, 12);
        QTest::newRow("none") << LShape() << 0.0 << 300.0 << QRectF(0, -20, 20, 20);
    }
    void offset()
    {
        QFETCH(TOutline, outline);
        QFETCH(double, d);
        QFETCH(double, area);
        QFETCH(QRectF, bounds);
        const TOutline grown = Offset(outline, d);
        QVERIFY2(std::fabs(SignedArea(grown) - area) < 1e-6 * area,
                 qPrintable(QString("%1 vs %2").arg(SignedArea(grown)).arg(area)));
        const QRectF b = BoundsOf(grown);
        QVERIFY(std::fabs(b.left() - bounds.left()) < 1e-9 && std::fabs(b.right() - bounds.right()) < 1e-9);
        QVERIFY(std::fabs(b.top() - bounds.top()) < 1e-9 && std::fabs(b.bottom() - bounds.bottom()) < 1e-9);
        // Every original vertex lies d inside the grown outline's path.
        const QPainterPath path = PathOf(grown);
        for (const TOutlineVertex &v : outline)
            QVERIFY(d == 0 || path.contains(v.Point));
    }

    // The arc from a bulge: a half circle's centre is the chord's middle,
    // and turning counterclockwise on the page passes below the chord
    // going right (y downwards).
    void arcOfBulge()
    {
        const TEdgeArc half = ArcOf({0, 0}, {10, 0}, 1);
        QCOMPARE(half.Centre, QPointF(5, 0));
        QCOMPARE(half.Radius, 5.0);
        QCOMPARE(half.Sweep, Pi);
        const QRectF below = BoundsOf({{{0, 0}, 1}, {{10, 0}, 0}});
        QCOMPARE(below.bottom(), 5.0);
        QCOMPARE(below.top(), 0.0);
    }
};

QTEST_MAIN(TestOutline)
#include "tst_outline.moc"
