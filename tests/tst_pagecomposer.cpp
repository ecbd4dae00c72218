#include "app/PageTexts.h"
#include "render/PlanPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <set>

// The page composer across papers from A8 to A0 and custom sizes from
// 20 x 20 mm, for cakes from 10 mm to 2 m: a template is either laid out on
// pages that each show their part of the cake, or refused for the right
// reason. What a page shows is judged by painting through its window, with
// the program's painter at 2 pixels per mm, the plan's own drawing (the
// cake without the alignment crosses) or the strip; that every part of the
// cake is on some page and the tile map are checked geometrically.
namespace {

constexpr double PxPerMm = 2;
constexpr int Pages = -1; // an outcome: laid out, not refused

TCuttingPlan Plan(double diameter, bool inches, bool rings = false)
{
    TPlanSettings settings;
    settings.Diameter = diameter;
    settings.Unit = inches ? TLengthUnit::Inch : TLengthUnit::Centimetre;
    settings.Numbers = true;
    settings.Layout = rings ? TPlanLayout::Rings : TPlanLayout::Wedges;
    return TCuttingPlan(settings, 12, 0);
}

// A standard paper by its id, or a custom one (id -1) of exactly size mm.
TPageOptions Paper(int id, QSizeF size, bool strip)
{
    TPageOptions options;
    options.PageSize = id >= 0 ? QPageSize(QPageSize::PageSizeId(id))
                               : QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    options.CircumferenceStrip = strip;
    return options;
}

// The pixels of ink the source paints through the window clip with its
// origin at offset (page mm).
int InkThrough(std::shared_ptr<const TVectorDrawing> source, const QRectF &clip, QPointF offset)
{
    QImage image((clip.size() * PxPerMm).toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    TPageDrawing page;
    page.Placed.push_back({std::move(source), clip, offset});
    {
        QPainter painter(&image);
        PaintPage(painter, page,
                  QTransform::fromScale(PxPerMm, PxPerMm).translate(-clip.left(), -clip.top()));
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 224 ? 1 : 0;
    return ink;
}

// Points of the cake that some page must show: its outline every degree,
// and both ends and the middle of every cut.
std::vector<QPointF> CakePoints(const TCuttingPlan &plan)
{
    std::vector<QPointF> points;
    for (int degree = 0; degree < 360; ++degree) {
        const double a = qDegreesToRadians(double(degree));
        points.push_back(plan.Radius() * QPointF(std::cos(a), std::sin(a)));
    }
    for (int j = 0; j < int(plan.Rings().size()); ++j)
        for (int k = 0; k < plan.Rings()[size_t(j)].Pieces; ++k) {
            const QPointF from = plan.CutStart(j, k), to = plan.CutEnd(j, k);
            points.insert(points.end(), {from, to, (from + to) / 2});
        }
    return points;
}

// Whether a paper of this size holds one of needed, turned or not.
bool Holds(QSizeF paper, QSizeF needed)
{
    return (paper.width() >= needed.width() && paper.height() >= needed.height()) ||
           (paper.height() >= needed.width() && paper.width() >= needed.height());
}

// The key of a tile map cell whose top-left corner is at.
std::pair<long, long> CellKey(QPointF at)
{
    return {std::lround(at.x() * 100), std::lround(at.y() * 100)};
}

// The properties of composed pages, each page's first failure reported.
void CheckPages(const TCuttingPlan &plan, const TComposition &c)
{
    const int pages = int(c.Pages.size());
    QVERIFY(pages >= 1 && pages <= MaxPages);
    QVERIFY(c.TemplatePages >= 1 && c.TemplatePages <= c.Rows * c.Columns);
    const QRectF paper = c.Layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = c.Layout.paintRect(QPageLayout::Millimeter).adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    QVERIFY(printable.contains(c.CalibrationBar));
    const auto cake = std::make_shared<const TVectorDrawing>(plan.Drawing());
    for (int i = 0; i < pages; ++i) {
        const TPageDrawing &page = c.Pages[size_t(i)];
        const QString where = QStringLiteral("page %1 of %2").arg(i + 1).arg(pages);
        QVERIFY2(page.Items.Bounds == paper, qPrintable(where));
        if (pages > 1)
            QVERIFY2(page.Items.Texts.front().Text.startsWith(
                         QStringLiteral("Page %1/%2 — ").arg(i + 1).arg(pages)),
                     qPrintable(where));
        for (const TPlacedDrawing &placed : page.Placed)
            QVERIFY2(printable.contains(placed.Clip), qPrintable(where));
        if (i >= pages - c.NoticePages) {
            // A notice page: text (the label, the ruler's, the notice's).
            QVERIFY2(page.Items.Texts.size() >= 3, qPrintable(where));
            continue;
        }
        QVERIFY2(!page.Placed.empty(), qPrintable(where));
        if (i < c.TemplatePages) {
            const TPlacedDrawing &tile = page.Placed.front();
            QVERIFY2(InkThrough(cake, tile.Clip, tile.Offset) >= 4, qPrintable(where + " shows no cake"));
        } else {
            for (const TPlacedDrawing &piece : page.Placed)
                QVERIFY2(InkThrough(piece.Source, piece.Clip, piece.Offset) >= 4,
                         qPrintable(where + " shows no strip"));
        }
    }
    for (const QPointF &p : CakePoints(plan)) {
        bool shown = false;
        for (int i = 0; i < c.TemplatePages && !shown; ++i) {
            const TPlacedDrawing &tile = c.Pages[size_t(i)].Placed.front();
            shown = tile.Clip.contains(p + tile.Offset);
        }
        QVERIFY2(shown, qPrintable(QStringLiteral("(%1, %2) on no page").arg(p.x()).arg(p.y())));
    }
}

// On a grid of tiles, the one tile map shared by the tile pages draws the
// outline of exactly the tiles printed, in about Rows + Columns items, and
// each tile page fills its own cell of it.
void CheckTileMap(const TComposition &c)
{
    if (c.Rows * c.Columns == 1)
        return;
    const std::shared_ptr<const TVectorDrawing> map = c.Pages.front().Placed.at(1).Source;
    QVERIFY(map->Rects.size() + map->Lines.size() <= size_t(c.Rows + c.Columns));
    std::set<std::pair<long, long>> own, drawn;
    double cell = 0;
    for (int i = 0; i < c.TemplatePages; ++i) {
        const TPageDrawing &page = c.Pages[size_t(i)];
        QCOMPARE(page.Placed.at(1).Source, map);
        int filled = 0;
        for (const TDrawingRect &r : page.Items.Rects)
            if (r.Filled) {
                ++filled;
                cell = r.Rect.width();
                own.insert(CellKey(r.Rect.topLeft()));
            }
        QCOMPARE(filled, 1);
    }
    for (const TDrawingRect &run : map->Rects) {
        const int cells = int(std::lround(run.Rect.width() / cell));
        QVERIFY(std::fabs(run.Rect.height() - cell) < 1e-9);
        for (int k = 0; k < cells; ++k)
            drawn.insert(CellKey(run.Rect.topLeft() + QPointF(k * cell, 0)));
    }
    QCOMPARE(int(own.size()), c.TemplatePages);
    QVERIFY(own == drawn);
}

} // namespace

class TestPageComposer : public QObject {
    Q_OBJECT
private slots:
    // Every paper with every cake: pages that pass CheckPages and
    // CheckTileMap, or a refusal consistent with the paper.
    void everyPaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("inches");
        const std::vector<std::pair<const char *, QPageSize::PageSizeId>> standard{
            {"A8", QPageSize::A8}, {"A7", QPageSize::A7},        {"A6", QPageSize::A6}, {"A5", QPageSize::A5},
            {"A4", QPageSize::A4}, {"A3", QPageSize::A3},        {"A2", QPageSize::A2}, {"A1", QPageSize::A1},
            {"A0", QPageSize::A0}, {"Letter", QPageSize::Letter}};
        const std::vector<QSizeF> custom{{20, 20},   {56, 56},  {131, 131},  {131, 300},  {132, 75},
                                         {150, 150}, {300, 74}, {1000, 140}, {2000, 2000}};
        std::vector<std::tuple<QString, int, QSizeF>> papers;
        for (const auto &[name, id] : standard)
            papers.emplace_back(QString::fromLatin1(name), int(id), QSizeF());
        for (const QSizeF &size : custom)
            papers.emplace_back(QStringLiteral("%1 x %2 mm").arg(size.width()).arg(size.height()), -1, size);
        for (const auto &[name, id, size] : papers)
            for (double diameter : {10.0, 56.0, 240.0, 700.0, 1300.0, 2000.0})
                for (bool inches : {false, true})
                    QTest::addRow("%s, %g mm%s", qPrintable(name), diameter, inches ? ", inches" : "")
                        << id << size << diameter << inches;
    }
    void everyPaper()
    {
        QFETCH(int, paper);
        QFETCH(QSizeF, size);
        QFETCH(double, diameter);
        QFETCH(bool, inches);
        // The strip with inches: the taller ruler and pages of strip.
        const TPageOptions options = Paper(paper, size, inches);
        const TCuttingPlan plan = Plan(diameter, inches, diameter > 500);
        const TComposition c = ComposePages(plan, options, PageTexts(plan));
        const QSizeF sheet = options.PageSize.size(QPageSize::Millimeter);
        if (!c.Refusal) {
            QVERIFY(!c.Pages.empty());
            CheckPages(plan, c);
            CheckTileMap(c);
            return;
        }
        QVERIFY(c.Pages.empty());
        if (c.Refusal->Kind == TPageRefusalKind::TooManyPages) {
            QVERIFY(c.Refusal->Pages > MaxPages);
            return;
        }
        QCOMPARE(c.Refusal->Paper, sheet);
        QVERIFY(!Holds(sheet, c.Refusal->Needed));
        // The smallest paper it names is taken, with as many pages as it
        // needs or a refusal for their number.
        const TComposition onNeeded =
            ComposePages(plan, Paper(-1, c.Refusal->Needed, inches), PageTexts(plan));
        QVERIFY(!onNeeded.Refusal || onNeeded.Refusal->Kind == TPageRefusalKind::TooManyPages);
    }

    // Outcomes counted apart from the program, by a model of the rules
    // (a tile kept when the cake reaches an overlap into it, the
    // orientation needing fewer pages, and the notice's pages: one, or two
    // where a tile is shallow): what the smallest papers take, and that the
    // largest cake fits on A5 and larger papers.
    void outcomes_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("inches");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("needed");
        const int tooSmall = int(TPageRefusalKind::PaperTooSmall),
                  tooMany = int(TPageRefusalKind::TooManyPages);
        const QSizeF none, cm(132, 75), in(132, 84);
        QTest::newRow("A8, 24 cm") << int(QPageSize::A8) << none << 240.0 << false << tooSmall << 0 << cm;
        QTest::newRow("A8, inches") << int(QPageSize::A8) << none << 240.0 << true << tooSmall << 0 << in;
        QTest::newRow("A7, 10 mm") << int(QPageSize::A7) << none << 10.0 << false << tooSmall << 0 << cm;
        QTest::newRow("20 x 20 mm") << -1 << QSizeF(20, 20) << 10.0 << false << tooSmall << 0 << cm;
        QTest::newRow("55 x 55 mm") << -1 << QSizeF(55, 55) << 2000.0 << false << tooSmall << 0 << cm;
        QTest::newRow("56 x 56 mm") << -1 << QSizeF(56, 56) << 2000.0 << false << tooSmall << 0 << cm;
        QTest::newRow("131 x 131 mm") << -1 << QSizeF(131, 131) << 240.0 << false << tooSmall << 0 << cm;
        QTest::newRow("300 x 74 mm") << -1 << QSizeF(300, 74) << 240.0 << false << tooSmall << 0 << cm;
        QTest::newRow("300 x 75 mm, 24 cm") << -1 << QSizeF(300, 75) << 240.0 << false << Pages << 14 << none;
        QTest::newRow("132 x 75 mm, 10 mm") << -1 << QSizeF(132, 75) << 10.0 << false << Pages << 1 << none;
        QTest::newRow("132 x 75 mm, 24 cm") << -1 << QSizeF(132, 75) << 240.0 << false << Pages << 38 << none;
        QTest::newRow("132 x 75 mm, 1 m")
            << -1 << QSizeF(132, 75) << 1000.0 << false << tooMany << 434 << none;
        QTest::newRow("150 x 150 mm, 2 m")
            << -1 << QSizeF(150, 150) << 2000.0 << false << tooMany << 315 << none;
        QTest::newRow("A6, 1 m") << int(QPageSize::A6) << none << 1000.0 << false << Pages << 158 << none;
        QTest::newRow("A6, 2 m") << int(QPageSize::A6) << none << 2000.0 << false << tooMany << 582 << none;
        QTest::newRow("A5, 2 m, inches and strip")
            << int(QPageSize::A5) << none << 2000.0 << true << Pages << 220 << none;
        QTest::newRow("A4, 2 m") << int(QPageSize::A4) << none << 2000.0 << false << Pages << 93 << none;
        QTest::newRow("Letter, 2 m") << int(QPageSize::Letter) << none << 2000.0 << false << Pages << 88
                                     << none;
        QTest::newRow("A0, 2 m") << int(QPageSize::A0) << none << 2000.0 << false << Pages << 7 << none;
    }
    void outcomes()
    {
        QFETCH(int, paper);
        QFETCH(QSizeF, size);
        QFETCH(double, diameter);
        QFETCH(bool, inches);
        QFETCH(int, kind);
        QFETCH(int, pages);
        QFETCH(QSizeF, needed);
        const TCuttingPlan plan = Plan(diameter, inches);
        const TComposition c = ComposePages(plan, Paper(paper, size, inches), PageTexts(plan));
        if (kind == Pages) {
            QVERIFY(!c.Refusal);
            QCOMPARE(int(c.Pages.size()), pages);
            return;
        }
        QVERIFY(c.Refusal);
        QCOMPARE(int(c.Refusal->Kind), kind);
        QCOMPARE(c.Refusal->Pages, pages);
        QCOMPARE(c.Refusal->Needed, needed);
    }

