#pragma once

#include "plan/CuttingPlan.h"

#include <vector>

// The servings planner: from a cake's diameter and a portion's size, the
// plan a baker would cut, and what that plan serves. No widgets, no words.

// Wedding 2.5 x 5 cm, party 4 x 5 cm, generous 5 x 7.5 cm (width x length);
// in inches the sizes bakers quote there, exactly: 1 x 2 in, 1.5 x 2 in,
// 2 x 3 in (not 0.98 x 1.97 in). The custom portion is `custom`.
TPortionSize PresetSize(TPortionPreset preset, const TPortionSize &custom = {},
                        TLengthUnit unit = TLengthUnit::Centimetre);

// The number of equal wedges a cake's top gives in portions of this
// footprint: the top's area over the footprint, rounded, in [MinParts,
// MaxParts].
int WedgesFor(double diameter, const TPortionSize &portion);

// The equal wedges a cake's top gives in portions of this footprint, and
// whether a pastry chef would cut them: the wedges of WedgesFor, their
// width at the rim (mm), and whether that is at least the portion's width.
// A larger cake has narrower wedges at the rim; a wedge narrower than a
// portion there is a sliver, and the cake is better cut in rings.
struct TWedgeCheck {
    int Parts = 0;
    double RimWidth = 0;
    bool WideEnough = false;
};
TWedgeCheck EqualWedges(double diameter, const TPortionSize &portion);

// The plan proposed for the cake of `base` (its shape, size, unit and
// drawing options are kept, its shares dropped): for a round cake equal
// wedges (WedgesFor) while each is at least a portion wide at the rim
// (EqualWedges), rings of the portion's length cut in pieces of its width
// beyond (a diameter up to about four portion lengths takes wedges); for the
// other shapes their rows or bands of the portion's length cut in pieces of
// its width.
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

// A group of pieces of a plan of another shape than round (TPlanGroup):
// its pieces' mean footprint (length across the group, width along it, mm)
// and mean area (mm²).
struct TGroupSummary {
    TGroupKind Kind = TGroupKind::Row;
    double Outer = 0;
    double Inner = 0;
    int Pieces = 0;
    double Length = 0;
    double Width = 0;
    double Area = 0;
};

struct TPlanSummary {
    int Portions = 0;
    // A round plan's rings from the outside in, the core last; a wedge plan
    // has its core alone.
    std::vector<TRingSummary> Rings;
    // A wedge plan with shares: each share from the first cut, its ring's
    // values being then the mean share's. Empty for equal wedges.
    std::vector<TShareSummary> Shares;
    // Another shape's rows, or its bands and core.
    std::vector<TGroupSummary> Groups;
};

TPlanSummary SummaryOf(const TCuttingPlan &plan);
