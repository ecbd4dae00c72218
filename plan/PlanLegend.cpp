#include "plan/PlanLegend.h"

#include <cmath>

std::vector<TLegendLine> PlanLegend(const TCuttingPlan &plan)
{
    std::vector<TLegendLine> legend;
    const std::vector<TPlanGroup> &groups = plan.Groups();
    if (groups.empty())
        return legend;
    const TPlanGroup &first = groups.front();
    for (const TPlanGroup &g : groups) {
        TLegendLine line{g.Kind, 0, 0, g.Count};
        // Rows are laid across the cake from the first one's outer edge;
        // rings and bands are measured inwards from the outermost.
        if (g.Kind == TGroupKind::Row) {
            line.FromEdge = std::abs(g.Outer - first.Outer);
            line.ToEdge = std::abs(g.Inner - first.Outer);
        } else {
            line.FromEdge = first.Outer - g.Outer;
            line.ToEdge = first.Outer - g.Inner;
        }
        // A wedge plan's groups are its wedges and the core they share:
        // one line.
        if (g.Kind == TGroupKind::Wedges && !legend.empty() && legend.back().Kind == TGroupKind::Wedges) {
            legend.back().Pieces += g.Count;
            legend.back().ToEdge = line.ToEdge;
            continue;
        }
        legend.push_back(line);
    }
    return legend;
}
