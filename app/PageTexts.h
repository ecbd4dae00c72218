#pragma once

#include "plan/PageComposer.h"

// The words of the template's pages in the interface's language: the
// plan's title, its notes, the calibration sentence and the labels.
TPageTexts PageTexts(const TCuttingPlan &plan);

// The title of the template's PDF document.
QString PdfTitle();

// Why the paper refuses the template, as a sentence for the user.
QString PageRefusalText(const TPageRefusal &refusal);

// The plan's pages on the paper in these words. Throws Exception with
// PageRefusalText when the paper refuses them.
TComposition ComposedPages(const TCuttingPlan &plan, const TPageOptions &options);
