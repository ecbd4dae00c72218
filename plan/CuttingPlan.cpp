#include "plan/CuttingPlan.h"

#include "plan/CakeSize.h"
#include "plan/SettingsSchema.h"
#include "plan/ShapePlans.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

QPointF Polar(double radius, double degrees)
{
    const double a = degrees * Pi / 180;
    return {radius * std::cos(a), -radius * std::sin(a)};
}

// Rings of width w from radius r inwards, `count` of them, each in the
// whole number of pieces whose width on the ring's middle circle is nearest
// p (at least one), then the core in wedges whose area is nearest a
// portion's, w x p. First cuts at the start angle, every other ring turned
// by half a piece when staggered.
std::vector<TPlanRing> RingsOf(double r, double w, double p, int count, double start, bool stagger)
{
    std::vector<TPlanRing> rings;
    for (int j = 0; j < count; ++j) {
        TPlanRing ring;
        ring.Outer = r;
        ring.Inner = r - w;
        ring.Pieces = std::max(1, int(std::lround(2 * Pi * (r - w / 2) / p)));
        rings.push_back(ring);
        r -= w;
    }
    TPlanRing core;
    core.Outer = r;
    core.Pieces = CoreWedges(Pi * r * r, w * p);
    rings.push_back(core);
    for (size_t j = 0; j < rings.size(); ++j)
        rings[j].FirstCut = start + (stagger && j % 2 == 1 ? rings[j].PieceAngle() / 2 : 0);
    return rings;
}

double Spread(const std::vector<TPlanRing> &rings)
{
    double total = 0;
    int pieces = 0;
    for (const TPlanRing &ring : rings) {
        total += ring.PieceArea() * ring.Pieces;
        pieces += ring.Pieces;
    }
    const double mean = total / pieces;
    double spread = 0;
    for (const TPlanRing &ring : rings)
        spread = std::max(spread, std::fabs(ring.PieceArea() - mean) / mean);
    return spread;
}

// The settings, parts and start angle brought within their ranges.
TSettingValues ClampedValues(const TPlanSettings &settings, int parts, int startAngle)
{
    TSettingValues v;
    v.Template.Plan = settings;
    v.Parts = parts;
    v.StartAngle = startAngle;
    ClampSettings(v);
    return v;
}

} // namespace

int CoreWedges(double area, double target)
{
    const double x = area / target;
    const int below = std::max(1, int(std::floor(x)));
    const int above = std::max(1, int(std::ceil(x)));
    return std::fabs(x / below - 1) <= std::fabs(x / above - 1) ? below : above;
}

double TPlanRing::PieceArea() const
{
    return Pi * (Outer * Outer - Inner * Inner) / Pieces;
}

double TPlanRing::RimWidth() const
{
    return 2 * Pi * Outer / Pieces;
}

TCuttingPlan::TCuttingPlan(const TPlanSettings &settings, int parts, int startAngle)
{
    const TSettingValues v = ClampedValues(settings, parts, startAngle);
    FSettings = v.Template.Plan;
    FParts = v.Parts;
    FStartAngle = v.StartAngle;
    if (IsRound()) {
        BuildRings();
        BuildRoundPieces();
    } else {
        BuildShape();
    }
}

QSizeF TCuttingPlan::Extent() const
{
    return CakeExtent(FSettings);
}

