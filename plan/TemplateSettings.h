#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PageComposer.h"

// The true-size template's settings as the template dialog edits them and
// the project file keeps them; the part count and the start angle are the
// main window's, not part of them.
struct TTemplateSettings {
    TPlanSettings Plan;
    TPageOptions Page;

    friend bool operator==(const TTemplateSettings &, const TTemplateSettings &) = default;
};
