#include "plan/PageComposer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Bands of a page inside its margins, mm: the header (label and tile map)
// at the top, the calibration ruler at the bottom.
constexpr double HeaderHeight = 12;
constexpr double LabelHeight = 3;
// The middle of the first line under the label, and the step between lines.
constexpr double NoteTop = LabelHeight * 2 + 1.5;
constexpr double NoteStep = 3;
constexpr double RulerHeight = 13;
constexpr double InchRulerExtra = 9;
// The ruler's width with its "10 cm" label after the bar.
constexpr double RulerWidth = CalibrationLength + 12;
constexpr double CrossSize = 6;
constexpr double ThinWidth = 0.2;
constexpr double BarWidth = 1;
constexpr double StripBand = StripHeight + 10;
// The tile map's room at the header's right end, and the label's room
// left of it.
constexpr double MapWidth = 60;
constexpr double LabelGap = 65;
// The notice's text height, and the largest and smallest cells of its page
// map.
constexpr double NoticeText = 2.2;
constexpr double NoticeCellMax = 15;
constexpr double NoticeCellMin = 4;

// One orientation's pages, before they are numbered and labelled.
struct TLayoutTry {
    QPageLayout Layout;
    QRectF Area;     // inside the margins
    QRectF Template; // where template tiles go
    bool Fits = false;
    int Rows = 1, Columns = 1;
    // Where the template's centre lies in the grid's coordinates (tile
    // (0, 0) at 0, 0), and which tiles are printed, row by row.
    QPointF Centre;
    std::vector<bool> Printed;
    int TilePages = 1;
    int StripPieces = 0, StripPerPage = 1;
    // The notice over the cake of a one-page template, its top moved down
    // by NoticeShift (mm) to make room; or on NoticePages pages of its own,
    // the last, NoticePerPage lines each.
    bool NoticeOnTemplate = false;
    double NoticeShift = 0;
    int NoticePages = 0, NoticePerPage = 1;

    int PageCount() const
    {
        return TilePages + (StripPieces + StripPerPage - 1) / StripPerPage + NoticePages;
    }
    double StepX() const { return Template.width() - TileOverlap; }
    double StepY() const { return Template.height() - TileOverlap; }
    bool IsPrinted(int row, int column) const { return Printed[size_t(row * Columns + column)]; }
};

// Pieces of length `area` with `overlap` shared between neighbours needed
// to cover `length`; area is more than overlap.
int PiecesFor(double length, double area, double overlap)
{
    if (length <= area)
        return 1;
    return int(std::ceil((length - overlap) / (area - overlap) - 1e-9));
}

double RulerBand(const TCuttingPlan &plan)
{
    return RulerHeight + (plan.Settings().Unit == TLengthUnit::Inch ? InchRulerExtra : 0);
}

// The tiles of the grid the cake reaches by at least TileOverlap (the
// tile holding the centre of a small cake always). Whatever of the cake a
// tile reached by less shows lies within TileOverlap of its side or corner
// facing the centre, in the overlap it shares with a tile nearer the
// centre, and so on a printed tile in the end. A cake of another shape than
// round is judged by its extent's rectangle: a tile it reaches by less
// than TileOverlap both ways of that rectangle holds only a strip of it
// that the neighbour nearer the centre shows too.
void MarkPrintedTiles(TLayoutTry &t, const TCuttingPlan &plan)
{
    t.Printed.assign(size_t(t.Rows) * size_t(t.Columns), false);
    t.TilePages = 0;
    const double radius = plan.Radius();
    const QSizeF extent = plan.Extent();
    const QRectF cake(t.Centre - QPointF(extent.width(), extent.height()) / 2, extent);
    const double depth = plan.IsRound() ? std::min(TileOverlap, radius)
                                        : std::min({TileOverlap, extent.width() / 2, extent.height() / 2});
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Columns; ++c) {
            const QRectF tile(QPointF(c * t.StepX(), r * t.StepY()), t.Template.size());
            const double dx = std::max({tile.left() - t.Centre.x(), 0.0, t.Centre.x() - tile.right()});
            const double dy = std::max({tile.top() - t.Centre.y(), 0.0, t.Centre.y() - tile.bottom()});
            const QRectF shared = tile.intersected(cake);
            const bool reached = plan.IsRound() ? radius - std::hypot(dx, dy) >= depth
                                                : shared.width() >= depth && shared.height() >= depth;
            if (reached) {
                t.Printed[size_t(r * t.Columns + c)] = true;
                ++t.TilePages;
            }
        }
}

