// Export costs beside the paint they repeat: BM_Export{Bmp,Wmf,Emf}/<side>/<N>
// render the drawing area (side x side pixels, N slices) anew and write the
// file into a temporary folder; BM_ChartPaint/<side>/<N> is the full buffered
// paint of the same chart, for the ratio (each export is meant to stay within
// twice that paint). The counter "bytes" is the size of the file written.
#include "app/PieCharts.h"
#include "bench/QtBenchmarkMain.h"
#include "chart/ChartEngine.h"
#include "chart/Series.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The drawing area: white, no bevel, 4-pixel margins, flat, white slices.
void Configure(TChart &chart, int side, int parts)
{
    SetUpPieChart(chart, clWhite);
    chart.resize(side, side);
    TPieSeries *pie = chart.AddSeries(std::make_unique<TPieSeries>());
    SetUpPieSeries(*pie, false);
    for (int i = 0; i < parts; ++i)
        pie->AddPie(100);
}

template <class Export> void RunExport(benchmark::State &state, const char *fileName, Export save)
{
    TChart chart;
    Configure(chart, int(state.range(0)), int(state.range(1)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(fileName));
    for (auto _ : state)
        save(chart, path);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_ExportBmp(benchmark::State &state)
{
    RunExport(state, "chart.bmp", [](TChart &chart, const QString &path) { chart.SaveToBitmapFile(path); });
}

void BM_ExportWmf(benchmark::State &state)
{
    RunExport(state, "chart.wmf", [](TChart &chart, const QString &path) { chart.SaveToMetafile(path); });
}

void BM_ExportEmf(benchmark::State &state)
{
    RunExport(state, "chart.emf", [](TChart &chart, const QString &path) {
        chart.SaveToMetafileRect(true, path, chart.GetRectangle());
    });
}

void BM_ChartPaint(benchmark::State &state)
{
    TChart chart;
    Configure(chart, int(state.range(0)), int(state.range(1)));
    QImage screen(chart.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        chart.Invalidate();
        chart.render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(screen.constBits());
    }
}

BENCHMARK(BM_ChartPaint)->Args({2000, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBmp)->Args({2000, 1000})->Args({249, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWmf)->Args({2000, 1000})->Args({249, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportEmf)->Args({2000, 1000})->Args({249, 10})->Unit(benchmark::kMillisecond);

} // namespace

TRANCHEL_BENCHMARK_MAIN()
