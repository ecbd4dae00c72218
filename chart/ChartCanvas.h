#pragma once

#include "render/Colors.h"
#include "render/DeviceContext.h"

#include <QImage>
#include <functional>
#include <memory>

class QPainter;
class TRasterDevice;

// A chart pen: a device pen in chart colours plus visibility.
// Every real change calls the owner's change notification.
class TChartPen {
public:
    explicit TChartPen(std::function<void()> onChange = {}, bool visible = true, TColor color = clBlack,
                       TPenStyle style = TPenStyle::psSolid);

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Set(FColor, value); }
    int Width() const { return FWidth; }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value) { Set(FStyle, value); }
    bool Visible() const { return FVisible; }

    // Copies every setting (not the owner's notification), notifying once.
    void Assign(const TChartPen &source);

private:
    template <class T> void Set(T &field, T value)
    {
        if (field != value) {
            field = value;
            Changed();
        }
    }
    void Changed() const;

    std::function<void()> FOnChange;
    TColor FColor;
    int FWidth = 1;
    TPenStyle FStyle;
    bool FVisible;
};

// A chart brush: colour (clAutoColor until a series resolves it), style and
// the back colour behind a hatch (clNone: transparent).
class TChartBrush {
public:
    explicit TChartBrush(std::function<void()> onChange = {}, TColor color = clAutoColor);

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Set(FColor, value); }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value) { Set(FStyle, value); }
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor value) { Set(FBackColor, value); }

    void Assign(const TChartBrush &source);

private:
    template <class T> void Set(T &field, T value)
    {
        if (field != value) {
            field = value;
            if (FOnChange)
                FOnChange();
        }
    }

    std::function<void()> FOnChange;
    TColor FColor;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
    TColor FBackColor = clNone;
};

// The chart's drawing canvas: draws on one reference device at a time and
// turns chart pens, brushes and colours into device state. The pen and brush
// are handed to the device before each figure; the device itself ignores a
// selection equal to its current object, so device objects change only when
// a value differs.
class TChartCanvas {
public:
    virtual ~TChartCanvas() = default;

    TDeviceContext *ReferenceCanvas() const { return FCanvas; }
    void SetReferenceCanvas(TDeviceContext *device) { FCanvas = device; }

    // True while the chart is drawn into a metafile.
    bool Metafiling() const { return FMetafiling; }
    void SetMetafiling(bool value) { FMetafiling = value; }

    void AssignVisiblePen(const TChartPen &pen) { AssignVisiblePenColor(pen, pen.Color()); }
    void AssignVisiblePenColor(const TChartPen &pen, TColor color);
    // Brush colour and style, and the background behind a hatch: transparent
    // when backColor is clNone, else opaque in backColor.
    void AssignBrushColor(const TChartBrush &brush, TColor color, TColor backColor);
    void SetPenStyle(TPenStyle style) { FPen.Style = style; }
    void SetBrushColor(TColor color) { FBrushColor = color; }
    void SetBrushStyle(TBrushStyle style) { FBrushStyle = style; }
    TColor BrushColor() const { return FBrushColor; }
    void SetBackMode(TBkMode mode);
    void SetBackColor(TColor color);
    // Back to the defaults every chart paint ends with: black one-pixel solid
    // pen, white solid brush, white transparent background.
    void ResetState();

    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const TRect &r);
    void EraseBackground(const TRect &r) { FillRect(r); }
    // high is the highest index: high + 1 points are drawn.
    void Polygon(const TPoint *points, int high);
    void Polyline(const TPoint *points, int high);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void ClipRectangle(const TRect &r);
    void UnClipRectangle();

private:
    TDeviceContext &Device();
    TDeviceContext &Realized();

    TDeviceContext *FCanvas = nullptr;
    bool FMetafiling = false;
    TDevicePen FPen;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
    std::optional<std::optional<TRect>> FSavedClip; // set between ClipRectangle and UnClipRectangle
};

// The canvas on the raster device, with the chart's off-screen buffer. The
// buffer is an RGB32 image in device pixels; a new buffer starts white.
class TDeviceCanvas : public TChartCanvas {
public:
    TDeviceCanvas();
    ~TDeviceCanvas() override;

    // Starts a paint of rectangle r. Buffered: the buffer is sized to r
    // (keeping the pixels that still fit, the rest in the brush colour) and
    // becomes the reference device; returns (0, 0, width, height).
    // Unbuffered: target becomes the reference device; returns r.
    TRect InitWindow(TDeviceContext *target, const TRect &r);
    // Ends a paint: buffered, copies the whole buffer onto screen (when given)
    // at r's top-left corner, device pixels mapped one to one through
    // pixelRatio, and marks the buffer clean. Detaches the reference device.
    void ShowImage(QPainter *screen, const TRect &r, qreal pixelRatio);
    // Detaches the reference device, which first draws what it kept of the
    // paint. After a paint that failed, this alone ends it: the buffer stays dirty.
    void ReleaseDevice();
    // Copies a clean buffer onto screen at (0, 0) and returns true; a dirty
    // buffer copies nothing and returns false.
    bool ReDrawBitmap(QPainter &screen, qreal pixelRatio);
    void Invalidate() { FDirty = true; }
    bool Dirty() const { return FDirty; }

    bool UseBuffer() const { return FBufferedDisplay; }
    void SetUseBuffer(bool value);

    // The buffer, or nullptr before the first buffered paint.
    const QImage *Bitmap() const { return FBitmap.get(); }

    // Keep the buffer when buffering is switched off.
    bool IKeepBitmap = false;

private:
    void FreeBitmap();

    std::unique_ptr<QImage> FBitmap;
    std::unique_ptr<TRasterDevice> FBitmapDevice;
    bool FDirty = true;
    bool FBufferedDisplay = true;
};
