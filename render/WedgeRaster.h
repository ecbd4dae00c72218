#pragma once

// Ellipses and pie wedges in a solid brush and a one-pixel solid pen, drawn
// row by row straight into an RGB32 image with the platform geometry: the
// bounding rectangle's right and bottom edges excluded, wedges running
// counterclockwise on screen from their start ray to their end ray.

#include "render/Geometry.h"
#include "render/SpanRaster.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

// The pixels of the ellipse inscribed in a bounding rectangle, row by row:
// those whose centre lies inside the ellipse of that rectangle, and at least
// one on every row, so the outline has no gap. Outline pixels are those with
// a 4-neighbour outside the ellipse.
class TEllipseRows {
public:
    // Computes the rows of a non-empty rectangle, unless they are the current ones.
    void SetBounds(const TRect &bounds);
    const TRect &Bounds() const { return FBounds; }
    // For the image rows Bounds().Top onwards: the ellipse's pixels, and
    // those inside its outline.
    const TRun *RowData() const { return FRows.data(); }
    const TRun *InnerData() const { return FInner.data(); }

private:
    TRect FBounds{-1, -1, -1, -1};
    std::vector<TRun> FRows;
    std::vector<TRun> FInner;
};

// The pixels of the line the raster device draws from (x0, y0) to (x1, y1),
// both ends included, row by row from the top: on each row they form one run
// of columns. The pixels depend on the two ends and their order.
class TLineRows {
public:
    TLineRows() = default;
    TLineRows(int x0, int y0, int x1, int y1);
    int Top() const { return FTop; }
    int Bottom() const { return FBottom; }
    // Makes row y, Top() <= y <= Bottom(), the current row (at the cost of
    // a division unless it is current already).
    void MoveTo(int y);
    // The current row's run.
    TRun Run() const { return FRun; }
    // Calls visit(y, run) once for each row from..to, in no set order
    // (Top() <= from, to <= Bottom()), leaving the row after to current.
    template <class Visit> void ForRows(int from, int to, Visit &&visit);

private:
    template <class Visit> void XMajorRows(int from, int to, Visit &visit);
    void Seek(int y);
    void Place();

    int FX0 = 0;
    int FY0 = 0;
    int FStepX = 1;
    int FStepY = 1;
    bool FXMajor = true;
    int64_t FMajor = 0;
    int64_t FMinor = 0;
    int64_t FError0 = 0; // the error term's start
    int64_t FDiv = 0;    // x-major: FMajor / FMinor and FMajor % FMinor
    int64_t FMod = 0;
    int FTop = 0;
    int FBottom = -1;
    // The current row, its run, and the quotient and remainder of the
    // division that places its pixels on the line.
    int FY = 0;
    bool FPlaced = false;
    TRun FRun{1, 0};
    int64_t FQ = 0;
    int64_t FR = 0;
};

// One wedge of an ellipse, or the whole ellipse, drawn row by row: its
// interior in the brush, its part of the outline in the pen and, with radii,
// the radius of each ray (only the start ray's when full) in the pen, that
// order on each row. A row's pixels depend on that row alone, so the rows may
// be drawn in any grouping, each once, from the top down; drawing them all
// gives the pixels of filling first and outlining afterwards.
class TWedge {
public:
    // rows: the ellipse, kept unchanged while the wedge is drawn. (sx, sy)
    // and (ex, ey): the start and end rays, directions from the centre, y
    // down. No brush or no pen: that part is not drawn. Only the pixels of
    // clip are written.
    TWedge(const TEllipseRows &rows, const TClipBox &clip, double sx, double sy, double ex, double ey,
           bool full, bool radii, std::optional<uint32_t> brush, std::optional<uint32_t> pen);

    // The image rows the wedge writes: FirstRow()..LastRow(), none when First > Last.
    int FirstRow() const { return FFirst; }
    int LastRow() const { return FLast; }

