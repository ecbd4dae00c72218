#include "platform/Exceptions.h"
#include "render/RasterDevice.h"

#include <QTest>

Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(TDevicePen)
Q_DECLARE_METATYPE(TDeviceBrush)
Q_DECLARE_METATYPE(TPoint)

namespace {

constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;

QImage Canvas(int size = 250)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Grey);
    return image;
}

// The smallest rectangle (right and bottom excluded) holding every pixel that
// differs from the grey background.
TRect Extent(const QImage &image)
{
    TRect r{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Grey) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

int CountInRow(const QImage &image, int y, QRgb color, int from, int to)
{
    int n = 0;
    for (int x = from; x < to; ++x)
        n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

int CountInColumn(const QImage &image, int x, QRgb color, int from, int to)
{
    int n = 0;
    for (int y = from; y < to; ++y)
        n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

enum class Figure { Pie, Ellipse, Rectangle, FillRect };

} // namespace

Q_DECLARE_METATYPE(Figure)

class TestRaster : public QObject {
    Q_OBJECT
private slots:
    // Right and bottom edges are excluded by every figure, on the fast path
    // and through QPainter (styled pen, hatched brush) alike.
    void extent_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<TDevicePen>("pen");
        QTest::addColumn<TDeviceBrush>("brush");
        QTest::addColumn<TRect>("extent");
        const TDevicePen solid;
        const TDevicePen dashed{0, 1, TPenStyle::psDash};
        const TDevicePen wide{0, 3, TPenStyle::psSolid};
        const TDeviceBrush white;
        const TDeviceBrush hatched{0xFF, TBrushStyle::bsCross};
        const TRect box{4, 4, 244, 244};
        QTest::newRow("pie") << Figure::Pie << solid << white << box;
        QTest::newRow("pie dashed") << Figure::Pie << dashed << white << box;
        QTest::newRow("pie hatched") << Figure::Pie << solid << hatched << box;
        QTest::newRow("ellipse") << Figure::Ellipse << solid << white << box;
        QTest::newRow("ellipse dashed") << Figure::Ellipse << dashed << white << box;
        QTest::newRow("rectangle") << Figure::Rectangle << solid << white << box;
        QTest::newRow("rectangle dashed") << Figure::Rectangle << dashed << white << box;
        QTest::newRow("rectangle wide") << Figure::Rectangle << wide << white << TRect{3, 3, 245, 245};
        QTest::newRow("fill") << Figure::FillRect << solid << white << box;
        QTest::newRow("fill hatched") << Figure::FillRect << solid << hatched << box;
        QTest::newRow("odd ellipse") << Figure::Ellipse << solid << white << TRect{10, 20, 51, 40};
    }
    void extent()
    {
        QFETCH(Figure, figure);
        QFETCH(TDevicePen, pen);
        QFETCH(TDeviceBrush, brush);
        QFETCH(TRect, extent);
        QImage image = Canvas();
        TRasterDevice device(image);
        device.SelectPen(pen);
        device.SelectBrush(brush);
        const TRect r = pen.Width > 1 ? TRect{4, 4, 244, 244} : extent;
        switch (figure) {
        case Figure::Pie:
            device.Pie(r.Left, r.Top, r.Right, r.Bottom, 244, 124, 124, 4);
            break;
        case Figure::Ellipse:
            device.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
            break;
        case Figure::Rectangle:
            device.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
            break;
        case Figure::FillRect:
            device.FillRect(r);
            break;
        }
        const TRect found = Extent(image);
        if (figure == Figure::Pie) {
            // The upper right quarter: from the centre to the right and top edges.
            QCOMPARE(found.Right, extent.Right);
            QCOMPARE(found.Top, extent.Top);
            QVERIFY(found.Left >= 123 && found.Left <= 124);
            QVERIFY(found.Bottom >= 124 && found.Bottom <= 125);
        } else {
            QCOMPARE(found, extent);
        }
    }

    // Coinciding points: the whole circle and one radius, to the right.
    void fullCircle()
    {
        QImage image = Canvas();
        TRasterDevice device(image);
        device.SelectBrush({0xFF, TBrushStyle::bsSolid});
        device.Pie(4, 4, 244, 244, 244, 124, 244, 124);
        QCOMPARE(Extent(image), (TRect{4, 4, 244, 244}));
        QVERIFY(CountInColumn(image, 4, Black, 0, 250) > 0);
        QVERIFY(CountInColumn(image, 243, Black, 0, 250) > 0);
        QVERIFY(CountInRow(image, 4, Black, 0, 250) > 0);
        QVERIFY(CountInRow(image, 243, Black, 0, 250) > 0);
        QCOMPARE(CountInRow(image, 124, Black, 124, 244), 120);  // the radius
        QCOMPARE(CountInRow(image, 124, Red, 5, 123), 118);      // no radius to the left
        QCOMPARE(CountInColumn(image, 124, Red, 5, 123), 118);   // nor upwards
        QCOMPARE(CountInColumn(image, 124, Red, 126, 243), 117); // nor downwards
        // Symmetric outline: the same number of outline pixels on opposite rows.
        for (int y = 4; y < 123; ++y)
            QCOMPARE(CountInRow(image, y, Black, 0, 250), CountInRow(image, 247 - y, Black, 0, 250));
    }

    // Which quarters a wedge on (4, 4, 244, 244) fills, read at each quarter's middle.
    void quarters_data()
    {
        QTest::addColumn<TPoint>("start");
        QTest::addColumn<TPoint>("end");
        QTest::addColumn<QList<QRgb>>("quarters"); // upper right, upper left, lower right, lower left
        QTest::newRow("upper right quarter")
            << TPoint{244, 124} << TPoint{124, 4} << QList<QRgb>{Red, Grey, Grey, Grey};
        // The wide wedge: from 12 o'clock counterclockwise round to 3 o'clock.
        QTest::newRow("three quarters")
            << TPoint{124, 4} << TPoint{244, 124} << QList<QRgb>{Grey, Red, Red, Red};
    }
    void quarters()
    {
        QFETCH(TPoint, start);
        QFETCH(TPoint, end);
        QFETCH(QList<QRgb>, quarters);
        QImage image = Canvas();
        TRasterDevice device(image);
        device.SelectBrush({0xFF, TBrushStyle::bsSolid});
        device.Pie(4, 4, 244, 244, start.X, start.Y, end.X, end.Y);
        QCOMPARE(image.pixel(184, 64), quarters[0]);
        QCOMPARE(image.pixel(64, 64), quarters[1]);
        QCOMPARE(image.pixel(184, 184), quarters[2]);
        QCOMPARE(image.pixel(64, 184), quarters[3]);
    }

    // The upper right quarter's radii: rightwards and upwards from the centre, none beyond.
    void quarterRadii()
    {
        QImage image = Canvas();
        TRasterDevice device(image);
        device.SelectBrush({0xFF, TBrushStyle::bsSolid});
        device.Pie(4, 4, 244, 244, 244, 124, 124, 4);
        QCOMPARE(CountInRow(image, 124, Black, 124, 244), 120);
        QCOMPARE(CountInColumn(image, 124, Black, 4, 125), 121);
        QCOMPARE(CountInRow(image, 124, Black, 0, 124), 0);
        QCOMPARE(CountInColumn(image, 124, Black, 125, 250), 0);
    }

    void clearBrushAndPen()
    {
        QImage image = Canvas();
        TRasterDevice device(image);
        device.SelectBrush({0xFF, TBrushStyle::bsClear});
        device.Ellipse(4, 4, 244, 244);
        QCOMPARE(image.pixel(124, 124), Grey);
        QCOMPARE(image.pixel(4, 124), Black);
        device.SelectPen({0, 1, TPenStyle::psClear});
        device.SelectBrush({0xFF, TBrushStyle::bsSolid});
        device.Ellipse(4, 4, 244, 244);
        QCOMPARE(image.pixel(4, 124), Red); // no outline: the fill takes every pixel
        QCOMPARE(Extent(image), (TRect{4, 4, 244, 244}));
    }

    void lineExcludesEnd()
    {
        QImage image = Canvas(20);
        TRasterDevice device(image);
        device.MoveTo(2, 3);
        device.LineTo(12, 3);
        QCOMPARE(Extent(image), (TRect{2, 3, 12, 4}));
        const TPoint triangle[] = {{2, 10}, {12, 10}, {2, 15}};
        device.Polyline(triangle, 3);
        QCOMPARE(image.pixel(12, 10), Black);
        QCOMPARE(image.pixel(2, 15), Grey);
    }

    void polygonCloses()
    {
        QImage image = Canvas(20);
        TRasterDevice device(image);
        const TPoint triangle[] = {{2, 2}, {16, 2}, {2, 16}};
        device.Polygon(triangle, 3);
        QCOMPARE(image.pixel(2, 16), Black);
        QCOMPARE(image.pixel(9, 9), Black); // the closing side
        QCOMPARE(image.pixel(5, 5), 0xFFFFFFFF);
    }

    void clipping()
    {
        QImage image = Canvas();
        TRasterDevice device(image);
        device.SetClipRect(TRect{0, 0, 124, 250});
        QCOMPARE(device.ClipRect(), std::optional<TRect>(TRect{0, 0, 124, 250}));
        device.Pie(4, 4, 244, 244, 244, 124, 244, 124);
        device.SelectPen({0, 1, TPenStyle::psDot});
        device.Ellipse(4, 4, 244, 244);
        QCOMPARE(Extent(image), (TRect{4, 4, 124, 244}));
        device.SetClipRect(std::nullopt);
        device.SelectPen({});
        device.MoveTo(-50, -50); // off the image: nothing written outside it
        device.LineTo(300, 300);
        QCOMPARE(image.pixel(249, 249), Black);
    }

    void refusesOtherFormats()
    {
        QImage image(10, 10, QImage::Format_ARGB32);
        QVERIFY_THROWS_EXCEPTION(EOSError, TRasterDevice device(image));
        QImage null;
        QVERIFY_THROWS_EXCEPTION(EOSError, TRasterDevice device(null));
    }

    // A copy taken before drawing keeps its pixels.
    void drawingDoesNotReachCopies()
    {
        QImage image = Canvas(20);
        TRasterDevice device(image);
        const QImage before = image;
        device.FillRect({0, 0, 20, 20});
        QCOMPARE(before.pixel(5, 5), Grey);
        QCOMPARE(image.pixel(5, 5), 0xFFFFFFFF);
    }
};

QTEST_MAIN(TestRaster)
#include "tst_raster.moc"
