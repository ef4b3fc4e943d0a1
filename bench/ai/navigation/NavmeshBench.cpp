#include "base/math/Random.h"
#include "support/AllocationCount.h"
#include "support/ai/SampleNavmeshes.h"

#include <benchmark/benchmark.h>

namespace Quillon {
namespace {

/// Locates both ends, searches the corridor and pulls the path taut into a buffer the caller keeps. It should take at
/// most 6 microseconds, and "allocations" a query should stay at zero once the buffers have grown.
void PathAcrossTheLattice(benchmark::State& state)
{
    constexpr size_t NUM_POINTS = 4096;
    const Ref<NavigationMesh> mesh = Testing::MakeLatticeNavmesh();
    Random random(1);
    std::vector<Vector3> points;
    while (points.size() < NUM_POINTS) {
        const Vector3 point = {random.Range(0.0f, 100.0f), 0.0f, random.Range(0.0f, 100.0f)};
        if (mesh->IsPointInside(point)) {
            points.push_back(point);
        }
    }

    std::vector<Vector3> path;
    size_t next = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Testing::allocationCount;
        mesh->ComputePath(points[next], points[next + 1], 0.5f, path);
        allocations += Testing::allocationCount - before;
        benchmark::DoNotOptimize(path.data());
        next = (next + 2) % NUM_POINTS;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["polygons"] = mesh->GetGraph()->GetNumNodes();
}

BENCHMARK(PathAcrossTheLattice);

} // namespace
} // namespace Quillon
