#include "formats/WmfWriter.h"

#include "formats/LittleEndian.h"
#include "platform/Exceptions.h"
#include "render/MetafileReplay.h"
#include "render/MulDiv.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Record functions of the 16-bit metafile.
enum : uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_PATBLT = 0x061D,
    META_PIE = 0x081A,
};

constexpr uint16_t MM_ANISOTROPIC = 8;
constexpr int HeaderWords = 9;

uint16_t PenStyleCode(TPenStyle style)
{
    return uint16_t(style);
} // PS_SOLID 0 ... PS_INSIDEFRAME 6

// A coordinate or size of a record: a signed 16-bit value.
int C(int value)
{
    if (value < -32768 || value > 32767)
        throw EOSError();
    return value;
}

class TWmfSink : public TMetafileSink {
public:
    TWmfSink() { FBytes.reserve(4096); }

    // Starts a record; its parameters follow as 16-bit words.
    void Record(uint16_t function, std::initializer_list<int> words)
    {
        const uint32_t size = 3 + uint32_t(words.size());
        Put32(size);
        Put16(function);
        for (int w : words)
            Put16(Word(w));
        FMaxRecord = std::max(FMaxRecord, size);
    }

    void RecordWithPoints(uint16_t function, const std::vector<TPoint> &points)
    {
        const uint32_t size = 4 + 2 * uint32_t(points.size());
        if (points.size() > 0x7FFF)
            throw EOSError();
        Put32(size);
        Put16(function);
        Put16(uint16_t(points.size()));
        for (const TPoint &p : points) {
            Put16(Word(C(p.X)));
            Put16(Word(C(p.Y)));
        }
        FMaxRecord = std::max(FMaxRecord, size);
    }

    void CreatePen(int, const TDevicePen &pen) override
    {
        Record(META_CREATEPENINDIRECT,
               {PenStyleCode(pen.Style), C(pen.Width), 0, int(pen.Color & 0xFFFF), int(pen.Color >> 16)});
    }
    void CreateBrush(int, const TDeviceBrush &brush) override
    {
        const auto [style, hatch] = LogBrushCode(brush.Style);
        Record(META_CREATEBRUSHINDIRECT,
               {int(style), int(brush.Color & 0xFFFF), int(brush.Color >> 16), int(hatch)});
    }
    void SelectObject(int slot) override { Record(META_SELECTOBJECT, {slot}); }
    void DeleteObject(int slot) override { Record(META_DELETEOBJECT, {slot}); }
    void SetBkMode(TBkMode mode) override { Record(META_SETBKMODE, {int(mode)}); }
    void SetBkColor(TRgb color) override { Record(META_SETBKCOLOR, {int(color & 0xFFFF), int(color >> 16)}); }
    void SetTextColor(TRgb color) override
    {
        Record(META_SETTEXTCOLOR, {int(color & 0xFFFF), int(color >> 16)});
    }
    void SaveState() override { Record(META_SAVEDC, {}); }
    void RestoreState() override { Record(META_RESTOREDC, {-1}); }
    void IntersectClipRect(const TRect &r) override
    {
        Record(META_INTERSECTCLIPRECT, {C(r.Bottom), C(r.Right), C(r.Top), C(r.Left)});
    }

    // Parameters of the figures come in reverse order.
    void Pie(const std::array<int, 8> &c) override
    {
        Record(META_PIE, {C(c[7]), C(c[6]), C(c[5]), C(c[4]), C(c[3]), C(c[2]), C(c[1]), C(c[0])});
    }
    void Ellipse(const TRect &r) override
    {
        Record(META_ELLIPSE, {C(r.Bottom), C(r.Right), C(r.Top), C(r.Left)});
    }
    void Rectangle(const TRect &r) override
    {
        Record(META_RECTANGLE, {C(r.Bottom), C(r.Right), C(r.Top), C(r.Left)});
    }
    // A pattern copy of the current brush: the fill without an outline.
    void FillRect(const TRect &r) override
    {
        Record(META_PATBLT,
               {int(PATCOPY & 0xFFFF), int(PATCOPY >> 16), C(r.Height()), C(r.Width()), C(r.Top), C(r.Left)});
    }
    void Polygon(const std::vector<TPoint> &points) override { RecordWithPoints(META_POLYGON, points); }
    void Polyline(const std::vector<TPoint> &points) override { RecordWithPoints(META_POLYLINE, points); }
    void MoveTo(int x, int y) override { Record(META_MOVETO, {C(y), C(x)}); }
    void LineTo(int x, int y) override { Record(META_LINETO, {C(y), C(x)}); }

    QByteArray &Bytes() { return FBytes; }
    uint32_t MaxRecord() const { return FMaxRecord; }

private:
    static uint16_t Word(int value) { return uint16_t(value); }
    void Put16(uint16_t v) { AppendLE16(FBytes, v); }
    void Put32(uint32_t v) { AppendLE32(FBytes, v); }

    QByteArray FBytes;
    uint32_t FMaxRecord = 0;
};

} // namespace

QByteArray PlaceableWmfBytes(const TMetaRecording &recording)
{
    TWmfSink body;
    body.Record(META_SETMAPMODE, {MM_ANISOTROPIC});
    body.Record(META_SETWINDOWORG, {0, 0});
    body.Record(META_SETWINDOWEXT, {C(recording.Height), C(recording.Width)});
    const int objects = ReplayRecording(recording, body);
    body.Record(META_EOF, {});

    const int boxRight = MulDiv(recording.FrameWidth, 96, 2540);
    const int boxBottom = MulDiv(recording.FrameHeight, 96, 2540);
    if (boxRight < 0 || boxRight > 32767 || boxBottom < 0 || boxBottom > 32767 || objects > 0xFFFF)
        throw EOSError();

    uint16_t placeable[11] = {0xCDD7, 0x9AC6, 0, 0, 0, uint16_t(boxRight), uint16_t(boxBottom), 96, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        placeable[10] ^= placeable[i];

    const uint32_t totalWords = HeaderWords + uint32_t(body.Bytes().size() / 2);
    const uint16_t header[HeaderWords] = {
        1, // memory metafile: readers refuse the disk type here
        HeaderWords,
        0x0300,
        uint16_t(totalWords & 0xFFFF),
        uint16_t(totalWords >> 16),
        uint16_t(objects),
        uint16_t(body.MaxRecord() & 0xFFFF),
        uint16_t(body.MaxRecord() >> 16),
        0,
    };

    QByteArray bytes;
    bytes.reserve(22 + 2 * HeaderWords + body.Bytes().size());
    for (uint16_t w : placeable)
        AppendLE16(bytes, w);
    for (uint16_t w : header)
        AppendLE16(bytes, w);
    bytes.append(body.Bytes());
    return bytes;
}
