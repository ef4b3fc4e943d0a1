/*
 * Checks and stores the height and weight grids of a terrain, and answers for heights and normals
 * between the samples. The setters refuse grids of uneven shape, which lets the lookups index
 * without checking row lengths. Interpolate blends the four samples around a point, whether they
 * are heights or normals.
 */
#include "engine/terrain/TerrainData.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Row>
bool AllHaveSize(const std::vector<Row>& rows, size_t size)
{
    return std::ranges::all_of(rows, [size](const Row& row) { return row.size() == size; });
}

} // namespace

void TerrainLayer::Describe(TypeBuilder<TerrainLayer>& type)
{
    type.Field("textureName", &TerrainLayer::textureName);
}

void TerrainData::Describe(TypeBuilder<TerrainData>& type)
{
    type.Field("size", &TerrainData::size).Required();
    type.Property("heights", &TerrainData::GetHeights, &TerrainData::SetHeights);
    // The alphaMaps setter counts weights against these layers, so they have to be in place before
    // it runs.
    type.Field("layers", &TerrainData::layers);
    type.Property("alphaMaps", &TerrainData::GetAlphaMaps, &TerrainData::SetAlphaMaps);
}

void TerrainData::SetHeights(Heights heights)
{
    // The row count is tested first, since front() needs a row. Two samples per direction give
    // Interpolate a cell to blend across, and keep GetNormal from dividing by zero.
    if (heights.size() < 2 || heights.front().size() < 2 || !AllHaveSize(heights, heights.front().size())) {
        throw ArgumentError("Heights must form a grid of at least 2 by 2");
    }
    _heights = std::move(heights);
}

float TerrainData::GetHeight(int x, int z) const
{
    return _heights[Math::Clamp(z, 0, HeightmapHeight() - 1)][Math::Clamp(x, 0, HeightmapWidth() - 1)] * size.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const
{
    return Interpolate(&TerrainData::GetHeight, u, v);
}

Vector3 TerrainData::GetInterpolatedNormal(float u, float v) const
{
    // A blend of unit vectors that differ is shorter than 1, hence the second normalizing.
    return Math::Normalize(Interpolate(&TerrainData::GetNormal, u, v));
}

void TerrainData::SetAlphaMaps(AlphaMaps alphaMaps)
{
    // Empty maps skip the loop and are accepted, which clears the weights.
    for (const auto& row : alphaMaps) {
        if (row.size() != alphaMaps.front().size() || !AllHaveSize(row, layers.size())) {
            throw ArgumentError("Alpha maps must form a grid, with one weight for each layer in each cell");
        }
    }
    _alphaMaps = std::move(alphaMaps);
}

Vector3 TerrainData::GetNormal(int x, int z) const
{
    // Slopes are taken between the neighbours on both sides, or from one side at a border. With 5
    // samples over a size of 8, x = 2 spans 4 units and x = 0 spans 2.
    const int left = std::max(x - 1, 0);
    const int right = std::min(x + 1, HeightmapWidth() - 1);
    const int back = std::max(z - 1, 0);
    const int front = std::min(z + 1, HeightmapHeight() - 1);
    const float width = size.x * static_cast<float>(right - left) / static_cast<float>(HeightmapWidth() - 1);
    const float depth = size.z * static_cast<float>(front - back) / static_cast<float>(HeightmapHeight() - 1);
    const Vector3 across(width, GetHeight(right, z) - GetHeight(left, z), 0.0f);
    const Vector3 along(0.0f, GetHeight(x, front) - GetHeight(x, back), depth);
    // In this order the product points up: flat ground gives (0, depth * width, 0).
    return Math::Normalize(Math::Cross(along, across));
}

template <class T>
T TerrainData::Interpolate(T (TerrainData::*sample)(int, int) const, float u, float v) const
{
    const float column = Math::Clamp01(u) * static_cast<float>(HeightmapWidth() - 1);
    const float row = Math::Clamp01(v) * static_cast<float>(HeightmapHeight() - 1);
    // Keeps x + 1 inside the grid. With 5 samples, u = 1 gives column 4 but x = 3, and the blend
    // of 1 lands on the last sample.
    const int x = std::min(Math::TruncateToInt(column), HeightmapWidth() - 2);
    const int z = std::min(Math::TruncateToInt(row), HeightmapHeight() - 2);
    const auto alongRow = [&](int sampleZ) {
        return Math::Lerp((this->*sample)(x, sampleZ), (this->*sample)(x + 1, sampleZ), column - static_cast<float>(x));
    };
    return Math::Lerp(alongRow(z), alongRow(z + 1), row - static_cast<float>(z));
}

} // namespace Engine
