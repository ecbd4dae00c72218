// Chart painting costs, as ratios to the floor of filling an image of the
// same size: BM_ChartPaint/<side>/<N> is a full buffered paint of the
// drawing area (background, pipeline, block copy) with N slices.
#include "app/PieCharts.h"
#include "bench/QtBenchmarkMain.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"

#include <QImage>

namespace {

// A chart of the given side with its pie, as the main window sets them up:
// the drawing area (white) or the preview (no background, palette slices).
TPieSeries *SetUpChart(TChart &chart, TColor color, int side)
{
    SetUpPieChart(chart, color);
    chart.resize(side, side);
    TPieSeries *pie = chart.AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*pie, color == clNone);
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
    TPieSeries *pie = SetUpChart(chart, clWhite, side);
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
    TPieSeries *series1 = SetUpChart(drawingArea, clWhite, 249);
    TChart preview;
    TPieSeries *pieSeries1 = SetUpChart(preview, clNone, 49);
    for (auto _ : state) {
        series1->Clear();
        for (int i = 0; i < state.range(0); ++i)
            series1->AddPie(100);
        pieSeries1->Assign(*series1);
    }
}
BENCHMARK(BM_Rebuild)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

TRANCHEL_BENCHMARK_MAIN()