// Where the notice goes: over the cake of a one-page template when the
// room above and below the cake holds it, on pages of its own otherwise,
// the assembly guide and a page map of cells of at least NoticeCellMin
// following it on a tiled template's.
void PlaceNotice(TLayoutTry &t, const QRectF &bounds, const TPageTexts &texts)
{
    const double height = double(texts.Notice.size()) * NoteStep;
    const double free = t.Template.height() - bounds.height();
    const bool tiled = t.Rows * t.Columns > 1;
    if (!tiled && height <= free) {
        t.NoticeOnTemplate = true;
        t.NoticeShift = std::max(0.0, height - free / 2);
        return;
    }
    const qsizetype lines = texts.Notice.size() + (tiled ? texts.Assembly.size() + 1 : 0);
    t.NoticePerPage = std::max(1, int(t.Template.height() / NoteStep));
    t.NoticePages = int((lines + t.NoticePerPage - 1) / t.NoticePerPage);
    const double left =
        t.Template.height() - double(lines - (t.NoticePages - 1) * t.NoticePerPage) * NoteStep;
    if (tiled && left < t.Rows * NoticeCellMin + NoteStep)
        ++t.NoticePages;
}

// bounds: the template's drawing's.
TLayoutTry Try(const TCuttingPlan &plan, const QRectF &bounds, const TPageOptions &options,
               QPageLayout::Orientation orientation, const TPageTexts &texts)
{
    TLayoutTry t;
    const QMarginsF margins(options.Margin, options.Margin, options.Margin, options.Margin);
    t.Layout = QPageLayout(options.PageSize, orientation, margins, QPageLayout::Millimeter);
    const QSizeF paper = t.Layout.fullRect(QPageLayout::Millimeter).size();
    t.Area = QRectF(QPointF(options.Margin, options.Margin),
                    paper - QSizeF(2 * options.Margin, 2 * options.Margin));
    t.Template = t.Area.adjusted(0, HeaderHeight, 0, -RulerBand(plan));
    t.Fits = t.Area.width() >= RulerWidth && t.Template.width() >= MinTileSide &&
             t.Template.height() >= MinTileSide;
    if (!t.Fits)
        return t;
    t.Columns = PiecesFor(bounds.width(), t.Template.width(), TileOverlap);
    t.Rows = PiecesFor(bounds.height(), t.Template.height(), TileOverlap);
    const QSizeF covered(t.Columns * t.StepX() + TileOverlap, t.Rows * t.StepY() + TileOverlap);
    t.Centre = QPointF((covered.width() - bounds.width()) / 2, (covered.height() - bounds.height()) / 2) -
               bounds.topLeft();
    MarkPrintedTiles(t, plan);
    PlaceNotice(t, bounds, texts);
    if (options.CircumferenceStrip && plan.IsRound()) {
        t.StripPieces = PiecesFor(std::numbers::pi * plan.Diameter(), t.Area.width(), TileOverlap);
        t.StripPerPage = std::max(1, int(t.Template.height() / StripBand));
    }
    return t;
}

// The smallest paper whose area inside the margins holds the ruler's width
// and a tile under the header and above the ruler.
QSizeF NeededPaper(const TCuttingPlan &plan, double margin)
{
    return QSizeF(std::max(RulerWidth, MinTileSide), HeaderHeight + MinTileSide + RulerBand(plan)) +
           QSizeF(2 * margin, 2 * margin);
}

void AddRuler(TVectorDrawing &page, const QRectF &area, bool inches, const QString &text, QRectF *barRect)
{
    const TDrawingLayer layer = TDrawingLayer::Pages;
    const double textY = area.bottom() - 1.5;
    page.Texts.push_back({QPointF(area.left(), textY), 2.2, text, false, area.width(), layer});
    const auto bar = [&](double y, double length, double step, int ticks, const QString &label) {
        page.Lines.push_back({QPointF(area.left(), y), QPointF(area.left() + length, y), BarWidth, layer});
        const double top = y - BarWidth / 2;
        for (int i = 0; i <= ticks; ++i) {
            const double x = std::clamp(area.left() + i * step / 2, area.left() + ThinWidth / 2,
                                        area.left() + length - ThinWidth / 2);
            page.Lines.push_back({QPointF(x, top), QPointF(x, top - (i % 2 ? 1.5 : 3)), ThinWidth, layer});
        }
        page.Texts.push_back({QPointF(area.left() + length + 2, y), 2.2, label, false, 0, layer});
    };
    const double y = area.bottom() - 6.5;
    bar(y, CalibrationLength, 10, 20, QStringLiteral("10 cm"));
    *barRect = QRectF(area.left(), y - BarWidth / 2, CalibrationLength, BarWidth);
    if (inches)
        bar(y - InchRulerExtra, CalibrationInches, 25.4, 8, QStringLiteral("4 in"));
}

