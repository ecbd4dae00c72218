#pragma once

#include "render/Colors.h"

class TChart;
class TPieSeries;

// The look of the program's two charts: a flat pie with 4-pixel margins and
// nothing around it (no bevel, shadow, axes, walls, legend, title, zoom or
// panning). color is the chart's background: clWhite for the drawing area,
// clNone for the preview, which also hides its back wall and frame.
void SetUpPieChart(TChart &chart, TColor color);

// A pie series as the charts show it: no marks, shadow or legend entry,
// series colour white; with colorEachPoint its slices take palette colours.
void SetUpPieSeries(TPieSeries &series, bool colorEachPoint);
