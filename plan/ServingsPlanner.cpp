/*
 * Turns a cake and a portion footprint into a proposed cutting plan, and summarises any plan.
 * PresetSize gives the footprint, and WedgesFor and EqualWedges decide between wedges and rings.
 * ProposedPlan builds the TCuttingPlan, and SummaryOf reads its groups, rings and shares back as
 * numbers.
 */
#include "plan/ServingsPlanner.h"

#include "plan/SettingsSchema.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TPortionSize PresetSize(TPortionPreset preset, const TPortionSize &custom, TLengthUnit unit)
{
    const bool inches = unit == TLengthUnit::Inch;
    switch (preset) {
    case TPortionPreset::Wedding:
        // Inch presets are whole inches converted to mm, so they read back exactly in inches.
        return inches ? TPortionSize{2 * MmPerInch, 1 * MmPerInch} : TPortionSize{50, 25};
    case TPortionPreset::Party:
        return inches ? TPortionSize{2 * MmPerInch, 1.5 * MmPerInch} : TPortionSize{50, 40};
    case TPortionPreset::Generous:
        return inches ? TPortionSize{3 * MmPerInch, 2 * MmPerInch} : TPortionSize{75, 50};
    case TPortionPreset::Custom:
        break;
    }
    return custom;
}

int WedgesFor(double diameter, const TPortionSize &portion)
{
    const double r = diameter / 2;
    // Top area over footprint area: a 240 mm cake with a 50 × 25 portion gives π·120²/1250 ≈ 36.2,
    // which rounds to 36 before the clamp.
    const double n = std::numbers::pi * r * r / (portion.Length * portion.Width);
    // A zero footprint gives an infinite quotient, taken as MaxParts; NaN gives MinParts, since
    // neither rounding nor clamping would turn NaN into a count.
    if (!std::isfinite(n))
        return std::isnan(n) ? MinParts : MaxParts;
    return int(std::clamp(std::round(n), double(MinParts), double(MaxParts)));
}

TWedgeCheck EqualWedges(double diameter, const TPortionSize &portion)
{
    TWedgeCheck check;
    check.Parts = WedgesFor(diameter, portion);
    // In the example, 36 wedges of a 240 mm cake are π·240/36 ≈ 20.9 mm wide at the rim, under 25,
    // so ProposedPlan turns to rings. A 150 mm cake gives 14 wedges 33.7 mm wide.
    check.RimWidth = std::numbers::pi * diameter / check.Parts;
    // A hair's tolerance: a wedge as wide as the portion, to rounding, is wide enough.
    check.WideEnough = check.RimWidth >= portion.Width * (1 - 1e-9);
    return check;
}

TCuttingPlan ProposedPlan(const TPlanSettings &base, const TPortionSize &portion, int startAngle)
{
    TSettingValues v;
    v.Template.Plan = base;
    ClampSettings(v);
    TPlanSettings s = v.Template.Plan;
    s.Shares.clear();
    if (s.Shape != TCakeShape::Round) {
        s.RingWidth = portion.Length;
        s.PortionWidth = portion.Width;
        return TCuttingPlan(s);
    }
    if (const TWedgeCheck wedges = EqualWedges(s.Diameter, portion); wedges.WideEnough) {
        s.Layout = TPlanLayout::Wedges;
        return TCuttingPlan(s, wedges.Parts, startAngle);
    }
    s.Layout = TPlanLayout::Rings;
    s.RingWidth = portion.Length;
    s.PortionWidth = portion.Width;
    return TCuttingPlan(s, MinParts, startAngle);
}

TPlanSummary SummaryOf(const TCuttingPlan &plan)
{
    TPlanSummary summary;
    summary.Portions = plan.Parts();
    if (!plan.IsRound()) {
        for (const TPlanGroup &g : plan.Groups()) {
            TGroupSummary s{g.Kind, g.Outer, g.Inner, g.Count};
            for (int i = g.First; i < g.First + g.Count; ++i) {
                const TPlanPiece &p = plan.Pieces()[size_t(i)];
                // Each piece adds its share of the group's mean; a group with Count 0 skips the
                // loop and keeps zeros.
                s.Length += p.Length / g.Count;
                s.Width += p.Width / g.Count;
                s.Area += p.Area / g.Count;
            }
            summary.Groups.push_back(s);
        }
        return summary;
    }
    for (const TPlanRing &ring : plan.Rings())
        summary.Rings.push_back({ring.IsCore(), ring.Outer, ring.Inner, ring.Pieces, ring.PieceAngle(),
                                 ring.RimWidth(), ring.PieceArea()});
    const double r = plan.Radius();
    for (int k = 0; k < int(plan.Shares().size()); ++k) {
        // A share's angle is the gap between consecutive cuts: 90° on a radius of 120 mm gives
        // part 0.25, an arc of 188.5 mm and an area of 11310 mm².
        const double angle = plan.CutAngle(k + 1) - plan.CutAngle(k);
        summary.Shares.push_back({angle / 360, plan.Shares()[size_t(k)].Label, angle,
                                  r * angle * std::numbers::pi / 180,
                                  std::numbers::pi * r * r * angle / 360});
    }
    return summary;
}
