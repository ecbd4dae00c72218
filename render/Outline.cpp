#include "render/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// The computations below run on the page turned upright (y upwards), where
// counterclockwise on the page is the usual positive direction.
QPointF Up(QPointF p)
{
    return {p.x(), -p.y()};
}

double Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double Length(QPointF a)
{
    return std::hypot(a.x(), a.y());
}

// One edge of an outline, upright: a segment, or an arc around Centre.
struct TEdge {
    QPointF From, To;
    bool Arc = false;
    QPointF Centre;
    double Radius = 0;
    double Sweep = 0;

    // The unit direction of travel at the edge's start and end.
    QPointF Tangent(QPointF at) const
    {
        if (!Arc) {
            const QPointF d = To - From;
            return d / Length(d);
        }
        const QPointF r = (at - Centre) / Radius;
        return Sweep > 0 ? QPointF(-r.y(), r.x()) : QPointF(r.y(), -r.x());
    }
    double Bulge() const { return Arc ? std::tan(Sweep / 4) : 0.0; }
};

TEdge EdgeOf(const TOutline &outline, size_t i)
{
    const TOutlineVertex &v = outline[i];
    const QPointF to = outline[(i + 1) % outline.size()].Point;
    TEdge e;
    e.From = Up(v.Point);
    e.To = Up(to);
    if (v.Bulge != 0) {
        const TEdgeArc arc = ArcOf(v.Point, to, v.Bulge);
        e.Arc = true;
        e.Centre = Up(arc.Centre);
        e.Radius = arc.Radius;
        e.Sweep = arc.Sweep;
    }
    return e;
}

// The sweep from `from` to `to` around the arc's centre in the arc's
// direction.
double SweepBetween(const TEdge &e, QPointF from, QPointF to)
{
    const QPointF a = from - e.Centre, b = to - e.Centre;
    double sweep = std::atan2(Cross(a, b), Dot(a, b));
    if (e.Sweep > 0 && sweep < 0)
        sweep += 2 * Pi;
    if (e.Sweep < 0 && sweep > 0)
        sweep -= 2 * Pi;
    return sweep;
}

// The points where a line (through p, direction t) meets a circle.
std::vector<QPointF> LineCircle(QPointF p, QPointF t, QPointF centre, double radius)
{
    const QPointF f = p - centre;
    const double b = Dot(f, t), c = Dot(f, f) - radius * radius, disc = b * b - c;
    if (disc < 0)
        return {};
    const double s = std::sqrt(disc);
    return {p + t * (-b - s), p + t * (-b + s)};
}

// Where two edges' lines or circles meet, nearest `near`; `near` itself
// when they do not meet.
QPointF Meeting(const TEdge &a, const TEdge &b, QPointF near)
{
    std::vector<QPointF> points;
    if (!a.Arc && !b.Arc) {
        const QPointF ta = a.Tangent(a.From), tb = b.Tangent(b.From);
        const double den = Cross(ta, tb);
        if (std::fabs(den) > 1e-12)
            points.push_back(a.From + ta * (Cross(b.From - a.From, tb) / den));
    } else if (a.Arc != b.Arc) {
        const TEdge &line = a.Arc ? b : a, &arc = a.Arc ? a : b;
        points = LineCircle(line.From, line.Tangent(line.From), arc.Centre, arc.Radius);
    } else {
        const QPointF d = b.Centre - a.Centre;
        const double l = Length(d);
        if (l > 1e-12) {
            const double x = (l * l + a.Radius * a.Radius - b.Radius * b.Radius) / (2 * l);
            const double h2 = a.Radius * a.Radius - x * x;
            if (h2 >= 0) {
                const QPointF u = d / l, n(-u.y(), u.x());
                points = {a.Centre + u * x + n * std::sqrt(h2), a.Centre + u * x - n * std::sqrt(h2)};
            }
        }
    }
    if (points.empty())
        return near;
    return *std::min_element(points.begin(), points.end(),
                             [near](QPointF p, QPointF q) { return Length(p - near) < Length(q - near); });
}

} // namespace

TEdgeArc ArcOf(QPointF from, QPointF to, double bulge)
{
    const QPointF p = Up(from), q = Up(to);
    const QPointF c = q - p;
    const double l = Length(c);
    const QPointF left = l > 0 ? QPointF(-c.y(), c.x()) / l : QPointF();
    const QPointF centre = (p + q) / 2 + left * (l / 2 * (1 - bulge * bulge) / (2 * bulge));
    return {Up(centre), l * (1 + bulge * bulge) / (4 * std::fabs(bulge)), 4 * std::atan(bulge)};
}

