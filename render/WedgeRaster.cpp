#include "render/WedgeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Division rounding towards minus infinity, by a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return q - (a % b != 0 && a < 0 ? 1 : 0);
}

} // namespace

void TEllipseRows::SetBounds(const TRect &bounds)
{
    if (FBounds == bounds)
        return;
    const int h = bounds.Height();
    const double a = bounds.Width() / 2.0;
    const double b = h / 2.0;
    const double cx0 = bounds.Left + a - 0.5;
    const double cy = bounds.Top + b;
    FRows.resize(size_t(h));
    for (int j = 0; j < h; ++j) {
        const double v = (j + bounds.Top + 0.5 - cy) / b;
        const double half = a * std::sqrt(std::max(0.0, 1.0 - v * v));
        int lo = int(std::ceil(cx0 - half));
        int hi = int(std::floor(cx0 + half));
        if (lo > hi) {
            lo = int(std::floor(cx0));
            hi = int(std::ceil(cx0));
        }
        FRows[size_t(j)] = {lo, hi};
    }
    FInner.resize(size_t(h));
    for (int j = 0; j < h; ++j) {
        if (j == 0 || j == h - 1) {
            FInner[size_t(j)] = {FarColumn, -FarColumn};
            continue;
        }
        const size_t k = size_t(j);
        FInner[k] = {std::max({FRows[k].Lo + 1, FRows[k - 1].Lo, FRows[k + 1].Lo}),
                     std::min({FRows[k].Hi - 1, FRows[k - 1].Hi, FRows[k + 1].Hi})};
    }
    FBounds = bounds;
}

// Bresenham's line: step i of major ones (i = 0..major) lands on the pixel
// i along the major axis and k(i) = ceil((i * minor - error0) / major) along
// the minor one, error0 = major / 2. A row is a value of k for an x-major
// line and a value of i for a y-major one.
TLineRows::TLineRows(int x0, int y0, int x1, int y1)
    : FX0(x0), FY0(y0), FStepX(x0 < x1 ? 1 : -1), FStepY(y0 < y1 ? 1 : -1), FTop(std::min(y0, y1)),
      FBottom(std::max(y0, y1))
{
    const int64_t dx = std::abs(int64_t(x1) - x0);
    const int64_t dy = std::abs(int64_t(y1) - y0);
    FXMajor = dx >= dy;
    FMajor = FXMajor ? dx : dy;
    FMinor = FXMajor ? dy : dx;
    FError0 = FMajor / 2;
    if (FXMajor && FMinor > 0) {
        FDiv = FMajor / FMinor;
        FMod = FMajor % FMinor;
    }
}

// Row y is t = |y - y0| steps along the line's minor axis (x-major) or
// major axis (y-major).
// y-major: FQ = k(t) and FR = FQ * major - (t * minor - error0), 0 <= FR < major.
// x-major: the steps of row t are those from max(0, P(t) + 1) to P(t + 1),
// P(t) = floor(((t - 1) * major + error0) / minor); FQ = P(t) and
// FR = (t - 1) * major + error0 - FQ * minor, 0 <= FR < minor.
void TLineRows::Seek(int y)
{
    const int64_t t = int64_t(y - FY0) * FStepY;
    if (!FXMajor) {
        const int64_t num = t * FMinor - FError0;
        FQ = -FloorDiv(-num, FMajor);
        FR = FQ * FMajor - num;
    } else if (FMinor > 0) {
        const int64_t num = (t - 1) * FMajor + FError0;
        FQ = FloorDiv(num, FMinor);
        FR = num - FQ * FMinor;
    }
    FY = y;
    FPlaced = true;
    Place();
}

TWedge::TSide::TSide(double dirX, double dirY)
    : Sign(dirY > 0   ? 1
           : dirY < 0 ? -1
                      : 0),
      Slope(dirY != 0 ? dirX / dirY : 0), DirX(dirX)
{
}

