#pragma once

#include "render/Geometry.h"

#include <cstdint>
#include <optional>

// Colours at the device are plain RGB: red in the low byte, then green, then
// blue, high byte 0. System colours and clNone never reach a device.
using TRgb = uint32_t;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum class TBkMode { Transparent = 1, Opaque = 2 };

struct TDevicePen {
    TRgb Color = 0;
    int Width = 1; // pixels; 0 and 1 both draw one-pixel lines
    TPenStyle Style = TPenStyle::psSolid;
    friend bool operator==(const TDevicePen &, const TDevicePen &) = default;
};

struct TDeviceBrush {
    TRgb Color = 0xFFFFFF;
    TBrushStyle Style = TBrushStyle::bsSolid;
    friend bool operator==(const TDeviceBrush &, const TDeviceBrush &) = default;
};

// The 2D operations the drawing code needs of a device, with the platform's
// geometry: a bounding rectangle's right and bottom edges are excluded, arcs
// run counterclockwise on screen from the ray through the start point to the
// ray through the end point, and coinciding rays give the whole ellipse plus
// one radius. A new context holds a black one-pixel solid pen, a white solid
// brush, opaque background mode, white background and black text colour, and
// no clipping; the current position is (0, 0).
// Selecting a pen or brush equal to the current one changes nothing.
class TDeviceContext {
public:
    virtual ~TDeviceContext() = default;

    virtual void SelectPen(const TDevicePen &pen) = 0;
    virtual void SelectBrush(const TDeviceBrush &brush) = 0;
    virtual void SetBkMode(TBkMode mode) = 0;
    virtual void SetBkColor(TRgb color) = 0;
    virtual void SetTextColor(TRgb color) = 0;

    virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Fills with the current brush, no outline.
    virtual void FillRect(const TRect &r) = 0;
    // count points; a polygon closes itself, a polyline does not.
    virtual void Polygon(const TPoint *points, int count) = 0;
    virtual void Polyline(const TPoint *points, int count) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current position to (x, y), the end pixel excluded.
    virtual void LineTo(int x, int y) = 0;

    // The clipping rectangle in device pixels, or none.
    virtual std::optional<TRect> ClipRect() const = 0;
    virtual void SetClipRect(const std::optional<TRect> &clip) = 0;

    // Between BeginBatch and EndBatch a device may keep figures and draw
    // them all at EndBatch, or when it is destroyed; the result is the same.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};
