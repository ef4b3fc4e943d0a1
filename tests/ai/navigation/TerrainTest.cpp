/*
 * Checks reading heights and textures from terrain data, and a generator that joins small blocs
 * into a chain across a grid. Each bloc starts where the one before it left off, and visitors walk
 * the resulting tree to collect or draw its steps. The generator must also report failure when the
 * blocs cannot reach the end or time runs out.
 */
#include "ai/navigation/terrain/TerrainBlocVisitors.h"
#include "ai/navigation/terrain/TerrainUtils.h"
#include "engine/loop/Clock.h"
#include "support/engine/EngineTest.h"

namespace Quillon {
namespace {

using enum Direction;
using TerrainTest = Testing::EngineTest;

// Each bloc is entered heading right at its start and passes through (1, 0), so `end` alone makes
// it go straight on or turn.
Ref<UnitBloc> MakeBloc(std::string name, BlocAtom end)
{
    auto bloc = New<UnitBloc>();
    bloc->name = std::move(name);
    bloc->start.enterDirection = RIGHT;
    bloc->AddAtom({1, 0});
    bloc->end = end;
    return bloc;
}

TerrainBloc MakeGenerator()
{
    TerrainBloc generator(9, 9, {0, 1, RIGHT}, {7, 5, UP, UP});
    generator.AddUnitBloc(MakeBloc("straight", {2, 0, UP, RIGHT}), 3);
    generator.AddUnitBloc(MakeBloc("left", {1, 1, UP, UP}), 3);
    generator.AddUnitBloc(MakeBloc("right", {1, -1, UP, DOWN}), 3);
    return generator;
}

TEST_F(TerrainTest, ReadsHeightsAndTheHeaviestTexture)
{
    TerrainData data;
    data.size = {10, 4, 10};
    data.SetHeights({{0, 1}, {0, 1}});
    data.layers = {{"sand"}, {"rock"}};
    data.SetAlphaMaps({{{0.9f, 0.1f}, {0.5f, 0.5f}}});
    const Vector3 corner(100, 1, 0);

    // x = 102.5 is a quarter of the way across, so the height is 0.25 * 4 + 1 = 2. The call
    // without interpolation takes the sample of 0 and gives the corner's height, 1.
    EXPECT_EQ(TerrainUtils::GetInterpolatedHeightFromData(data, corner, 102.5f, 3), 2.0f);
    EXPECT_EQ(TerrainUtils::GetHeightFromData(data, corner, 102.5f, 3), 1.0f);
    EXPECT_EQ(TerrainUtils::GetHeightFromData(data, corner, 110, 3), 5.0f);
    // At 106 both layers weigh 0.5 and the later one wins. At 110, the far edge, there is still a
    // height but no texture.
    for (const auto& [x, name] : {std::pair(101.0f, "sand"), {106.0f, "rock"}, {90.0f, ""}, {110.0f, ""}}) {
        EXPECT_EQ(TerrainUtils::GetMainSplatTextureName(&data, corner, x, 3, data.GetAlphaMaps()), name);
    }
}

TEST_F(TerrainTest, BlocksAreDrawnTurnedAndChecked)
{
    const auto straight = MakeBloc("a", {2, 0, UP, RIGHT});
    EXPECT_EQ(straight->ToString(), "UnitBloc a\n>S--X  -->E--\r\n");
    EXPECT_EQ(straight->Rotate()->ToString(), "UnitBloc a_r_\nuS--\r\nX  --\r\nuE--\r\n");
    EXPECT_EQ(straight->Rotate()->Rotate()->originalId, straight->id);
    EXPECT_TRUE(straight->IsValid());
    // Here the end falls on the atom at (1, 0); in the next case it is not adjacent to it.
    EXPECT_FALSE(MakeBloc("overlap", {1, 0})->IsValid());
    EXPECT_FALSE(MakeBloc("gap", {4, 0})->IsValid());
}

TEST_F(TerrainTest, AChainLeadsFromTheStartToTheEnd)
{
    TerrainBloc generator = MakeGenerator();
    ASSERT_TRUE(generator.GenerateSolution());

    UnitBlocListVisitor chain;
    TerrainBloc::PreOrderTraversal(generator.RootNode(), chain);
    const auto& steps = chain.GetData();
    for (int index = 1; index < Count(steps); ++index) {
        EXPECT_EQ(steps[index]->anchor, steps[index - 1]->openEnd);
        EXPECT_EQ(steps[index]->content->start.enterDirection, steps[index - 1]->enterDirection);
    }
    // The end is at (7, 5) and is left upwards, so the open cell is one further, at (7, 6).
    EXPECT_EQ(steps.back()->openEnd, Point(7, 6));

    DotVisitor dot;
    TerrainBloc::PreOrderTraversal(generator.RootNode(), dot);
    EXPECT_TRUE(
        dot.GetData().starts_with("graph myGraph {\n 0 [label=\"Root\nposition  0:1\" color=\"green\"] \n0 -- 1\n"));
}

TEST_F(TerrainTest, NoChainAndNoTimeAreBothFailures)
{
    // Straight blocs alone stay on the row y = 1 and cannot reach y = 5.
    TerrainBloc stuck(9, 9, {0, 1, RIGHT}, {7, 5, UP, UP});
    EXPECT_FALSE(stuck.AddUnitBloc(MakeBloc("straight", {2, 0, UP, RIGHT}), 3).GenerateSolution());

    struct HurriedClock final : Clock
    {
        // Each reading is a second later than the last, so time runs out while searching. The same
        // generator succeeds in the test above.
        double RealTime() const override { return ++seconds; }
        DateTime UtcNow() const override { return {}; }

        mutable double seconds = 0;
    };
    SetGlobal<Clock>(std::make_unique<HurriedClock>());
    EXPECT_FALSE(MakeGenerator().GenerateSolution());
}

} // namespace
} // namespace Quillon
