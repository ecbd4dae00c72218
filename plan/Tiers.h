#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PlanSettings.h"

#include <optional>
#include <vector>

// Tiered cakes: a stack of tiers, bottom first, each planned by the servings
// planner (ProposedPlan), and the tier planner that proposes stacks of
// standard pan sizes for a number of guests. No widgets, no words.

inline constexpr int MaxTiers = 5;
// The tier planner proposes at least this many stacks when that many reach
// the need.
inline constexpr int MinProposals = 3;
inline constexpr int MaxReserve = 100;
inline constexpr int MinGuests = 1;
inline constexpr int MaxGuests = 5000;

// Whether a tier of the shape has a width of its own (a rectangle, an oval).
bool HasTwoSides(TCakeShape shape);

// The settings of one tier's plan: the base's unit and drawing options, the
// tier's shape and size.
TPlanSettings TierSettings(const TPlanSettings &base, const TTier &tier);

// Whether every tier lies within the one under it: both sides of its extent
// (CakeExtent) shorter, and each tier's size within [MinDiameter,
// MaxDiameter]; at most MaxTiers tiers.
bool IsStack(const std::vector<TTier> &tiers);

// A stack as a person may type it, in any order, each tier "LEN",
// "LENxLEN" or either followed by ":SHAPE" (a word of --shape, French or
// English): "15,20,25cm", "15cm:round,20cm:square", "30x20:rectangle". A
// bare number takes the unit written after the last tier, else bareUnit; a
// tier without shape is round; a square's or a hexagon's single length is
// both its sides. The tiers sorted bottom first, or nothing when the text
// is empty, not understood, or not a stack (IsStack).
std::optional<std::vector<TTier>> ReadTiers(const QString &text, TLengthUnit bareUnit);

// The stack as ReadTiers reads it back, lengths in mm, bottom first:
// "250mm:round,200mm:square,300mmx200mm:rectangle"; empty for no tiers.
QString TiersText(const std::vector<TTier> &tiers);

// A stack's plans and what they serve.
struct TStackPlan {
    // Each tier's plan, bottom first.
    std::vector<TCuttingPlan> Plans;
    // The portions the stack serves: every tier's, less the top's when it is
    // kept whole.
    int Total = 0;
    bool TopKept = false;
};

TStackPlan PlanStack(const TPlanSettings &base, const std::vector<TTier> &tiers, const TPortionSize &portion,
                     bool keepTop);

// The portions the guests need with the reserve (percent) added, rounded up.
int PortionsNeeded(int guests, int reservePercent);

// The standard pan sizes of the unit, mm, smallest first: every 5 cm from 10
// to 60 cm; in inches every 2 in from 6 to 24 in, and 9 in.
std::vector<double> StandardSizes(TLengthUnit unit);

// The tier of a standard size in the base's shape: a rectangle or an oval
// of that length, its width at the base's ratio (to the mm).
TTier StandardTier(const TPlanSettings &base, double size);

// What the tier planner is asked.
struct TTierRequest {
    int Guests = 100;
    int Reserve = 0;
    TPortionSize Portion;
    // The shape of every tier and the unit of the standard sizes; a
    // rectangle's or an oval's tiers keep its Width to Length ratio.
    TPlanSettings Base;
    bool KeepTop = false;
};

struct TStackProposal {
    // Bottom first.
    std::vector<TTier> Tiers;
    int Servings = 0;
    // Servings beyond the need (PortionsNeeded).
    int Surplus = 0;
};

// Stacks of 1 to MaxTiers standard sizes, each tier at least one size
// smaller than the one under it, that serve the need: the one exceeding it
// least for each tier count, then the next closest ones until there are
// MinProposals, sorted by surplus (then fewer tiers, then the smaller
// bottom). Empty when no stack serves the need.
std::vector<TStackProposal> ProposeStacks(const TTierRequest &request);
