#pragma once

#include "plan/CuttingPlan.h"

#include <vector>

// The servings planner: from a cake's diameter and a portion's size, the
// plan a baker would cut, and what that plan serves. No widgets, no words.

// Cakes up to this diameter (mm) are cut in wedges, larger ones in rings.
inline constexpr double MaxWedgeDiameter = 200;

// Wedding 2.5 x 5 cm, party 4 x 5 cm, generous 5 x 7.5 cm (width x length);
// the custom portion is `custom`.
TPortionSize PresetSize(TPortionPreset preset, const TPortionSize &custom = {});

// The number of equal wedges a cake's top gives in portions of this
// footprint: the top's area over the footprint, rounded, in [MinParts,
// MaxParts].
int WedgesFor(double diameter, const TPortionSize &portion);

// The plan proposed for the cake of `base` (its diameter, unit and drawing
// options are kept, its shares dropped): equal wedges (WedgesFor) up to
// MaxWedgeDiameter, rings of the portion's length cut in pieces of its width
// beyond it.
TCuttingPlan ProposedPlan(const TPlanSettings &base, const TPortionSize &portion, int startAngle = 0);

// One ring of a plan, or its core, as the summary tells it; lengths in mm,
// areas in mm², angles in degrees.
struct TRingSummary {
    bool Core = false;
    double Outer = 0;
    double Inner = 0;
    int Pieces = 0;
    double Angle = 0;
    double RimWidth = 0;
    double Area = 0;
};

// One share of a wedge plan with shares: its part of the cake (0 to 1), its
// label, its wedge's angle (degrees), width at the rim (mm) and area (mm²).
struct TShareSummary {
    double Part = 0;
    QString Label;
    double Angle = 0;
    double RimWidth = 0;
    double Area = 0;
};

struct TPlanSummary {
    int Portions = 0;
    // From the outside in, the core last; a wedge plan has its core alone.
    std::vector<TRingSummary> Rings;
    // A wedge plan with shares: each share from the first cut, its ring's
    // values being then the mean share's. Empty for equal wedges.
    std::vector<TShareSummary> Shares;
};

TPlanSummary SummaryOf(const TCuttingPlan &plan);
