#include "plan/CalibrationPage.h"

namespace {

constexpr double MarkWidth = 0.15;
constexpr double LineWidth = 0.2;
constexpr double TextHeight = 2.2;

// A ruler from `from` along `along` (a unit vector: right or down), its
// marks on the side `side` (a unit vector square to it): `count` steps of
// `step` mm, a mark of `length(i)` mm at step i, and the two end marks
// EndMarkLength long. Numbers (`number(i)`, empty for none) on the other side.
template <class Length, class Number>
void AddRuler(TVectorDrawing &page, QPointF from, QPointF along, QPointF side, int count, double step,
              Length length, Number number)
{
    const TDrawingLayer layer = TDrawingLayer::Marks;
    page.Lines.push_back({from, from + along * (count * step), LineWidth, layer});
    for (int i = 0; i <= count; ++i) {
        const QPointF at = from + along * (i * step);
        const double mark = i == 0 || i == count ? EndMarkLength : length(i);
        page.Lines.push_back({at, at + side * mark, MarkWidth, layer});
        const QString text = number(i);
        if (!text.isEmpty())
            page.Texts.push_back({at - side * 2.5, TextHeight, text, true, 0, TDrawingLayer::Pages});
    }
}

} // namespace

TCalibrationPage ComposeCalibrationPage(const QPageSize &paper, double margin, const TCalibrationTexts &texts)
{
    TCalibrationPage result;
    TComposition &c = result.Composition;
    const QMarginsF margins(margin, margin, margin, margin);
    c.Layout = QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    const QSizeF size = c.Layout.fullRect(QPageLayout::Millimeter).size();
    const QRectF area(QPointF(margin, margin), size - QSizeF(2 * margin, 2 * margin));
    if (area.width() < CalibrationAreaWidth || area.height() < CalibrationAreaHeight) {
        c.Refusal =
            TPageRefusal{TPageRefusalKind::PaperTooSmall, 0, paper.size(QPageSize::Millimeter),
                         QSizeF(CalibrationAreaWidth + 2 * margin, CalibrationAreaHeight + 2 * margin)};
        return result;
    }
    TPageDrawing &page = c.Pages.emplace_back();
    TVectorDrawing &d = page.Items;
    d.Bounds = QRectF(QPointF(), size);
    const QPointF o = area.topLeft();
    const double wide = area.width() - 20;
    d.Texts.push_back({o + QPointF(0, 3), 4, texts.Title, false, area.width(), TDrawingLayer::Pages});

    const QPointF right(1, 0), down(0, 1);
    const auto millimetres = [](int i) { return i % 10 == 0 ? 5.0 : i % 5 == 0 ? 3.5 : 2.0; };
    const auto centimetres = [](int i) { return i % 10 == 0 ? QString::number(i / 10) : QString(); };
    // Across the page: numbers above, marks below the line.
    const QPointF h(o + QPointF(20, 22));
    d.Texts.push_back({h + QPointF(0, -8), TextHeight, texts.Horizontal, false, wide, TDrawingLayer::Pages});
    AddRuler(d, h, right, down, int(CalibrationRuler), 1, millimetres, centimetres);
    result.HorizontalRuler = QLineF(h, h + right * CalibrationRuler);
    // Down the page, by the left margin: numbers left, marks right of the line.
    const QPointF v(o + QPointF(6, 42));
    d.Texts.push_back({v + QPointF(-6, -8), TextHeight, texts.Vertical, false, wide, TDrawingLayer::Pages});
    AddRuler(d, v, down, right, int(CalibrationRuler), 1, millimetres, centimetres);
    result.VerticalRuler = QLineF(v, v + down * CalibrationRuler);
    // The card right of the vertical ruler.
    result.Card = QRectF(o + QPointF(25, 44), QSizeF(CardWidth, CardHeight));
    d.Rects.push_back({result.Card, LineWidth, false, TDrawingLayer::Marks, 0, CardCorner});
    d.Texts.push_back(
        {result.Card.center(), TextHeight, texts.Card, true, CardWidth - 6, TDrawingLayer::Pages});
    // Four inches under the card, marks every eighth.
    const QPointF in(o + QPointF(25, 118));
    d.Texts.push_back({in + QPointF(0, -8), TextHeight, texts.Inches, false, wide, TDrawingLayer::Pages});
    AddRuler(
        d, in, right, down, 32, 25.4 / 8,
        [](int i) {
            return i % 8 == 0 ? 5.0 : i % 4 == 0 ? 4.0 : i % 2 == 0 ? 3.0 : 2.0;
        },
        [](int i) { return i % 8 == 0 ? QString::number(i / 8) : QString(); });
    for (qsizetype i = 0; i < texts.Steps.size(); ++i)
        d.Texts.push_back({o + QPointF(20, 136 + 5 * double(i)), TextHeight, texts.Steps[i], false, wide,
                           TDrawingLayer::Pages});
    c.CalibrationBar = QRectF(h.x(), h.y() - LineWidth / 2, CalibrationRuler, LineWidth);
    return result;
}
