#include "plan/TierPages.h"

#include "render/PlanPainter.h"

#include <QPainter>
#include <algorithm>

namespace {

// Sizes on the summary page, mm.
constexpr double TitleHeight = 6;
constexpr double LineHeight = 4;
constexpr double LineSpacing = 7;
constexpr double TierGap = 10;
// The drawings' row takes at most this share of the page's height.
constexpr double DrawingShare = 0.4;
constexpr double SummaryLineWidth = 0.3;

// The plan's outline and cuts, scaled about its centre and moved to at.
void AddScaled(TVectorDrawing &page, const TVectorDrawing &plan, double scale, QPointF at)
{
    const auto place = [&](QPointF p) { return at + p * scale; };
    const auto drawn = [](TDrawingLayer layer) {
        return layer == TDrawingLayer::Outline || layer == TDrawingLayer::Cuts ||
               layer == TDrawingLayer::Rings;
    };
    for (const TDrawingCircle &c : plan.Circles)
        if (drawn(c.Layer))
            page.Circles.push_back({place(c.Centre), c.Radius * scale, SummaryLineWidth, c.Layer});
    for (const TDrawingLine &l : plan.Lines)
        if (drawn(l.Layer))
            page.Lines.push_back({place(l.From), place(l.To), SummaryLineWidth, l.Layer});
    for (const TDrawingPath &p : plan.Paths) {
        if (!drawn(p.Layer))
            continue;
        TOutline outline = p.Outline;
        for (TOutlineVertex &v : outline)
            v.Point = place(v.Point);
        page.Paths.push_back({outline, SummaryLineWidth, p.Layer});
    }
}

} // namespace

TComposition ComposeTierSummary(const TStackPlan &stack, const TPageOptions &options,
                                const TTierSummaryTexts &texts)
{
    const QPageSize paper = options.PageSize.isValid() ? options.PageSize : QPageSize(QPageSize::A4);
    TComposition c;
    c.Layout = QPageLayout(paper, QPageLayout::Portrait,
                           QMarginsF(options.Margin, options.Margin, options.Margin, options.Margin),
                           QPageLayout::Millimeter);
    const QRectF area = c.Layout.paintRect(QPageLayout::Millimeter);
    TPageDrawing page;
    TVectorDrawing &items = page.Items;
    items.Bounds = c.Layout.fullRect(QPageLayout::Millimeter);
    double y = area.top() + TitleHeight;
    items.Texts.push_back({{area.center().x(), y}, TitleHeight, texts.Title, true, area.width()});
    y += 2 * TitleHeight;

    double widths = 0, tallest = 0;
    for (const TCuttingPlan &plan : stack.Plans) {
        widths += plan.Extent().width();
        tallest = std::max(tallest, plan.Extent().height());
    }
    const double gaps = TierGap * double(stack.Plans.size() - 1);
    const double scale = std::min(
        {1.0, (area.width() - gaps) / widths, area.height() * DrawingShare / std::max(tallest, 1.0)});
    double x = area.left() + (area.width() - gaps - widths * scale) / 2;
    const double middle = y + tallest * scale / 2;
    double below = y + tallest * scale + LineSpacing;
    for (size_t i = 0; i < stack.Plans.size(); ++i) {
        const QSizeF extent = stack.Plans[i].Extent() * scale;
        AddScaled(items, stack.Plans[i].Drawing(), scale, {x + extent.width() / 2, middle});
        double line = y + tallest * scale + LineSpacing;
        if (i < texts.TierLines.size())
            for (const QString &text : texts.TierLines[i]) {
                items.Texts.push_back(
                    {{x + extent.width() / 2, line}, LineHeight, text, true, extent.width() + TierGap});
                line += LineSpacing;
            }
        below = std::max(below, line);
        x += extent.width() + TierGap;
    }
    y = below + LineSpacing;
    for (const QString &text : texts.Lines) {
        items.Texts.push_back({{area.left(), y}, LineHeight, text, false, area.width()});
        y += LineSpacing;
    }
    c.Pages.push_back(page);
    return c;
}

TVectorDrawing StackDrawing(const TStackPlan &stack)
{
    TVectorDrawing d;
    double tallest = 0;
    for (const TCuttingPlan &plan : stack.Plans)
        tallest = std::max(tallest, plan.Extent().height());
    double x = 0;
    for (const TCuttingPlan &plan : stack.Plans) {
        const QSizeF extent = plan.Extent();
        AddScaled(d, plan.Drawing(), 1, {x + extent.width() / 2, tallest / 2});
        x += extent.width() + TierGap;
    }
    const double stroke = SummaryLineWidth;
    d.Bounds = QRectF(-stroke, -stroke, std::max(0.0, x - TierGap) + 2 * stroke, tallest + 2 * stroke);
    return d;
}