TWedge::TWedge(const TEllipseRows &rows, const TClipBox &clip, double sx, double sy, double ex, double ey,
               bool full, bool radii, std::optional<uint32_t> brush, std::optional<uint32_t> pen)
    : FEllipse(&rows), FClip(clip), FSX(sx), FSY(sy), FEX(ex), FEY(ey), FStart(sx, sy), FEnd(-ex, -ey),
      FFull(full), FBrush(brush), FPen(pen)
{
    const TRect &r = rows.Bounds();
    const int h = r.Height();
    // The sides start at the centre pixel's centre, where the radii start: a
    // wedge's fill then stays on its own side of the radii drawn before it,
    // also near the centre, where the rays of many thin wedges run closer
    // than a pixel (from the exact centre, the fills of later wedges would
    // cover the earlier radii there and leave a white hole).
    FApexY = std::floor((r.Top + r.Bottom) / 2.0) + 0.5;
    FCX0 = std::floor((r.Left + r.Right) / 2.0);
    FWide = sy * ex - sx * ey < 0;
    FThin = !full && !FWide && sy != 0 && ey != 0;

    // Radii run from the centre pixel to the pixel where the ray leaves the
    // ellipse of the outline pixels' centres, always in that direction, so
    // that two wedges sharing a ray draw the same pixels.
    const double cx = (r.Left + r.Right) / 2.0;
    const double cy = (r.Top + r.Bottom) / 2.0;
    const double ra = (r.Width() - 1) / 2.0;
    const double rb = (h - 1) / 2.0;
    auto radius = [&](double dx, double dy) {
        const double norm =
            std::sqrt((ra > 0 ? dx * dx / (ra * ra) : 0) + (rb > 0 ? dy * dy / (rb * rb) : 0));
        const double t = norm > 0 ? 1.0 / norm : 0;
        return TLineRows(FastFloor(cx), FastFloor(cy), FastFloor(cx + dx * t), FastFloor(cy + dy * t));
    };
    if (pen && radii) {
        FRadii[FRadiusCount++] = radius(sx, sy);
        if (!full)
            FRadii[FRadiusCount++] = radius(ex, ey);
    }

    // Rows the wedge can reach: between the centre, the two ray ends and the
    // top or bottom of the ellipse when the wedge contains them, and the radii.
    int first = 0;
    int last = h - 1;
    if (!full) {
        const double a = r.Width() / 2.0;
        const double b = h / 2.0;
        auto rayRow = [&](double dx, double dy) {
            const double t = 1.0 / std::sqrt(dx * dx / (a * a) + dy * dy / (b * b));
            return b + dy * t;
        };
        auto contains = [&](double dx, double dy) {
            const bool afterStart = sy * dx - sx * dy >= 0;
            const bool beforeEnd = dy * ex - dx * ey >= 0;
            return FWide ? afterStart || beforeEnd : afterStart && beforeEnd;
        };
        double top = std::min({b, rayRow(sx, sy), rayRow(ex, ey)});
        double bottom = std::max({b, rayRow(sx, sy), rayRow(ex, ey)});
        if (contains(0, -1))
            top = 0;
        if (contains(0, 1))
            bottom = h;
        first = std::max(0, FastFloor(top) - 1);
        last = std::min(h - 1, FastCeil(bottom) + 1);
        for (int i = 0; i < FRadiusCount; ++i) {
            first = std::min(first, std::max(FRadii[i].Top() - r.Top, 0));
            last = std::max(last, std::min(FRadii[i].Bottom() - r.Top, h - 1));
        }
    }
    FFirst = std::max(r.Top + first, clip.Y0);
    FLast = std::min(r.Top + last, clip.Y1 - 1);
    const double farthest = std::max(std::abs(FFirst + 0.5 - FApexY), std::abs(FLast + 0.5 - FApexY));
    const double steepest = std::max(std::abs(FStart.Slope), std::abs(FEnd.Slope));
    FBounded = std::abs(FCX0) + steepest * farthest < FarColumn / 2;
}