// The side of a tile map's cell, mm.
double MapCell(const TLayoutTry &t)
{
    return std::min({3.0, (HeaderHeight - 3) / t.Rows, MapWidth / t.Columns});
}

// The top-left corner of the tile map's cell (0, 0): the map ends at the
// header's right end, its strokes inside the area.
QPointF MapOrigin(const TLayoutTry &t)
{
    return t.Area.topRight() + QPointF(-ThinWidth / 2 - t.Columns * MapCell(t), ThinWidth / 2);
}

// The tile map at the header's right end, in page mm, one for all tiles:
// the outline of every printed tile, drawn as one rectangle per run of
// printed tiles in a row and one line per run of printed pairs across a
// column boundary, so that it takes about Rows + Columns items.
std::shared_ptr<TVectorDrawing> TileMap(const TLayoutTry &t)
{
    auto map = std::make_shared<TVectorDrawing>();
    const double cell = MapCell(t);
    const QPointF origin = MapOrigin(t);
    const double half = ThinWidth / 2;
    map->Bounds = QRectF(origin, QSizeF(t.Columns * cell, t.Rows * cell)).adjusted(-half, -half, half, half);
    const auto runs = [](int count, auto printed, auto add) {
        for (int i = 0; i < count;) {
            if (!printed(i)) {
                ++i;
                continue;
            }
            const int first = i;
            while (i < count && printed(i))
                ++i;
            add(first, i);
        }
    };
    for (int r = 0; r < t.Rows; ++r)
        runs(
            t.Columns, [&](int c) { return t.IsPrinted(r, c); },
            [&](int first, int end) {
                map->Rects.push_back(
                    {QRectF(origin + QPointF(first * cell, r * cell), QSizeF((end - first) * cell, cell)),
                     ThinWidth, false, TDrawingLayer::Pages});
            });
    for (int c = 1; c < t.Columns; ++c)
        runs(
            t.Rows, [&](int r) { return t.IsPrinted(r, c - 1) && t.IsPrinted(r, c); },
            [&](int first, int end) {
                map->Lines.push_back({origin + QPointF(c * cell, first * cell),
                                      origin + QPointF(c * cell, end * cell), ThinWidth,
                                      TDrawingLayer::Pages});
            });
    return map;
}

// A number of the strip: where it starts along the strip, and its height.
struct TStripLabel {
    double At = 0;
    double Height = 0;
};

// Where a piece's number of `digits` digits goes between the piece's marks
// x0 and x1: right of x0 unless an end of a strip piece (pieceLength,
// pieces) would cut it, else just after or before such an end, made
// smaller (down to MinNumberHeight) when it does not fit there.
TStripLabel StripLabel(double x0, double x1, int digits, double height, double pieceLength, int pieces)
{
    std::vector<double> ends;
    for (int j = 1; j < pieces; ++j) {
        ends.push_back(j * (pieceLength - TileOverlap));
        ends.push_back((j - 1) * (pieceLength - TileOverlap) + pieceLength);
    }
    for (double h = height; h >= MinNumberHeight; h -= 0.25) {
        const double width = StripDigitWidth * h * digits;
        const auto whole = [&](double a) {
            return a >= x0 + 0.3 && a + width <= x1 - 0.3 &&
                   std::none_of(ends.begin(), ends.end(), [&](double e) { return e > a && e < a + width; });
        };
        if (whole(x0 + 0.8))
            return {x0 + 0.8, h};
        for (double e : ends)
            for (double a : {e + 0.5, e - 0.5 - width})
                if (whole(a))
                    return {a, h};
    }
    return {x0 + 0.8, height};
}

