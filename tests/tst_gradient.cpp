#include "controls/GradientBackground.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

// Counts the repaint requests that get past the update count.
class TCountingGradient : public TGradientBackground {
public:
    using TGradientBackground::TGradientBackground;
    int Requests = 0;

protected:
    void RequestRepaint() override
    {
        if (UpdateCount() == 0)
            ++Requests;
        TGradientBackground::RequestRepaint();
    }
};

QImage paintedImage(TGradientBackground &g)
{
    return g.grab().toImage();
}

// The about window's background: aqua at the top to blue at the bottom.
void configureAboutGradient(TGradientBackground &g)
{
    g.resize(305, 193);
    g.SetStartColor(clAqua);
    g.SetEndColor(clBlue);
}

QImage filledImage(int width, int height, int bandWidth, TGradDirection direction)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    FillGradient(painter, width, height, RGB(0, 0, 0), RGB(0, 200, 0), bandWidth, direction);
    return image;
}

} // namespace

class TestGradient : public QObject {
    Q_OBJECT
private slots:
    void aboutRows_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("green");
        // Green 255 - floor(255 * y / 193); the window's own test reads the rows at the ends and middle.
        QTest::newRow("top") << 0 << 255;
        QTest::newRow("10") << 10 << 242;
        QTest::newRow("48") << 48 << 192;
        QTest::newRow("144") << 144 << 65;
        QTest::newRow("bottom") << 192 << 2;
    }
    void aboutRows()
    {
        QFETCH(int, y);
        QFETCH(int, green);
        TGradientBackground g;
        configureAboutGradient(g);
        const QImage image = paintedImage(g);
        QCOMPARE(image.size(), QSize(305, 193));
        for (int x : {0, 152, 304})
            QCOMPARE(image.pixelColor(x, y), QColor(0, green, 255));
    }

    void swapColors()
    {
        TGradientBackground g;
        configureAboutGradient(g);
        g.SetSwapColors(true);
        const QImage image = paintedImage(g);
        QCOMPARE(image.pixelColor(10, 0), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(10, 192), QColor(0, 255 * 192 / 193, 255));
    }

    // Bands at 0, 4 and 8 with the colours for 0, 4 and 8 over 10; the third is clipped.
    void bandWidthFour_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("green");
        for (int y = 0; y < 10; ++y)
            QTest::addRow("row %d", y) << y << 200 * (y / 4 * 4) / 10;
    }
    void bandWidthFour()
    {
        QFETCH(int, y);
        QFETCH(int, green);
        QImage image(6, 12, QImage::Format_RGB32);
        image.fill(Qt::red);
        {
            QPainter painter(&image);
            FillGradient(painter, 6, 10, RGB(0, 0, 0), RGB(0, 200, 0), 4, TGradDirection::gdUpDown);
        }
        QCOMPARE(image.pixelColor(3, y), QColor(0, green, 0));
        QCOMPARE(image.pixelColor(3, 10), QColor(Qt::red));
    }

    void directions_data()
    {
        QTest::addColumn<TGradDirection>("direction");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("green");
        // 40 x 20, start green 0, end green 200.
        QTest::newRow("left-right first column") << TGradDirection::gdLeftRight << QPoint(0, 7) << 0;
        QTest::newRow("left-right column 30") << TGradDirection::gdLeftRight << QPoint(30, 7) << 150;
        QTest::newRow("left-right last column") << TGradDirection::gdLeftRight << QPoint(39, 19) << 195;
        QTest::newRow("up-down half top") << TGradDirection::gdUpDownHalf << QPoint(5, 0) << 0;
        QTest::newRow("up-down half middle") << TGradDirection::gdUpDownHalf << QPoint(5, 9) << 180;
        QTest::newRow("up-down half bottom") << TGradDirection::gdUpDownHalf << QPoint(5, 19) << 0;
        QTest::newRow("left-right half left") << TGradDirection::gdLeftRightHalf << QPoint(0, 3) << 0;
        QTest::newRow("left-right half middle") << TGradDirection::gdLeftRightHalf << QPoint(19, 3) << 190;
        QTest::newRow("left-right half right") << TGradDirection::gdLeftRightHalf << QPoint(39, 3) << 0;
    }
    void directions()
    {
        QFETCH(TGradDirection, direction);
        QFETCH(QPoint, at);
        QFETCH(int, green);
        const QImage image = filledImage(40, 20, 1, direction);
        QCOMPARE(image.pixelColor(at), QColor(0, green, 0));
    }

    // Diagonal lines cover the whole area, the ramp rising from one corner to the opposite one.
    void chords_data()
    {
        QTest::addColumn<TGradDirection>("direction");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("chord 1") << TGradDirection::gdChord1 << QPoint(0, 0) << QPoint(39, 19);
        QTest::newRow("chord 2") << TGradDirection::gdChord2 << QPoint(0, 19) << QPoint(39, 0);
    }
    void chords()
    {
        QFETCH(TGradDirection, direction);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        {
            QPainter painter(&image);
            FillGradient(painter, 40, 20, RGB(0, 0, 0), RGB(0, 200, 0), 2, direction);
        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                QCOMPARE(image.pixelColor(x, y).red(), 0);
        int previous = -1;
        for (int i = 0; i <= 10; ++i) {
            const QPoint at = from + (to - from) * i / 10;
            const int green = image.pixelColor(at).green();
            QVERIFY2(green > previous, qPrintable(QStringLiteral("at step %1").arg(i)));
            previous = green;
        }
        QVERIFY(image.pixelColor(from).green() < 10);
        QVERIFY(image.pixelColor(to).green() > 180);
    }

    void emptyAreaPaintsNothing()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter painter(&image);
        FillGradient(painter, 8, 0, clWhite, clWhite, 1, TGradDirection::gdUpDown);
        FillGradient(painter, 0, 8, clWhite, clWhite, 1, TGradDirection::gdChord1);
        painter.end();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        TGradientBackground g;
        g.resize(10, 0);
        QVERIFY(g.grab().isNull());
    }

    void colorWidthIgnoresNonPositive_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("requests");
        QTest::newRow("zero") << 0 << 1 << 0;
        QTest::newRow("negative") << -3 << 1 << 0;
        QTest::newRow("same") << 1 << 1 << 0;
        QTest::newRow("new") << 5 << 5 << 1;
    }
    void colorWidthIgnoresNonPositive()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(int, requests);
        TCountingGradient g;
        g.SetColorWidth(value);
        QCOMPARE(g.ColorWidth(), stored);
        QCOMPARE(g.Requests, requests);
    }

    void unchangedValuesDoNotRepaint()
    {
        TCountingGradient g;
        g.SetStartColor(clLime);
        g.SetEndColor(clBlack);
        g.SetDirection(TGradDirection::gdUpDown);
        g.SetSwapColors(false);
        g.SetFormDrag(true);
        QCOMPARE(g.Requests, 0);
        g.SetStartColor(clAqua);
        g.SetEndColor(clBlue);
        g.SetDirection(TGradDirection::gdChord2);
        g.SetSwapColors(true);
        QCOMPARE(g.Requests, 4);
    }

    void updateBracketsRepaintOnce()
    {
        TCountingGradient g;
        g.BeginUpdate();
        g.BeginUpdate();
        g.SetStartColor(clAqua);
        g.SetEndColor(clBlue);
        g.EndUpdate();
        QCOMPARE(g.Requests, 0);
        g.EndUpdate();
        QCOMPARE(g.Requests, 1);
        QCOMPARE(g.UpdateCount(), 0);
    }

    void systemColorFollowsPalette()
    {
        const QPalette saved = QApplication::palette();
        TGradientBackground g;
        g.resize(4, 4);
        g.SetStartColor(clBtnFace);
        g.SetEndColor(clBtnFace);
        for (const QColor face : {QColor(10, 20, 30), QColor(200, 100, 50)}) {
            QPalette pal = saved;
            pal.setColor(QPalette::Button, face);
            QApplication::setPalette(pal);
            QCOMPARE(paintedImage(g).pixelColor(1, 1), face);
        }
        QApplication::setPalette(saved);
    }

    void highByteOfPlainColourIgnored()
    {
        QCOMPARE(ResolveGradientColor(0x12FFFF00), clAqua);
        QCOMPARE(ResolveGradientColor(clBlue), clBlue);
    }
};

QTEST_MAIN(TestGradient)
#include "tst_gradient.moc"
