#pragma once

#include "platform/DeviceContext.h"

#include <QImage>
#include <vector>

class QPainter;

// The raster device: draws straight into a QImage of format RGB32 with the
// platform geometry of TDeviceContext (aliased, right and bottom edges
// excluded, counterclockwise arcs between rays). Solid pens of one pixel and
// solid or clear brushes are rasterised here, span by span; wider or styled
// pens and hatched brushes go through QPainter on the same image.
// The image must outlive the device and keep its size and format meanwhile.
class TRasterDevice : public TDeviceContext {
public:
    // Throws EOSError when the image is null or not Format_RGB32.
    explicit TRasterDevice(QImage &image);
    ~TRasterDevice() override;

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

    const TDevicePen &Pen() const { return FPen; }
    const TDeviceBrush &Brush() const { return FBrush; }
    TBkMode BkMode() const { return FBkMode; }
    TRgb BkColor() const { return FBkColor; }

private:
    // The horizontal extent of an ellipse's pixels on each row, and of its
    // outline runs, for one bounding rectangle (kept while the rectangle repeats).
    struct TEllipseRows {
        TRect Bounds{-1, -1, -1, -1};
        std::vector<int> Left, Right;           // pixels of the ellipse: Left..Right
        std::vector<int> InnerLeft, InnerRight; // interior (not outline): InnerLeft..InnerRight
    };

    // What a wedge needs of one of its rays, per row of the ellipse (rows
    // relative to the ellipse's top). Kept from figure to figure: a wedge
    // that starts on the ray the last one ended on reuses it.
    struct TRay {
        TRect Bounds{-1, -1, -1, -1}; // the ellipse's bounding rectangle
        double X = 0;                 // the direction from the centre, y down
        double Y = 0;
        // The radius's columns Lo..Hi on rows RadiusFirst..RadiusLast (when Traced).
        bool Traced = false;
        int RadiusFirst = 0;
        int RadiusLast = -1;
        std::vector<int> Lo, Hi;
        // Where the ray's line crosses each row of pixel centres, rows
        // SideFirst..SideLast: the first column at or after it (Ceil) and
        // the last at or before it (Floor). Not kept for a horizontal ray.
        int SideFirst = 0;
        int SideLast = -1;
        std::vector<int> Ceil, Floor;
    };

    bool SimplePen() const;
    bool SimpleBrush() const;
    bool PenVisible() const { return FPen.Style != TPenStyle::psClear; }
    uint32_t PenPixel() const;
    uint32_t BrushPixel() const;
    void BeginRaster();

    void HSpan(int y, int x0, int x1, uint32_t pixel);
    void Plot(int x, int y, uint32_t pixel);
    void Line(int x0, int y0, int x1, int y1, bool lastPixel, uint32_t pixel);
    const TEllipseRows &EllipseRows(int x1, int y1, int x2, int y2);
    void PrepareRay(TRay &ray, int x1, int y1, int x2, int y2, double dx, double dy, bool radius);
    static void TraceRadius(TRay &ray, int x0, int y0, int x1, int y1, int top, int height);
    void RasterPie(int x1, int y1, int x2, int y2, double sx, double sy, double ex, double ey, bool full,
                   bool radii);
    void PathFigure(int x1, int y1, int x2, int y2, const TPoint *start, const TPoint *end, bool pie);
    void PainterPolygon(const TPoint *points, int count, bool closed);
    void BeginPainter(QPainter &painter) const;

    QImage &FImage;
    uchar *FBits = nullptr;
    qsizetype FStride = 0;
    TDevicePen FPen;
    TDeviceBrush FBrush;
    TBkMode FBkMode = TBkMode::Opaque;
    TRgb FBkColor = 0xFFFFFF;
    TRgb FTextColor = 0;
    std::optional<TRect> FClip;
    TPoint FPos;
    TEllipseRows FRows;
    TRay FRays[2];   // the start and end rays of the last wedge
    int FClipX0 = 0; // the writable pixels of the current figure: FClipX0..FClipX1 - 1
    int FClipY0 = 0;
    int FClipX1 = 0;
    int FClipY1 = 0;
};
