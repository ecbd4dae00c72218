// The tier planner's proposals for the largest need it is asked in practice:
// 250 wedding guests with a 10 % reserve, the top kept, over the metric and
// the inch sizes (12 pan sizes, every stack of up to five tiers). It plans
// each size once and visits every stack; it must stay well under 100 ms,
// the time a person waits for the dialog's proposals without noticing.
#include "bench/QtBenchmarkMain.h"
#include "plan/ServingsPlanner.h"
#include "plan/Tiers.h"

namespace {

void BM_ProposeStacks(benchmark::State &state)
{
    TTierRequest request;
    request.Guests = 250;
    request.Reserve = 10;
    request.KeepTop = true;
    request.Portion = PresetSize(TPortionPreset::Wedding);
    request.Base.Unit = state.range(0) ? TLengthUnit::Inch : TLengthUnit::Centimetre;
    size_t proposals = 0;
    for (auto _ : state)
        proposals = ProposeStacks(request).size();
    state.counters["proposals"] = double(proposals);
}
BENCHMARK(BM_ProposeStacks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

TRANCHEL_BENCHMARK_MAIN()
