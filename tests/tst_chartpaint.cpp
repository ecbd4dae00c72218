#include "app/PieCharts.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"
#include "render/RasterDevice.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// A chart that counts its paint requests and its pipeline runs.
class TCountingChart : public TChart {
public:
    int Paints = 0;
    int Pipelines = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++Paints;
        TChart::paintEvent(event);
    }
    void PaintChart(const TRect &bounds) override
    {
        ++Pipelines;
        TChart::PaintChart(bounds);
    }
};

// A pie that asks for a repaint while it paints, and can fail once.
class TProbePie : public TPieSeries {
public:
    bool FailOnce = false;
    void PaintValues() override
    {
        Repaint();
        if (FailOnce) {
            FailOnce = false;
            throw Exception(QStringLiteral("drawing failed"));
        }
        TPieSeries::PaintValues();
    }
};

// The drawing area (white, pixel margins of 4, white slices) or the preview
// (no background of its own, palette slices), as the main window sets them.
template <class Chart = TChart, class Pie = TPieSeries>
Pie *Configure(Chart &chart, bool drawingArea, int side, int parts)
{
    SetUpPieChart(chart, drawingArea ? clWhite : clNone);
    chart.resize(side, side);
    Pie *pie = chart.AddSeries(std::make_unique<Pie>());
    SetUpPieSeries(*pie, !drawingArea);
    for (int i = 0; i < parts; ++i)
        pie->AddPie(100);
    return pie;
}

QImage Render(TChart &chart)
{
    const TRect r = chart.GetRectangle();
    QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    TRasterDevice device(image);
    chart.DrawUnbuffered(device, r);
    return image;
}

QPoint Polar(double degrees, double radius, int centre = 124)
{
    const double a = degrees * std::numbers::pi / 180;
    return {centre + int(std::lround(radius * std::cos(a))), centre - int(std::lround(radius * std::sin(a)))};
}

bool BlackNear(const QImage &image, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(p.x() + dx, p.y() + dy) == 0xFF000000)
                return true;
    return false;
}

bool WhiteAround(const QImage &image, QPoint p)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(p.x() + dx, p.y() + dy) != 0xFFFFFFFF)
                return false;
    return true;
}

} // namespace

