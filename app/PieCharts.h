#pragma once

#include "plan/Shares.h"
#include "render/Colors.h"

#include <vector>

class TChart;
class TPieSeries;

// The look of the program's two charts: a pie with 4-pixel margins left and
// right and no bevel. color is the chart's background: clWhite for the drawing
// area, clNone for the preview.
void SetUpPieChart(TChart &chart, TColor color);

// A pie series as the charts show it: series colour white; with
// colorEachPoint its slices take palette colours.
void SetUpPieSeries(TPieSeries &series, bool colorEachPoint);

// The slices of the drawing area: one per share, its value the share's
// weight, or `parts` equal slices when there are no shares.
void AddSlices(TPieSeries &series, int parts, const std::vector<TShare> &shares);