// The strip: its outline, a mark at every cut of the outer ring (the
// wedges of a wedge plan) counted from the first cut, numbered on its right
// (moved along the piece, or made smaller, where the end of a strip piece
// would cut the number) when numbers of MinNumberHeight fit between marks, and the first
// cut's mark again, unnumbered, at the far end.
std::shared_ptr<TVectorDrawing> StripDrawing(const TCuttingPlan &plan, double pieceLength, int pieces)
{
    auto strip = std::make_shared<TVectorDrawing>();
    const double length = std::numbers::pi * plan.Diameter();
    const int n = plan.Rings().front().Pieces;
    strip->Bounds = QRectF(0, 0, length, StripHeight);
    strip->Rects.push_back({strip->Bounds, CutWidth, false, TDrawingLayer::Outline});
    // Where cut k meets the strip, as a share of the rim from cut 0.
    const auto along = [&](int k) {
        if (plan.Shares().empty() || k == n)
            return double(k) / n;
        return (plan.CutAngle(k) - plan.CutAngle(0)) / 360;
    };
    double spacing = length / n;
    if (!plan.Shares().empty())
        for (int k = 0; k < n; ++k)
            spacing = std::min(spacing, length * (along(k + 1) - along(k)));
    const double digits = QString::number(n).size();
    const double height = std::min(4.0, spacing / (0.3 + 0.6 * digits));
    const auto x = [&](int k) { return plan.Shares().empty() ? length * k / n : length * along(k); };
    for (int k = 0; k <= n; ++k) {
        strip->Lines.push_back(
            {QPointF(x(k), 0), QPointF(x(k), StripHeight * 0.6), CutWidth, TDrawingLayer::Cuts});
        if (height >= MinNumberHeight && k < n) {
            const QString number = QString::number(k + 1);
            const TStripLabel label =
                StripLabel(x(k), x(k + 1), int(number.size()), height, pieceLength, pieces);
            strip->Texts.push_back({QPointF(label.At, StripHeight * 0.8), label.Height, number, false, 0,
                                    TDrawingLayer::Numbers});
        }
    }
    for (int j = 1; j < pieces; ++j)
        strip->AddCross(QPointF(j * (pieceLength - TileOverlap) + TileOverlap / 2, StripHeight / 2),
                        CrossSize * 0.8, ThinWidth, TDrawingLayer::Marks);
    return strip;
}

// The page number (from 1) of every printed tile, row by row; 0 for a
// tile left out.
std::vector<int> TilePageNumbers(const TLayoutTry &t)
{
    std::vector<int> numbers(t.Printed.size());
    int page = 0;
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = t.Printed[i] ? ++page : 0;
    return numbers;
}

// The template with the overlaps shared by two printed tiles in light
// grey, and in each two alignment crosses labelled with the two pages: the
// label under the cross in a band between columns (as wide as the band),
// right of it in a band between rows.
std::shared_ptr<TVectorDrawing> TiledTemplate(const TVectorDrawing &drawing, const TLayoutTry &t,
                                              const QString &neighboursFormat)
{
    auto tiled = std::make_shared<TVectorDrawing>(drawing);
    const QSizeF tile = t.Template.size();
    const std::vector<int> pages = TilePageNumbers(t);
    const auto page = [&](int r, int c) { return QString::number(pages[size_t(r * t.Columns + c)]); };
    const auto band = [&](QRectF grid) {
        tiled->Rects.push_back({grid.translated(-t.Centre), 0, true, TDrawingLayer::Marks, OverlapGrey});
    };
    const auto cross = [&](double x, double y, const QString &label, bool below) {
        const QPointF at = QPointF(x, y) - t.Centre;
        tiled->AddCross(at, CrossSize, ThinWidth, TDrawingLayer::Marks);
        const QPointF textAt = at + (below ? QPointF(0, CrossSize / 2 + 2) : QPointF(CrossSize / 2 + 1, 0));
        tiled->Texts.push_back(
            {textAt, 2.2, label, below, below ? TileOverlap - 1 : 0, TDrawingLayer::Marks});
    };
    for (int c = 1; c < t.Columns; ++c)
        for (int r = 0; r < t.Rows; ++r)
            if (t.IsPrinted(r, c - 1) && t.IsPrinted(r, c)) {
                band(QRectF(c * t.StepX(), r * t.StepY(), TileOverlap, tile.height()));
                const QString label = neighboursFormat.arg(page(r, c - 1), page(r, c));
                for (double share : {0.25, 0.75})
                    cross(c * t.StepX() + TileOverlap / 2, r * t.StepY() + share * tile.height(), label,
                          true);
            }
    for (int r = 1; r < t.Rows; ++r)
        for (int c = 0; c < t.Columns; ++c)
            if (t.IsPrinted(r - 1, c) && t.IsPrinted(r, c)) {
                band(QRectF(c * t.StepX(), r * t.StepY(), tile.width(), TileOverlap));
                const QString label = neighboursFormat.arg(page(r - 1, c), page(r, c));
                for (double share : {0.25, 0.75})
                    cross(c * t.StepX() + share * tile.width(), r * t.StepY() + TileOverlap / 2, label,
                          false);
            }
    return tiled;
}