    // Whether next, drawn right after this wedge over the same rows, draws
    // this wedge's end radius again, pixel for pixel and in the same colour.
    bool EndRadiusRedrawnBy(const TWedge &next) const;
    // Leaves out the end radius (when the next wedge draws it again).
    void DropEndRadius() { FRadiusCount = std::min(FRadiusCount, 1); }

    // Draws rows from..to, from >= the last row drawn so far.
    void DrawRows(const TPixelRows &image, int from, int to);

private:
    // The columns of a row on the side of the ray (dirX, dirY) where
    // dirY * dx - dirX * dy >= 0, dx and dy being a pixel centre's offsets
    // from the apex (cx0, apex row).
    struct TSide {
        TSide(double dirX, double dirY);
        // Bounded: |cx0 + Slope * dy| is known to be under FarColumn.
        template <bool Bounded> TRun Row(double cx0, double dy) const;
        int Sign;
        double Slope;
        double DirX;
    };

    template <bool Thin, bool Bounded> void Rows(const TPixelRows &image, int from, int to);
    void DrawRadius(TLineRows &radius, const TPixelRows &image, int from, int to) const;

    const TEllipseRows *FEllipse;
    TClipBox FClip;
    double FSX, FSY, FEX, FEY;
    TSide FStart;
    TSide FEnd;        // for the reversed end ray
    double FApexY = 0; // the centre pixel's centre, where the sides start
    double FCX0 = 0;
    bool FFull;
    bool FWide = false;    // more than half the ellipse
    bool FThin = false;    // under half the ellipse, both rays sloping
    bool FBounded = false; // the sides' crossings on its rows are under FarColumn
    std::optional<uint32_t> FBrush;
    std::optional<uint32_t> FPen;
    int FRadiusCount = 0; // radii drawn: the start ray's, then the end ray's
    TLineRows FRadii[2];
    int FFirst = 0;
    int FLast = -1;
};

// Kept inline: these run for every row of every wedge.

inline void TLineRows::Place()
{
    int64_t from;
    int64_t to;
    if (!FXMajor) {
        from = to = FQ;
    } else if (FMinor == 0) {
        from = 0;
        to = FMajor;
    } else {
        const int64_t next = FQ + FDiv + (FR + FMod >= FMinor ? 1 : 0);
        from = std::max<int64_t>(0, FQ + 1);
        to = std::min(next + 1, FMajor + 1) - 1;
    }
    const int a = int(FX0 + FStepX * from);
    const int b = int(FX0 + FStepX * to);
    FRun = {std::min(a, b), std::max(a, b)};
}

// A y-major line's rows are its steps: one pixel each, one column further
// on a carry. Each step depends on the one before, so a long stretch is
// walked as two halves at once, whose steps the processor overlaps; the
// carries go through masks (all ones on a carry), their pattern being
// irregular.
template <class Visit> void TLineRows::ForRows(int from, int to, Visit &&visit)
{
    MoveTo(from);
    if (FXMajor) {
        XMajorRows(from, to, visit);
        return;
    }
    struct TWalk {
        int64_t R;
        int64_t Q;
        int X;
    };
    const int rows = to - from + 1;
    const int firstHalf = rows >= 32 ? (rows + 1) / 2 : rows;
    const int pairs = rows - firstHalf; // rows of the second half, at most firstHalf
    TWalk a{FR, FQ, FRun.Lo};
    TWalk b = a;
    if (pairs > 0) {
        TLineRows second = *this;
        second.Seek(from + firstHalf);
        b = {second.FR, second.FQ, second.FRun.Lo};
    }
    // Locals, not members: pixel stores may alias the members.
    const int64_t minor = FMinor;
    const int64_t major = FMajor;
    const int stepX = FStepX;
    auto walk = [&](auto downwards) {
        auto step = [minor, major, stepX, downwards](TWalk &w) {
            if constexpr (downwards) {
                w.R -= minor;
                const int64_t carry = w.R >> 63; // R < 0
                w.R += carry & major;
                w.Q -= carry;
                w.X += int(carry) & stepX;
            } else {
                w.R += minor;
                const int64_t carry = ~((w.R - major) >> 63); // R >= major
                w.R -= carry & major;
                w.Q += carry;
                w.X -= int(carry) & stepX;
            }
        };
        for (int i = 0; i < pairs; ++i) {
            visit(from + i, TRun{a.X, a.X});
            step(a);
            visit(from + firstHalf + i, TRun{b.X, b.X});
            step(b);
        }
        for (int i = pairs; i < firstHalf; ++i) {
            visit(from + i, TRun{a.X, a.X});
            step(a);
        }
    };
    if (FStepY > 0)
        walk(std::true_type());
    else
        walk(std::false_type());
    const TWalk &last = pairs > 0 ? b : a;
    FR = last.R;
    FQ = last.Q;
    FY = to + 1;
    FRun = {last.X, last.X};
}

