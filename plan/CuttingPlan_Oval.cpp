#include "plan/ShapePlans.h"

#include "plan/CakeSize.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Oval: an ellipse with its long axis horizontal, drawn as a polygon of
// EllipseVertices points on the curve (at most 5 µm inside it for a 2 m
// cake). Rows across the short axis at the portion's length (WholeCount
// rows of equal width), each sliced across into pieces of about the
// portion's width: the row's area over the footprint, rounded. The slices
// are placed so that a row's pieces have equal areas: the pieces at a row's
// ends, where the curve cuts them off, reach further along the row instead
// of being slivers, as a baker joins the cut-off bit to its neighbour.
// Rows of equal width differ in area, so their pieces do too; when that
// puts a piece more than MaxAreaDeviation off the mean, one row fewer is
// tried and the plan with the smaller spread kept.

namespace {

constexpr int EllipseVertices = 720;

using TPolygon = std::vector<QPointF>;

TPolygon Ellipse(double a, double b)
{
    TPolygon points;
    points.reserve(EllipseVertices);
    for (int i = 0; i < EllipseVertices; ++i) {
        const double t = 2 * std::numbers::pi * i / EllipseVertices;
        points.push_back({a * std::cos(t), -b * std::sin(t)});
    }
    return points;
}

// The part of a convex polygon on the side of the line x = at (axis 0) or
// y = at (axis 1) where the coordinate is at least `at` (keepAbove) or at
// most `at`.
TPolygon Clipped(const TPolygon &polygon, int axis, double at, bool keepAbove)
{
    const auto coordinate = [axis](QPointF p) { return axis == 0 ? p.x() : p.y(); };
    const auto inside = [&](QPointF p) { return keepAbove ? coordinate(p) >= at : coordinate(p) <= at; };
    TPolygon out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        if (inside(p))
            out.push_back(p);
        if (inside(p) != inside(q)) {
            const double t = (at - coordinate(p)) / (coordinate(q) - coordinate(p));
            out.push_back(p + (q - p) * t);
        }
    }
    return out;
}

// The part of the polygon inside x0 <= x <= x1, y0 <= y <= y1.
TPolygon Cell(const TPolygon &polygon, double x0, double x1, double y0, double y1)
{
    return Clipped(Clipped(Clipped(Clipped(polygon, 0, x0, true), 0, x1, false), 1, y0, true), 1, y1, false);
}

double PolygonArea(const TPolygon &polygon)
{
    return polygon.size() < 3 ? 0 : Area(PolygonOutline(polygon));
}

QPointF Centroid(const TPolygon &polygon)
{
    double area = 0, x = 0, y = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const double c = p.x() * q.y() - q.x() * p.y();
        area += c;
        x += (p.x() + q.x()) * c;
        y += (p.y() + q.y()) * c;
    }
    return area == 0 ? QPointF() : QPointF(x, y) / (3 * area);
}

// The half height of the ellipse at x, and its half width at y.
double HalfChord(double along, double semi, double other)
{
    const double r = along / semi;
    return r * r >= 1 ? 0 : other * std::sqrt(1 - r * r);
}

// The y where the row's part of the polygon above it (smaller y) has the
// given area, by bisection between the row's top and bottom.
double SliceAt(const TPolygon &row, double top, double bottom, double area)
{
    for (int i = 0; i < 60; ++i) {
        const double y = (top + bottom) / 2;
        if (PolygonArea(Clipped(row, 1, y, false)) < area)
            top = y;
        else
            bottom = y;
    }
    return (top + bottom) / 2;
}

TShapeGeometry Rows(const TPolygon &ellipse, double a, double b, double p, int rows)
{
    TShapeGeometry g;
    const double t = 2 * a / rows;
    for (int r = 0; r < rows; ++r) {
        const double x0 = -a + r * t, x1 = x0 + t;
        const int group = r + 1;
        if (r > 0)
            g.Cuts.push_back({QPointF(x0, -HalfChord(x0, a, b)), QPointF(x0, HalfChord(x0, a, b)), CutWidth,
                              TDrawingLayer::Rings, group});
        const TPolygon row = Cell(ellipse, x0, x1, -b, b);
        const double rowArea = PolygonArea(row);
        const int n = std::max(1, int(std::lround(rowArea / (t * p))));
        g.Groups.push_back({TGroupKind::Row, int(g.Pieces.size()), n, x0, x1});
        // The row's highest point is on its edge nearer the centre.
        const double reach = HalfChord(std::clamp(0.0, x0, x1), a, b);
        double y0 = -reach;
        for (int k = 1; k <= n; ++k) {
            const double y1 = k == n ? reach : SliceAt(row, y0, reach, rowArea * k / n);
            if (k < n) {
                const double half = HalfChord(y1, b, a);
                g.Cuts.push_back({QPointF(std::max(x0, -half), y1), QPointF(std::min(x1, half), y1), CutWidth,
                                  TDrawingLayer::Cuts, group});
            }
            TPolygon piece = Cell(row, x0, x1, y0, y1);
            TPlanPiece q;
            q.Outline = PolygonOutline(piece);
            if (SignedArea(q.Outline) < 0)
                std::reverse(q.Outline.begin(), q.Outline.end());
            q.Area = Area(q.Outline);
            q.Group = r;
            q.NumberAt = Centroid(piece);
            const QRectF bounds = BoundsOf(q.Outline);
            q.NumberBox = QSizeF(0.8 * bounds.width(), 0.8 * std::min(bounds.height(), q.Area / t));
            q.Length = t;
            q.Width = q.Area / t;
            g.Pieces.push_back(std::move(q));
            y0 = y1;
        }
    }
    return g;
}

} // namespace

TShapeGeometry OvalGeometry(const TPlanSettings &settings)
{
    const QSizeF extent = CakeExtent(settings);
    const double a = extent.width() / 2, b = extent.height() / 2;
    const TPolygon ellipse = Ellipse(a, b);
    const int rows = WholeCount(2 * a, settings.RingWidth);
    TShapeGeometry g = Rows(ellipse, a, b, settings.PortionWidth, rows);
    if (rows > 1 && PieceSpread(g.Pieces) > MaxAreaDeviation) {
        TShapeGeometry fewer = Rows(ellipse, a, b, settings.PortionWidth, rows - 1);
        if (PieceSpread(fewer.Pieces) < PieceSpread(g.Pieces))
            g = std::move(fewer);
    }
    g.Outline = PolygonOutline(ellipse);
    return g;
}
