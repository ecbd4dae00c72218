#include "formats/SvgWriter.h"

#include "formats/CompactNumber.h"
#include "formats/LayerColours.h"
#include "platform/FileWriter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

QByteArray N(double v)
{
    return CompactNumber(v, 3);
}

// Text content or an attribute value with XML's special characters escaped.
QByteArray Escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('"'), QLatin1String("&quot;")).toUtf8();
}

// A stroke-width attribute when width differs from the group's.
QByteArray Width(double width, double groupWidth)
{
    return width == groupWidth ? QByteArray() : " stroke-width=\"" + N(width) + '"';
}

// The primitive's group; rectangles and texts have none.
template <class Item> int GroupOf(const Item &item)
{
    if constexpr (requires { item.Group; })
        return item.Group;
    return 0;
}

template <class Item> double FirstWidth(const std::vector<Item> &items, TDrawingLayer layer, double fallback)
{
    for (const Item &item : items)
        if (item.Layer == layer && GroupOf(item) == 0)
            return item.LineWidth;
    return fallback;
}

QByteArray Circle(const TDrawingCircle &c, const QByteArray &extra)
{
    return "<circle cx=\"" + N(c.Centre.x()) + "\" cy=\"" + N(c.Centre.y()) + "\" r=\"" + N(c.Radius) + '"' +
           extra + "/>\n";
}

QByteArray Line(const TDrawingLine &l, const QByteArray &extra)
{
    return "<line x1=\"" + N(l.From.x()) + "\" y1=\"" + N(l.From.y()) + "\" x2=\"" + N(l.To.x()) +
           "\" y2=\"" + N(l.To.y()) + '"' + extra + "/>\n";
}

QByteArray Stroke(TDrawingLayer layer)
{
    return ColourOf(RoleOf(layer)).Rgb;
}

// An outline as one closed path: arcs as SVG arcs, whose sweep flag 1 turns
// clockwise on the page.
QByteArray Path(const TDrawingPath &p, const QByteArray &extra)
{
    const TOutline &o = p.Outline;
    if (o.empty())
        return {};
    QByteArray d = "M" + N(o[0].Point.x()) + ' ' + N(o[0].Point.y());
    for (size_t i = 0; i < o.size(); ++i) {
        const QPointF to = o[(i + 1) % o.size()].Point;
        const double bulge = o[i].Bulge;
        if (bulge == 0) {
            d += " L" + N(to.x()) + ' ' + N(to.y());
            continue;
        }
        const TEdgeArc arc = ArcOf(o[i].Point, to, bulge);
        d += " A" + N(arc.Radius) + ' ' + N(arc.Radius) + " 0 " +
             (std::fabs(arc.Sweep) > std::numbers::pi ? '1' : '0') + ' ' + (bulge > 0 ? '0' : '1') + ' ' +
             N(to.x()) + ' ' + N(to.y());
    }
    return "<path d=\"" + d + "Z\"" + extra + "/>\n";
}

// The primitives of group `group` (1-based), each with its layer as its
// class, its own stroke width, and its layer's colour where it is not the
// cut lines' colour of the group.
void WriteGroup(QByteArray &out, const TVectorDrawing &d, int group)
{
    const QByteArray cut = ColourOf(TLayerRole::Cut).Rgb;
    out += "<g id=\"" + Escaped(d.Groups[size_t(group - 1)]) + "\" fill=\"none\" stroke=\"" + cut + "\">\n";
    const auto extra = [&cut](TDrawingLayer layer, double width) {
        const QByteArray colour = Stroke(layer);
        return " class=\"" + LayerName(layer).toLatin1() + "\" stroke-width=\"" + N(width) + '"' +
               (colour == cut ? QByteArray() : " stroke=\"" + colour + '"');
    };
    for (const TDrawingCircle &c : d.Circles)
        if (c.Group == group)
            out += Circle(c, extra(c.Layer, c.LineWidth));
    for (const TDrawingPath &p : d.Paths)
        if (p.Group == group)
            out += Path(p, extra(p.Layer, p.LineWidth));
    for (const TDrawingLine &l : d.Lines)
        if (l.Group == group)
            out += Line(l, extra(l.Layer, l.LineWidth));
    out += "</g>\n";
}

