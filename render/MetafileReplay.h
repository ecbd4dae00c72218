#pragma once

#include "render/MetafileRecord.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The raster operation that paints the current brush (a rectangle fill).
constexpr uint32_t PATCOPY = 0x00F00021;

// A brush's LOGBRUSH style and hatch, as both metafile formats store them:
// solid 0, hollow 1, or hatched 2 with HS_HORIZONTAL ... HS_DIAGCROSS.
constexpr std::pair<uint32_t, uint32_t> LogBrushCode(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsSolid:
        return {0, 0};
    case TBrushStyle::bsClear:
        return {1, 0};
    default:
        return {2, uint32_t(int(style) - int(TBrushStyle::bsHorizontal))};
    }
}

// What a metafile format writes for one recording, call by call. Object slots
// are those of a player's object table: a created object takes the lowest free
// slot (0 and up), a deleted one frees it.
class TMetafileSink {
public:
    virtual ~TMetafileSink() = default;

    virtual void CreatePen(int slot, const TDevicePen &pen) = 0;
    virtual void CreateBrush(int slot, const TDeviceBrush &brush) = 0;
    virtual void SelectObject(int slot) = 0;
    virtual void DeleteObject(int slot) = 0;
    virtual void SetBkMode(TBkMode mode) = 0;
    virtual void SetBkColor(TRgb color) = 0;
    virtual void SetTextColor(TRgb color) = 0;
    // Clipping is set inside a saved state and removed by restoring it.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    virtual void IntersectClipRect(const TRect &r) = 0;

    virtual void Pie(const std::array<int, 8> &c) = 0;
    virtual void Ellipse(const TRect &r) = 0;
    virtual void Rectangle(const TRect &r) = 0;
    virtual void FillRect(const TRect &r) = 0;
    virtual void Polygon(const std::vector<TPoint> &points) = 0;
    virtual void Polyline(const std::vector<TPoint> &points) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
};

// Plays a recording into a sink: maps the recording's handles onto table
// slots and skips records naming an unknown handle; turns clipping changes
// into saved and restored states, selecting again afterwards the pen, brush,
// settings and position that were current; writes a pie whose rays coincide
// as the whole ellipse and one radius, which readers do not infer from the
// pie. Returns the table size a player needs (the most objects alive at once).
int ReplayRecording(const TMetaRecording &recording, TMetafileSink &sink);