// The map of the printed tiles for the notice pages, each cell numbered
// with its page, its top-left corner at origin.
std::shared_ptr<TVectorDrawing> NumberedPageMap(const TLayoutTry &t, QPointF origin, double cell)
{
    auto map = std::make_shared<TVectorDrawing>();
    const std::vector<int> pages = TilePageNumbers(t);
    const double half = ThinWidth / 2;
    map->Bounds = QRectF(origin, QSizeF(t.Columns * cell, t.Rows * cell)).adjusted(-half, -half, half, half);
    for (int r = 0; r < t.Rows; ++r)
        for (int c = 0; c < t.Columns; ++c) {
            const int page = pages[size_t(r * t.Columns + c)];
            if (page == 0)
                continue;
            const QRectF box(origin + QPointF(c * cell, r * cell), QSizeF(cell, cell));
            map->Rects.push_back({box, ThinWidth, false, TDrawingLayer::Pages});
            map->Texts.push_back({box.center(), std::min(4.0, cell * 0.4), QString::number(page), true,
                                  cell - 1, TDrawingLayer::Pages});
        }
    return map;
}

QString PageLabel(const TPageTexts &texts, qsizetype page, int pages, const QString &topic)
{
    return texts.PageFormat.arg(QString::number(page), QString::number(pages), topic);
}

} // namespace

