#pragma once

#include "render/DeviceContext.h"
#include "render/WedgeRaster.h"

#include <QImage>
#include <functional>
#include <variant>
#include <vector>

class QPainter;

// The raster device: draws straight into a QImage of format RGB32 with the
// platform geometry of TDeviceContext (aliased, right and bottom edges
// excluded, counterclockwise arcs between rays). Solid pens of one pixel and
// solid or clear brushes are rasterised here, span by span; wider or styled
// pens and hatched brushes go through QPainter on the same image.
// In a batch, ellipses, wedges and solid rectangle fills are kept and drawn
// together, band of rows by band of rows, when the batch ends or another
// figure comes; the pixels are those of drawing each figure at once.
// The image must outlive the device and keep its size and format meanwhile.
class TRasterDevice : public TDeviceContext {
public:
    // Throws EOSError when the image is null or not Format_RGB32.
    explicit TRasterDevice(QImage &image);
    // Draws what a batch still holds.
    ~TRasterDevice() override;
    TRasterDevice(const TRasterDevice &) = delete;
    TRasterDevice &operator=(const TRasterDevice &) = delete;

    void SelectPen(const TDevicePen &pen) override;
    void SelectBrush(const TDeviceBrush &brush) override;
    void SetBkMode(TBkMode mode) override;
    void SetBkColor(TRgb color) override;
    void SetTextColor(TRgb color) override;

    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(const TRect &r) override;
    void Polygon(const TPoint *points, int count) override;
    void Polyline(const TPoint *points, int count) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    std::optional<TRect> ClipRect() const override;
    void SetClipRect(const std::optional<TRect> &clip) override;

    void BeginBatch() override;
    void EndBatch() override;
    // Ends a batch, drawing its figures band of rows by band of rows from
    // the top; rowsReady(top, bottom) is told of each band of the image
    // (rows top..bottom - 1) once its pixels are final, all bands in turn.
    void EndBatch(const std::function<void(int top, int bottom)> &rowsReady);

    const TDevicePen &Pen() const { return FPen; }
    const TDeviceBrush &Brush() const { return FBrush; }
    TBkMode BkMode() const { return FBkMode; }
    TRgb BkColor() const { return FBkColor; }

private:
    // A rectangle filled in one colour, its rows drawn in any grouping.
    struct TRectFill {
        TRect Rect; // inside the clip
        uint32_t Pixel;
        int FirstRow() const { return Rect.Top; }
        int LastRow() const { return Rect.Bottom - 1; }
        void DrawRows(const TPixelRows &image, int from, int to) const;
    };
    using TFigure = std::variant<TWedge, TRectFill>;

    bool SimplePen() const;
    bool SimpleBrush() const;
    bool PenVisible() const { return FPen.Style != TPenStyle::psClear; }
    uint32_t PenPixel() const;
    uint32_t BrushPixel() const;
    TClipBox ClipBox() const;
    void BeginRaster();
    void Add(TFigure &&figure);
    void Flush(const std::function<void(int top, int bottom)> &rowsReady = {});

    void HSpan(int y, int x0, int x1, uint32_t pixel);
    void Plot(int x, int y, uint32_t pixel);
    void Line(int x0, int y0, int x1, int y1, bool lastPixel, uint32_t pixel);
    void AddWedge(const TRect &bounds, double sx, double sy, double ex, double ey, bool full, bool radii);
    void PathFigure(int x1, int y1, int x2, int y2, const TPoint *start, const TPoint *end, bool pie);
    void PainterPolygon(const TPoint *points, int count, bool closed);
    void BeginPainter(QPainter &painter);

    QImage &FImage;
    TDevicePen FPen;
    TDeviceBrush FBrush;
    TBkMode FBkMode = TBkMode::Opaque;
    TRgb FBkColor = 0xFFFFFF;
    TRgb FTextColor = 0;
    std::optional<TRect> FClip;
    TPoint FPos;
    // Figures kept for a batch, in order; the wedges among them are of FEllipse.
    bool FBatching = false;
    std::vector<TFigure> FBatch;
    TEllipseRows FEllipse;
    // The pixels of the figure drawn now (not kept).
    TPixelRows FPixels;
    TClipBox FClipBox;
};