// An x-major line's rows from the current one down, with the state in
// locals: pixel stores may alias the members.
template <class Visit> void TLineRows::XMajorRows(int from, int to, Visit &visit)
{
    if (FMinor == 0) {
        visit(from, FRun); // a horizontal line: one row
        FY = to + 1;
        return;
    }
    const int64_t minor = FMinor;
    const int64_t major = FMajor;
    const int64_t div = FDiv;
    const int64_t mod = FMod;
    const int64_t x0 = FX0;
    const int64_t stepX = FStepX;
    // The steps of row t are max(0, P(t) + 1)..min(P(t + 1), major); q and r
    // hold P(t) for the current row.
    int64_t q = FQ;
    int64_t r = FR;
    auto run = [&](int64_t first, int64_t last) {
        const int a = int(x0 + stepX * std::max<int64_t>(0, first));
        const int b = int(x0 + stepX * std::min(last, major));
        return TRun{std::min(a, b), std::max(a, b)};
    };
    // P(t + 1) from P(t): add major / minor, and one more when the remainders carry.
    auto up = [&](int64_t &pq, int64_t &pr) {
        pr += mod;
        const int64_t carry = ~((pr - minor) >> 63); // pr >= minor
        pr -= carry & minor;
        pq += div - carry;
    };
    if (FStepY > 0) {
        for (int y = from; y <= to; ++y) {
            int64_t nq = q;
            int64_t nr = r;
            up(nq, nr);
            visit(y, run(q + 1, nq));
            q = nq;
            r = nr;
        }
    } else {
        // Rows go down as t goes down: row t's end is P(t + 1), kept from the row before.
        int64_t nq = q;
        int64_t nr = r;
        up(nq, nr);
        for (int y = from; y <= to; ++y) {
            visit(y, run(q + 1, nq));
            nq = q;
            r -= mod;
            const int64_t borrow = r >> 63; // r < 0
            r += borrow & minor;
            q += borrow - div;
        }
    }
    FQ = q;
    FR = r;
    FY = to + 1;
    Place();
}

inline void TLineRows::MoveTo(int y)
{
    if (!FPlaced || y != FY)
        Seek(y);
}

template <bool Bounded> TRun TWedge::TSide::Row(double cx0, double dy) const
{
    auto crossing = [&] {
        const double v = cx0 + Slope * dy;
        if constexpr (Bounded) {
            const int i = int(v);
            return TRun{i + (v > i ? 1 : 0), i - (v < i ? 1 : 0)};
        } else {
            return TRun{FastCeil(v), FastFloor(v)};
        }
    };
    if (Sign > 0)
        return {crossing().Lo, FarColumn};
    if (Sign < 0)
        return {-FarColumn, crossing().Hi};
    return -DirX * dy >= 0 ? TRun{-FarColumn, FarColumn} : TRun{1, 0};
}
