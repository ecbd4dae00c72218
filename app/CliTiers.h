#pragma once

#include "app/CliExport.h"

// The command line's tiered cakes: the tier planner's proposals and a
// stack's plan for --plan, a stack's files for --export.

// With --guests, the tier planner's proposals for the guests, --reserve,
// --keep-top, the portion, the shape and the unit, one line each
// (ProposalLine); else with a stack (--tiers, or the project's), its plan
// (StackPlanLines). Printed on standard output; returns false, printing
// nothing, when neither applies. Throws Exception when no stack serves the
// guests.
bool PrintTierPlan(const TCommandLine &line, const TExportValues &values);

// With a stack and a template format: a PDF of the summary page and each
// tier's pages (TieredCompositions), or one SVG or DXF per tier
// (TierFileName), each written whole. Returns false, writing nothing,
// otherwise.
bool WriteTieredExport(const QString &fileName, TExportFormat format, const TExportValues &values);
