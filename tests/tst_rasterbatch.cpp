#include "render/RasterDevice.h"
#include "render/WedgeRaster.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace {

constexpr QRgb Grey = 0xFF808080;

// Wide enough that a batch is drawn in several bands of rows.
QImage WideCanvas()
{
    QImage image(2100, 420, QImage::Format_RGB32);
    image.fill(Grey);
    return image;
}

struct TScene {
    TRect Box; // the pie's ellipse
    int Slices = 10;
    int Rotation = 0; // degrees
    int Sweep = 360;  // degrees the slices cover together
    bool PaletteBrushes = false;
    bool ClearPen = false;
    bool ClearBrush = false;
    std::optional<TRect> Clip;
    bool LineBetween = false;    // a line drawn at once, halfway through the slices
    bool HatchedBetween = false; // a hatched fill (through QPainter), halfway through
};

// A background, a pie of Slices wedges as the chart draws it (end points on
// the ellipse, rounded), wedges over it that share a ray with the one before
// but not its pen or its clip, or share none, and an ellipse.
void Draw(TDeviceContext &device, const TScene &scene)
{
    device.SelectBrush({0xFFFFFF, TBrushStyle::bsSolid});
    device.FillRect({0, 0, 2100, 420});
    device.SetClipRect(scene.Clip);
    if (scene.ClearPen)
        device.SelectPen({0, 1, TPenStyle::psClear});
    const TRect &b = scene.Box;
    const double cx = (b.Left + b.Right) / 2.0;
    const double cy = (b.Top + b.Bottom) / 2.0;
    auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return TPoint{int(std::lround(cx + b.Width() / 2.0 * std::cos(a))),
                      int(std::lround(cy - b.Height() / 2.0 * std::sin(a)))};
    };
    auto point = [&](int i) { return at(scene.Rotation + double(scene.Sweep) * i / scene.Slices); };
    auto wedge = [&](double from, double to) {
        const TPoint start = at(from);
        const TPoint end = at(to);
        device.Pie(b.Left, b.Top, b.Right, b.Bottom, start.X, start.Y, end.X, end.Y);
    };
    for (int i = 0; i < scene.Slices; ++i) {
        const TRgb colour = scene.PaletteBrushes ? TRgb(0x102030 * (i % 7 + 1)) : 0xFFFFFF;
        device.SelectBrush({colour, scene.ClearBrush ? TBrushStyle::bsClear : TBrushStyle::bsSolid});
        if (i == scene.Slices / 2 && scene.LineBetween) {
            device.MoveTo(b.Left, b.Top);
            device.LineTo(b.Right, b.Bottom);
        }
        if (i == scene.Slices / 2 && scene.HatchedBetween) {
            device.SelectBrush({0xFF, TBrushStyle::bsCross});
            device.FillRect({b.Left, int(cy) - 20, b.Right, int(cy) + 20});
            device.SelectBrush({colour, TBrushStyle::bsSolid});
        }
        const TPoint from = point(i);
        const TPoint to = point(i + 1);
        device.Pie(b.Left, b.Top, b.Right, b.Bottom, from.X, from.Y, to.X, to.Y);
    }
    device.SelectBrush({0xC0C0C0, TBrushStyle::bsSolid});
    wedge(10, 50);
    device.SelectPen({0xFF, 1, TPenStyle::psSolid});
    wedge(50, 80);
    device.SelectPen({});
    device.SetClipRect(TRect{b.Left, b.Top, (b.Left + b.Right) / 2 + 20, b.Bottom});
    wedge(80, 120);
    device.SetClipRect(scene.Clip);
    wedge(120, 140);
    device.SelectBrush({0, TBrushStyle::bsClear});
    device.Ellipse(b.Left + 30, b.Top + 30, b.Right - 30, b.Bottom - 30);
}

} // namespace

Q_DECLARE_METATYPE(TScene)

class TestRasterBatch : public QObject {
    Q_OBJECT
private slots:
    // Kept figures are drawn band by band at the end of the batch, and a
    // radius shared by two wedges only once: the pixels must be those of
    // drawing each figure at once.
    void batchedEqualsImmediate_data()
    {
        QTest::addColumn<TScene>("scene");
        auto row = [](const char *name, int slices, int rotation, auto &&tweak) {
            TScene scene;
            scene.Box = {40, 5, 440, 415};
            scene.Slices = slices;
            scene.Rotation = rotation;
            tweak(scene);
            QTest::newRow(name) << scene;
        };
        auto asIs = [](TScene &) {};
        row("10 slices", 10, 0, asIs);
        row("1000 slices, turned", 1000, 37, asIs);
        row("one slice", 1, 90, asIs);
        row("two slices", 2, 45, asIs);
        row("part of a pie", 30, 100, [](TScene &s) { s.Sweep = 200; });
        row("palette brushes", 36, 10, [](TScene &s) { s.PaletteBrushes = true; });
        row("no pen", 36, 0, [](TScene &s) { s.ClearPen = true; });
        row("no brush", 36, 0, [](TScene &s) { s.ClearBrush = true; });
        row("clipped", 200, 5, [](TScene &s) { s.Clip = TRect{100, 60, 300, 330}; });
        row("a line halfway", 100, 0, [](TScene &s) { s.LineBetween = true; });
        row("a hatched fill halfway", 100, 0, [](TScene &s) { s.HatchedBetween = true; });
        // Beyond the image on three sides.
        row("larger than the image", 50, 20, [](TScene &s) { s.Box = {600, -300, 2400, 800}; });
        // Crossings far beyond any column.
        row("huge ellipse", 7, 3, [](TScene &s) { s.Box = {-20000000, -50000, 20000000, 50420}; });
    }
    void batchedEqualsImmediate()
    {
        QFETCH(TScene, scene);
        QImage immediate = WideCanvas();
        {
            TRasterDevice device(immediate);
            Draw(device, scene);
        }
        QImage batched = WideCanvas();
        TRasterDevice device(batched);
        device.BeginBatch();
        Draw(device, scene);
        device.EndBatch();
        QCOMPARE(batched, immediate);
    }

