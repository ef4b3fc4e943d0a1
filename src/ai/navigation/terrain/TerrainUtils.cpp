/*
 * Turns a world x and z into a place from 0 to 1 on the terrain, and reads the height, the normal
 * or the heaviest texture layer there. Interpolated reads pass that place straight to the terrain
 * data, while the others first turn it into a cell of the grid they read. The texture functions
 * take the weights from the caller, who can get them from GetAlphaMaps.
 */
#include "ai/navigation/terrain/TerrainUtils.h"

#include "base/containers/Lists.h"

namespace Quillon::TerrainUtils {

namespace {

/// From 0 to 1 across the terrain.
Vector2 Normalise(const TerrainData& data, Vector3 terrainPosition, float worldX, float worldZ)
{
    return {(worldX - terrainPosition.x) / data.size.x, (worldZ - terrainPosition.z) / data.size.z};
}

// Drops the fraction: a place of 0.25 across 10 cells is 2.5 and gives cell 2. A place of 1 gives
// 10, one past the last cell.
Vector2Int CellAt(Vector2 place, int width, int height)
{
    return {Math::TruncateToInt(place.x * static_cast<float>(width)),
            Math::TruncateToInt(place.y * static_cast<float>(height))};
}

} // namespace

float GetHeight(const Terrain& terrain, float worldX, float worldZ, bool interpolate)
{
    return interpolate ? GetInterpolatedHeightFromData(*terrain.data, terrain.Position(), worldX, worldZ)
                       : GetHeightFromData(*terrain.data, terrain.Position(), worldX, worldZ);
}

float GetHeightFromData(const TerrainData& terrainData, Vector3 terrainPosition, float worldX, float worldZ)
{
    const Vector2 place = Normalise(terrainData, terrainPosition, worldX, worldZ);
    const Vector2Int sample = CellAt(place, terrainData.HeightmapWidth(), terrainData.HeightmapHeight());
    return terrainPosition.y + terrainData.GetHeight(sample.x, sample.y);
}

float GetInterpolatedHeightFromData(const TerrainData& terrainData, Vector3 terrainPosition, float worldX, float worldZ)
{
    const Vector2 place = Normalise(terrainData, terrainPosition, worldX, worldZ);
    return terrainPosition.y + terrainData.GetInterpolatedHeight(place.x, place.y);
}

Vector3 GetNormal(const Terrain& terrain, float worldX, float worldZ)
{
    const Vector2 place = Normalise(*terrain.data, terrain.Position(), worldX, worldZ);
    return terrain.data->GetInterpolatedNormal(place.x, place.y);
}

int GetMainSplatTextureIndex(const TerrainData* terrainData, Vector3 terrainPosition, float worldX, float worldZ,
                             const TerrainData::AlphaMaps& alphaMapData)
{
    if (!terrainData) {
        return -1;
    }
    const int width = terrainData->AlphamapWidth();
    const int height = terrainData->AlphamapHeight();
    const Vector2Int cell = CellAt(Normalise(*terrainData, terrainPosition, worldX, worldZ), width, height);
    if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) {
        return -1;
    }

    // Rows come first: y picks the row, and x the cell in it, which holds a weight for each layer.
    const std::vector<float>& weights = At(At(alphaMapData, cell.y), cell.x);
    int heaviest = -1;
    for (int layer = 0; layer < Count(terrainData->layers); ++layer) {
        // The first test takes layer 0 without reading a weight at -1. The >= lets a later equal
        // win: weights 0.5, 0.5 and 0 give layer 1.
        if (heaviest < 0 || At(weights, layer) >= At(weights, heaviest)) {
            heaviest = layer;
        }
    }
    return heaviest;
}

std::string GetMainSplatTextureName(const TerrainData* terrainData, Vector3 terrainPosition, float worldX, float worldZ,
                                    const TerrainData::AlphaMaps& alphaMapData)
{
    // Null data gives -1 here, so the lookup below never dereferences it.
    const int index = GetMainSplatTextureIndex(terrainData, terrainPosition, worldX, worldZ, alphaMapData);
    return index < 0 ? std::string() : terrainData->layers[index].textureName;
}

const TerrainData::AlphaMaps* GetAlphaMaps(const TerrainData* terrainData)
{
    return terrainData ? &terrainData->GetAlphaMaps() : nullptr;
}

} // namespace Quillon::TerrainUtils
