#include "formats/EmfWriter.h"

#include "formats/LittleEndian.h"
#include "render/MetafileReplay.h"

#include <initializer_list>

namespace {

// Record types of the enhanced metafile.
enum : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_EOF = 14,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_PIE = 47,
    EMR_LINETO = 54,
    EMR_BITBLT = 76,
};

constexpr uint32_t WHITE_BRUSH = 0x80000000; // stock objects: no table slot
constexpr uint32_t BLACK_PEN = 0x80000007;
constexpr int HeaderSize = 108;

// Handles in the records are table slots + 1: index 0 is the metafile itself.
class TEmfSink : public TMetafileSink {
public:
    TEmfSink() { FBytes.reserve(4096); }

    void Record(uint32_t type, std::initializer_list<int64_t> values)
    {
        Put(type);
        Put(uint32_t(8 + 4 * values.size()));
        for (int64_t v : values)
            Put(uint32_t(v));
        ++FRecords;
    }

    void CreatePen(int slot, const TDevicePen &pen) override
    {
        Record(EMR_CREATEPEN, {slot + 1, int(pen.Style), pen.Width, 0, pen.Color});
    }
    void CreateBrush(int slot, const TDeviceBrush &brush) override
    {
        const auto [style, hatch] = LogBrushCode(brush.Style);
        Record(EMR_CREATEBRUSHINDIRECT, {slot + 1, style, brush.Color, hatch});
    }
    void SelectObject(int slot) override { Record(EMR_SELECTOBJECT, {slot + 1}); }
    void DeleteObject(int slot) override { Record(EMR_DELETEOBJECT, {slot + 1}); }
    void SetBkMode(TBkMode mode) override { Record(EMR_SETBKMODE, {int(mode)}); }
    void SetBkColor(TRgb color) override { Record(EMR_SETBKCOLOR, {color}); }
    void SetTextColor(TRgb color) override { Record(EMR_SETTEXTCOLOR, {color}); }
    void SaveState() override { Record(EMR_SAVEDC, {}); }
    void RestoreState() override { Record(EMR_RESTOREDC, {-1}); }
    void IntersectClipRect(const TRect &r) override
    {
        Record(EMR_INTERSECTCLIPRECT, {r.Left, r.Top, r.Right, r.Bottom});
    }

    void Pie(const std::array<int, 8> &c) override
    {
        Record(EMR_PIE, {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
    }
    void Ellipse(const TRect &r) override { Record(EMR_ELLIPSE, {r.Left, r.Top, r.Right, r.Bottom}); }
    void Rectangle(const TRect &r) override { Record(EMR_RECTANGLE, {r.Left, r.Top, r.Right, r.Bottom}); }
    // A pattern copy of the current brush, without source bitmap: the fill
    // without an outline.
    void FillRect(const TRect &r) override
    {
        Record(EMR_BITBLT, {
                               r.Left,     r.Top, r.Right - 1, r.Bottom - 1, // bounds, inclusive
                               r.Left,     r.Top, r.Width(),   r.Height(),
                               PATCOPY,    0,     0, // source origin
                               0x3F800000, 0,     0,           0x3F800000,
                               0,          0,                     // source transform: identity
                               0,          0,                     // source background colour, usage
                               0,          0,     0,           0, // no source bitmap
                           });
    }
    void Polygon(const std::vector<TPoint> &points) override { Poly(EMR_POLYGON, points); }
    void Polyline(const std::vector<TPoint> &points) override { Poly(EMR_POLYLINE, points); }
    void MoveTo(int x, int y) override { Record(EMR_MOVETOEX, {x, y}); }
    void LineTo(int x, int y) override { Record(EMR_LINETO, {x, y}); }

    QByteArray &Bytes() { return FBytes; }
    uint32_t Records() const { return FRecords; }
    void Put(uint32_t v) { AppendLE32(FBytes, v); }

private:
    void Poly(uint32_t type, const std::vector<TPoint> &points)
    {
        TRect bounds{0, 0, -1, -1};
        if (!points.empty())
            bounds = {points[0].X, points[0].Y, points[0].X, points[0].Y};
        for (const TPoint &p : points) {
            bounds.Left = std::min(bounds.Left, p.X);
            bounds.Top = std::min(bounds.Top, p.Y);
            bounds.Right = std::max(bounds.Right, p.X);
            bounds.Bottom = std::max(bounds.Bottom, p.Y);
        }
        Put(type);
        Put(uint32_t(28 + 8 * points.size()));
        for (int v : {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom, int(points.size())})
            Put(uint32_t(v));
        for (const TPoint &p : points) {
            Put(uint32_t(p.X));
            Put(uint32_t(p.Y));
        }
        ++FRecords;
    }

    QByteArray FBytes;
    uint32_t FRecords = 0;
};

} // namespace

QByteArray EmfBytes(const TMetaRecording &recording, const TScreenMetrics &screen)
{
    TEmfSink body;
    // The device context's initial brush and pen, stated for the players
    // (emf2svg among them) that would otherwise fill with black.
    body.Record(EMR_SELECTOBJECT, {WHITE_BRUSH});
    body.Record(EMR_SELECTOBJECT, {BLACK_PEN});
    const int objects = ReplayRecording(recording, body);
    body.Record(EMR_EOF, {0, 16, 20}); // no palette; its offset; this record's size

    TEmfSink header;
    const uint32_t totalBytes = uint32_t(HeaderSize + body.Bytes().size());
    header.Put(EMR_HEADER);
    header.Put(HeaderSize);
    for (int v : {0, 0, recording.Width - 1, recording.Height - 1})
        header.Put(uint32_t(v));
    for (int v : {0, 0, recording.FrameWidth, recording.FrameHeight})
        header.Put(uint32_t(v));
    header.Put(0x464D4520); // " EMF"
    header.Put(0x10000);
    header.Put(totalBytes);
    header.Put(body.Records() + 1);
    header.Put(uint32_t(objects + 1)); // handle count (16 bits), then 16 reserved bits
    header.Put(0);                     // description: none
    header.Put(0);
    header.Put(0); // palette entries
    header.Put(uint32_t(screen.WidthPx));
    header.Put(uint32_t(screen.HeightPx));
    header.Put(uint32_t(screen.WidthMm));
    header.Put(uint32_t(screen.HeightMm));
    header.Put(0); // no pixel format, no OpenGL
    header.Put(0);
    header.Put(0);
    header.Put(uint32_t(screen.WidthMm * 1000));
    header.Put(uint32_t(screen.HeightMm * 1000));
    return header.Bytes() + body.Bytes();
}
