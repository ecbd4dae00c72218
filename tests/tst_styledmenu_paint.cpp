#include "controls/StyledMenus.h"
#include "controls/StyledMenus_Paint.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace StyledMenus;

Q_DECLARE_METATYPE(TGradientDirection)

namespace {

QRgb Rgb(TColor color)
{
    return ToQColor(ColorToRGB(color)).rgb();
}

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    return image;
}

QImage PaintItem(const TDropDownItem &item)
{
    TMenuStyler styler;
    QImage image = Canvas(item.Rect.width(), item.Rect.height());
    QPainter painter(&image);
    PaintDropDownItem(painter, styler, item);
    return image;
}

// First column right of fromX holding a pixel of the colour, or -1.
int FirstColumnWith(const QImage &image, int fromX, QRgb color)
{
    for (int x = fromX; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == color)
                return x;
    return -1;
}

QIcon SquareIcon(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

// The pieces the styled menu draws, painted into images and read back by pixel.
class TestStyledMenuPaint : public QObject {
    Q_OBJECT
private slots:
    void gradient_data()
    {
        QTest::addColumn<TColor>("from");
        QTest::addColumn<TColor>("to");
        QTest::addColumn<TGradientDirection>("direction");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<TColor>("expected");
        // Ramp over 24 columns: column p gets from + (to - from) * p / 24, truncated.
        const TColor a = RGB(249, 249, 255), b = RGB(161, 160, 187);
        QTest::newRow("horizontal first") << a << b << gdHorizontal << QPoint(0, 5) << a;
        QTest::newRow("horizontal last") << a << b << gdHorizontal << QPoint(23, 5) << RGB(165, 164, 190);
        QTest::newRow("horizontal middle") << a << b << gdHorizontal << QPoint(12, 0) << RGB(205, 205, 221);
        QTest::newRow("vertical row 0") << a << b << gdVertical << QPoint(20, 0) << a;
        QTest::newRow("vertical row 9") << a << b << gdVertical << QPoint(20, 9) << RGB(170, 169, 194);
        QTest::newRow("solid without to") << a << clNone << gdHorizontal << QPoint(23, 9) << a;
        QTest::newRow("solid when equal") << a << a << gdVertical << QPoint(23, 9) << a;
        QTest::newRow("system colour")
            << clBtnShadow << clNone << gdVertical << QPoint(3, 3) << ColorToRGB(clBtnShadow);
    }
    void gradient()
    {
        QFETCH(TColor, from);
        QFETCH(TColor, to);
        QFETCH(TGradientDirection, direction);
        QFETCH(QPoint, at);
        QFETCH(TColor, expected);
        QImage image = Canvas(24, 10);
        QPainter painter(&image);
        GradientFill(painter, image.rect(), image.rect(), from, to, direction);
        painter.end();
        QCOMPARE(image.pixel(at), Rgb(expected));
    }

    void noColourPaintsNothing()
    {
        QImage image = Canvas(4, 4);
        QPainter painter(&image);
        GradientFill(painter, image.rect(), image.rect(), clNone, clWhite, gdVertical);
        painter.end();
        QCOMPARE(image.pixel(1, 1), QColor(Qt::cyan).rgb());
    }

    void measure_data()
    {
        QTest::addColumn<int>("defaultHeight");
        QTest::addColumn<QSize>("text");
        QTest::addColumn<QSize>("expected");
        // Width 24 + 15 + text + 7; height at least text + 6 and even.
        QTest::newRow("text rules") << 16 << QSize(50, 13) << QSize(96, 20);
        QTest::newRow("odd becomes even") << 16 << QSize(10, 14) << QSize(56, 20);
        QTest::newRow("platform height rules") << 27 << QSize(10, 13) << QSize(56, 26);
        QTest::newRow("empty caption") << 0 << QSize(0, 0) << QSize(46, 6);
    }
    void measure()
    {
        QFETCH(int, defaultHeight);
        QFETCH(QSize, text);
        QFETCH(QSize, expected);
        TMenuStyler styler;
        QCOMPARE(MeasureDropDownItem(styler, defaultHeight, text), expected);
    }

    void measureSeparatorAndRoot()
    {
        TMenuStyler styler;
        QCOMPARE(SeparatorHeight(styler), 3);
        QCOMPARE(MeasureRootItem(QSize(40, 13)), QSize(40, 19));
    }

    void imageSquare_data()
    {
        QTest::addColumn<QRect>("item");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("20 high") << QRect(2, 10, 150, 20) << QRect(5, 11, 18, 18);
        QTest::newRow("tall item") << QRect(0, 0, 150, 40) << QRect(0, 8, 24, 24);
    }
    void imageSquare()
    {
        QFETCH(QRect, item);
        QFETCH(QRect, expected);
        TMenuStyler styler;
        QCOMPARE(ImageSquare(styler, item), expected);
    }

    void itemColumns()
    {
        TDropDownItem item;
        item.Rect = QRect(0, 0, 200, 20);
        item.Caption = QStringLiteral("&Ouvrir");
        const QImage image = PaintItem(item);
        for (int y : {0, 10, 19}) {
            QCOMPARE(image.pixel(0, y), qRgb(249, 249, 255));
            QCOMPARE(image.pixel(23, y), qRgb(165, 164, 190));
            QCOMPARE(image.pixel(24, y), qRgb(253, 250, 255));
            QCOMPARE(image.pixel(199, y), qRgb(253, 250, 255));
        }
        const int captionLeft = FirstColumnWith(image, 24, Rgb(clMenuText));
        QVERIFY2(captionLeft >= 32 && captionLeft < 36, qPrintable(QString::number(captionLeft)));
    }

    void separator()
    {
        TDropDownItem item;
        item.Rect = QRect(0, 0, 120, 3);
        item.Separator = true;
        const QImage image = PaintItem(item);
        QCOMPARE(image.pixel(26, 1), qRgb(110, 109, 143));
        QCOMPARE(image.pixel(117, 1), qRgb(110, 109, 143));
        QCOMPARE(image.pixel(25, 1), qRgb(253, 250, 255));
        QCOMPARE(image.pixel(118, 1), qRgb(253, 250, 255));
        QCOMPARE(image.pixel(60, 0), qRgb(253, 250, 255));
        QCOMPARE(image.pixel(60, 2), qRgb(253, 250, 255));
        QCOMPARE(image.pixel(0, 1), qRgb(249, 249, 255));
    }

    void selectedBox()
    {
        TDropDownItem item;
        item.Rect = QRect(0, 0, 200, 20);
        item.Caption = QStringLiteral("Ab");
        item.Selected = true;
        const QImage image = PaintItem(item);
        QCOMPARE(image.pixel(0, 10), qRgb(75, 75, 111));
        QCOMPARE(image.pixel(100, 0), qRgb(75, 75, 111));
        QCOMPARE(image.pixel(199, 19), qRgb(75, 75, 111));
        QCOMPARE(image.pixel(1, 1), qRgb(255, 238, 194));
        QCOMPARE(image.pixel(190, 10), qRgb(255, 238, 194));
    }

    void picture_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void picture()
    {
        QFETCH(bool, enabled);
        TDropDownItem item;
        item.Rect = QRect(0, 0, 200, 20);
        item.Icon = SquareIcon(QColor(200, 0, 0));
        item.Enabled = enabled;
        const QImage image = PaintItem(item);
        // The 16 x 16 picture is centred in the 18 x 18 square at (3, 1).
        const QRgb inside = image.pixel(4, 2);
        QCOMPARE(image.pixel(19, 17), inside);
        QCOMPARE(image.pixel(3, 2), qRgb(249 - 88 * 3 / 24, 249 - 89 * 3 / 24, 255 - 68 * 3 / 24));
        if (enabled)
            QCOMPARE(inside, qRgb(200, 0, 0));
        else
            QVERIFY(qRed(inside) == qGreen(inside) && qGreen(inside) == qBlue(inside));
    }

    void disabledCaption()
    {
        TDropDownItem item;
        item.Rect = QRect(0, 0, 200, 20);
        item.Caption = QStringLiteral("Index de l'aide");
        item.Enabled = false;
        const QImage image = PaintItem(item);
        QVERIFY(FirstColumnWith(image, 24, Rgb(clBtnShadow)) >= 32);
        if (Rgb(clBtnShadow) != Rgb(clMenuText))
            QCOMPARE(FirstColumnWith(image, 24, Rgb(clMenuText)), -1);
    }

    void glyphs_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QPoint>("glyphPixel");
        QTest::addColumn<TColor>("fill");
        QTest::newRow("check") << false << false << QPoint(4 + 11, 2 + 5) << RGB(255, 192, 111);
        QTest::newRow("check highlighted") << false << true << QPoint(4 + 11, 2 + 5) << RGB(254, 128, 62);
        QTest::newRow("radio") << true << false << QPoint(4 + 7, 2 + 7) << RGB(255, 192, 111);
    }
    void glyphs()
    {
        QFETCH(bool, radio);
        QFETCH(bool, selected);
        QFETCH(QPoint, glyphPixel);
        QFETCH(TColor, fill);
        TDropDownItem item;
        item.Rect = QRect(0, 0, 200, 20);
        item.Checked = true;
        item.Radio = radio;
        item.Selected = selected;
        const QImage image = PaintItem(item);
        QCOMPARE(image.pixel(3, 1), qRgb(75, 75, 111)); // box frame
        QCOMPARE(image.pixel(20, 18), qRgb(75, 75, 111));
        QCOMPARE(image.pixel(5, 3), Rgb(fill));
        QCOMPARE(image.pixel(glyphPixel), Rgb(clBtnText));
    }

    void subMenuArrow()
    {
        TDropDownItem item;
        item.Rect = QRect(0, 0, 200, 20);
        item.SubMenu = true;
        const QImage image = PaintItem(item);
        // The 4 x 7 triangle's widest row, in the 3 x 6 box ending 5 pixels inside.
        for (int x = 192; x < 196; ++x)
            QCOMPARE(image.pixel(x, 10), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(192, 7), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(193, 7), qRgb(253, 250, 255));
    }

    void rootItems_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("dropDown");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<TColor>("expected");
        const int normal = int(TRootState::Normal), hot = int(TRootState::Hot), open = int(TRootState::Open);
        // The bar is 300 wide: its ramp runs over 400 columns.
        QTest::newRow("bar left") << normal << true << QPoint(0, 5) << RGB(215, 215, 229);
        QTest::newRow("bar right") << normal << true << QPoint(299, 5) << RGB(235, 235, 242);
        QTest::newRow("hover frame") << hot << true << QPoint(100, 0) << RGB(75, 75, 111);
        QTest::newRow("hover top") << hot << true << QPoint(120, 1) << RGB(255, 245, 205);
        QTest::newRow("open frame") << open << true << QPoint(100, 5) << RGB(124, 124, 148);
        QTest::newRow("open top") << open << true << QPoint(120, 1) << RGB(230, 230, 241);
        QTest::newRow("open join") << open << true << QPoint(120, 19) << RGB(253, 250, 255);
        QTest::newRow("open join keeps sides") << open << true << QPoint(100, 19) << RGB(124, 124, 148);
        QTest::newRow("open without drop-down") << open << false << QPoint(120, 19) << RGB(124, 124, 148);
    }
    void rootItems()
    {
        QFETCH(int, state);
        QFETCH(bool, dropDown);
        QFETCH(QPoint, at);
        QFETCH(TColor, expected);
        TMenuStyler styler;
        QImage image = Canvas(300, 20);
        QPainter painter(&image);
        PaintMenuBarArea(painter, styler, image.rect(), image.rect());
        PaintRootItem(painter, styler, QRect(100, 0, 50, 20), image.rect(), QString(), TRootState(state),
                      dropDown, true);
        painter.end();
        QCOMPARE(image.pixel(at), Rgb(expected));
    }

    void dropDownFrame_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<TColor>("expected");
        QTest::newRow("corner") << QPoint(0, 0) << RGB(148, 124, 124);
        QTest::newRow("bottom right") << QPoint(99, 49) << RGB(148, 124, 124);
        QTest::newRow("inner line") << QPoint(1, 20) << RGB(253, 250, 255);
        QTest::newRow("inner bottom") << QPoint(50, 48) << RGB(253, 250, 255);
        QTest::newRow("gap") << QPoint(15, 0) << RGB(253, 250, 255);
        QTest::newRow("before gap") << QPoint(9, 0) << RGB(148, 124, 124);
        QTest::newRow("after gap") << QPoint(20, 0) << RGB(148, 124, 124);
    }
    void dropDownFrame()
    {
        QFETCH(QPoint, at);
        QFETCH(TColor, expected);
        TMenuStyler styler;
        QImage image = Canvas(100, 50);
        QPainter painter(&image);
        PaintDropDownFrame(painter, styler, image.rect(), 10, 20);
        painter.end();
        QCOMPARE(image.pixel(at), Rgb(expected));
        QCOMPARE(image.pixel(50, 25), QColor(Qt::cyan).rgb()); // the inside is the items'
    }
};

QTEST_MAIN(TestStyledMenuPaint)
#include "tst_styledmenu_paint.moc"
