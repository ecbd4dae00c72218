#pragma once

#include "plan/CuttingPlan.h"
#include "plan/PageComposer.h"

class QPrinter;

// The paper options as the printer stands: its page size, the given margin
// and strip choice.
TPageOptions PageOptionsOf(const QPrinter &printer, const TPageOptions &options);

// Prints the plan's pages on printer, a print preview's printer included:
// sets the composition's whole page layout (paper, orientation, margins)
// and its full-page mode off, then paints every page at true size. The
// printer should be in QPrinter::HighResolution mode.
void PrintPlan(const TCuttingPlan &plan, const TPageOptions &options, QPrinter &printer,
               const QStringList &notes = {});
