#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

struct TerrainLayer
{
    static void Describe(TypeBuilder<TerrainLayer>& type);

    std::string textureName;
};

/// The shape of a piece of ground and what covers it. Heights are in world units above the terrain's base, and every
/// lookup beyond the border answers for the border.
class TerrainData final : public Asset
{
    DECLARE_TYPE(TerrainData, Asset);

public:
    /// Samples of 0 to 1, as shares of `size.y`, indexed [z][x]. The first and last of a row lie on the borders.
    using Heights = std::vector<std::vector<float>>;

    /// Weights indexed [z][x][layer].
    using AlphaMaps = std::vector<std::vector<std::vector<float>>>;

    static void Describe(TypeBuilder<TerrainData>& type);

    const Heights& GetHeights() const { return _heights; }

    /// Throws unless the samples form a grid of at least 2 by 2.
    void SetHeights(Heights heights);
    int HeightmapWidth() const { return static_cast<int>(_heights.front().size()); }
    int HeightmapHeight() const { return static_cast<int>(_heights.size()); }
    float GetHeight(int x, int z) const;

    /// `u` and `v` run from 0 to 1 along x and z.
    float GetInterpolatedHeight(float u, float v) const;
    Vector3 GetInterpolatedNormal(float u, float v) const;

    const AlphaMaps& GetAlphaMaps() const { return _alphaMaps; }

    /// Throws unless the cells form a grid, each with one weight for each of `layers`.
    void SetAlphaMaps(AlphaMaps alphaMaps);
    int AlphamapWidth() const { return _alphaMaps.empty() ? 0 : static_cast<int>(_alphaMaps.front().size()); }
    int AlphamapHeight() const { return static_cast<int>(_alphaMaps.size()); }

    Vector3 size = Math::ONE;
    std::vector<TerrainLayer> layers;

private:
    Vector3 GetNormal(int x, int z) const;

    template <class T>
    T Interpolate(T (TerrainData::*sample)(int, int) const, float u, float v) const;

    Heights _heights = {{0.0f, 0.0f}, {0.0f, 0.0f}};
    AlphaMaps _alphaMaps;
};

} // namespace Engine
