/*
 * Each data row builds a one-primitive drawing, paints it through PaintPage onto a 100 × 100 mm
 * page and compares the result with PaintDrawing under a clip to the same window. The test checks
 * three things: whether ink shows at all, and whether the page's QPicture recording grows beyond
 * that of an empty drawing. Images are 1000 × 1000 RGB32 pixels on white, so any stray ink changes
 * equality.
 */
#include "render/PlanPainter.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

// A placed drawing on a page is painted without the primitives that put no
// ink inside its window: the page is the same, pixel for pixel, as the
// whole drawing painted under the same clip, and a primitive wholly outside
// the window leaves nothing in the page's recording.
namespace {

constexpr double PxPerMm = 10;
// The window, in the drawing's mm, and where the drawing's origin lies on
// the page.
const QRectF Window(0, 0, 40, 40);
const QPointF Offset(30, 30);
const QSizeF PageSize(100, 100);

TPageDrawing PageOf(const TVectorDrawing &drawing)
{
    TPageDrawing page;
    // The clip is the window moved into page mm, (30, 30, 40, 40), and the offset maps the
    // drawing's origin to (30, 30).
    page.Placed.push_back({std::make_shared<TVectorDrawing>(drawing), Window.translated(Offset), Offset});
    return page;
}

const QTransform PaperToDevice = QTransform::fromScale(PxPerMm, PxPerMm);

QImage Blank()
{
    QImage image((PageSize * PxPerMm).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The drawing painted whole, clipped to the window.
QImage Clipped(const TVectorDrawing &drawing)
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setTransform(PaperToDevice);
    // The clip rectangle is given in page mm because the painter's transform is already set and
    // applies to it.
    painter.setClipRect(Window.translated(Offset));
    PaintDrawing(painter, drawing, QTransform::fromTranslate(Offset.x(), Offset.y()));
    return image;
}

QImage Paged(const TVectorDrawing &drawing)
{
    QImage image = Blank();
    QPainter painter(&image);
    PaintPage(painter, PageOf(drawing), PaperToDevice);
    return image;
}

// The size of the page's recording.
qsizetype Recorded(const TVectorDrawing &drawing)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        PaintPage(painter, PageOf(drawing), PaperToDevice);
    }
    return picture.size();
}

} // namespace

// This lets TVectorDrawing serve as a QTest data column and pass through QFETCH.
Q_DECLARE_METATYPE(TVectorDrawing)

class TestPlanPainter : public QObject {
    Q_OBJECT
private slots:
    void culledLikeClipped_data()
    {
        QTest::addColumn<TVectorDrawing>("drawing");
        QTest::addColumn<bool>("shows");
        const auto circle = [](QPointF centre, double radius) {
            TVectorDrawing d;
            d.Circles.push_back({centre, radius, 0.5});
            return d;
        };
        const auto line = [](QPointF from, QPointF to) {
            TVectorDrawing d;
            d.Lines.push_back({from, to, 0.3});
            return d;
        };
        const auto text = [](QPointF at, bool centred) {
            TVectorDrawing d;
            d.Texts.push_back({at, 4, QStringLiteral("1000"), centred});
            return d;
        };
        const auto rect = [](const QRectF &r, bool filled) {
            TVectorDrawing d;
            d.Rects.push_back({r, 0.5, filled});
            return d;
        };
        // The window's corners lie √800 ≈ 28.28 mm from (20, 20). With radius 29 and a 0.5 stroke,
        // the inner edge at 28.75 clears every corner. With radius 28.2, the outer edge at 28.45
        // reaches them.
        QTest::newRow("circle around the window") << circle({20, 20}, 29) << false;
        QTest::newRow("circle reaching a corner") << circle({20, 20}, 28.2) << true;
        QTest::newRow("circle across an edge") << circle({45, 20}, 10) << true;
        QTest::newRow("circle beside the window") << circle({60, 20}, 10) << false;
        QTest::newRow("circle inside the window") << circle({20, 20}, 5) << true;
        QTest::newRow("diagonal across") << line({45, -10}, {-10, 45}) << true;
        // The line x + y = −1 passes about 0.71 mm from the corner (0, 0), far more than its 0.15
        // mm half width.
        QTest::newRow("diagonal past a corner") << line({-30, 29}, {29, -30}) << false;
        QTest::newRow("line ending short of the window") << line({-20, 20}, {-1, 20}) << false;
        QTest::newRow("line ending a fifth of a pixel inside") << line({-20, 20}, {0.02, 20}) << true;
        // Here x + y = −0.15 passes 0.106 mm from the corner, inside the 0.15 mm half width, so
        // ink lands in the window.
        QTest::newRow("line passing a corner by less than its half width")
            << line({-30, 29.85}, {29.85, -30}) << true;
        // At y = −1 with a 0.15 half width, the stroke stops at −0.85, short of the top edge.
        QTest::newRow("line along an edge, outside") << line({-5, -1}, {45, -1}) << false;
        QTest::newRow("text across the left edge") << text({-4, 20}, false) << true;
        QTest::newRow("centred text across the top edge") << text({20, -1}, true) << true;
        QTest::newRow("text left of the window") << text({-30, 20}, false) << false;
        QTest::newRow("centred text below the window") << text({20, 50}, true) << false;
        QTest::newRow("rectangle around the window") << rect({-5, -5, 50, 50}, false) << false;
        QTest::newRow("rectangle across an edge") << rect({30, 10, 20, 20}, false) << true;
        QTest::newRow("filled rectangle across a corner") << rect({35, 35, 10, 10}, true) << true;
        QTest::newRow("filled rectangle above") << rect({0, -20, 40, 10}, true) << false;
    }
    void culledLikeClipped()
    {
        QFETCH(TVectorDrawing, drawing);
        QFETCH(bool, shows);
        const QImage paged = Paged(drawing);
        QVERIFY(paged == Clipped(drawing));
        QCOMPARE(paged != Blank(), shows);
        // An empty drawing's recording is the baseline, so a larger size means a primitive reached
        // the painter.
        QCOMPARE(Recorded(drawing) > Recorded(TVectorDrawing()), shows);
    }
};

QTEST_MAIN(TestPlanPainter)
#include "tst_planpainter.moc"