// The layer's primitives outside any group.
void WriteLayer(QByteArray &out, const TVectorDrawing &d, TDrawingLayer layer)
{
    const double width =
        FirstWidth(d.Circles, layer,
                   FirstWidth(d.Paths, layer, FirstWidth(d.Lines, layer, FirstWidth(d.Rects, layer, 0.0))));
    const QByteArray colour = Stroke(layer);
    out += "<g id=\"" + LayerName(layer).toLatin1() + "\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"" + N(width) + "\">\n";
    for (const TDrawingCircle &c : d.Circles)
        if (c.Layer == layer && c.Group == 0)
            out += Circle(c, Width(c.LineWidth, width));
    for (const TDrawingPath &p : d.Paths)
        if (p.Layer == layer && p.Group == 0)
            out += Path(p, Width(p.LineWidth, width));
    for (const TDrawingLine &l : d.Lines)
        if (l.Layer == layer && l.Group == 0)
            out += Line(l, Width(l.LineWidth, width));
    for (const TDrawingRect &r : d.Rects)
        if (r.Layer == layer)
            out += "<rect x=\"" + N(r.Rect.x()) + "\" y=\"" + N(r.Rect.y()) + "\" width=\"" +
                   N(r.Rect.width()) + "\" height=\"" + N(r.Rect.height()) + '"' +
                   (r.CornerRadius > 0 ? " rx=\"" + N(r.CornerRadius) + '"' : QByteArray()) +
                   (r.Filled ? " fill=\"" + colour + "\" stroke=\"none\"" : Width(r.LineWidth, width)) +
                   "/>\n";
    for (const TDrawingText &t : d.Texts)
        if (t.Layer == layer)
            out += "<text x=\"" + N(t.At.x()) + "\" y=\"" + N(t.At.y() + t.Height / 2) + "\" font-size=\"" +
                   N(t.Height / CapHeightPerEm) + "\" font-family=\"DejaVu Sans, sans-serif\"" +
                   (t.Centred ? " text-anchor=\"middle\"" : "") + " fill=\"" +
                   ColourOf(TLayerRole::Text).Rgb + "\" stroke=\"none\">" + Escaped(t.Text) + "</text>\n";
    out += "</g>\n";
}

// Whether the layer has primitives outside the named groups.
bool HasItems(const TVectorDrawing &d, TDrawingLayer layer)
{
    const auto on = [layer](const auto &items) {
        for (const auto &item : items)
            if (item.Layer == layer && GroupOf(item) == 0)
                return true;
        return false;
    };
    return on(d.Circles) || on(d.Paths) || on(d.Lines) || on(d.Rects) || on(d.Texts);
}

} // namespace

QByteArray SvgDocument(const TVectorDrawing &drawing)
{
    const QRectF &b = drawing.Bounds;
    QByteArray out;
    out.reserve(64 * qsizetype(drawing.Lines.size() + drawing.Texts.size() + 8));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           N(b.width()) + "mm\" height=\"" + N(b.height()) + "mm\" viewBox=\"" + N(b.x()) + ' ' + N(b.y()) +
           ' ' + N(b.width()) + ' ' + N(b.height()) + "\" stroke-linecap=\"butt\">\n";
    WriteLayer(out, drawing, TDrawingLayer::Outline);
    for (int group = 1; group <= int(drawing.Groups.size()); ++group)
        WriteGroup(out, drawing, group);
    constexpr std::array always{TDrawingLayer::Cuts, TDrawingLayer::Numbers, TDrawingLayer::Marks};
    for (TDrawingLayer layer : always)
        WriteLayer(out, drawing, layer);
    for (TDrawingLayer layer : {TDrawingLayer::Rings, TDrawingLayer::Pages})
        if (HasItems(drawing, layer))
            WriteLayer(out, drawing, layer);
    out += "</svg>\n";
    return out;
}

void WriteSvgFile(const QString &fileName, const TVectorDrawing &drawing)
{
    WriteWholeFile(fileName, SvgDocument(drawing));
}
