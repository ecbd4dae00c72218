#pragma once

#include "plan/CuttingPlan.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The servings planner: from a cake's diameter and a portion's size, the
// plan a baker would cut, and what that plan serves. No widgets.

// The portion sizes people quote, and one of their own.
enum class TPortionPreset { Wedding, Party, Generous, Custom };

// A portion's footprint on the cake's top, mm: Length along the radius (the
// ring width of a ring plan), Width along the rim.
struct TPortionSize {
    double Length = 50;
    double Width = 25;

    friend bool operator==(const TPortionSize &, const TPortionSize &) = default;
};

// The range of a custom portion's lengths, mm.
inline constexpr double MinPortionLength = 10;
inline constexpr double MaxPortionLength = 500;

// Both lengths in [MinPortionLength, MaxPortionLength]; not a number gives
// the default portion's length.
TPortionSize Clamped(const TPortionSize &portion);

// Cakes up to this diameter (mm) are cut in wedges, larger ones in rings.
inline constexpr double MaxWedgeDiameter = 200;

// "Mariage", "Fête", "Généreuse", "Personnalisée".
QString PresetName(TPortionPreset preset);
// Wedding 2.5 x 5 cm, party 4 x 5 cm, generous 5 x 7.5 cm (width x length);
// the custom portion is `custom`.
TPortionSize PresetSize(TPortionPreset preset, const TPortionSize &custom = {});

// A portion read from text: a preset's name ("mariage", "fete", "fête",
// "genereuse", "généreuse", any case) or two lengths "LxW" (length along the
// radius, then width along the rim; "x", "X" or "×" between them, each as
// ParseLength reads it, a bare number in defaultUnit). Nothing for anything
// else or for a length that is not positive.
std::optional<TPortionSize> ParsePortion(const QString &text, TLengthUnit defaultUnit);

// The number of equal wedges a cake's top gives in portions of this
// footprint: the top's area over the footprint, rounded, in [MinParts,
// MaxParts].
int WedgesFor(double diameter, const TPortionSize &portion);

// The plan proposed for the cake of `base` (its diameter, unit and drawing
// options are kept): equal wedges (WedgesFor) up to MaxWedgeDiameter, rings
// of the portion's length cut in pieces of its width beyond it.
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

struct TPlanSummary {
    int Portions = 0;
    // From the outside in, the core last; a wedge plan has its core alone.
    std::vector<TRingSummary> Rings;
};

TPlanSummary SummaryOf(const TCuttingPlan &plan);

// The plan as text, lengths and areas in the plan's unit (areas in cm², in²
// for inches): one line for a wedge plan, one per ring and one for the core
// of a ring plan, then the plan's area note if any, and last
// "Total : N parts" ("part" for one):
//   "12 parts égales de 30°, 6,28 cm au bord, 37,7 cm² chacune"
//   "Anneau 1, de 20 à 15 cm du centre : 44 parts de 2,86 cm au bord, 12,5 cm² chacune"
//   "Centre, rayon 5 cm : 6 parts de 60°, 5,24 cm au bord, 13,1 cm² chacune"
// Plain spaces before the colons, for a terminal; non-breaking ones
// between a number and its unit.
QStringList PlanSummaryLines(const TCuttingPlan &plan);
