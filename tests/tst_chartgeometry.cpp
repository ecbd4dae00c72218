#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "render/RasterDevice.h"

#include <QTest>
#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(TRect)

namespace {

// A chart panel whose layout can be run without painting.
class TLayoutChart : public TChart {
public:
    TRect Layout(int width, int height)
    {
        resize(width, height);
        QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
        TRasterDevice device(image);
        DrawUnbuffered(device, GetRectangle());
        return ChartRect;
    }
};

// The geometry of the drawing area and of the preview: pixel margins of 4.
void ConfigureAsDrawingArea(TChart &chart)
{
    chart.SetMarginLeft(4);
    chart.SetMarginRight(4);
}

} // namespace

class TestChartGeometry : public QObject {
    Q_OBJECT
private slots:
    void chartRect_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<TRect>("rect");
        QTest::addColumn<int>("xCenter");
        QTest::addColumn<int>("yCenter");
        QTest::newRow("Chart1 loaded") << 249 << 249 << TRect{4, 4, 245, 245} << 124 << 124;
        QTest::newRow("300") << 300 << 300 << TRect{4, 4, 296, 296} << 150 << 150;
        QTest::newRow("odd 251") << 251 << 251 << TRect{4, 4, 247, 247} << 125 << 125;
        QTest::newRow("Chart2") << 49 << 49 << TRect{4, 4, 45, 45} << 24 << 24;
        QTest::newRow("width 8") << 8 << 8 << TRect{4, 4, 12, 12} << 8 << 8;
        QTest::newRow("width 7") << 7 << 7 << TRect{4, 4, 5, 5} << 4 << 4;
    }
    void chartRect()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(TRect, rect);
        TLayoutChart chart;
        ConfigureAsDrawingArea(chart);
        QCOMPARE(chart.Layout(width, height), rect);
        QCOMPARE(chart.ChartWidth(), rect.Width());
        QCOMPARE(chart.ChartHeight(), rect.Height());
        QTEST(chart.ChartXCenter(), "xCenter");
        QTEST(chart.ChartYCenter(), "yCenter");
    }

    void circleRect_data()
    {
        QTest::addColumn<TRect>("chartRect");
        QTest::addColumn<TRect>("circleRect");
        QTest::addColumn<int>("xRadius");
        QTest::addColumn<int>("yRadius");
        QTest::addColumn<int>("xCenter");
        QTest::addColumn<int>("yCenter");
        QTest::newRow("241 square") << TRect{4, 4, 245, 245} << TRect{4, 4, 244, 244} << 120 << 120 << 124
                                    << 124;
        QTest::newRow("preview") << TRect{4, 4, 45, 45} << TRect{4, 4, 44, 44} << 20 << 20 << 24 << 24;
        QTest::newRow("ellipse") << TRect{4, 10, 245, 240} << TRect{4, 10, 244, 240} << 120 << 115 << 124
                                 << 125;
        QTest::newRow("too small") << TRect{4, 4, 5, 9} << TRect{4, 4, 8, 8} << 2 << 2 << 6 << 6;
    }
    void circleRect()
    {
        QFETCH(TRect, chartRect);
        TPieSeries pie;
        pie.SetCircleFromRect(chartRect);
        QTEST(pie.CircleRect(), "circleRect");
        QTEST(pie.XRadius(), "xRadius");
        QTEST(pie.YRadius(), "yRadius");
        QTEST(pie.CircleXCenter(), "xCenter");
        QTEST(pie.CircleYCenter(), "yCenter");
    }

    void sliceAngles_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("10") << 10;
        QTest::newRow("1000") << 1000;
    }
    void sliceAngles()
    {
        QFETCH(int, count);
        TPieSeries pie;
        for (int i = 0; i < count; ++i)
            QCOMPARE(pie.AddPie(100), i);
        pie.CalcFirstLastVisibleIndex();
        pie.EnsureSliceAngles();
        const auto &angles = pie.Angles();
        QCOMPARE(int(angles.size()), count);
        const double twoPi = 360 * 0.017453292519943295;
        QCOMPARE(angles.front().StartAngle, 0.0);
        QVERIFY(angles.back().EndAngle == twoPi); // exactly, not nearly
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                QVERIFY(angles[size_t(k)].StartAngle == angles[size_t(k - 1)].EndAngle);
            QVERIFY(std::fabs(angles[size_t(k)].EndAngle - (k + 1) * twoPi / count) < 1e-12);
            QCOMPARE(angles[size_t(k)].MidAngle,
                     (angles[size_t(k)].StartAngle + angles[size_t(k)].EndAngle) * 0.5);
        }
    }

    void zeroTotal()
    {
        TPieSeries pie;
        pie.AddPie(0);
        pie.AddPie(0);
        pie.CalcFirstLastVisibleIndex();
        pie.EnsureSliceAngles();
        QCOMPARE(pie.Angles()[0].EndAngle, 2 * std::numbers::pi);
        QCOMPARE(pie.Angles()[1].EndAngle - pie.Angles()[1].StartAngle, 0.0);
    }

    void rotation_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("370") << 370 << 10;
        QTest::newRow("-30") << -30 << -30;
        QTest::newRow("-400") << -400 << -40;
        QTest::newRow("450") << 450 << 90;
        QTest::newRow("359") << 359 << 359;
    }
    void rotation()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        TPieSeries pie;
        pie.SetRotationAngle(value);
        QCOMPARE(pie.RotationAngle(), stored);
        QCOMPARE(pie.RotDegree(), stored * 0.017453292519943295);
    }

    void angleToPos_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("0") << 0 << 0.0 << 244 << 124;
        QTest::newRow("90") << 90 << 0.0 << 124 << 4;
        QTest::newRow("359") << 359 << 0.0 << 244 << 126;
        QTest::newRow("quarter") << 0 << std::numbers::pi / 2 << 124 << 4;
        QTest::newRow("full turn") << 0 << 2 * std::numbers::pi << 244 << 124;
    }
    void angleToPos()
    {
        QFETCH(int, rotation);
        QFETCH(double, angle);
        TPieSeries pie;
        pie.SetRotationAngle(rotation);
        pie.SetCircleFromRect({4, 4, 245, 245});
        const TPoint p = pie.AngleToPos(angle, pie.XRadius(), pie.YRadius());
        QTEST(p.X, "x");
        QTEST(p.Y, "y");
    }

    void palette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("color");
        QTest::newRow("0 red") << 0 << uint(RGB(255, 0, 0));
        QTest::newRow("1 green") << 1 << uint(RGB(0, 128, 0));
        QTest::newRow("4 white") << 4 << uint(RGB(255, 255, 255));
        QTest::newRow("15 black") << 15 << uint(RGB(0, 0, 0));
        QTest::newRow("17 sky blue") << 17 << uint(RGB(166, 202, 240));
        QTest::newRow("19 medium grey") << 19 << uint(RGB(160, 160, 164));
        QTest::newRow("20 red again") << 20 << uint(RGB(255, 0, 0));
        QTest::newRow("21 green") << 21 << uint(RGB(0, 128, 0));
    }
    void palette()
    {
        QFETCH(int, index);
        QFETCH(uint, color);
        TPieSeries preview; // colours each point
        TPieSeries drawing;
        drawing.SetSeriesColor(clWhite);
        drawing.SetColorEachPoint(false);
        for (int i = 0; i <= index; ++i) {
            preview.AddPie(100);
            drawing.AddPie(100);
        }
        QCOMPARE(preview.PointColor(index), TColor(color));
        QCOMPARE(drawing.PointColor(index), clWhite);
    }

    void explicitColorCreatesList()
    {
        TPieSeries pie;
        pie.SetColorEachPoint(false);
        pie.SetSeriesColor(clWhite);
        pie.AddPie(1);
        pie.AddPie(2);
        QVERIFY(!pie.Colors());
        pie.AddPie(3, QString(), clBlue);
        QVERIFY(pie.Colors());
        QCOMPARE(*pie.Colors(), (std::vector<TColor>{clAutoColor, clAutoColor, clBlue}));
        QCOMPARE(pie.PointColor(0), clWhite);
        QCOMPARE(pie.PointColor(2), clBlue);
    }

    void labelsStayEmptyUntilOneIsGiven()
    {
        TPieSeries pie;
        pie.AddPie(1);
        QVERIFY(pie.Labels().isEmpty());
        pie.AddPie(2, QStringLiteral("b"));
        QCOMPARE(pie.Labels(), (QStringList{QString(), QStringLiteral("b")}));
    }

    void addNumbersX()
    {
        TPieSeries pie;
        QCOMPARE(pie.Add(5), 0);
        QCOMPARE(pie.Add(6), 1);
        QCOMPARE(pie.XValues().Value(0), 0.0);
        QCOMPARE(pie.XValues().Value(1), 1.0);
        QCOMPARE(pie.YValues().Value(1), 6.0);
    }

    void refusedAdd()
    {
        TPieSeries pie;
        pie.OnBeforeAdd = [](TChartSeries &) { return false; };
        QCOMPARE(pie.AddPie(1), -1);
        QCOMPARE(pie.Count(), 0);
    }

    void assign()
    {
        TPieSeries source;
        source.SetSeriesColor(clWhite);
        source.SetColorEachPoint(false);
        source.SetRotationAngle(-30);
        for (int i = 0; i < 12; ++i)
            source.AddPie(100);
        TPieSeries copy;
        copy.SetSeriesColor(clWhite);
        copy.AddPie(7); // replaced by the copy
        copy.Assign(source);
        QCOMPARE(copy.Count(), 12);
        QCOMPARE(copy.YValues().Value(11), 100.0);
        QCOMPARE(copy.XValues().Value(11), 11.0);
        QCOMPARE(copy.RotationAngle(), -30);
        QCOMPARE(copy.RotDegree(), source.RotDegree());
        QVERIFY(copy.ColorEachPoint());
        QVERIFY(!source.ColorEachPoint());
        QCOMPARE(copy.PointColor(1), clGreen);
        QCOMPARE(source.PointColor(1), clWhite);
        QVERIFY(!copy.Colors());
        QCOMPARE(copy.PieValues().Name(), QStringLiteral("Pie"));
    }

    void deleteOutOfBounds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        QTest::newRow("at count") << 3 << "Series Delete: ValueIndex 3 out of bounds (0 to 2).";
        QTest::newRow("beyond") << 10 << "Series Delete: ValueIndex 10 out of bounds (0 to 2).";
        QTest::newRow("negative") << -1 << "Series Delete: ValueIndex -1 out of bounds (0 to 2).";
    }
    void deleteOutOfBounds()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        TPieSeries pie;
        pie.AddPie(1);
        pie.AddPie(2, QStringLiteral("two"), clRed);
        pie.AddPie(3);
        try {
            pie.Delete(index);
            QFAIL("no error");
        } catch (const ChartException &e) {
            QCOMPARE(e.Message(), message);
        }
        QCOMPARE(pie.Count(), 3);
        pie.Delete(1);
        QCOMPARE(pie.Count(), 2);
        QCOMPARE(pie.YValues().Value(1), 3.0);
        QCOMPARE(*pie.Colors(), (std::vector<TColor>{clAutoColor, clAutoColor}));
        QCOMPARE(pie.Labels(), (QStringList{QString(), QString()}));
    }

    void statistics_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("totalAbs");
        QTest::newRow("empty") << QList<double>{} << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("mixed") << QList<double>{3, -2, 5} << -2.0 << 5.0 << 6.0 << 10.0;
        QTest::newRow("one") << QList<double>{-4} << -4.0 << -4.0 << -4.0 << 4.0;
    }
    void statistics()
    {
        QFETCH(QList<double>, values);
        TPieSeries pie;
        pie.AddPie(99); // a stale cache must not survive the clear
        QCOMPARE(pie.YValues().Total(), 99.0);
        pie.Clear();
        for (double v : values)
            pie.AddPie(v);
        QTEST(pie.YValues().MinValue(), "min");
        QTEST(pie.YValues().MaxValue(), "max");
        QTEST(pie.YValues().Total(), "total");
        QTEST(pie.YValues().TotalABS(), "totalAbs");
    }

    void growthInSteps()
    {
        TPieSeries pie;
        QCOMPARE(pie.YValues().Capacity(), 0);
        pie.AddPie(1);
        QCOMPARE(pie.YValues().Capacity(), 1000);
        for (int i = 1; i < 1000; ++i)
            pie.AddPie(1);
        QCOMPARE(pie.YValues().Capacity(), 1000);
        pie.AddPie(1);
        QCOMPARE(pie.YValues().Capacity(), 2000);
        pie.Clear();
        QCOMPARE(pie.YValues().Capacity(), 0);
    }
};

QTEST_MAIN(TestChartGeometry)
#include "tst_chartgeometry.moc"
