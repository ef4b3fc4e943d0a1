#include "ai/navmesh-tool/NavigationMarkers.h"
#include "ai/navmesh-tool/regions/RegionBuilding.h"
#include "support/ai/FloorPlan.h"
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace Quillon {
namespace {

using RegionGrowth = Testing::EngineTest;

TEST_F(RegionGrowth, EachRegionListsItsSpansOnceInTheOrderOfItsFlood)
{
    // Regions grow side by side, level after level, so their claims come interleaved; a rotated obstacle gives ragged
    // rings.
    Testing::FloorPlan plan = Testing::FloorPlan::Lattice(5);
    plan.AddObstacle({25, 20}, {4, 2}, 30);
    plan.root->RequireComponent<HoleNavigationController>().holes = plan.obstacles;
    plan.generator->BuildNavMesh({plan.root});
    while (plan.generator->Message() != "Compute regions.") {
        plan.generator->Step();
    }
    OpenHeighfield& field = *plan.generator->GetOpenHeighfield();
    RegionSet set;
    FindRegions(set, field);
    ASSERT_GT(set.regions.size(), 4u) << "regions";

    size_t listed = 0;
    for (const Region* region : set.regions) {
        // A region starts from its seed, and every span that it claims lies beside one that it holds already.
        std::set<const OpenSpan*> held;
        for (const OpenSpan* span : region->spans) {
            ASSERT_TRUE(region->Holds(*span)) << "region " << region->id;
            const bool isBeside = std::ranges::any_of(
                std::views::iota(0, 8), [&](int neighbour) { return held.contains(span->GetNeighbour(neighbour)); });
            EXPECT_TRUE(held.empty() || isBeside) << "region " << region->id << ", span " << held.size();
            EXPECT_TRUE(held.insert(span).second) << "region " << region->id << " lists a span twice";
        }
        listed += region->spans.size();
    }
    const auto inARegion = [](const OpenSpan& span) { return span.HasRegion(); };
    EXPECT_EQ(listed, static_cast<size_t>(std::ranges::count_if(field.Spans(), inARegion)));
}

} // namespace
} // namespace Quillon
