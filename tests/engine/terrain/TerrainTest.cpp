/*
 * Samples a small ramp of known slope between its grid points and beyond its borders, and checks
 * that maps with uneven rows are refused.
 */
#include "engine/terrain/Terrain.h"

#include "engine/assets/Resources.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

namespace Testing {
namespace {

using TerrainTest = EngineTest;

TEST_F(TerrainTest, HeightsAndNormalsAreInterpolatedAndHeldAtTheBorders)
{
    ScratchContent content;
    content.seesEngineContent = false;
    content.Mount({{"Ramp.asset.yaml", R"(
        TerrainData:
          size: [8, 16, 4]
          heights: [[0, 0.25, 0.5], [0.5, 0.75, 1]]
          layers: [{textureName: Grass}, {textureName: Rock}]
          alphaMaps: [[[1, 0], [0.5, 0.5], [0, 1]]])"}});
    EXPECT_EQ(Terrain::FindActive(), nullptr);
    Terrain& terrain = SceneObject::Create("Ground").AddComponent<Terrain>();
    terrain.data = Resources::Require<TerrainData>("Ramp");
    terrain.GetTransform().SetPosition({100, 50, 0});

    EXPECT_EQ(Terrain::FindActive(), &terrain);
    // Local x 5 of 8 is column 1.25 and z 1 of 4 is row 0.25. The two rows give 0.3125 and 0.8125,
    // so the share is 0.4375, and times 16 it is 7. The terrain's own y of 50 is not added.
    EXPECT_FLOAT_EQ(terrain.SampleHeight({105, 0, 1}), 5 + 2);
    // Held to the border at the last column of the first row: 0.5 * 16.
    EXPECT_FLOAT_EQ(terrain.SampleHeight({500, 0, -3}), 8);
    EXPECT_FLOAT_EQ(terrain.data->GetHeight(3, 2), 16);
    for (const float u : {0.0f, 0.3f, 1.0f}) {
        // The ramp rises by 1 per unit along x and by 2 along z.
        EXPECT_TRUE(Near(terrain.data->GetInterpolatedNormal(u, 0.5f), Math::Normalize(Vector3(-1, 1, -2))));
    }
    EXPECT_EQ(terrain.data->AlphamapWidth(), 3);
    EXPECT_EQ(terrain.data->AlphamapHeight(), 1);
}

TEST_F(TerrainTest, RaggedMapsAreRefused)
{
    TerrainData data;
    data.layers.resize(2);
    EXPECT_THROW(data.SetHeights({{0, 0}, {0}}), ArgumentError);
    EXPECT_THROW(data.SetHeights({}), ArgumentError);
    // The second cell lacks a weight for the second layer.
    EXPECT_THROW(data.SetAlphaMaps({{{1, 0}, {1}}}), ArgumentError);
}

} // namespace
} // namespace Testing
