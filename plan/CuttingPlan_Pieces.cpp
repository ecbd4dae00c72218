#include "plan/CuttingPlan.h"

#include "plan/ShapePlans.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The pieces of every plan, and what a plan of another shape than round
// draws and tells of them.

namespace {

QPointF Polar(double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {radius * std::cos(a), -radius * std::sin(a)};
}

// The group names the SVG writer keeps: "row-1", "band-2", "core"...
QString GroupName(const TPlanGroup &group, int index)
{
    switch (group.Kind) {
    case TGroupKind::Row:
        return QStringLiteral("row-%1").arg(index + 1);
    case TGroupKind::Band:
        return QStringLiteral("band-%1").arg(index + 1);
    case TGroupKind::Ring:
        return QStringLiteral("ring-%1").arg(index + 1);
    case TGroupKind::Core:
        return QStringLiteral("core");
    case TGroupKind::Wedges:
        break;
    }
    return QStringLiteral("wedges");
}

} // namespace

double PieceSpread(const std::vector<TPlanPiece> &pieces)
{
    if (pieces.empty())
        return 0;
    double total = 0;
    for (const TPlanPiece &p : pieces)
        total += p.Area;
    const double mean = total / double(pieces.size());
    double spread = 0;
    for (const TPlanPiece &p : pieces)
        spread = std::max(spread, std::fabs(p.Area - mean) / mean);
    return spread;
}

int WholeCount(double size, double portion)
{
    return std::max(1, int(std::floor(size / portion * 1.03 + 1e-9)));
}

double FittingNumberHeight(const std::vector<TPlanPiece> &pieces, int digits)
{
    double height = HUGE_VAL;
    for (const TPlanPiece &p : pieces)
        height = std::min({height, p.NumberBox.width() / (1 + 0.9 * digits), 0.4 * p.NumberBox.height()});
    return pieces.empty() ? 0 : height;
}

// A ring's piece is an annular sector between two cuts, a core's a wedge
// from the centre; a piece that is a whole ring or core is drawn as its
// outer circle.
void TCuttingPlan::BuildRoundPieces()
{
    std::vector<TPlanGroup> &groups = FGeometry.Groups;
    std::vector<TPlanPiece> &pieces = FGeometry.Pieces;
    pieces.reserve(size_t(FParts));
    const bool wedges = FSettings.Layout == TPlanLayout::Wedges;
    for (size_t j = 0; j < FRings.size(); ++j) {
        const TPlanRing &g = FRings[j];
        const TGroupKind kind = wedges       ? TGroupKind::Wedges
                                : g.IsCore() ? TGroupKind::Core
                                             : TGroupKind::Ring;
        groups.push_back({kind, int(pieces.size()), g.Pieces, g.Outer, g.Inner});
        for (int k = 1; k <= g.Pieces; ++k) {
            TPlanPiece p;
            // Unequal shares give each wedge its own angle.
            const double a0 = CutAngle(int(j), k - 1), a1 = CutAngle(int(j), k);
            const double bulge = std::tan((a1 - a0) * std::numbers::pi / 720);
            if (g.Pieces == 1)
                p.Outline = CircleOutline(QPointF(), g.Outer);
            else if (g.IsCore())
                p.Outline = {{QPointF(), 0}, {Polar(g.Outer, a0), bulge}, {Polar(g.Outer, a1), 0}};
            else
                p.Outline = {{Polar(g.Inner, a0), 0},
                             {Polar(g.Outer, a0), bulge},
                             {Polar(g.Outer, a1), 0},
                             {Polar(g.Inner, a1), -bulge}};
            p.Area = FShares.empty()
                         ? g.PieceArea()
                         : (a1 - a0) / 360 * std::numbers::pi * (g.Outer * g.Outer - g.Inner * g.Inner);
            p.Group = int(j);
            p.NumberAt = NumberPosition(int(pieces.size()) + 1);
            p.Length = g.Outer - g.Inner;
            p.Width = p.Area / p.Length;
            pieces.push_back(std::move(p));
        }
    }
}

void TCuttingPlan::BuildShape()
{
    FStartAngle = 0;
    FCentreCircle = 0;
    switch (FSettings.Shape) {
    case TCakeShape::Square:
    case TCakeShape::Rectangle:
        FGeometry = GridGeometry(FSettings);
        break;
    case TCakeShape::Hexagon:
        FGeometry = HexagonGeometry(FSettings);
        break;
    case TCakeShape::Oval:
    case TCakeShape::Round:
        FGeometry = OvalGeometry(FSettings);
        break;
    }
    FParts = int(FGeometry.Pieces.size());
}

double TCuttingPlan::ShapeNumberHeight() const
{
    const double height = FittingNumberHeight(Pieces(), int(QString::number(FParts).size()));
    return height < MinNumberHeight ? 0 : height;
}

// A hexagon's core in one piece smaller than a portion's footprint is named
// as such; otherwise the spread, when it passes MaxAreaDeviation.
TAreaNote TCuttingPlan::ShapeAreaNote() const
{
    TAreaNote note;
    note.Footprint = FSettings.RingWidth * FSettings.PortionWidth;
    note.Spread = AreaSpread();
    const TPlanGroup &last = Groups().back();
    if (last.Kind == TGroupKind::Core) {
        note.CoreRadius = last.Outer;
        note.CoreArea = Pieces()[size_t(last.First)].Area;
        if (last.Count == 1 && note.CoreArea < (1 - MaxAreaDeviation) * note.Footprint) {
            note.Kind = TAreaNote::TKind::SmallCore;
            return note;
        }
    }
    if (note.Spread > MaxAreaDeviation)
        note.Kind = TAreaNote::TKind::Spread;
    return note;
}

// The outline as one path, each group's boundary and cuts in a group of its
// own, the numbers, the centre mark.
TVectorDrawing TCuttingPlan::ShapeDrawing() const
{
    TVectorDrawing d;
    const double half = OutlineWidth / 2;
    d.Bounds = BoundsOf(FGeometry.Outline).adjusted(-half, -half, half, half);
    d.Paths.push_back({FGeometry.Outline, OutlineWidth, TDrawingLayer::Outline, 0});
    for (size_t j = 0; j < Groups().size(); ++j)
        d.Groups.push_back(GroupName(Groups()[j], int(j)));
    d.Paths.insert(d.Paths.end(), FGeometry.Boundaries.begin(), FGeometry.Boundaries.end());
    d.Lines = FGeometry.Cuts;
    AddNumbersAndMark(d);
    return d;
}
