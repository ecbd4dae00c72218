#pragma once

#include "plan/PageComposer.h"
#include "plan/Tiers.h"

#include <QString>
#include <QStringList>
#include <vector>

// A tiered cake's document: a summary page of the stack, then each tier's
// template pages.

// The words of the summary page, from the caller.
struct TTierSummaryTexts {
    QString Title;
    // Under each tier's drawing, bottom first: its name, size, servings.
    std::vector<QStringList> TierLines;
    // Under the drawings: the total, the cutting order.
    QStringList Lines;
};

// The summary page on the options' paper (A4 when not valid), portrait:
// the title, the tiers side by side from the bottom one, each drawn from
// above at one scale for all (true size at most) with its outline and its
// cuts, its lines under it, then the lines.
TComposition ComposeTierSummary(const TStackPlan &stack, const TPageOptions &options,
                                const TTierSummaryTexts &texts);

// The stack seen from above at true size, its tiers side by side from the
// bottom one with their outlines and cuts: the template dialog's preview.
TVectorDrawing StackDrawing(const TStackPlan &stack);
