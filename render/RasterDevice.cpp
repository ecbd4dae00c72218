#include "render/RasterDevice.h"

#include "platform/Exceptions.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

uint32_t ToPixel(TRgb color)
{
    return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
}

QColor ToQt(TRgb color)
{
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

Qt::PenStyle QtPenStyle(TPenStyle style)
{
    switch (style) {
    case TPenStyle::psDash:
        return Qt::DashLine;
    case TPenStyle::psDot:
        return Qt::DotLine;
    case TPenStyle::psDashDot:
        return Qt::DashDotLine;
    case TPenStyle::psDashDotDot:
        return Qt::DashDotDotLine;
    case TPenStyle::psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsClear:
        return Qt::NoBrush;
    case TBrushStyle::bsHorizontal:
        return Qt::HorPattern;
    case TBrushStyle::bsVertical:
        return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal:
        return Qt::BDiagPattern; // "\\\\" in screen coordinates
    case TBrushStyle::bsBDiagonal:
        return Qt::FDiagPattern;
    case TBrushStyle::bsCross:
        return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

void Normalize(int &a, int &b)
{
    if (a > b)
        std::swap(a, b);
}

constexpr size_t MaxBatch = 1 << 16; // figures; a longer batch is drawn and begun again
// Rows drawn together are about this many bytes: a band stays in the
// processor's cache while all figures draw on it.
constexpr qsizetype BandBytes = 512 * 1024;

} // namespace

TRasterDevice::TRasterDevice(QImage &image) : FImage(image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        throw EOSError();
}

TRasterDevice::~TRasterDevice()
{
    Flush();
}

void TRasterDevice::SelectPen(const TDevicePen &pen)
{
    FPen = pen;
}
void TRasterDevice::SelectBrush(const TDeviceBrush &brush)
{
    FBrush = brush;
}
void TRasterDevice::SetBkMode(TBkMode mode)
{
    FBkMode = mode;
}
void TRasterDevice::SetBkColor(TRgb color)
{
    FBkColor = color;
}
void TRasterDevice::SetTextColor(TRgb color)
{
    FTextColor = color;
}

std::optional<TRect> TRasterDevice::ClipRect() const
{
    return FClip;
}
void TRasterDevice::SetClipRect(const std::optional<TRect> &clip)
{
    FClip = clip;
}

bool TRasterDevice::SimplePen() const
{
    return FPen.Width <= 1 && (FPen.Style == TPenStyle::psSolid || FPen.Style == TPenStyle::psInsideFrame ||
                               FPen.Style == TPenStyle::psClear);
}

bool TRasterDevice::SimpleBrush() const
{
    return FBrush.Style == TBrushStyle::bsSolid || FBrush.Style == TBrushStyle::bsClear;
}

uint32_t TRasterDevice::PenPixel() const
{
    return ToPixel(FPen.Color);
}
uint32_t TRasterDevice::BrushPixel() const
{
    return ToPixel(FBrush.Color);
}

// The writable pixels under the current clip.
TClipBox TRasterDevice::ClipBox() const
{
    TClipBox box{0, 0, FImage.width(), FImage.height()};
    if (FClip) {
        box.X0 = std::max(box.X0, FClip->Left);
        box.Y0 = std::max(box.Y0, FClip->Top);
        box.X1 = std::min(box.X1, FClip->Right);
        box.Y1 = std::min(box.Y1, FClip->Bottom);
    }
    return box;
}

// Draws what the batch holds, then binds the image's pixels and the clip for
// one figure drawn at once.
void TRasterDevice::BeginRaster()
{
    Flush();
    FPixels = {FImage.bits(), FImage.bytesPerLine()};
    FClipBox = ClipBox();
}

void TRasterDevice::BeginBatch()
{
    FBatching = true;
}

void TRasterDevice::EndBatch()
{
    EndBatch({});
}

void TRasterDevice::EndBatch(const std::function<void(int top, int bottom)> &rowsReady)
{
    FBatching = false;
    Flush(rowsReady);
}

void TRasterDevice::Add(TFigure &&figure)
{
    FBatch.push_back(std::move(figure));
    if (!FBatching || FBatch.size() >= MaxBatch)
        Flush();
}

void TRasterDevice::TRectFill::DrawRows(const TPixelRows &image, int from, int to) const
{
    for (int y = std::max(from, Rect.Top); y <= std::min(to, Rect.Bottom - 1); ++y)
        FillRun(image.Line(y), {Rect.Left, Rect.Right - 1}, Pixel);
}

// The figures' rows are independent: drawing all figures band by band gives
// the pixels of drawing each figure whole in turn.
void TRasterDevice::Flush(const std::function<void(int top, int bottom)> &rowsReady)
{
    struct TClear {
        std::vector<TFigure> &Batch;
        ~TClear() { Batch.clear(); }
    } clear{FBatch};
    // The bands run over the figures' rows, or over the whole image when
    // each band is to be told of.
    int top = 0;
    int bottom = FImage.height() - 1;
    if (!rowsReady) {
        if (FBatch.empty())
            return;
        std::swap(top, bottom);
        for (const TFigure &figure : FBatch)
            std::visit(
                [&](const auto &f) {
                    top = std::min(top, f.FirstRow());
                    bottom = std::max(bottom, f.LastRow());
                },
                figure);
    }
    const TPixelRows image{FBatch.empty() ? nullptr : FImage.bits(), FImage.bytesPerLine()};
    const int bandRows = int(std::max<qsizetype>(8, BandBytes / image.Stride));
    for (int band = top; band <= bottom; band += bandRows) {
        const int end = std::min(bottom, band + bandRows - 1);
        for (TFigure &figure : FBatch)
            std::visit([&](auto &f) { f.DrawRows(image, band, end); }, figure);
        if (rowsReady)
            rowsReady(band, end + 1);
    }
}

void TRasterDevice::HSpan(int y, int x0, int x1, uint32_t pixel)
{
    if (y < FClipBox.Y0 || y >= FClipBox.Y1)
        return;
    FillRun(FPixels.Line(y), Intersect({x0, x1}, FClipBox.Columns()), pixel);
}

void TRasterDevice::Plot(int x, int y, uint32_t pixel)
{
    if (x >= FClipBox.X0 && x < FClipBox.X1 && y >= FClipBox.Y0 && y < FClipBox.Y1)
        FPixels.Line(y)[x] = pixel;
}

// Bresenham from (x0, y0) to (x1, y1), visiting steps pixels. The pixels
// depend only on the two ends and their order.
template <class Visit> static void Bresenham(int x0, int y0, int x1, int y1, int steps, Visit visit)
{
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    int error = major / 2;
    int x = x0;
    int y = y0;
    for (int i = 0; i < steps; ++i) {
        visit(x, y);
        error -= minor;
        if (error < 0) {
            error += major;
            if (xMajor)
                y += stepY;
            else
                x += stepX;
        }
        if (xMajor)
            x += stepX;
        else
            y += stepY;
    }
}

// The end pixel only with lastPixel.
void TRasterDevice::Line(int x0, int y0, int x1, int y1, bool lastPixel, uint32_t pixel)
{
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + (lastPixel ? 1 : 0);
    Bresenham(x0, y0, x1, y1, steps, [&](int x, int y) { Plot(x, y, pixel); });
}

void TRasterDevice::AddWedge(const TRect &bounds, double sx, double sy, double ex, double ey, bool full,
                             bool radii)
{
    if (!(FEllipse.Bounds() == bounds)) {
        // The kept wedges are of the current ellipse.
        if (std::any_of(FBatch.begin(), FBatch.end(),
                        [](const TFigure &figure) { return std::holds_alternative<TWedge>(figure); }))
            Flush();
        FEllipse.SetBounds(bounds);
    }
    std::optional<uint32_t> brush;
    if (FBrush.Style != TBrushStyle::bsClear)
        brush = BrushPixel();
    std::optional<uint32_t> pen;
    if (PenVisible())
        pen = PenPixel();
    TWedge wedge(FEllipse, ClipBox(), sx, sy, ex, ey, full, radii, brush, pen);
    // Wedges of a pie share rays: a radius drawn again by the next wedge is drawn once.
    if (!FBatch.empty())
        if (auto *last = std::get_if<TWedge>(&FBatch.back()); last && last->EndRadiusRedrawnBy(wedge))
            last->DropEndRadius();
    Add(std::move(wedge));
}

// Draws what the batch holds, then starts painter on the image with the
// device's state.
void TRasterDevice::BeginPainter(QPainter &painter)
{
    Flush();
    painter.begin(&FImage);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (FClip)
        painter.setClipRect(QRect(FClip->Left, FClip->Top, FClip->Width(), FClip->Height()));
    QPen pen(ToQt(FPen.Color), FPen.Width <= 1 ? 0 : FPen.Width, QtPenStyle(FPen.Style));
    painter.setPen(pen);
    painter.setBrush(QBrush(ToQt(FBrush.Color), QtBrushStyle(FBrush.Style)));
    painter.setBackground(QBrush(ToQt(FBkColor)));
    painter.setBackgroundMode(FBkMode == TBkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

// The figures the span rasteriser does not cover (wide or styled pens,
// hatched brushes), through QPainter with the same geometry: arcs between
// rays, converted to the ellipse's parametric angles.
void TRasterDevice::PathFigure(int x1, int y1, int x2, int y2, const TPoint *start, const TPoint *end,
                               bool pie)
{
    // Aliased strokes light the pixel whose centre the path crosses.
    const QRectF box(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
    QPainterPath path;
    if (!pie) {
        path.addEllipse(box);
    } else {
        const double cx = (x1 + x2) / 2.0;
        const double cy = (y1 + y2) / 2.0;
        const double a = std::max(1.0, (x2 - x1) / 2.0);
        const double b = std::max(1.0, (y2 - y1) / 2.0);
        auto angle = [&](const TPoint &p) {
            return std::atan2(-(p.Y - cy) / b, (p.X - cx) / a) * 180.0 / std::numbers::pi;
        };
        const double from = angle(*start);
        double sweep = angle(*end) - from;
        while (sweep <= 0)
            sweep += 360.0;
        path.moveTo(box.center());
        path.arcTo(box, from, sweep);
        path.closeSubpath();
    }
    QPainter painter;
    BeginPainter(painter);
    painter.drawPath(path);
}

void TRasterDevice::PainterPolygon(const TPoint *points, int count, bool closed)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon[i] = QPoint(points[i].X, points[i].Y);
    QPainter painter;
    BeginPainter(painter);
    if (closed)
        painter.drawPolygon(polygon);
    else
        painter.drawPolyline(polygon);
}

void TRasterDevice::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Normalize(x1, x2);
    Normalize(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (!SimplePen() || !SimpleBrush()) {
        const TPoint start{x3, y3};
        const TPoint end{x4, y4};
        PathFigure(x1, y1, x2, y2, &start, &end, true);
        return;
    }
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    double sx = x3 - cx, sy = y3 - cy, ex = x4 - cx, ey = y4 - cy;
    if (sx == 0 && sy == 0)
        sx = 1;
    if (ex == 0 && ey == 0)
        ex = 1;
    const bool full = sy * ex - sx * ey == 0 && sx * ex + sy * ey > 0;
    AddWedge({x1, y1, x2, y2}, sx, sy, ex, ey, full, true);
}

void TRasterDevice::Ellipse(int x1, int y1, int x2, int y2)
{
    Normalize(x1, x2);
    Normalize(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (!SimplePen() || !SimpleBrush()) {
        PathFigure(x1, y1, x2, y2, nullptr, nullptr, false);
        return;
    }
    AddWedge({x1, y1, x2, y2}, 1, 0, 1, 0, true, false);
}

void TRasterDevice::Rectangle(int x1, int y1, int x2, int y2)
{
    Normalize(x1, x2);
    Normalize(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    if (!SimplePen() || !SimpleBrush()) {
        QPainter painter;
        BeginPainter(painter);
        painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    BeginRaster();
    const int inset = PenVisible() ? 1 : 0;
    if (FBrush.Style != TBrushStyle::bsClear)
        for (int y = y1 + inset; y < y2 - inset; ++y)
            HSpan(y, x1 + inset, x2 - 1 - inset, BrushPixel());
    if (!PenVisible())
        return;
    HSpan(y1, x1, x2 - 1, PenPixel());
    HSpan(y2 - 1, x1, x2 - 1, PenPixel());
    for (int y = y1 + 1; y < y2 - 1; ++y) {
        Plot(x1, y, PenPixel());
        Plot(x2 - 1, y, PenPixel());
    }
}

void TRasterDevice::FillRect(const TRect &r)
{
    if (FBrush.Style == TBrushStyle::bsClear || r.Width() <= 0 || r.Height() <= 0)
        return;
    if (FBrush.Style != TBrushStyle::bsSolid) {
        QPainter painter;
        BeginPainter(painter);
        painter.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), painter.brush());
        return;
    }
    const TClipBox clip = ClipBox();
    const TRect inside{std::max(r.Left, clip.X0), std::max(r.Top, clip.Y0), std::min(r.Right, clip.X1),
                       std::min(r.Bottom, clip.Y1)};
    if (inside.Width() > 0 && inside.Height() > 0)
        Add(TRectFill{inside, BrushPixel()});
}

void TRasterDevice::Polygon(const TPoint *points, int count)
{
    if (count < 2)
        return;
    PainterPolygon(points, count, true);
}

void TRasterDevice::Polyline(const TPoint *points, int count)
{
    if (count < 2)
        return;
    if (!SimplePen()) {
        PainterPolygon(points, count, false);
        return;
    }
    MoveTo(points[0].X, points[0].Y);
    for (int i = 1; i < count; ++i)
        LineTo(points[i].X, points[i].Y);
}

void TRasterDevice::MoveTo(int x, int y)
{
    FPos = {x, y};
}

void TRasterDevice::LineTo(int x, int y)
{
    if (PenVisible()) {
        if (SimplePen()) {
            BeginRaster();
            Line(FPos.X, FPos.Y, x, y, false, PenPixel());
        } else {
            QPainter painter;
            BeginPainter(painter);
            painter.drawLine(FPos.X, FPos.Y, x, y);
        }
    }
    FPos = {x, y};
}
