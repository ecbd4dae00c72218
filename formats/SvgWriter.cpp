#include "formats/SvgWriter.h"

#include "formats/CompactNumber.h"
#include "platform/FileWriter.h"

#include <array>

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

template <class Item> double FirstWidth(const std::vector<Item> &items, TDrawingLayer layer, double fallback)
{
    for (const Item &item : items)
        if (item.Layer == layer)
            return item.LineWidth;
    return fallback;
}

void WriteLayer(QByteArray &out, const TVectorDrawing &d, TDrawingLayer layer)
{
    const double width =
        FirstWidth(d.Circles, layer, FirstWidth(d.Lines, layer, FirstWidth(d.Rects, layer, 0.0)));
    out += "<g id=\"" + LayerName(layer).toLatin1() + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"" +
           N(width) + "\">\n";
    for (const TDrawingCircle &c : d.Circles)
        if (c.Layer == layer)
            out += "<circle cx=\"" + N(c.Centre.x()) + "\" cy=\"" + N(c.Centre.y()) + "\" r=\"" +
                   N(c.Radius) + '"' + Width(c.LineWidth, width) + "/>\n";
    for (const TDrawingLine &l : d.Lines)
        if (l.Layer == layer)
            out += "<line x1=\"" + N(l.From.x()) + "\" y1=\"" + N(l.From.y()) + "\" x2=\"" + N(l.To.x()) +
                   "\" y2=\"" + N(l.To.y()) + '"' + Width(l.LineWidth, width) + "/>\n";
    for (const TDrawingRect &r : d.Rects)
        if (r.Layer == layer)
            out += "<rect x=\"" + N(r.Rect.x()) + "\" y=\"" + N(r.Rect.y()) + "\" width=\"" +
                   N(r.Rect.width()) + "\" height=\"" + N(r.Rect.height()) + '"' +
                   (r.Filled ? QByteArray(" fill=\"#000\" stroke=\"none\"") : Width(r.LineWidth, width)) +
                   "/>\n";
    for (const TDrawingText &t : d.Texts)
        if (t.Layer == layer)
            out += "<text x=\"" + N(t.At.x()) + "\" y=\"" + N(t.At.y() + t.Height / 2) + "\" font-size=\"" +
                   N(t.Height / CapHeightPerEm) + "\" font-family=\"DejaVu Sans, sans-serif\"" +
                   (t.Centred ? " text-anchor=\"middle\"" : "") + " fill=\"#000\" stroke=\"none\">" +
                   Escaped(t.Text) + "</text>\n";
    out += "</g>\n";
}

bool HasItems(const TVectorDrawing &d, TDrawingLayer layer)
{
    const auto on = [layer](const auto &items) {
        for (const auto &item : items)
            if (item.Layer == layer)
                return true;
        return false;
    };
    return on(d.Circles) || on(d.Lines) || on(d.Rects) || on(d.Texts);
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
    constexpr std::array always{TDrawingLayer::Outline, TDrawingLayer::Cuts, TDrawingLayer::Numbers,
                                TDrawingLayer::Marks};
    for (TDrawingLayer layer : always)
        WriteLayer(out, drawing, layer);
    if (HasItems(drawing, TDrawingLayer::Pages))
        WriteLayer(out, drawing, TDrawingLayer::Pages);
    out += "</svg>\n";
    return out;
}

void WriteSvgFile(const QString &fileName, const TVectorDrawing &drawing)
{
    WriteWholeFile(fileName, SvgDocument(drawing));
}
