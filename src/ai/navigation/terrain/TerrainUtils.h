#pragma once

#include "base/Namespaces.h"
#include "engine/terrain/Terrain.h"

/// Reads a terrain at a point of the world. Heights are the world's too.
namespace Quillon::TerrainUtils {

float GetHeight(const Terrain& terrain, float worldX, float worldZ, bool interpolate);
float GetHeightFromData(const TerrainData& terrainData, Vector3 terrainPosition, float worldX, float worldZ);
float GetInterpolatedHeightFromData(const TerrainData& terrainData, Vector3 terrainPosition, float worldX,
                                    float worldZ);
Vector3 GetNormal(const Terrain& terrain, float worldX, float worldZ);

/// The texture layer that weighs most there, the later of equals; -1 outside the terrain and without layers.
int GetMainSplatTextureIndex(const TerrainData* terrainData, Vector3 terrainPosition, float worldX, float worldZ,
                             const TerrainData::AlphaMaps& alphaMapData);

/// Empty where the index is -1.
std::string GetMainSplatTextureName(const TerrainData* terrainData, Vector3 terrainPosition, float worldX, float worldZ,
                                    const TerrainData::AlphaMaps& alphaMapData);

/// Null without data.
const TerrainData::AlphaMaps* GetAlphaMaps(const TerrainData* terrainData);

} // namespace Quillon::TerrainUtils
