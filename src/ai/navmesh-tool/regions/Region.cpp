/*
 * Makes regions and lets them claim and release spans. A region's id is its index in the set's
 * deque, whose references stay good as it grows, so `Find` can turn the id kept in a span back
 * into its region.
 */
#include "ai/navmesh-tool/regions/Region.h"

#include "base/Error.h"

#include <fmt/format.h>

#include <bit>
#include <numbers>

namespace Quillon {

void LevelQueues::Grow(int reach, int currentLevel)
{
    constexpr int LEAST_SIZE = 4;
    std::vector<SpanList> grown(std::bit_ceil(static_cast<unsigned>(std::max(reach, LEAST_SIZE))));
    // A level may change slots under the wider mask: going from 4 slots to 8 at level 10, level 7
    // moves from slot 3 (7 & 3) to slot 7 (7 & 7). An empty ring moves nothing.
    for (int level = currentLevel - Count(_ring) + 1; level <= currentLevel; ++level) {
        grown[level & (Count(grown) - 1)] = std::move(_ring[level & (Count(_ring) - 1)]);
    }
    _ring = std::move(grown);
}

void Region::AddSpan(OpenSpan& span)
{
    span.regionId = static_cast<uint16_t>(id);
    spans.push_back(&span);
}

void Region::RemoveSpan(OpenSpan& span)
{
    span.regionId = OpenSpan::NO_REGION;
    RemoveFirst(spans, &span);
}

OpenSpan& Region::Vertex(int index) const
{
    const SpanList& outline = At(mandatoryVertices, 0);
    // Wraps, so that the last side finds its end at vertex 0. An empty outline must not reach the
    // modulo, which would divide by zero.
    return *At(outline, outline.empty() ? index : index % Count(outline));
}

Color Region::DisplayColor() const
{
    constexpr float GOLDEN_ANGLE = 2.39996f;
    constexpr float THIRD_OF_A_TURN = 2 * std::numbers::pi_v<float> / 3;
    const float hue = GOLDEN_ANGLE * static_cast<float>(id);
    // Stays between 0.22 and 0.98.
    const auto channel = [](float angle) { return 0.6f + 0.38f * std::cos(angle); };
    return {channel(hue), channel(hue - THIRD_OF_A_TURN), channel(hue + THIRD_OF_A_TURN)};
}

Region& RegionSet::Create()
{
    if (Count(_all) == OpenSpan::NO_REGION) {
        throw InvalidOperationError(fmt::format("The floor parts into more than {} regions", OpenSpan::NO_REGION));
    }
    Region& region = _all.emplace_back();
    region.id = Count(_all) - 1;
    regions.push_back(&region);
    return region;
}

std::vector<Region*> RegionSet::GetRegions(bool includeDeleted) const
{
    std::vector<Region*> found = regions;
    if (includeDeleted) {
        found.insert(found.end(), deletedRegions.begin(), deletedRegions.end());
    }
    return found;
}

} // namespace Quillon
