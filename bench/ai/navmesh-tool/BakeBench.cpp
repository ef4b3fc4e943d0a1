#include "base/containers/LargeBlocks.h"
#include "base/log/Console.h"
#include "engine/loop/Runtime.h"
#include "support/ai/FloorPlan.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace Quillon {
namespace {

/// The pages that this process has faulted in without reading the disk: each one that the heap takes from the system
/// afresh, or took back after giving it back.
long MinorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

/// Target: 10 obstacles to a side in half of 47 ms, and 20 and 40 to a side each within 4.3 times the size before: as
/// the cells, or nearly. Its "minor_faults" are the pages that a bake faulted in: one that takes the memory that the
/// bake before it freed faults in few, and one whose heap was given back to the system in between faults in a page
/// for every 4 KB of its arrays.
void BakeLattice(benchmark::State& state)
{
    // As the content tool does as it starts, and before the first size's bakes.
    KeepFreedHeap();
    const Runtime runtime(std::make_unique<VirtualClock>());
    const ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    const Testing::FloorPlan plan = Testing::FloorPlan::Lattice(static_cast<int>(state.range(0)));
    long faults = 0;
    for (auto _ : state) {
        const long before = MinorPageFaults();
        state.counters["polygons"] = plan.Bake()->GetNumNodes();
        faults += MinorPageFaults() - before;
    }
    state.counters["minor_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BakeLattice)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quillon
