#include "base/math/Random.h"
#include "support/ai/SampleNavmeshes.h"

#include <benchmark/benchmark.h>

namespace Quillon {
namespace {

/// Locates both ends, searches the corridor and pulls the path taut. It should take at most 6 microseconds.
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

    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh->ComputePath(points[next], points[next + 1], 0.5f));
        next = (next + 2) % NUM_POINTS;
    }
    state.counters["polygons"] = mesh->GetGraph()->GetNumNodes();
}

BENCHMARK(PathAcrossTheLattice);

} // namespace
} // namespace Quillon
