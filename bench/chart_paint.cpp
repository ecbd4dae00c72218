// Chart painting costs, as ratios to the floor of filling an image of the
// same size: BM_ChartPaint/<side>/<N> is a full buffered paint of the
// drawing area (background, pipeline, block copy) with N slices.
#include "chart/Chart.h"
#include "chart/Series.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

TPieSeries *ConfigureDrawingArea(TChart &chart, int side)
{
    chart.SetColor(clWhite);
    chart.SetBevelOuter(TPanelBevel::bvNone);
    chart.SetMarginUnits(TMarginUnits::muPixels);
    chart.SetMarginLeft(4);
    chart.SetMarginRight(4);
    chart.Shadow().SetVisible(false);
    chart.SetView3D(false);
    chart.resize(side, side);
    TPieSeries *pie = chart.AddSeries(std::make_unique<TPieSeries>());
    pie->Marks().SetVisible(false);
    pie->Shadow().SetVisible(false);
    pie->SetSeriesColor(clWhite);
    pie->SetColorEachPoint(false);
    return pie;
}

void BM_Fill(benchmark::State &state)
{
    const int side = int(state.range(0));
    QImage image(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(0xFFFFFFFFu);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Fill)->Arg(49)->Arg(249)->Arg(2000);

void BM_ChartPaint(benchmark::State &state)
{
    const int side = int(state.range(0));
    TChart chart;
    TPieSeries *pie = ConfigureDrawingArea(chart, side);
    for (int i = 0; i < state.range(1); ++i)
        pie->AddPie(100);
    // The screen the block copy lands on.
    QImage screen(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        chart.Invalidate();
        chart.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_ChartPaint)->ArgsProduct({{49, 249, 2000}, {10, 100, 1000}})->Unit(benchmark::kMicrosecond);

void BM_Rebuild(benchmark::State &state)
{
    TChart drawingArea;
    TPieSeries *series1 = ConfigureDrawingArea(drawingArea, 249);
    TChart preview;
    TPieSeries *pieSeries1 = ConfigureDrawingArea(preview, 49);
    for (auto _ : state) {
        series1->Clear();
        for (int i = 0; i < state.range(0); ++i)
            series1->AddPie(100);
        pieSeries1->Assign(*series1);
    }
}
BENCHMARK(BM_Rebuild)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
