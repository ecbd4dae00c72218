#include "app/PieCharts.h"

#include "chart/Chart.h"
#include "chart/Series.h"

void SetUpPieChart(TChart &chart, TColor color)
{
    chart.SetColor(color);
    chart.SetBevelOuter(TPanelBevel::bvNone);
    chart.SetMarginLeft(4);
    chart.SetMarginRight(4);
    chart.SetMarginUnits(TMarginUnits::muPixels);
    chart.Shadow().SetVisible(false);
    chart.SetView3D(false);
    chart.SetAxisVisible(false);
    chart.LeftAxis().SetVisible(false);
    chart.TopAxis().SetVisible(false);
    chart.RightAxis().SetVisible(false);
    chart.BottomAxis().SetVisible(false);
    chart.Legend().SetVisible(false);
    chart.Title().SetVisible(false);
    chart.LeftWall().SetVisible(false);
    chart.SetZoomAllow(false);
    chart.SetAllowPanning(TPanningMode::pmNone);
    if (color == clNone) {
        chart.SetView3DWalls(false);
        chart.BackWall().SetVisible(false);
        chart.Frame().SetVisible(false);
    }
}

void SetUpPieSeries(TPieSeries &series, bool colorEachPoint)
{
    series.SetSeriesColor(clWhite);
    series.SetColorEachPoint(colorEachPoint);
    series.Marks().SetVisible(false);
    series.Shadow().SetVisible(false);
    series.SetShowInLegend(false);
    series.SetAutoMarkPosition(false);
    series.PieValues().SetName(QStringLiteral("Pie"));
}