    // The notice (heading, legend, cutting order) lies over a one-page
    // template above the cake when the page has room, on a last page of its
    // own otherwise; a tiled template's adds the assembly guide and the
    // page map, one numbered cell per tile page.
    void notice_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("noticePages");
        QTest::newRow("15 cm on A4: over the cake") << int(QPageSize::A4) << 150.0 << 0;
        QTest::newRow("56 mm on A6: no room") << int(QPageSize::A6) << 56.0 << 1;
        QTest::newRow("40 cm on A4: tiles") << int(QPageSize::A4) << 400.0 << 1;
        QTest::newRow("2 m on A5: tiles") << int(QPageSize::A5) << 2000.0 << 2;
    }
    void notice()
    {
        QFETCH(int, paper);
        QFETCH(double, diameter);
        QFETCH(int, noticePages);
        const TCuttingPlan plan = Plan(diameter, false, true);
        const TPageTexts texts = PageTexts(plan);
        const TComposition c = ComposePages(plan, Paper(paper, {}, false), texts);
        QCOMPARE(c.NoticePages, noticePages);
        QCOMPARE(int(c.Pages.size()), c.TemplatePages + noticePages);
        QStringList shown;
        for (size_t i = 0; i < c.Pages.size(); ++i)
            for (const TDrawingText &text : c.Pages[i].Items.Texts)
                if (texts.Notice.contains(text.Text) || texts.Assembly.contains(text.Text)) {
                    shown << text.Text;
                    // Never over the cake.
                    if (i < size_t(c.TemplatePages)) {
                        const TPlacedDrawing &cake = c.Pages[i].Placed.front();
                        QVERIFY2(text.At.y() + text.Height / 2 <= cake.Source->Bounds.top() + cake.Offset.y(),
                                 qPrintable(text.Text));
                    }
                }
        const QStringList all =
            noticePages > 0 && c.Rows * c.Columns > 1 ? texts.Notice + texts.Assembly : texts.Notice;
        QCOMPARE(shown, all);
        if (c.Rows * c.Columns == 1)
            return;
        const TPlacedDrawing &map = c.Pages.back().Placed.at(0);
        QStringList numbers;
        for (const TDrawingText &text : map.Source->Texts)
            numbers << text.Text;
        QCOMPARE(int(map.Source->Rects.size()), c.TemplatePages);
        QCOMPARE(numbers.size(), c.TemplatePages);
        QCOMPARE(numbers.front(), QStringLiteral("1"));
        QCOMPARE(numbers.back(), QString::number(c.TemplatePages));
        QVERIFY(c.Layout.paintRect(QPageLayout::Millimeter).contains(map.Clip));
    }

    // No end of a strip piece cuts a number of the circumference strip
    // (each judged as wide as StripDigitWidth makes it): of a 1 m cake in
    // rings (a piece of its rim is 2.5 cm, the overlap of two strip pieces
    // 1 cm) and in 12 wedges, on A4 and A5.
    void stripNumbersWhole_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("rings");
        QTest::newRow("A4, rings") << int(QPageSize::A4) << true;
        QTest::newRow("A5, rings") << int(QPageSize::A5) << true;
        QTest::newRow("A4, wedges") << int(QPageSize::A4) << false;
    }
    void stripNumbersWhole()
    {
        QFETCH(int, paper);
        QFETCH(bool, rings);
        const TCuttingPlan plan = Plan(1000, false, rings);
        const TComposition c = ComposePages(plan, Paper(paper, {}, true), PageTexts(plan));
        QVERIFY(!c.Refusal);
        std::vector<double> ends;
        std::shared_ptr<const TVectorDrawing> strip;
        for (int i = c.TemplatePages; i < int(c.Pages.size()) - c.NoticePages; ++i)
            for (const TPlacedDrawing &piece : c.Pages[size_t(i)].Placed) {
                strip = piece.Source;
                ends.push_back(piece.Clip.left() - piece.Offset.x());
                ends.push_back(piece.Clip.right() - piece.Offset.x());
            }
        QVERIFY(strip && ends.size() > 4);
        int numbers = 0;
        for (const TDrawingText &text : strip->Texts) {
            ++numbers;
            const double from = text.At.x(),
                         to = from + StripDigitWidth * text.Height * double(text.Text.size());
            for (double end : ends)
                QVERIFY2(end <= from || end >= to, qPrintable(QStringLiteral("%1 (%2 to %3 mm) cut at %4 mm")
                                                                  .arg(text.Text)
                                                                  .arg(from)
                                                                  .arg(to)
                                                                  .arg(end)));
        }
        QCOMPARE(numbers, plan.Rings().front().Pieces);
    }

    // A page's own items do not grow with the grid: the tile pages of a
    // 2 m cake (92 on A4) carry no more than those of a 30 cm one (4), and
    // a placed drawing is one object shared by the pages.
    void pageItemsDoNotGrowWithTheGrid()
    {
        struct TTiles {
            int Pages = 0;
            size_t MostItems = 0;
            bool Shared = true;
        };
        const auto tiles = [](double diameter) {
            const TCuttingPlan plan = Plan(diameter, false);
            const TComposition c = ComposePages(plan, Paper(QPageSize::A4, {}, false), PageTexts(plan));
            TTiles t{c.TemplatePages};
            for (int i = 1; i < c.TemplatePages; ++i) {
                const TPageDrawing &page = c.Pages[size_t(i)];
                const TVectorDrawing &items = page.Items;
                t.MostItems = std::max(t.MostItems, items.Circles.size() + items.Lines.size() +
                                                        items.Rects.size() + items.Texts.size());
                t.Shared = t.Shared && page.Placed.front().Source == c.Pages[0].Placed.front().Source;
            }
            return t;
        };
        const TTiles small = tiles(300), large = tiles(2000);
        QCOMPARE(small.Pages, 4);
        QCOMPARE(large.Pages, 92);
        QCOMPARE(large.MostItems, small.MostItems);
        QVERIFY(small.Shared && large.Shared);
    }
};

QTEST_MAIN(TestPageComposer)
#include "tst_pagecomposer.moc"
