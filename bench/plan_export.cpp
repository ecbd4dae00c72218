// True-size exports of a 1000-portion, 240 mm plan with its numbers asked
// for (withheld at that size) and a 10 mm centre circle:
// BM_PlanPdf/<paper> composes the pages and writes the PDF (<paper> is a
// QPageSize id: 7 = A4, 2 x 2 tiles; 6 = A3, one page), BM_PlanSvg and BM_PlanDxf write the template alone.
// Each file goes into a temporary folder; the counter "bytes" is its size.
// They are meant to stay within twice BM_ChartPaint/2000/1000 (bench/export.cpp).
#include "app/PageTexts.h"
#include "bench/QtBenchmarkMain.h"
#include "plan/PlanExport.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TCuttingPlan BenchPlan()
{
    TPlanSettings settings;
    settings.Diameter = 240;
    settings.Numbers = true;
    settings.CentreCircle = 10;
    return TCuttingPlan(settings, 1000, 0);
}

template <class Export> void RunExport(benchmark::State &state, const char *fileName, Export save)
{
    const TCuttingPlan plan = BenchPlan();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(fileName));
    for (auto _ : state)
        save(plan, path);
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_PlanPdf(benchmark::State &state)
{
    TPageOptions options;
    options.PageSize = QPageSize(QPageSize::PageSizeId(state.range(0)));
    RunExport(state, "plan.pdf", [&](const TCuttingPlan &plan, const QString &path) {
        ExportPlanPdf(ComposedPages(plan, options), PdfTitle(), path);
    });
}

void BM_PlanSvg(benchmark::State &state)
{
    RunExport(state, "plan.svg",
              [](const TCuttingPlan &plan, const QString &path) { ExportPlanSvg(plan, {}, path); });
}

void BM_PlanDxf(benchmark::State &state)
{
    RunExport(state, "plan.dxf",
              [](const TCuttingPlan &plan, const QString &path) { ExportPlanDxf(plan, {}, path); });
}

BENCHMARK(BM_PlanPdf)->Arg(QPageSize::A4)->Arg(QPageSize::A3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanDxf)->Unit(benchmark::kMillisecond);

} // namespace

TRANCHEL_BENCHMARK_MAIN()
