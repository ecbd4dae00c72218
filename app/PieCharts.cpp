#include "app/PieCharts.h"

#include "chart/ChartEngine.h"
#include "chart/Series.h"

void SetUpPieChart(TChart &chart, TColor color)
{
    chart.SetColor(color);
    chart.SetBevelOuter(TPanelBevel::bvNone);
    chart.SetMarginLeft(4);
    chart.SetMarginRight(4);
    chart.SetMarginUnits(TMarginUnits::muPixels);
}

void SetUpPieSeries(TPieSeries &series, bool colorEachPoint)
{
    series.SetSeriesColor(clWhite);
    series.SetColorEachPoint(colorEachPoint);
}
