#include "plan/PageComposer.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Bands of a page inside its margins, mm: the header (label and tile map)
// at the top, the calibration ruler at the bottom.
constexpr double HeaderHeight = 12;
constexpr double LabelHeight = 3;
constexpr double RulerHeight = 13;
constexpr double InchRulerExtra = 9;
constexpr double CrossSize = 6;
constexpr double ThinWidth = 0.2;
constexpr double BarWidth = 1;
constexpr double StripBand = StripHeight + 10;

QString CalibrationText()
{
    return QCoreApplication::translate(
        "PageComposer",
        "Ce trait doit mesurer 10 cm. Imprimez à 100 % (taille réelle), sans ajustement à la page.");
}

// One orientation's pages, before they are numbered and labelled.
struct TLayoutTry {
    QPageLayout Layout;
    QRectF Area;     // inside the margins
    QRectF Template; // where template tiles go
    int Rows = 1, Columns = 1;
    int StripPieces = 0, StripPerPage = 1;
    int PageCount() const { return Rows * Columns + (StripPieces + StripPerPage - 1) / StripPerPage; }
};

// Pieces of length `area` with `overlap` shared between neighbours needed
// to cover `length`.
int PiecesFor(double length, double area, double overlap)
{
    if (length <= area)
        return 1;
    return int(std::ceil((length - overlap) / (area - overlap) - 1e-9));
}

TLayoutTry Try(const TCuttingPlan &plan, const TPageOptions &options, QPageLayout::Orientation orientation)
{
    TLayoutTry t;
    const QMarginsF margins(options.Margin, options.Margin, options.Margin, options.Margin);
    t.Layout = QPageLayout(options.PageSize, orientation, margins, QPageLayout::Millimeter);
    const QSizeF paper = t.Layout.fullRect(QPageLayout::Millimeter).size();
    t.Area = QRectF(QPointF(options.Margin, options.Margin),
                    paper - QSizeF(2 * options.Margin, 2 * options.Margin));
    const double ruler = RulerHeight + (plan.Settings().Unit == TLengthUnit::Inch ? InchRulerExtra : 0);
    t.Template = t.Area.adjusted(0, HeaderHeight, 0, -ruler);
    const QRectF bounds = plan.Drawing().Bounds;
    t.Columns = PiecesFor(bounds.width(), t.Template.width(), TileOverlap);
    t.Rows = PiecesFor(bounds.height(), t.Template.height(), TileOverlap);
    if (options.CircumferenceStrip) {
        t.StripPieces = PiecesFor(std::numbers::pi * plan.Diameter(), t.Area.width(), TileOverlap);
        t.StripPerPage = std::max(1, int(t.Template.height() / StripBand));
    }
    return t;
}

