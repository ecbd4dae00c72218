#include "platform/RasterDevice.h"

#include "platform/Exceptions.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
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

// An inclusive run of columns; empty when Lo > Hi.
struct TRun {
    int Lo;
    int Hi;
};

constexpr int Far = 1 << 29;

// Floor and ceiling for values well inside the int range, without a libm call.
int FastFloor(double v)
{
    v = std::clamp(v, double(-Far), double(Far));
    const int i = int(v);
    return i - (v < i ? 1 : 0);
}

int FastCeil(double v)
{
    v = std::clamp(v, double(-Far), double(Far));
    const int i = int(v);
    return i + (v > i ? 1 : 0);
}

// The ceiling and the floor of v, from one conversion.
TRun Crossing(double v)
{
    v = std::clamp(v, double(-Far), double(Far));
    const int i = int(v);
    return {i + (v > i ? 1 : 0), i - (v < i ? 1 : 0)};
}

TRun Intersect(TRun a, TRun b)
{
    return {std::max(a.Lo, b.Lo), std::min(a.Hi, b.Hi)};
}

// Pixels are 32-bit words, as wide characters are here: the C library's
// wide-character fill is its fastest word fill.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));

// Runs at least this long go to the library fill.
constexpr int LongRun = 32;

// Sets the pixels run.Lo..run.Hi of line (nothing when the run is empty).
// Wedge rows are mostly a few pixels wide: for those a plain loop beats a call.
inline void FillRun(uint32_t *line, TRun run, uint32_t pixel)
{
    if (run.Hi - run.Lo >= LongRun) {
        std::wmemset(reinterpret_cast<wchar_t *>(line + run.Lo), wchar_t(pixel), size_t(run.Hi - run.Lo + 1));
        return;
    }
    for (int x = run.Lo; x <= run.Hi; ++x)
        line[x] = pixel;
}

// The columns of a row on the side of the ray (dirX, dirY) (a direction from
// the centre, y down) where dirY * dx - dirX * dy >= 0, dx and dy being a
// pixel centre's offsets from the centre.
class THalfPlane {
public:
    THalfPlane(double dirX, double dirY, double cx0)
        : FSign(dirY > 0   ? 1
                : dirY < 0 ? -1
                           : 0),
          FSlope(dirY != 0 ? dirX / dirY : 0), FDirX(dirX), FCx0(cx0)
    {
    }
    TRun Row(double dy) const
    {
        if (FSign > 0)
            return {FastCeil(FCx0 + FSlope * dy), Far};
        if (FSign < 0)
            return {-Far, FastFloor(FCx0 + FSlope * dy)};
        return -FDirX * dy >= 0 ? TRun{-Far, Far} : TRun{1, 0};
    }

private:
    int FSign;
    double FSlope;
    double FDirX;
    double FCx0;
};

} // namespace

TRasterDevice::TRasterDevice(QImage &image) : FImage(image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        throw EOSError();
}

TRasterDevice::~TRasterDevice() = default;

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

// Binds the image's pixels and the clip bounds for one figure drawn here.
void TRasterDevice::BeginRaster()
{
    FBits = FImage.bits();
    FStride = FImage.bytesPerLine();
    FClipX0 = 0;
    FClipY0 = 0;
    FClipX1 = FImage.width();
    FClipY1 = FImage.height();
    if (FClip) {
        FClipX0 = std::max(FClipX0, FClip->Left);
        FClipY0 = std::max(FClipY0, FClip->Top);
        FClipX1 = std::min(FClipX1, FClip->Right);
        FClipY1 = std::min(FClipY1, FClip->Bottom);
    }
}

void TRasterDevice::HSpan(int y, int x0, int x1, uint32_t pixel)
{
    if (y < FClipY0 || y >= FClipY1)
        return;
    x0 = std::max(x0, FClipX0);
    x1 = std::min(x1, FClipX1 - 1);
    if (x0 > x1)
        return;
    FillRun(reinterpret_cast<uint32_t *>(FBits + y * FStride), {x0, x1}, pixel);
}