TOutline PolygonOutline(const std::vector<QPointF> &points)
{
    TOutline outline;
    outline.reserve(points.size());
    for (QPointF p : points)
        outline.push_back({p, 0});
    return outline;
}

TOutline CircleOutline(QPointF centre, double radius)
{
    return {{centre + QPointF(radius, 0), 1}, {centre - QPointF(radius, 0), 1}};
}

double SignedArea(const TOutline &outline)
{
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const TEdge e = EdgeOf(outline, i);
        area += Cross(e.From, e.To) / 2;
        if (e.Arc)
            area += e.Radius * e.Radius / 2 * (e.Sweep - std::sin(e.Sweep));
    }
    return area;
}

double Area(const TOutline &outline)
{
    return std::fabs(SignedArea(outline));
}

double Perimeter(const TOutline &outline)
{
    double length = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const TEdge e = EdgeOf(outline, i);
        length += e.Arc ? e.Radius * std::fabs(e.Sweep) : Length(e.To - e.From);
    }
    return length;
}

QRectF BoundsOf(const TOutline &outline)
{
    if (outline.empty())
        return {};
    double left = outline[0].Point.x(), right = left, top = outline[0].Point.y(), bottom = top;
    const auto add = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        add(outline[i].Point);
        const TEdge e = EdgeOf(outline, i);
        if (!e.Arc)
            continue;
        // The arc's points at the four axis directions that it passes.
        const double start = std::atan2(e.From.y() - e.Centre.y(), e.From.x() - e.Centre.x());
        for (int k = 0; k < 4; ++k) {
            double a = k * Pi / 2 - start;
            a = e.Sweep > 0 ? std::fmod(a + 4 * Pi, 2 * Pi) : -std::fmod(4 * Pi - a, 2 * Pi);
            if (std::fabs(a) <= std::fabs(e.Sweep))
                add(Up(e.Centre + QPointF(std::cos(k * Pi / 2), std::sin(k * Pi / 2)) * e.Radius));
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPainterPath PathOf(const TOutline &outline)
{
    QPainterPath path;
    if (outline.empty())
        return path;
    path.moveTo(outline[0].Point);
    for (size_t i = 0; i < outline.size(); ++i) {
        const TEdge e = EdgeOf(outline, i);
        if (!e.Arc) {
            path.lineTo(Up(e.To));
            continue;
        }
        const QRectF box(Up(e.Centre) - QPointF(e.Radius, e.Radius), QSizeF(2 * e.Radius, 2 * e.Radius));
        const double start = std::atan2(e.From.y() - e.Centre.y(), e.From.x() - e.Centre.x());
        path.arcTo(box, start * 180 / Pi, e.Sweep * 180 / Pi);
    }
    path.closeSubpath();
    return path;
}

TOutline Offset(const TOutline &outline, double d)
{
    const size_t n = outline.size();
    if (n < 2 || d <= 0)
        return outline;
    const double side = SignedArea(outline) >= 0 ? 1 : -1;
    std::vector<TEdge> moved;
    moved.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        TEdge e = EdgeOf(outline, i);
        if (e.Arc) {
            const double radius = std::max(0.0, e.Radius + d * side * (e.Sweep > 0 ? 1 : -1));
            e.From = e.Centre + (e.From - e.Centre) * (radius / e.Radius);
            e.To = e.Centre + (e.To - e.Centre) * (radius / e.Radius);
            e.Radius = radius;
        } else {
            const QPointF t = e.Tangent(e.From), out = QPointF(t.y(), -t.x()) * side * d;
            e.From += out;
            e.To += out;
        }
        moved.push_back(e);
    }
    // At each corner: the turn from the edge before to the edge after, and
    // for a reflex corner both edges cut back to where they meet.
    std::vector<double> joins(n, 0);
    for (size_t i = 0; i < n; ++i) {
        TEdge &before = moved[(i + n - 1) % n], &after = moved[i];
        const QPointF corner = Up(outline[i].Point);
        const QPointF tin = before.Tangent(before.To), tout = after.Tangent(after.From);
        const double turn = std::atan2(Cross(tin, tout), Dot(tin, tout));
        if (turn * side > 1e-9) {
            joins[i] = turn;
        } else if (turn * side < -1e-9) {
            const QPointF x = Meeting(before, after, corner);
            if (before.Arc)
                before.Sweep = SweepBetween(before, before.From, x);
            if (after.Arc)
                after.Sweep = SweepBetween(after, x, after.To);
            before.To = after.From = x;
        }
    }
    TOutline result;
    result.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const TEdge &before = moved[(i + n - 1) % n], &after = moved[i];
        if (joins[i] != 0)
            result.push_back({Up(before.To), std::tan(joins[i] / 4)});
        result.push_back({Up(after.From), after.Bulge()});
    }
    return result;
}