class TestChartPaint : public QObject {
    Q_OBJECT
private slots:
    void drawingAreaRadii_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::newRow("0") << 0;
        QTest::newRow("90") << 90;
        QTest::newRow("-30") << -30;
    }
    // Ten black radii 36 degrees apart from the start angle, white wedges
    // between them, white around the circle.
    void drawingAreaRadii()
    {
        QFETCH(int, rotation);
        TCountingChart chart;
        TPieSeries *pie = Configure(chart, true, 249, 10);
        pie->SetRotationAngle(rotation);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(chart.Canvas().Bitmap() && !chart.Canvas().Dirty());
        const QImage image = *chart.Canvas().Bitmap();
        QCOMPARE(image.size(), QSize(249, 249));
        for (int k = 0; k < 10; ++k) {
            for (int r = 10; r <= 115; r += 15) {
                QVERIFY2(BlackNear(image, Polar(rotation + 36.0 * k, r)), qPrintable(QString::number(k)));
                if (r >= 25 && r <= 100)
                    QVERIFY(WhiteAround(image, Polar(rotation + 36.0 * k + 18, r)));
            }
        }
        QVERIFY(WhiteAround(image, {10, 10}));
        QVERIFY(WhiteAround(image, {238, 238}));
        QCOMPARE(image.pixel(124, 2), 0xFFFFFFFFu); // no frame above the circle
        QCOMPARE(image, Render(chart));             // the export draws the same picture
    }

    void oneSlice()
    {
        TChart chart;
        Configure(chart, true, 249, 1);
        const QImage image = Render(chart);
        QVERIFY(BlackNear(image, Polar(0, 60)));
        QVERIFY(!BlackNear(image, Polar(180, 60)));
        QVERIFY(BlackNear(image, Polar(180, 119.5)));
    }

    // Near the centre the radii of many slices run closer than a pixel: the
    // drawing area must be solid black there, with no slice's fill showing.
    void manySlicesMeetInBlack_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("rotation");
        QTest::newRow("649") << 649 << 0;
        QTest::newRow("650, turned") << 650 << 37;
        QTest::newRow("2000") << 2000 << 0;
    }
    void manySlicesMeetInBlack()
    {
        QFETCH(int, side);
        QFETCH(int, rotation);
        TChart chart;
        Configure(chart, true, side, 1000)->SetRotationAngle(rotation);
        const QImage image = Render(chart);
        const int centre = side / 2;
        int white = 0;
        for (int y = centre - 40; y <= centre + 40; ++y)
            for (int x = centre - 40; x <= centre + 40; ++x)
                if ((x - centre) * (x - centre) + (y - centre) * (y - centre) <= 40 * 40 &&
                    qGray(image.pixel(x, y)) > 128)
                    ++white;
        QCOMPARE(white, 0);
    }

    void previewColours_data()
    {
        QTest::addColumn<int>("slice");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("0 red") << 0 << 0xFFFF0000u;
        QTest::newRow("1 green") << 1 << 0xFF008000u;
        QTest::newRow("4 white") << 4 << 0xFFFFFFFFu;
        QTest::newRow("15 black") << 15 << 0xFF000000u;
    }
    void previewColours()
    {
        QFETCH(int, slice);
        QFETCH(uint, rgb);
        TChart chart;
        Configure(chart, false, 49, 16);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(chart.Canvas().Bitmap() && !chart.Canvas().Dirty());
        const QImage image = *chart.Canvas().Bitmap();
        QCOMPARE(image.pixel(Polar((slice + 0.5) * 360 / 16, 13, 24)), QRgb(rgb));
        // No background fill: the new buffer's white shows around the pie.
        QCOMPARE(image.pixel(1, 1), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(47, 47), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(1, 24), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(4, 24), 0xFF000000u); // the outline
    }

    // Any number of changes before the next event-loop turn: one paint.
    void changesCoalesce()
    {
        TCountingChart chart;
        TPieSeries *pie = Configure(chart, true, 249, 10);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(!chart.Canvas().Dirty());
        chart.Paints = chart.Pipelines = 0;
        pie->Clear();
        for (int i = 0; i < 1000; ++i)
            pie->AddPie(100);
        pie->SetRotationAngle(45);
        QTRY_COMPARE(chart.Paints, 1);
        QTest::qWait(50);
        QCOMPARE(chart.Paints, 1);
        QCOMPARE(chart.Pipelines, 1);
        // Setting what is already set asks for nothing.
        pie->SetRotationAngle(405);
        pie->SetSeriesColor(clWhite);
        pie->SetColorEachPoint(false);
        chart.SetColor(clWhite);
        QTest::qWait(50);
        QCOMPARE(chart.Paints, 1);
        QVERIFY(!chart.Canvas().Dirty());
    }

    // A paint request without a change copies the buffer again.
    void uncoveredRepaintsFromBuffer()
    {
        TCountingChart chart;
        Configure(chart, true, 249, 10);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(!chart.Canvas().Dirty());
        chart.Paints = chart.Pipelines = 0;
        chart.repaint();
        QCOMPARE(chart.Paints, 1);
        QCOMPARE(chart.Pipelines, 0);
        QCOMPARE(chart.grab().toImage().convertToFormat(QImage::Format_RGB32), *chart.Canvas().Bitmap());
    }

    // The buffer goes to the screen band by band as it is drawn: the screen
    // must get all of it, the same as an unbuffered drawing.
    void paintShowsTheWholeBuffer_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("249: one band") << 249;
        QTest::newRow("1200: several bands") << 1200;
    }
    void paintShowsTheWholeBuffer()
    {
        QFETCH(int, side);
        TChart chart;
        Configure(chart, true, side, 100);
        const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!chart.Canvas().Dirty());
        QCOMPARE(shown, *chart.Canvas().Bitmap());
        QCOMPARE(shown, Render(chart));
    }

    void drawUnbufferedInvalidates()
    {
        TCountingChart chart;
        TProbePie *pie = Configure<TCountingChart, TProbePie>(chart, true, 249, 10);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(!chart.Canvas().Dirty());
        const QImage before = *chart.Canvas().Bitmap();
        chart.Paints = chart.Pipelines = 0;

        const QImage exported = Render(chart);
        QCOMPARE(exported, before);
        QCOMPARE(chart.Pipelines, 1);
        QVERIFY(chart.BufferedDisplay());
        QVERIFY(chart.AutoRepaint());
        QVERIFY(chart.Canvas().Dirty());
        QCOMPARE(*chart.Canvas().Bitmap(), before); // kept through the export
        QTRY_COMPARE(chart.Paints, 1);
        QTest::qWait(50);
        QCOMPARE(chart.Paints, 1); // the Repaint raised while painting queued nothing
        QCOMPARE(chart.Pipelines, 2);

        // A failing export still restores the buffer and invalidates.
        pie->FailOnce = true;
        QImage image(249, 249, QImage::Format_RGB32);
        TRasterDevice device(image);
        QVERIFY_THROWS_EXCEPTION(Exception, chart.DrawUnbuffered(device, chart.GetRectangle()));
        QVERIFY(chart.BufferedDisplay());
        QVERIFY(chart.AutoRepaint());
        QVERIFY(!chart.Canvas().IKeepBitmap);
        QVERIFY(chart.Canvas().Dirty());
        QTRY_COMPARE(chart.Paints, 2);
        QCOMPARE(chart.Pipelines, 4);
        QCOMPARE(*chart.Canvas().Bitmap(), before);
    }

    void bufferKeptOnlyWhenAsked()
    {
        TChart chart;
        Configure(chart, true, 60, 3);
        Render(chart); // unbuffered: no buffer yet
        QVERIFY(!chart.Canvas().Bitmap());
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QTRY_VERIFY(!chart.Canvas().Dirty());
        chart.Canvas().IKeepBitmap = true;
        chart.Canvas().SetUseBuffer(false);
        chart.Canvas().SetUseBuffer(true);
        QVERIFY(chart.Canvas().Bitmap());
        QVERIFY(!chart.Canvas().Dirty());
        chart.Canvas().IKeepBitmap = false;
        chart.Canvas().SetUseBuffer(false);
        QVERIFY(!chart.Canvas().Bitmap());
        QVERIFY(chart.Canvas().Dirty());
        chart.Canvas().SetUseBuffer(true);
    }

    // A circle rectangle of 4 pixels or less paints no slice; the chart
    // still paints its background.
    void tinyCharts_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("painted");
        QTest::newRow("14") << 14 << true;
        QTest::newRow("13") << 13 << false;
        QTest::newRow("9") << 9 << false;
        QTest::newRow("1") << 1 << false;
    }
    void tinyCharts()
    {
        QFETCH(int, side);
        QFETCH(bool, painted);
        TChart chart;
        Configure(chart, true, side, 1000);
        QImage image = Render(chart);
        QCOMPARE(image.size(), QSize(side, side));
        QImage white(side, side, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(image != white, painted);
    }
};

QTEST_MAIN(TestChartPaint)
#include "tst_chartpaint.moc"
