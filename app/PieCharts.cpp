#include "app/PieCharts.h"

#include "chart/ChartEngine.h"
#include "chart/Series.h"

void SetUpPieChart(TChart &chart, TColor color)
{
    chart.SetColor(color);
    chart.SetMarginLeft(4);
    chart.SetMarginRight(4);
}

void SetUpPieSeries(TPieSeries &series, bool colorEachPoint)
{
    series.SetSeriesColor(clWhite);
    series.SetColorEachPoint(colorEachPoint);
}
