#include "formats/DxfWriter.h"

#include "formats/CompactNumber.h"
#include "formats/LayerColours.h"
#include "platform/FileWriter.h"

#include <array>

namespace {

constexpr std::array Layers{TDrawingLayer::Outline, TDrawingLayer::Cuts,  TDrawingLayer::Numbers,
                            TDrawingLayer::Marks,   TDrawingLayer::Pages, TDrawingLayer::Rings};

// Group codes and values, one pair after the other as DXF lays them out.
class TDxfOut {
public:
    void Pair(int code, const QByteArray &value)
    {
        FBytes += QByteArray::number(code).rightJustified(3, ' ') + '\n' + value + '\n';
    }
    void Pair(int code, double value) { Pair(code, CompactNumber(value, 6)); }
    void Int(int code, int value) { Pair(code, QByteArray::number(value)); }
    // A point as the group codes base, base + 10 and base + 20, y turned up.
    void Point(int base, QPointF p)
    {
        Pair(base, p.x());
        Pair(base + 10, p.y() == 0 ? 0.0 : -p.y());
        Pair(base + 20, 0.0);
    }
    void Entity(const char *type, TDrawingLayer layer)
    {
        Pair(0, type);
        Pair(8, LayerName(layer).toLatin1());
    }
    void Line(QPointF from, QPointF to, TDrawingLayer layer)
    {
        Entity("LINE", layer);
        Point(10, from);
        Point(11, to);
    }
    QByteArray &Bytes() { return FBytes; }

private:
    QByteArray FBytes;
};

void WriteHeader(TDxfOut &out, const QRectF &bounds)
{
    out.Pair(0, "SECTION");
    out.Pair(2, "HEADER");
    out.Pair(9, "$ACADVER");
    out.Pair(1, "AC1009");
    out.Pair(9, "$INSUNITS");
    out.Int(70, 4);
    out.Pair(9, "$EXTMIN");
    out.Point(10, bounds.bottomLeft());
    out.Pair(9, "$EXTMAX");
    out.Point(10, bounds.topRight());
    out.Pair(0, "ENDSEC");
}

void WriteTables(TDxfOut &out)
{
    out.Pair(0, "SECTION");
    out.Pair(2, "TABLES");
    out.Pair(0, "TABLE");
    out.Pair(2, "LTYPE");
    out.Int(70, 1);
    out.Pair(0, "LTYPE");
    out.Pair(2, "CONTINUOUS");
    out.Int(70, 0);
    out.Pair(3, "Solid line");
    out.Int(72, 65);
    out.Int(73, 0);
    out.Pair(40, 0.0);
    out.Pair(0, "ENDTAB");
    out.Pair(0, "TABLE");
    out.Pair(2, "LAYER");
    out.Int(70, int(Layers.size()));
    for (TDrawingLayer layer : Layers) {
        out.Pair(0, "LAYER");
        out.Pair(2, LayerName(layer).toLatin1());
        out.Int(70, 0);
        out.Int(62, ColourOf(RoleOf(layer)).Aci);
        out.Pair(6, "CONTINUOUS");
    }
    out.Pair(0, "ENDTAB");
    out.Pair(0, "TABLE");
    out.Pair(2, "STYLE");
    out.Int(70, 1);
    out.Pair(0, "STYLE");
    out.Pair(2, "STANDARD");
    out.Int(70, 0);
    out.Pair(40, 0.0);
    out.Pair(41, 1.0);
    out.Pair(50, 0.0);
    out.Int(71, 0);
    out.Pair(42, 2.5);
    out.Pair(3, "txt");
    out.Pair(4, "");
    out.Pair(0, "ENDTAB");
    out.Pair(0, "ENDSEC");
}

// A closed outline as one R12 POLYLINE: its VERTEX entities with their
// bulges (unchanged by turning y up: a bulge counts counterclockwise as the
// page is seen), then SEQEND.
void WritePolyline(TDxfOut &out, const TDrawingPath &p)
{
    out.Entity("POLYLINE", p.Layer);
    out.Int(66, 1);
    out.Point(10, QPointF());
    out.Int(70, 1);
    for (const TOutlineVertex &v : p.Outline) {
        out.Entity("VERTEX", p.Layer);
        out.Point(10, v.Point);
        if (v.Bulge != 0)
            out.Pair(42, v.Bulge);
    }
    out.Entity("SEQEND", p.Layer);
}

void WriteEntities(TDxfOut &out, const TVectorDrawing &d)
{
    out.Pair(0, "SECTION");
    out.Pair(2, "ENTITIES");
    for (const TDrawingCircle &c : d.Circles) {
        out.Entity("CIRCLE", c.Layer);
        out.Point(10, c.Centre);
        out.Pair(40, c.Radius);
    }
    for (const TDrawingPath &p : d.Paths)
        WritePolyline(out, p);
    for (const TDrawingLine &l : d.Lines)
        out.Line(l.From, l.To, l.Layer);
    for (const TDrawingRect &r : d.Rects) {
        const QRectF &q = r.Rect;
        const double c = r.CornerRadius;
        out.Line(q.topLeft() + QPointF(c, 0), q.topRight() - QPointF(c, 0), r.Layer);
        out.Line(q.topRight() + QPointF(0, c), q.bottomRight() - QPointF(0, c), r.Layer);
        out.Line(q.bottomRight() - QPointF(c, 0), q.bottomLeft() + QPointF(c, 0), r.Layer);
        out.Line(q.bottomLeft() - QPointF(0, c), q.topLeft() + QPointF(0, c), r.Layer);
        if (c <= 0)
            continue;
        // The corners' quarter circles, counterclockwise with y up: the
        // drawing's top-right corner is the first quadrant.
        const std::array<std::pair<QPointF, double>, 4> corners{std::pair{q.topRight() + QPointF(-c, c), 0.0},
                                                                {q.topLeft() + QPointF(c, c), 90.0},
                                                                {q.bottomLeft() + QPointF(c, -c), 180.0},
                                                                {q.bottomRight() + QPointF(-c, -c), 270.0}};
        for (const auto &[centre, start] : corners) {
            out.Entity("ARC", r.Layer);
            out.Point(10, centre);
            out.Pair(40, c);
            out.Pair(50, start);
            out.Pair(51, start + 90);
        }
    }
    for (const TDrawingText &t : d.Texts) {
        out.Entity("TEXT", t.Layer);
        if (RoleOf(t.Layer) != TLayerRole::Text)
            out.Int(62, ColourOf(TLayerRole::Text).Aci);
        out.Point(10, t.At);
        out.Pair(40, t.Height);
        out.Pair(1, t.Text.toLatin1());
        out.Int(72, t.Centred ? 1 : 0);
        out.Point(11, t.At);
        out.Int(73, 2);
    }
    out.Pair(0, "ENDSEC");
}

} // namespace

QByteArray DxfDocument(const TVectorDrawing &drawing)
{
    TDxfOut out;
    WriteHeader(out, drawing.Bounds);
    WriteTables(out);
    WriteEntities(out, drawing);
    out.Pair(0, "EOF");
    return out.Bytes();
}

void WriteDxfFile(const QString &fileName, const TVectorDrawing &drawing)
{
    WriteWholeFile(fileName, DxfDocument(drawing));
}
