#include "plan/ShapePlans.h"

#include "plan/CakeSize.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Hexagon, flat at top and bottom, measured across its flats. Like a round
// cake's rings: bands of the portion's length from the outside in, each
// following the sides, then a core. A band is cut at points equally spaced
// along its middle line, each cut square to its side through its point; a
// strip of width w between parallel sides cut square holds w times the
// length along its middle, and a corner's slanted join takes as much
// outside the middle line as it leaves inside, so every piece of a band
// has the same area, w times the spacing. A point closer to a corner than
// the inner side reaches is cut along the line from the inner corner
// through it, which keeps the same area. The core is cut from its centre
// to points equally spaced along its sides: equal triangles' fans, so equal
// pieces too.

namespace {

constexpr double Pi = std::numbers::pi;

QPointF Polar(double radius, double degrees)
{
    const double a = degrees * Pi / 180;
    return {radius * std::cos(a), -radius * std::sin(a)};
}

// A regular hexagon of the given apothem (half its width across flats)
// centred at the origin: corner i at 60 i degrees counterclockwise from 3
// o'clock, side i from corner i to corner i + 1 (any i, taken modulo 6).
struct THexagon {
    double Apothem = 0;

    double Side() const { return 2 * Apothem / Sqrt3; }
    double Perimeter() const { return 6 * Side(); }
    QPointF Corner(int i) const { return Polar(Side(), 60.0 * i); }
    // The point u mm from side i's middle towards corner i + 1.
    QPointF OnSide(int i, double u) const { return Polar(Apothem, 60.0 * i + 30) + Polar(u, 60.0 * i + 120); }
    // The point s mm along the sides from corner 0, and its side.
    QPointF Along(double s, int *side) const
    {
        *side = int(std::floor(s / Side() + 1e-12));
        return OnSide(*side, s - (*side + 0.5) * Side());
    }
};

// A cut of a band whose middle line is `middle` and half width `half`, at
// s mm along the middle line from corner 0.
struct TBandCut {
    int Side = 0;
    QPointF Outer, Inner;
};

TBandCut BandCut(const THexagon &middle, double half, double s)
{
    const THexagon outer{middle.Apothem + half}, inner{middle.Apothem - half};
    TBandCut cut;
    const QPointF p = middle.Along(s, &cut.Side);
    const double u = s - (cut.Side + 0.5) * middle.Side();
    if (std::fabs(u) <= inner.Side() / 2) {
        cut.Outer = outer.OnSide(cut.Side, u);
        cut.Inner = inner.OnSide(cut.Side, u);
    } else {
        cut.Inner = inner.Corner(u < 0 ? cut.Side : cut.Side + 1);
        cut.Outer = 2 * p - cut.Inner;
    }
    return cut;
}

// The points with consecutive repeats left out (the first and last too).
TOutline Polygon(const std::vector<QPointF> &points)
{
    std::vector<QPointF> kept;
    for (QPointF p : points)
        if (kept.empty() || std::hypot(p.x() - kept.back().x(), p.y() - kept.back().y()) > 1e-9)
            kept.push_back(p);
    while (kept.size() > 1 &&
           std::hypot(kept.front().x() - kept.back().x(), kept.front().y() - kept.back().y()) <= 1e-9)
        kept.pop_back();
    return PolygonOutline(kept);
}

void AddPiece(TShapeGeometry &g, TOutline outline, int group, QPointF at, QSizeF box, double length)
{
    TPlanPiece p;
    p.Outline = std::move(outline);
    p.Area = Area(p.Outline);
    p.Group = group;
    p.NumberAt = at;
    p.NumberBox = box;
    p.Length = length;
    p.Width = p.Area / length;
    g.Pieces.push_back(std::move(p));
}

// Band j between apothems a and a - w, in pieces of about p along its middle.
void AddBand(TShapeGeometry &g, double a, double w, double p)
{
    const int group = int(g.Groups.size());
    const THexagon outer{a}, middle{a - w / 2}, inner{a - w};
    const int n = std::max(1, int(std::lround(middle.Perimeter() / p)));
    const double step = middle.Perimeter() / n;
    g.Groups.push_back({TGroupKind::Band, int(g.Pieces.size()), n, a, a - w});
    g.Boundaries.push_back({Polygon({inner.Corner(0), inner.Corner(1), inner.Corner(2), inner.Corner(3),
                                     inner.Corner(4), inner.Corner(5)}),
                            CutWidth, TDrawingLayer::Rings, group + 1});
    for (int k = 0; k < n; ++k) {
        const TBandCut from = BandCut(middle, w / 2, k * step), to = BandCut(middle, w / 2, (k + 1) * step);
        g.Cuts.push_back({from.Inner, from.Outer, CutWidth, TDrawingLayer::Cuts, group + 1});
        std::vector<QPointF> points{from.Outer};
        for (int c = from.Side + 1; c <= to.Side; ++c)
            points.push_back(outer.Corner(c));
        points.push_back(to.Outer);
        points.push_back(to.Inner);
        for (int c = to.Side; c > from.Side; --c)
            points.push_back(inner.Corner(c));
        points.push_back(from.Inner);
        int side = 0;
        AddPiece(g, Polygon(points), group, middle.Along((k + 0.5) * step, &side), QSizeF(0.75 * step, w), w);
    }
}

// The core of apothem a in `n` pieces from its centre.
void AddCore(TShapeGeometry &g, double a, int n)
{
    const int group = int(g.Groups.size());
    const THexagon core{a};
    g.Groups.push_back({TGroupKind::Core, int(g.Pieces.size()), n, a, 0});
    const double step = core.Perimeter() / n;
    const double numberAt = n == 1 ? 0 : 0.6;
    const QSizeF box(n == 1 ? a : 2 * numberAt * a * std::sin(Pi / n), a / 2.4);
    for (int k = 0; k < n; ++k) {
        int from = 0, to = 0, middle = 0;
        const QPointF start = core.Along(k * step, &from), end = core.Along((k + 1) * step, &to);
        if (n > 1)
            g.Cuts.push_back({QPointF(), start, CutWidth, TDrawingLayer::Cuts, group + 1});
        std::vector<QPointF> points;
        if (n > 1)
            points.push_back(QPointF());
        points.push_back(start);
        for (int c = from + 1; c <= to; ++c)
            points.push_back(core.Corner(c));
        points.push_back(end);
        AddPiece(g, Polygon(points), group, numberAt * core.Along((k + 0.5) * step, &middle), box, a);
    }
}

// `count` bands of width w from apothem a inwards, then the core in pieces
// whose area is nearest a portion's footprint, w x p.
TShapeGeometry Bands(double a, double w, double p, int count)
{
    TShapeGeometry g;
    for (int j = 0; j < count; ++j)
        AddBand(g, a - j * w, w, p);
    const double core = a - count * w;
    AddCore(g, core, CoreWedges(Sqrt3 * 2 * core * core, w * p));
    return g;
}

} // namespace

// The band rule is the round cake's ring rule with the half width across
// flats for the radius: bands while at least 1.5 band widths are left, then
// one band fewer when that brings the pieces' areas closer together.
TShapeGeometry HexagonGeometry(const TPlanSettings &settings)
{
    const double a = settings.Length / 2, w = settings.RingWidth, p = settings.PortionWidth;
    int count = 0;
    while (a - count * w >= 1.5 * w - 1e-9)
        ++count;
    TShapeGeometry g = Bands(a, w, p, count);
    if (count > 0 && PieceSpread(g.Pieces) > MaxAreaDeviation) {
        TShapeGeometry fewer = Bands(a, w, p, count - 1);
        if (PieceSpread(fewer.Pieces) < PieceSpread(g.Pieces))
            g = std::move(fewer);
    }
    const THexagon outline{a};
    g.Outline = Polygon({outline.Corner(0), outline.Corner(1), outline.Corner(2), outline.Corner(3),
                         outline.Corner(4), outline.Corner(5)});
    return g;
}