bool TWedge::EndRadiusRedrawnBy(const TWedge &next) const
{
    return FRadiusCount == 2 && next.FRadiusCount >= 1 && next.FEllipse == FEllipse && next.FSX == FEX &&
           next.FSY == FEY && next.FPen == FPen && next.FClip.X0 == FClip.X0 && next.FClip.Y0 == FClip.Y0 &&
           next.FClip.X1 == FClip.X1 && next.FClip.Y1 == FClip.Y1;
}

void TWedge::DrawRows(const TPixelRows &image, int from, int to)
{
    from = std::max(from, FFirst);
    to = std::min(to, FLast);
    if (from > to)
        return;
    if (FThin && FBounded)
        Rows<true, true>(image, from, to);
    else if (FThin)
        Rows<true, false>(image, from, to);
    else if (FBounded)
        Rows<false, true>(image, from, to);
    else
        Rows<false, false>(image, from, to);
}

void TWedge::DrawRadius(TLineRows &radius, const TPixelRows &image, int from, int to) const
{
    from = std::max(from, radius.Top());
    to = std::min(to, radius.Bottom());
    if (from > to)
        return;
    const TRun clipX = FClip.Columns();
    const uint32_t pen = *FPen;
    uchar *const bits = image.Bits;
    const qsizetype stride = image.Stride;
    // Captured by value: pixel stores may alias what a reference reaches.
    radius.ForRows(from, to, [bits, stride, clipX, pen](int y, TRun run) {
        auto *line = reinterpret_cast<uint32_t *>(bits + y * stride);
        if (run.Lo != run.Hi)
            FillRun(line, Intersect(run, clipX), pen);
        else if (run.Lo >= clipX.Lo && run.Lo <= clipX.Hi) // the rows of a steep radius
            line[run.Lo] = pen;
    });
}

// A thin wedge takes a path without the cases it cannot meet, and a wedge
// whose crossings are small one without clamping them. Pixel stores may
// alias any int the wedge holds, so what the loop reads is copied to locals
// first: the compiler then keeps it in registers.
template <bool Thin, bool Bounded> void TWedge::Rows(const TPixelRows &image, int from, int to)
{
    const TRect &bounds = FEllipse->Bounds();
    const TRun *rowRuns = FEllipse->RowData() - bounds.Top;
    const TRun *innerRuns = FEllipse->InnerData() - bounds.Top;
    uchar *const bits = image.Bits;
    const qsizetype stride = image.Stride;
    const TRun clipX = FClip.Columns();
    const bool fill = FBrush.has_value();
    const bool outline = FPen.has_value();
    const uint32_t pen = FPen.value_or(0);
    const uint32_t brush = FBrush.value_or(0);
    const TSide start = FStart;
    const TSide end = FEnd;
    const double cx0 = FCX0;
    const double apexY = FApexY;
    const bool full = FFull;
    const bool wide = FWide;
    // The rows' offsets from the apex are whole numbers: adding 1 is exact.
    double dy = from + 0.5 - apexY;
    for (int y = from; y <= to; ++y, dy += 1) {
        auto *line = reinterpret_cast<uint32_t *>(bits + y * stride);
        TRun parts[2] = {clipX, {1, 0}};
        if (Thin || !full) {
            const TRun a = start.Row<Bounded>(cx0, dy);
            const TRun b = end.Row<Bounded>(cx0, dy);
            if (Thin || !wide) {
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
        const TRun row = rowRuns[y];
        const TRun inner = outline ? innerRuns[y] : row;
        for (const TRun &part : parts) {
            // Near the centre a thin wedge's row is often empty, irregularly:
            // the fill takes that without a branch.
            if (!Thin && part.Lo > part.Hi)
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
                    FillRun(line, Intersect(part, {std::max({row.Lo, inner.Hi + 1, left.Hi + 1}), row.Hi}),
                            pen);
                }
            }
            if (Thin)
                break;
        }
    }
    // Each radius after the rest of its rows and the start one's before the
    // end one's, as when drawn row by row.
    for (int i = 0; i < FRadiusCount; ++i)
        DrawRadius(FRadii[i], image, from, to);
}
