#pragma once

#include "render/Colors.h"

class TChart;
class TPieSeries;

// The look of the program's two charts: a pie with 4-pixel margins left and
// right and no bevel. color is the chart's background: clWhite for the drawing
// area, clNone for the preview.
void SetUpPieChart(TChart &chart, TColor color);

// A pie series as the charts show it: series colour white; with
// colorEachPoint its slices take palette colours.
void SetUpPieSeries(TPieSeries &series, bool colorEachPoint);