void AddRuler(TVectorDrawing &page, const QRectF &area, bool inches, QRectF *barRect)
{
    const TDrawingLayer layer = TDrawingLayer::Pages;
    const double textY = area.bottom() - 1.5;
    page.Texts.push_back({QPointF(area.left(), textY), 2.2, CalibrationText(), false, area.width(), layer});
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

// Cells of the tile map at the header's right end, the page's own filled.
void AddTileMap(TVectorDrawing &page, const QRectF &area, int rows, int columns, int row, int column)
{
    const double cell = std::min({3.0, (HeaderHeight - 3) / rows, 60.0 / columns});
    const QPointF origin(area.right() - columns * cell, area.top());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            page.Rects.push_back({QRectF(origin + QPointF(c * cell, r * cell), QSizeF(cell, cell)), ThinWidth,
                                  r == row && c == column, TDrawingLayer::Pages});
}

QString PlanTitle(const TCuttingPlan &plan)
{
    const int n = plan.Parts();
    const bool rings = plan.Layout() == TPlanLayout::Rings;
    const char *format =
        n > 1 ? (rings ? QT_TRANSLATE_NOOP("PageComposer", "Gabarit de %1, %2 parts en anneaux")
                       : QT_TRANSLATE_NOOP("PageComposer", "Gabarit de %1, %2 parts"))
              : (rings ? QT_TRANSLATE_NOOP("PageComposer", "Gabarit de %1, %2 part en anneaux")
                       : QT_TRANSLATE_NOOP("PageComposer", "Gabarit de %1, %2 part"));
    return QCoreApplication::translate("PageComposer", format)
        .arg(FormatLength(plan.Diameter(), plan.Settings().Unit))
        .arg(n);
}

// The strip: its outline, a mark at every cut of the outer ring (the
// wedges of a wedge plan) counted from the first cut, numbered on its right
// when numbers of MinNumberHeight fit between marks, and the first cut's
// mark again, unnumbered, at the far end.
std::shared_ptr<TVectorDrawing> StripDrawing(const TCuttingPlan &plan, double pieceLength, int pieces)
{
    auto strip = std::make_shared<TVectorDrawing>();
    const double length = std::numbers::pi * plan.Diameter();
    const int n = plan.Rings().front().Pieces;
    strip->Bounds = QRectF(0, 0, length, StripHeight);
    strip->Rects.push_back({strip->Bounds, CutWidth, false, TDrawingLayer::Outline});
    const double spacing = length / n;
    const double digits = QString::number(n).size();
    const double height = std::min(4.0, spacing / (0.3 + 0.6 * digits));
    for (int k = 0; k <= n; ++k) {
        const double x = length * k / n;
        strip->Lines.push_back({QPointF(x, 0), QPointF(x, StripHeight * 0.6), CutWidth, TDrawingLayer::Cuts});
        if (height >= MinNumberHeight && k < n)
            strip->Texts.push_back({QPointF(x + 0.8, StripHeight * 0.8), height, QString::number(k + 1),
                                    false, 0, TDrawingLayer::Numbers});
    }
    for (int j = 1; j < pieces; ++j)
        strip->AddCross(QPointF(j * (pieceLength - TileOverlap) + TileOverlap / 2, StripHeight / 2),
                        CrossSize * 0.8, ThinWidth, TDrawingLayer::Marks);
    return strip;
}

// The template with alignment crosses in the overlaps of its tiles; origin
// is the template's centre in tile coordinates (tile (0, 0) at 0, 0).
std::shared_ptr<TVectorDrawing> TiledTemplate(const TVectorDrawing &drawing, const TLayoutTry &t,
                                              QPointF origin)
{
    auto tiled = std::make_shared<TVectorDrawing>(drawing);
    const QSizeF tile = t.Template.size();
    const double stepX = tile.width() - TileOverlap, stepY = tile.height() - TileOverlap;
    const auto cross = [&](double x, double y) {
        tiled->AddCross(QPointF(x, y) - origin, CrossSize, ThinWidth, TDrawingLayer::Marks);
    };
    for (int c = 1; c < t.Columns; ++c)
        for (int r = 0; r < t.Rows; ++r)
            for (double share : {0.25, 0.75})
                cross(c * stepX + TileOverlap / 2, r * stepY + share * tile.height());
    for (int r = 1; r < t.Rows; ++r)
        for (int c = 0; c < t.Columns; ++c)
            for (double share : {0.25, 0.75})
                cross(c * stepX + share * tile.width(), r * stepY + TileOverlap / 2);
    return tiled;
}

} // namespace

QString TileLabel(int page, int pages, int row, int column)
{
    return QCoreApplication::translate("PageComposer", "Page %1/%2 — ligne %3, colonne %4")
        .arg(page)
        .arg(pages)
        .arg(row)
        .arg(column);
}

