#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

// A closed outline in drawing mm (y growing downwards): its vertices in
// order, each with the bulge of the edge that leaves it for the next one
// (the last edge returning to the first vertex). The bulge follows DXF's
// convention as the plan is seen on paper: tan(a / 4) for an arc of a
// degrees turning counterclockwise on the page (a negative bulge turns
// clockwise), 0 for a straight edge. A half circle has bulge 1 or -1; an
// edge's arc stays under a full turn.

struct TOutlineVertex {
    QPointF Point;
    double Bulge = 0;

    friend bool operator==(const TOutlineVertex &, const TOutlineVertex &) = default;
};

using TOutline = std::vector<TOutlineVertex>;

// A polygon: every edge straight.
TOutline PolygonOutline(const std::vector<QPointF> &points);

// The circle as two half-circle arcs, counterclockwise on the page.
TOutline CircleOutline(QPointF centre, double radius);

// mm² enclosed, positive when the outline runs counterclockwise on the page
// (arcs counted with their segments).
double SignedArea(const TOutline &outline);
double Area(const TOutline &outline);
// mm along the edges, arcs along their curve.
double Perimeter(const TOutline &outline);
// The smallest rectangle holding every edge, arcs' extreme points included.
QRectF BoundsOf(const TOutline &outline);
// The outline as a closed painter path, arcs as Qt's arcs.
QPainterPath PathOf(const TOutline &outline);

// The outline grown outwards by d mm (d >= 0), as a kerf widens a cut
// piece: straight edges moved out along their normal, arcs' radii grown or
// shrunk by d, a convex corner rounded by an arc of radius d around it, a
// reflex corner trimmed where the two moved edges (their tangents at the
// corner for arcs) meet. d of 0 gives the outline back. The outline's own
// direction is kept.
TOutline Offset(const TOutline &outline, double d);

// The arc of an edge from `from` to `to` with `bulge` (non-zero): its
// centre, radius (mm) and the signed angle it sweeps (radians,
// counterclockwise on the page positive).
struct TEdgeArc {
    QPointF Centre;
    double Radius = 0;
    double Sweep = 0;
};
TEdgeArc ArcOf(QPointF from, QPointF to, double bulge);
