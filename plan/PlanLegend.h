#pragma once

#include "plan/CuttingPlan.h"

#include <vector>

// One line of a template's legend: a group of the plan's pieces (a wedge
// plan's wedges, a ring, band, row or the core) and where it lies, in mm
// from the cake's edge (a row's from the edge where the first row starts;
// a core and the wedges reach the centre).
struct TLegendLine {
    TGroupKind Kind = TGroupKind::Wedges;
    double FromEdge = 0;
    double ToEdge = 0;
    int Pieces = 0;
};

// The plan's groups in cutting order: from the edge in.
std::vector<TLegendLine> PlanLegend(const TCuttingPlan &plan);