TComposition ComposePages(const TCuttingPlan &plan, const TPageOptions &options, const QStringList &notes)
{
    TPageOptions o = options;
    const QSizeF paper = o.PageSize.size(QPageSize::Millimeter);
    if (!o.PageSize.isValid() || paper.width() < 50 || paper.height() < 50)
        o.PageSize = QPageSize(QPageSize::A4);
    o.Margin = std::isnan(o.Margin) ? 10 : std::clamp(o.Margin, 0.0, 20.0);

    const TLayoutTry portrait = Try(plan, o, QPageLayout::Portrait);
    const TLayoutTry landscape = Try(plan, o, QPageLayout::Landscape);
    const TLayoutTry &t = landscape.PageCount() < portrait.PageCount() ? landscape : portrait;

    TComposition result;
    result.Layout = t.Layout;
    result.Rows = t.Rows;
    result.Columns = t.Columns;
    result.TemplatePages = t.Rows * t.Columns;
    const int pages = t.PageCount();
    const bool inches = plan.Settings().Unit == TLengthUnit::Inch;
    const auto newPage = [&](const QString &label) -> TPageDrawing & {
        TPageDrawing &page = result.Pages.emplace_back();
        page.Items.Bounds = t.Layout.fullRect(QPageLayout::Millimeter);
        page.Items.Texts.push_back({t.Area.topLeft() + QPointF(0, LabelHeight / 2 + 0.5), LabelHeight, label,
                                    false, t.Area.width() - 65, TDrawingLayer::Pages});
        AddRuler(page.Items, t.Area, inches, &result.CalibrationBar);
        return page;
    };

    const TVectorDrawing drawing = plan.Drawing();
    const QRectF bounds = drawing.Bounds;
    const QString title = PlanTitle(plan);
    if (result.TemplatePages == 1) {
        TPageDrawing &page = newPage(
            pages > 1 ? QCoreApplication::translate("PageComposer", "Page 1/%1 — %2").arg(pages).arg(title)
                      : title);
        const QPointF centre = t.Template.center() - bounds.center();
        page.Placed.push_back({std::make_shared<TVectorDrawing>(drawing), t.Template, centre});
    } else {
        const double coveredW = t.Columns * t.Template.width() - (t.Columns - 1) * TileOverlap;
        const double coveredH = t.Rows * t.Template.height() - (t.Rows - 1) * TileOverlap;
        const QPointF origin =
            QPointF((coveredW - bounds.width()) / 2, (coveredH - bounds.height()) / 2) - bounds.topLeft();
        const auto tiled = TiledTemplate(drawing, t, origin);
        const double stepX = t.Template.width() - TileOverlap, stepY = t.Template.height() - TileOverlap;
        for (int r = 0; r < t.Rows; ++r)
            for (int c = 0; c < t.Columns; ++c) {
                const int number = int(result.Pages.size()) + 1;
                TPageDrawing &page =
                    newPage(TileLabel(number, pages, r + 1, c + 1) + QStringLiteral(" — ") + title);
                AddTileMap(page.Items, t.Area, t.Rows, t.Columns, r, c);
                page.Placed.push_back(
                    {tiled, t.Template, t.Template.topLeft() + origin - QPointF(c * stepX, r * stepY)});
            }
    }
    for (qsizetype i = 0; i < notes.size(); ++i)
        result.Pages.front().Items.Texts.push_back(
            {t.Area.topLeft() + QPointF(0, LabelHeight * 2 + 1.5 + 3 * i), 2.2, notes[i], false,
             t.Area.width() - 65, TDrawingLayer::Pages});

    if (t.StripPieces > 0) {
        const double pieceLength = t.Area.width();
        const auto strip = StripDrawing(plan, pieceLength, t.StripPieces);
        TPageDrawing *page = nullptr;
        for (int j = 0; j < t.StripPieces; ++j) {
            const int slot = j % t.StripPerPage;
            if (slot == 0)
                page = &newPage(
                    QCoreApplication::translate("PageComposer", "Page %1/%2 — bande de circonférence (%3)")
                        .arg(result.Pages.size() + 1)
                        .arg(pages)
                        .arg(FormatLength(std::numbers::pi * plan.Diameter(), plan.Settings().Unit)));
            const double top = t.Template.top() + slot * StripBand;
            page->Items.Texts.push_back(
                {QPointF(t.Area.left(), top + 2), 2.2,
                 QCoreApplication::translate("PageComposer", "Morceau %1/%2").arg(j + 1).arg(t.StripPieces),
                 false, 0, TDrawingLayer::Pages});
            const QRectF clip(t.Area.left(), top + 5, pieceLength, StripHeight + 0.5);
            const double start = j * (pieceLength - TileOverlap);
            page->Placed.push_back({strip, clip, QPointF(t.Area.left() - start, top + 5.25)});
        }
    }
    return result;
}
