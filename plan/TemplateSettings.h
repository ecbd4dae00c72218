#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PageComposer.h"
#include "plan/ServingsPlanner.h"

// The true-size template's settings as the template dialog edits them and
// the project file keeps them; the part count and the start angle are the
// main window's, not part of them. The plan's layout, ring width, portion
// width and stagger are in Plan.
struct TTemplateSettings {
    TPlanSettings Plan;
    TPageOptions Page;
    // The servings planner's portion, and the sizes of its custom portion
    // (each length in [MinPortionLength, MaxPortionLength] mm).
    TPortionPreset Portion = TPortionPreset::Wedding;
    TPortionSize CustomPortion;

    friend bool operator==(const TTemplateSettings &, const TTemplateSettings &) = default;
};