// The ring rule. Rings of the ring width are cut from the outside while the
// radius left is at least 1.5 ring widths, so the core's radius lies
// between 0.5 and 1.5 ring widths (a core of about 15 cm across or less for
// 5 cm portions). A ring piece is an annular sector whose area is exactly
// the ring width times its width on the middle circle, so rings alone stay
// near one portion's footprint: even the innermost ring's middle circle,
// at least one ring width from the centre, holds 2 pi (ring width /
// portion width) pieces, which keeps the rounding of the piece count under
// 7 % for the usual portions. The core is what may break the 20 % rule:
// a core of 1.2 to 1.6 footprints fits neither one piece nor two, and a
// core under 0.8 footprint is too small for one. When the core breaks it,
// one ring fewer is tried (a core of 1.5 to 2.5 ring widths, always several
// footprints for the usual portions) and the plan with the smaller spread of
// areas is kept. For the wedding, party and generous portions this keeps
// every piece of every diameter from 10 cm to 2 m within 20 % of the mean
// (the closest, 19.9 %, where a core of about 2.45 footprints is cut in 3).
void TCuttingPlan::BuildRings()
{
    const double r = Radius();
    if (FSettings.Layout == TPlanLayout::Wedges) {
        FCentreCircle = FSettings.CentreCircle;
        FShares = WedgeShares(FSettings);
        if (!FShares.empty()) {
            FParts = int(FShares.size());
            FShareBounds = ShareBounds(FShares);
        }
        FRings = {TPlanRing{r, 0, FParts, double(FStartAngle)}};
        return;
    }
    const double w = FSettings.RingWidth, p = FSettings.PortionWidth;
    int count = 0;
    while (r - count * w >= 1.5 * w - 1e-9)
        ++count;
    FRings = RingsOf(r, w, p, count, FStartAngle, FSettings.Stagger);
    if (count > 0 && Spread(FRings) > MaxAreaDeviation) {
        std::vector<TPlanRing> fewer = RingsOf(r, w, p, count - 1, FStartAngle, FSettings.Stagger);
        if (Spread(fewer) < Spread(FRings))
            FRings = std::move(fewer);
    }
    FParts = 0;
    for (const TPlanRing &ring : FRings)
        FParts += ring.Pieces;
    FCentreCircle = std::min(FSettings.CentreCircle, Core().Outer * MaxCentreCircleShare);
}

double TCuttingPlan::CutAngle(int ring, int k) const
{
    const TPlanRing &g = FRings[size_t(ring)];
    if (!FShareBounds.empty())
        return g.FirstCut + 360.0 * FShareBounds[size_t(k)];
    return g.FirstCut + 360.0 * k / g.Pieces;
}

QPointF TCuttingPlan::CutEnd(int ring, int k) const
{
    return Polar(FRings[size_t(ring)].Outer, CutAngle(ring, k));
}

QPointF TCuttingPlan::CutStart(int ring, int k) const
{
    const TPlanRing &g = FRings[size_t(ring)];
    const double inner = g.IsCore() ? FCentreCircle : g.Inner;
    return inner > 0 ? Polar(inner, CutAngle(ring, k)) : QPointF();
}

double TCuttingPlan::MeanArea() const
{
    if (!IsRound())
        return CakeArea(FSettings) / FParts;
    return Pi * Radius() * Radius() / FParts;
}

double TCuttingPlan::AreaSpread() const
{
    if (!IsRound())
        return PieceSpread(Pieces());
    return Spread(FRings);
}

double TCuttingPlan::NumberRadius(int ring) const
{
    const TPlanRing &g = FRings[size_t(ring)];
    if (!g.IsCore())
        return (g.Outer + g.Inner) / 2;
    const double r = g.Outer, centre = FCentreCircle;
    if (g.Pieces == 1)
        return std::max(r / 2, centre + (r - centre) / 2);
    return std::max(0.7 * r, centre + 0.6 * (r - centre));
}

double TCuttingPlan::NumberRoom(int ring) const
{
    const TPlanRing &g = FRings[size_t(ring)];
    const double r = NumberRadius(ring);
    if (g.Pieces == 1)
        return 2 * r;
    if (FShareBounds.empty())
        return 2 * r * std::sin(Pi / g.Pieces);
    double narrowest = 1;
    for (size_t k = 1; k < FShareBounds.size(); ++k)
        narrowest = std::min(narrowest, FShareBounds[k] - FShareBounds[k - 1]);
    return 2 * r * std::sin(Pi * narrowest);
}

QPointF TCuttingPlan::NumberPosition(int portion) const
{
    if (!IsRound())
        return Pieces()[size_t(std::clamp(portion, 1, FParts) - 1)].NumberAt;
    if (!FShareBounds.empty())
        return Polar(NumberRadius(0), Core().FirstCut + 180.0 * (FShareBounds[size_t(portion - 1)] +
                                                                 FShareBounds[size_t(portion)]));
    int first = 1;
    for (size_t j = 0; j < FRings.size(); ++j) {
        const TPlanRing &g = FRings[j];
        if (portion < first + g.Pieces || j + 1 == FRings.size())
            return Polar(NumberRadius(int(j)), g.FirstCut + 360.0 * (portion - first + 0.5) / g.Pieces);
        first += g.Pieces;
    }
    return {};
}