void TRasterDevice::Plot(int x, int y, uint32_t pixel)
{
    if (x >= FClipX0 && x < FClipX1 && y >= FClipY0 && y < FClipY1)
        reinterpret_cast<uint32_t *>(FBits + y * FStride)[x] = pixel;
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

// The pixels of the ellipse inscribed in (x1, y1, x2, y2), right and bottom
// excluded: those whose centre lies inside the ellipse of that rectangle.
// Every row holds at least one pixel, so the outline has no gap. Outline
// pixels are those with a 4-neighbour outside the ellipse.
const TRasterDevice::TEllipseRows &TRasterDevice::EllipseRows(int x1, int y1, int x2, int y2)
{
    const TRect bounds{x1, y1, x2, y2};
    if (FRows.Bounds == bounds)
        return FRows;
    const int h = y2 - y1;
    const double a = (x2 - x1) / 2.0;
    const double b = h / 2.0;
    const double cx0 = x1 + a - 0.5;
    const double cy = y1 + b;
    FRows.Left.resize(size_t(h));
    FRows.Right.resize(size_t(h));
    for (int j = 0; j < h; ++j) {
        const double v = (j + y1 + 0.5 - cy) / b;
        const double half = a * std::sqrt(std::max(0.0, 1.0 - v * v));
        int lo = int(std::ceil(cx0 - half));
        int hi = int(std::floor(cx0 + half));
        if (lo > hi) {
            lo = int(std::floor(cx0));
            hi = int(std::ceil(cx0));
        }
        FRows.Left[size_t(j)] = lo;
        FRows.Right[size_t(j)] = hi;
    }
    FRows.InnerLeft.resize(size_t(h));
    FRows.InnerRight.resize(size_t(h));
    for (int j = 0; j < h; ++j) {
        if (j == 0 || j == h - 1) {
            FRows.InnerLeft[size_t(j)] = Far;
            FRows.InnerRight[size_t(j)] = -Far;
            continue;
        }
        const size_t k = size_t(j);
        FRows.InnerLeft[k] = std::max({FRows.Left[k] + 1, FRows.Left[k - 1], FRows.Left[k + 1]});
        FRows.InnerRight[k] = std::min({FRows.Right[k] - 1, FRows.Right[k - 1], FRows.Right[k + 1]});
    }
    FRows.Bounds = bounds;
    return FRows;
}

// Records, per row of the ellipse, the columns a radius from the centre
// pixel (x0, y0) to (x1, y1) covers; rows are relative to top.
void TRasterDevice::TraceRadius(TRay &ray, int x0, int y0, int x1, int y1, int top, int height)
{
    ray.RadiusFirst = std::max(std::min(y0, y1) - top, 0);
    ray.RadiusLast = std::min(std::max(y0, y1) - top, height - 1);
    if (ray.Lo.size() < size_t(height)) {
        ray.Lo.resize(size_t(height));
        ray.Hi.resize(size_t(height));
    }
    // The line visits every row between its ends, each row in one stretch
    // of columns running one way: a row's run is its first and last column.
    auto store = [&](int y, int from, int to) {
        const int j = y - top;
        if (j < ray.RadiusFirst || j > ray.RadiusLast)
            return;
        ray.Lo[size_t(j)] = std::min(from, to);
        ray.Hi[size_t(j)] = std::max(from, to);
    };
    int runY = y0;
    int runFrom = x0;
    int runTo = x0;
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    Bresenham(x0, y0, x1, y1, steps, [&](int x, int y) {
        if (y != runY) {
            store(runY, runFrom, runTo);
            runY = y;
            runFrom = x;
        }
        runTo = x;
    });
    store(runY, runFrom, runTo);
}

// Makes ray describe the direction (dx, dy) of the ellipse in (x1, y1, x2,
// y2), keeping what it already holds for that direction; with radius, its
// radius is traced. Radii run from the centre pixel to the pixel where the
// ray leaves the ellipse of the outline pixels' centres, always in that
// direction, so that two wedges sharing a ray draw the same pixels.
void TRasterDevice::PrepareRay(TRay &ray, int x1, int y1, int x2, int y2, double dx, double dy, bool radius)
{
    const TRect bounds{x1, y1, x2, y2};
    if (!(ray.Bounds == bounds && ray.X == dx && ray.Y == dy)) {
        ray.Bounds = bounds;
        ray.X = dx;
        ray.Y = dy;
        ray.Traced = false;
        ray.SideFirst = 0;
        ray.SideLast = -1;
    }
    const int h = y2 - y1;
    if (ray.Ceil.size() < size_t(h)) {
        ray.Ceil.resize(size_t(h));
        ray.Floor.resize(size_t(h));
    }
    if (!radius || ray.Traced)
        return;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double ra = (x2 - x1 - 1) / 2.0;
    const double rb = (y2 - y1 - 1) / 2.0;
    const double norm = std::sqrt((ra > 0 ? dx * dx / (ra * ra) : 0) + (rb > 0 ? dy * dy / (rb * rb) : 0));
    const double t = norm > 0 ? 1.0 / norm : 0;
    TraceRadius(ray, FastFloor(cx), FastFloor(cy), FastFloor(cx + dx * t), FastFloor(cy + dy * t), y1, h);
    ray.Traced = true;
}

// The wedge of the ellipse in (x1, y1, x2, y2) counterclockwise from the ray
// (sx, sy) to the ray (ex, ey) (directions from the centre, y down), or the
// whole ellipse when full. Row by row: the wedge's interior in the brush, its
// part of the outline in the pen and, with radii, the radius of each ray
// (only the start ray's when full) in the pen. Rows do not overlap, so this
// gives the pixels of filling first and outlining afterwards.
void TRasterDevice::RasterPie(int x1, int y1, int x2, int y2, double sx, double sy, double ex, double ey,
                              bool full, bool radii)
{
    const TEllipseRows &rows = EllipseRows(x1, y1, x2, y2);
    const int h = y2 - y1;
    // The wedge's sides start at the centre pixel's centre, where its radii
    // start: a wedge's fill then stays on its own side of the radii drawn
    // before it, also near the centre, where the rays of many thin wedges run
    // closer than a pixel (from the exact centre, the fills of later wedges
    // would cover the earlier radii there and leave a white hole).
    const double apexY = std::floor((y1 + y2) / 2.0) + 0.5;
    const double cx0 = std::floor((x1 + x2) / 2.0);
    const double cross = sy * ex - sx * ey;
    const bool wide = cross < 0; // the wedge spans more than half the ellipse
    auto inside = [&](double dx, double dy) {
        const bool a = sy * dx - sx * dy >= 0;
        const bool b = dy * ex - dx * ey >= 0;
        return full || (wide ? a || b : a && b);
    };
    const bool fill = FBrush.Style != TBrushStyle::bsClear;
    const bool outline = PenVisible();
    const uint32_t brush = BrushPixel();
    const uint32_t pen = PenPixel();

    const bool traced = outline && radii;
    if (FRays[1].Bounds == TRect{x1, y1, x2, y2} && FRays[1].X == sx && FRays[1].Y == sy)
        std::swap(FRays[0], FRays[1]);
    PrepareRay(FRays[0], x1, y1, x2, y2, sx, sy, traced);
    if (!full)
        PrepareRay(FRays[1], x1, y1, x2, y2, ex, ey, traced);
    const int radiusCount = traced ? (full ? 1 : 2) : 0;

    // Rows the wedge can reach: between the centre, the two ray ends and the
    // top or bottom of the ellipse when the wedge contains them.
    int first = 0;
    int last = h - 1;
    if (!full) {
        const double a = (x2 - x1) / 2.0;
        const double b = h / 2.0;
        auto rayRow = [&](double dx, double dy) {
            const double t = 1.0 / std::sqrt(dx * dx / (a * a) + dy * dy / (b * b));
            return b + dy * t;
        };
        double top = std::min({b, rayRow(sx, sy), rayRow(ex, ey)});
        double bottom = std::max({b, rayRow(sx, sy), rayRow(ex, ey)});
        if (inside(0, -1))
            top = 0;
        if (inside(0, 1))
            bottom = h;
        first = std::max(0, FastFloor(top) - 1);
        last = std::min(h - 1, FastCeil(bottom) + 1);
        for (int r = 0; r < radiusCount; ++r) {
            first = std::min(first, FRays[r].RadiusFirst);
            last = std::max(last, FRays[r].RadiusLast);
        }
    }

    const THalfPlane startSide(sx, sy, cx0);
    const THalfPlane endSide(-ex, -ey, cx0);
    // Rows and columns outside the clip bounds are dropped here once, so the
    // runs below are written without further checks.
    first = std::max(first, FClipY0 - y1);
    last = std::min(last, FClipY1 - 1 - y1);
    const TRun clipX{FClipX0, FClipX1 - 1};
    // A sloping ray's side of a row is where its line crosses the row's
    // pixel centres; the end ray's crossings are kept for the next wedge.
    TRay &start = FRays[0];
    TRay &end = FRays[1];
    const bool startCached = sy != 0;
    const bool endCached = !full && ey != 0;
    const double endSlope = endCached ? ex / ey : 0;
    if (endCached) {
        end.SideFirst = first;
        end.SideLast = last;
    }
    // One pass over the rows; a thin wedge (under half the ellipse, both
    // rays sloping) takes a path without the cases it cannot meet.
    auto pass = [&](auto thin) {
        for (int j = first; j <= last; ++j) {
            const size_t k = size_t(j);
            const int y = y1 + j;
            auto *line = reinterpret_cast<uint32_t *>(FBits + y * FStride);
            TRun parts[2] = {clipX, {1, 0}};
            if (thin || !full) {
                const double dy = y + 0.5 - apexY;
                TRun a;
                if ((thin || startCached) && j >= start.SideFirst && j <= start.SideLast)
                    a = sy > 0 ? TRun{start.Ceil[k], Far} : TRun{-Far, start.Floor[k]};
                else
                    a = startSide.Row(dy);
                TRun b;
                if (thin || endCached) {
                    const TRun crossing = Crossing(cx0 + endSlope * dy);
                    end.Ceil[k] = crossing.Lo;
                    end.Floor[k] = crossing.Hi;
                    b = ey > 0 ? TRun{-Far, crossing.Hi} : TRun{crossing.Lo, Far};
                } else {
                    b = endSide.Row(dy);
                }
                if (thin || !wide) {
                    parts[0] = Intersect(a, b);
                } else if (a.Lo > a.Hi || b.Lo > b.Hi || (a.Hi + 1 >= b.Lo && b.Hi + 1 >= a.Lo)) {
                    parts[0] = a.Lo > a.Hi   ? b
                               : b.Lo > b.Hi ? a
                                             : TRun{std::min(a.Lo, b.Lo), std::max(a.Hi, b.Hi)};
                } else {
                    parts[0] = a;
                    parts[1] = Intersect(b, clipX);
                }
                parts[0] = Intersect(parts[0], clipX);
            }
            const TRun row{rows.Left[k], rows.Right[k]};
            const TRun inner = outline ? TRun{rows.InnerLeft[k], rows.InnerRight[k]} : row;
            for (const TRun &part : parts) {
                if (part.Lo > part.Hi)
                    continue;
                if (part.Lo >= inner.Lo && part.Hi <= inner.Hi) {
                    // Inside the outline: the common case.
                    if (fill)
                        FillRun(line, part, brush);
                } else {
                    if (fill)
                        FillRun(line, Intersect(part, inner), brush);
                    if (outline) {
                        const TRun left = Intersect(part, {row.Lo, std::min(row.Hi, inner.Lo - 1)});
                        FillRun(line, left, pen);
                        FillRun(line,
                                Intersect(part, {std::max({row.Lo, inner.Hi + 1, left.Hi + 1}), row.Hi}),
                                pen);
                    }
                }
                if (thin)
                    break;
            }
            for (int r = 0; r < radiusCount; ++r)
                if (j >= FRays[r].RadiusFirst && j <= FRays[r].RadiusLast)
                    FillRun(line, Intersect({FRays[r].Lo[k], FRays[r].Hi[k]}, clipX), pen);
        }
    };
    if (!full && !wide && startCached && endCached)
        pass(std::true_type());
    else
        pass(std::false_type());
}

void TRasterDevice::BeginPainter(QPainter &painter) const
{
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
    BeginRaster();
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    double sx = x3 - cx, sy = y3 - cy, ex = x4 - cx, ey = y4 - cy;
    if (sx == 0 && sy == 0)
        sx = 1;
    if (ex == 0 && ey == 0)
        ex = 1;
    const bool full = sy * ex - sx * ey == 0 && sx * ex + sy * ey > 0;
    RasterPie(x1, y1, x2, y2, sx, sy, ex, ey, full, true);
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
    BeginRaster();
    RasterPie(x1, y1, x2, y2, 1, 0, 1, 0, true, false);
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
    BeginRaster();
    for (int y = r.Top; y < r.Bottom; ++y)
        HSpan(y, r.Left, r.Right - 1, BrushPixel());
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
