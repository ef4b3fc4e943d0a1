#include "base/log/Console.h"
#include "engine/loop/Runtime.h"
#include "support/ai/FloorPlan.h"

#include <benchmark/benchmark.h>

namespace Quillon {
namespace {

/// Target: 10 obstacles to a side in half of 47 ms, and 20 and 40 to a side each within 4.3 times the size before: as
/// the cells, or nearly.
void BakeLattice(benchmark::State& state)
{
    const Runtime runtime(std::make_unique<VirtualClock>());
    const ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    const Testing::FloorPlan plan = Testing::FloorPlan::Lattice(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.counters["polygons"] = plan.Bake()->GetNumNodes();
    }
}
BENCHMARK(BakeLattice)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quillon