    // Each band is reported once, top to bottom, when its pixels are final;
    // an empty batch still reports every row, for the copy to the screen.
    void bandsReportedWhenFinal_data()
    {
        QTest::addColumn<int>("slices");
        QTest::newRow("a pie") << 300;
        QTest::newRow("nothing kept") << 0;
    }
    void bandsReportedWhenFinal()
    {
        QFETCH(int, slices);
        TScene scene;
        scene.Box = {40, 5, 440, 415};
        scene.Slices = slices;
        QImage expected = WideCanvas();
        if (slices > 0) {
            TRasterDevice device(expected);
            Draw(device, scene);
        }
        QImage image = WideCanvas();
        TRasterDevice device(image);
        if (slices > 0) {
            device.BeginBatch();
            Draw(device, scene);
        }
        int next = 0;
        int bands = 0;
        device.EndBatch([&](int top, int bottom) {
            QCOMPARE(top, next);
            QVERIFY(bottom > top);
            for (int y = top; y < bottom; ++y)
                QVERIFY(std::equal(image.constScanLine(y), image.constScanLine(y) + image.bytesPerLine(),
                                   expected.constScanLine(y)));
            next = bottom;
            ++bands;
        });
        QCOMPARE(next, image.height());
        QVERIFY(bands > 1);
    }

    void destroyedDeviceDrawsWhatItKept()
    {
        QImage image = WideCanvas();
        {
            TRasterDevice device(image);
            device.BeginBatch();
            device.Pie(40, 5, 440, 415, 440, 210, 440, 210);
            QCOMPARE(image.pixel(240, 100), Grey); // kept, not drawn yet
        }
        QCOMPARE(image.pixel(240, 100), 0xFFFFFFFF);
        QCOMPARE(image.pixel(240, 5), 0xFF000000);
    }

    // The rows of a line, one run each, as the device draws the line: read
    // in one pass, in two, and one at a time.
    void lineRowsFollowTheLine_data()
    {
        QTest::addColumn<QList<int>>("ends");
        QTest::newRow("horizontal") << QList<int>{3, 10, 60, 10};
        QTest::newRow("horizontal, leftwards") << QList<int>{60, 10, 3, 10};
        QTest::newRow("vertical, upwards") << QList<int>{20, 70, 20, 2};
        QTest::newRow("one point") << QList<int>{7, 7, 7, 7};
        QTest::newRow("diagonal") << QList<int>{2, 2, 60, 60};
        QTest::newRow("steep, down and left") << QList<int>{50, 3, 41, 77};
        QTest::newRow("steep, up and right") << QList<int>{11, 77, 19, 1};
        QTest::newRow("long and steep, down") << QList<int>{10, 0, 93, 199};
        QTest::newRow("long and steep, up") << QList<int>{190, 198, 104, 1};
        QTest::newRow("shallow, down and right") << QList<int>{1, 30, 79, 36};
        QTest::newRow("shallow, up and left") << QList<int>{79, 40, 2, 33};
        std::mt19937 random(7);
        std::uniform_int_distribution<int> coordinate(0, 199);
        for (int i = 0; i < 40; ++i)
            QTest::addRow("random %d", i)
                << QList<int>{coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
    }
    void lineRowsFollowTheLine()
    {
        QFETCH(QList<int>, ends);
        const int x0 = ends[0], y0 = ends[1], x1 = ends[2], y1 = ends[3];
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Grey);
        {
            TRasterDevice device(image);
            device.MoveTo(x0, y0);
            device.LineTo(x1, y1);
        }
        image.setPixel(x1, y1, 0xFF000000); // the end pixel the device leaves out
        auto drawn = [&](int y) {
            TRun run{200, -1};
            for (int x = 0; x < 200; ++x)
                if (image.pixel(x, y) != Grey)
                    run = {std::min(run.Lo, x), std::max(run.Hi, x)};
            return run;
        };
        auto check = [&](int y, TRun run) {
            QCOMPARE(run.Lo, drawn(y).Lo);
            QCOMPARE(run.Hi, drawn(y).Hi);
        };
        TLineRows line(x0, y0, x1, y1);
        QCOMPARE(line.Top(), std::min(y0, y1));
        QCOMPARE(line.Bottom(), std::max(y0, y1));
        line.ForRows(line.Top(), line.Bottom(), check);
        // In two stretches, as band after band.
        TLineRows inParts(x0, y0, x1, y1);
        const int middle = (line.Top() + line.Bottom()) / 2;
        inParts.ForRows(line.Top(), middle, check);
        if (middle < line.Bottom())
            inParts.ForRows(middle + 1, line.Bottom(), check);
        // Any row at all, from the bottom up.
        TLineRows upwards(x0, y0, x1, y1);
        for (int y = line.Bottom(); y >= line.Top(); --y) {
            upwards.MoveTo(y);
            check(y, upwards.Run());
        }
    }
};

QTEST_MAIN(TestRasterBatch)
#include "tst_rasterbatch.moc"
