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

void AddSlices(TPieSeries &series, int parts, const std::vector<TShare> &shares)
{
    for (const TShare &share : shares)
        series.AddPie(share.Weight, QString(), clAutoColor);
    for (int i = 0; shares.empty() && i < parts; ++i)
        series.AddPie(100.0, QString(), clAutoColor);
}