TComposition ComposePages(const TCuttingPlan &plan, const TPageOptions &options, const TPageTexts &texts)
{
    TPageOptions o = options;
    if (!o.PageSize.isValid())
        o.PageSize = QPageSize(QPageSize::A4);
    o.Margin = std::isnan(o.Margin) ? 10 : std::clamp(o.Margin, 0.0, 20.0);

    const TVectorDrawing drawing = plan.Drawing();
    const TLayoutTry portrait = Try(plan, drawing.Bounds, o, QPageLayout::Portrait, texts);
    const TLayoutTry landscape = Try(plan, drawing.Bounds, o, QPageLayout::Landscape, texts);
    const bool turn = landscape.Fits && (!portrait.Fits || landscape.PageCount() < portrait.PageCount());
    const TLayoutTry &t = turn ? landscape : portrait;

    TComposition result;
    result.Layout = t.Layout;
    if (!t.Fits) {
        result.Refusal = TPageRefusal{TPageRefusalKind::PaperTooSmall, 0,
                                      o.PageSize.size(QPageSize::Millimeter), NeededPaper(plan, o.Margin)};
        return result;
    }
    const int pages = t.PageCount();
    if (pages > MaxPages) {
        result.Refusal = TPageRefusal{TPageRefusalKind::TooManyPages, pages, {}, {}};
        return result;
    }
    result.Rows = t.Rows;
    result.Columns = t.Columns;
    result.TemplatePages = t.TilePages;
    result.Pages.reserve(size_t(pages));
    const bool inches = plan.Settings().Unit == TLengthUnit::Inch;
    const auto newPage = [&](const QString &label) -> TPageDrawing & {
        TPageDrawing &page = result.Pages.emplace_back();
        page.Items.Bounds = t.Layout.fullRect(QPageLayout::Millimeter);
        page.Items.Texts.push_back({t.Area.topLeft() + QPointF(0, LabelHeight / 2 + 0.5), LabelHeight, label,
                                    false, t.Area.width() - LabelGap, TDrawingLayer::Pages});
        AddRuler(page.Items, t.Area, inches, texts.Calibration, &result.CalibrationBar);
        return page;
    };

    if (t.Rows * t.Columns == 1) {
        TPageDrawing &page = newPage(pages > 1 ? PageLabel(texts, 1, pages, texts.Title) : texts.Title);
        const QPointF centre = t.Template.center() - drawing.Bounds.center() + QPointF(0, t.NoticeShift);
        page.Placed.push_back({std::make_shared<TVectorDrawing>(drawing), t.Template, centre});
        for (qsizetype i = 0; t.NoticeOnTemplate && i < texts.Notice.size(); ++i)
            page.Items.Texts.push_back({t.Template.topLeft() + QPointF(0, NoteStep * (double(i) + 0.5)),
                                        NoticeText, texts.Notice[i], false, t.Template.width(),
                                        TDrawingLayer::Pages});
    } else {
        const auto tiled = TiledTemplate(drawing, t, texts.NeighboursFormat);
        const auto map = TileMap(t);
        const double cell = MapCell(t);
        const QPointF mapOrigin = MapOrigin(t);
        // The joining guide reaches the tile map, which is narrower than
        // the room the label leaves it unless the tiles are many.
        const double guideWidth = mapOrigin.x() - t.Area.left() - (LabelGap - MapWidth);
        for (int r = 0; r < t.Rows; ++r)
            for (int c = 0; c < t.Columns; ++c) {
                if (!t.IsPrinted(r, c))
                    continue;
                const QString tile =
                    texts.TileFormat.arg(QString::number(r + 1), QString::number(c + 1), texts.Title);
                TPageDrawing &page = newPage(PageLabel(texts, result.Pages.size() + 1, pages, tile));
                page.Items.Texts.push_back({t.Area.topLeft() + QPointF(0, NoteTop), 2.2, texts.Joining, false,
                                            guideWidth, TDrawingLayer::Pages});
                page.Items.Rects.push_back(
                    {QRectF(mapOrigin + QPointF(c * cell, r * cell), QSizeF(cell, cell)), ThinWidth, true,
                     TDrawingLayer::Pages});
                page.Placed.push_back(
                    {tiled, t.Template,
                     t.Template.topLeft() + t.Centre - QPointF(c * t.StepX(), r * t.StepY())});
                page.Placed.push_back({map, map->Bounds, QPointF()});
            }
    }
    // The notes follow the joining guide on a tile page, the notice's page
    // named first.
    QStringList notes = texts.Notes;
    if (t.NoticePages > 0)
        notes.prepend(texts.NoticeFormat.arg(QString::number(pages - t.NoticePages + 1)));
    const qsizetype firstNote = t.Rows * t.Columns > 1 ? 1 : 0;
    for (qsizetype i = 0; i < notes.size(); ++i)
        result.Pages.front().Items.Texts.push_back(
            {t.Area.topLeft() + QPointF(0, NoteTop + NoteStep * double(firstNote + i)), 2.2, notes[i], false,
             t.Area.width() - LabelGap, TDrawingLayer::Pages});

    if (t.StripPieces > 0) {
        const double pieceLength = t.Area.width();
        const auto strip = StripDrawing(plan, pieceLength, t.StripPieces);
        TPageDrawing *page = nullptr;
        for (int j = 0; j < t.StripPieces; ++j) {
            const int slot = j % t.StripPerPage;
            if (slot == 0)
                page = &newPage(PageLabel(texts, result.Pages.size() + 1, pages, texts.Strip));
            const double top = t.Template.top() + slot * StripBand;
            page->Items.Texts.push_back(
                {QPointF(t.Area.left(), top + 2), 2.2,
                 texts.PieceFormat.arg(QString::number(j + 1), QString::number(t.StripPieces)), false, 0,
                 TDrawingLayer::Pages});
            const QRectF clip(t.Area.left(), top + 5, pieceLength, StripHeight + 0.5);
            const double start = j * (pieceLength - TileOverlap);
            page->Placed.push_back({strip, clip, QPointF(t.Area.left() - start, top + 5.25)});
        }
    }
    result.NoticePages = t.NoticePages;
    if (t.NoticePages > 0) {
        QStringList lines = texts.Notice;
        if (t.Rows * t.Columns > 1)
            lines << QString() << texts.Assembly;
        TPageDrawing *page = nullptr;
        double y = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i % t.NoticePerPage == 0) {
                page = &newPage(PageLabel(texts, result.Pages.size() + 1, pages, texts.NoticeTopic));
                y = t.Template.top();
            }
            page->Items.Texts.push_back({QPointF(t.Area.left(), y + NoteStep / 2), NoticeText, lines[i],
                                         false, t.Area.width(), TDrawingLayer::Pages});
            y += NoteStep;
        }
        if (t.Rows * t.Columns > 1) {
            if (int(result.Pages.size()) < pages) {
                page = &newPage(PageLabel(texts, result.Pages.size() + 1, pages, texts.NoticeTopic));
                y = t.Template.top();
            }
            y += NoteStep;
            const double cell = std::min({NoticeCellMax, (t.Area.width() - ThinWidth) / t.Columns,
                                          (t.Template.bottom() - y - ThinWidth) / t.Rows});
            const auto map = NumberedPageMap(t, QPointF(t.Area.left() + ThinWidth / 2, y), cell);
            page->Placed.push_back({map, map->Bounds, QPointF()});
        }
    }
    return result;
}
