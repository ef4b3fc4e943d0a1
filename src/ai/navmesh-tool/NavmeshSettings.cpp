/*
 * Registers the generation settings as named fields and checks that their values can be worked
 * with. Validate takes its rules in order and throws at the first that fails. The conditions state
 * what must hold, so a NaN in a setting they test fails too.
 */
#include "ai/navmesh-tool/NavmeshSettings.h"

#include <cstdint>

namespace Quillon {
namespace {

constexpr float MAX_CELLS = 16'000'000;

/// A span's cell is kept in 16 bits a side.
constexpr float MAX_CELLS_A_SIDE = INT16_MAX;
constexpr float MAX_LEVELS = 10'000;

void Require(bool holds, const char* rule)
{
    if (!holds) {
        throw ArgumentError(rule);
    }
}

} // namespace

void NavmeshSettings::Describe(TypeBuilder<NavmeshSettings>& type)
{
    type.Field("width", &NavmeshSettings::width);
    type.Field("depth", &NavmeshSettings::depth);
    type.Field("height", &NavmeshSettings::height);
    type.Field("minWalkableY", &NavmeshSettings::minWalkableY);
    type.Field("cellSize", &NavmeshSettings::cellSize);
    type.Field("cellheight", &NavmeshSettings::cellheight);
    type.Field("maxDot", &NavmeshSettings::maxDot);
    type.Field("solidSpanDelta", &NavmeshSettings::solidSpanDelta);
    type.Field("deltaHeight", &NavmeshSettings::deltaHeight);
    type.Field("stepHeight", &NavmeshSettings::stepHeight);
    type.Field("regionMinSize", &NavmeshSettings::regionMinSize);
    type.Field("numBorderTrim", &NavmeshSettings::numBorderTrim);
    type.Field("maxEdgeDistance", &NavmeshSettings::maxEdgeDistance);
}

void NavmeshSettings::Validate() const
{
    Require(width > 0 && depth > 0 && height > 0, "width, depth and height must be above 0");
    Require(cellSize > 0 && cellheight > 0, "cellSize and cellheight must be above 0");
    // The divisors are known to be above 0 by now. Part of a cell counts as a whole one: 1000 m by
    // 1000 m at 0.25 gives 4000 * 4000, exactly the limit.
    Require(std::ceil(width / cellSize) * std::ceil(depth / cellSize) <= MAX_CELLS,
            "cellSize is too small for the volume");
    // A long strip can pass the total and fail here: 10000 m by 10 m at 0.25 is 1.6 million cells,
    // but 40000 along one side.
    Require(std::ceil(width / cellSize) <= MAX_CELLS_A_SIDE && std::ceil(depth / cellSize) <= MAX_CELLS_A_SIDE,
            "cellSize is too small for the volume's width or depth");
    Require(height / cellheight <= MAX_LEVELS, "cellheight is too small for the volume");
    Require(maxDot > 0 && maxDot <= 1, "maxDot must be above 0 and at most 1");
    // Floors are linked when they differ by less than this, so 0 would link none.
    Require(stepHeight > 0, "stepHeight must be above 0");
    Require(maxEdgeDistance >= 0, "maxEdgeDistance must be 0 or more");
}

} // namespace Quillon