// The digits fill at most a third of the piece's width across its number
// (a number of up to four digits is then narrower than the piece), at most
// a sixth of the core's radius and 40 % of a ring's width; the smallest
// piece sets the height of all.
double TCuttingPlan::NumberHeight() const
{
    if (!IsRound())
        return ShapeNumberHeight();
    const double digits = TextLength();
    double height = Radius();
    for (size_t j = 0; j < FRings.size(); ++j) {
        const TPlanRing &g = FRings[j];
        const double across = g.IsCore() ? g.Outer / 6 : (g.Outer - g.Inner) * 0.4;
        height = std::min({height, NumberRoom(int(j)) / (1 + 0.6 * digits), across});
    }
    return height < MinNumberHeight ? 0 : height;
}

QString TCuttingPlan::PieceText(int portion) const
{
    QStringList text;
    if (FSettings.Numbers)
        text << QString::number(portion);
    if (!FShares.empty() && !FShares[size_t(portion - 1)].Label.isEmpty())
        text << FShares[size_t(portion - 1)].Label;
    return text.join(u' ');
}

int TCuttingPlan::TextLength() const
{
    int longest = int(QString::number(FParts).size());
    for (int i = 1; i <= int(FShares.size()); ++i)
        longest = std::max(longest, int(PieceText(i).size()));
    return longest;
}

bool TCuttingPlan::NumbersWithheld() const
{
    return FSettings.Numbers && NumberHeight() == 0;
}

TAreaNote TCuttingPlan::AreaNote() const
{
    TAreaNote note;
    if (!IsRound())
        return ShapeAreaNote();
    if (FSettings.Layout == TPlanLayout::Wedges)
        return note;
    note.Footprint = FSettings.RingWidth * FSettings.PortionWidth;
    const TPlanRing &core = Core();
    note.CoreRadius = core.Outer;
    note.CoreArea = core.PieceArea();
    note.Spread = AreaSpread();
    if (core.Pieces == 1 && note.CoreArea < (1 - MaxAreaDeviation) * note.Footprint)
        note.Kind = TAreaNote::TKind::SmallCore;
    else if (note.Spread > MaxAreaDeviation)
        note.Kind = TAreaNote::TKind::Spread;
    return note;
}

std::vector<TShare> WedgeShares(const TPlanSettings &settings)
{
    if (settings.Layout != TPlanLayout::Wedges || settings.Shape != TCakeShape::Round)
        return {};
    return ReadShares(settings.Shares).Shares;
}

TVectorDrawing TCuttingPlan::Drawing() const
{
    if (!IsRound())
        return ShapeDrawing();
    TVectorDrawing d;
    const double r = Radius();
    const double half = r + OutlineWidth / 2;
    d.Bounds = QRectF(-half, -half, 2 * half, 2 * half);
    d.Circles.push_back({QPointF(), r, OutlineWidth, TDrawingLayer::Outline});
    const bool rings = FSettings.Layout == TPlanLayout::Rings;
    d.Lines.reserve(size_t(FParts) + 2);
    for (size_t j = 0; j < FRings.size(); ++j) {
        const TPlanRing &g = FRings[j];
        int group = 0;
        if (rings) {
            d.Groups.push_back(g.IsCore() ? QStringLiteral("core") : QStringLiteral("ring-%1").arg(j + 1));
            group = int(d.Groups.size());
        }
        if (!g.IsCore())
            d.Circles.push_back({QPointF(), g.Inner, CutWidth, TDrawingLayer::Rings, group});
        else if (FCentreCircle > 0)
            d.Circles.push_back({QPointF(), FCentreCircle, CutWidth, TDrawingLayer::Cuts, group});
        for (int k = 0; k < g.Pieces; ++k)
            d.Lines.push_back({CutStart(int(j), k), CutEnd(int(j), k), CutWidth, TDrawingLayer::Cuts, group});
    }
    AddNumbersAndMark(d);
    return d;
}

void TCuttingPlan::AddNumbersAndMark(TVectorDrawing &d) const
{
    const bool labels =
        std::any_of(FShares.begin(), FShares.end(), [](const TShare &s) { return !s.Label.isEmpty(); });
    const double height = FSettings.Numbers || labels ? NumberHeight() : 0;
    if (height > 0) {
        d.Texts.reserve(size_t(FParts));
        for (int i = 1; i <= FParts; ++i)
            if (const QString text = PieceText(i); !text.isEmpty())
                d.Texts.push_back({NumberPosition(i), height, text, true, 0, TDrawingLayer::Numbers});
    }
    if (FSettings.CentreMark)
        d.AddCross(QPointF(), CentreMarkSize, MarkWidth, TDrawingLayer::Marks);
}
