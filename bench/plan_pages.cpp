// The pages of the largest template the composer lays out: a 2 m cake cut in
// rings of 2.5 x 5 cm portions (about 1000 pieces) with their numbers, in
// inches (the taller ruler), with its circumference strip, on A5, the
// smallest paper that takes every cake: 219 pages, near MaxPages.
// BM_ComposeLargest composes the pages; BM_PdfLargest composes them and
// writes the PDF in memory (the counter "bytes" is its size, "pages" the
// page count). Compare them with BM_ChartPaint/2000/1000 (bench/export.cpp)
// of the same run.
#include "app/PageTexts.h"
#include "bench/QtBenchmarkMain.h"
#include "plan/PlanExport.h"
#include "plan/SettingsSchema.h"

namespace {

TCuttingPlan LargestPlan()
{
    TPlanSettings settings;
    settings.Diameter = MaxDiameter;
    settings.Unit = TLengthUnit::Inch;
    settings.Numbers = true;
    settings.Layout = TPlanLayout::Rings;
    return TCuttingPlan(settings);
}

TPageOptions LargestPages()
{
    TPageOptions options;
    options.PageSize = QPageSize(QPageSize::A5);
    options.CircumferenceStrip = true;
    return options;
}

void BM_ComposeLargest(benchmark::State &state)
{
    const TCuttingPlan plan = LargestPlan();
    const TPageTexts texts = PageTexts(plan);
    size_t pages = 0;
    for (auto _ : state)
        pages = ComposePages(plan, LargestPages(), texts).Pages.size();
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_ComposeLargest)->Unit(benchmark::kMillisecond);

void BM_PdfLargest(benchmark::State &state)
{
    const TCuttingPlan plan = LargestPlan();
    qsizetype bytes = 0;
    size_t pages = 0;
    for (auto _ : state) {
        const TComposition composition = ComposedPages(plan, LargestPages());
        bytes = CompositionsPdf({&composition, 1}, PdfTitle()).size();
        pages = composition.Pages.size();
    }
    state.counters["bytes"] = double(bytes);
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PdfLargest)->Unit(benchmark::kMillisecond);

} // namespace

TRANCHEL_BENCHMARK_MAIN()
