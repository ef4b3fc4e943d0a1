/*
 * Checks that the battlefield scenes fit the deployment grids, the navigation mesh and the covers,
 * and that soldiers spawn in the right order behind their slots. The parameterised tests load a
 * battlefield directly and poll the grids until 18 points have filed themselves, then compare
 * geometry. The cover test instead goes through ARENA_SETUP and follows the placed covers through
 * cinematics to the battle's end. The spawn test reads only configuration and needs no scene.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/navigation/supports/AbstractNavigationSupport.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/game/Game.h"
#include "game/battle/arena/CoverComponent.h"
#include "game/battle/arena/DeployGridPointView.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/arenas/ArenaType.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SpawnDeploymentHelper.h"
#include "support/game/ArenaBattleTest.h"

#include <fmt/format.h>
#include <set>

namespace Testing {
namespace {

using Quillon::Environment;
using Quillon::EnvironmentManager;

/// The longest and the shortest reach of the sample game's weapon families, in metres.
constexpr float LONGEST_RANGE = 24;
constexpr float SHORTEST_RANGE = 10;

// One filled slot of a team's grid. Row and line count from 1 here, while the slot index they are
// worked out from counts from 0.
struct GridPoint
{
    TeamEnum team;
    int row;
    int line;
    Ref<Quillon::SmartObject> smartObject;
};

/// The battle's scene and one battlefield of the game's content, whose grid points file themselves in the deployment
/// grids.
class BattlefieldTest : public ArenaBattleTest
{
protected:
    /// Reads the points back from the grids, by slot, and gives their number.
    size_t CollectPoints()
    {
        // Polled by RunUntil, so the list is emptied first; otherwise points found in an earlier
        // frame would be counted again.
        points.clear();
        for (const auto& [teamName, slots] : Get<TacticalDeployModel>().deploymentGridData) {
            // A key other than RED is taken for blue.
            const TeamEnum team = teamName == TeamHelper::RED ? TeamEnum::RED : TeamEnum::BLUE;
            for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
                // Slots that no point has claimed yet are empty and are left out, so the returned
                // number grows as the battlefield loads.
                if (slots[slot]) {
                    points.push_back({team, slot % 3 + 1, slot / 3 + 1, slots[slot]});
                }
            }
        }
        return points.size();
    }

    static Ref<Environment> World() { return EnvironmentManager::Instance().GetEnvironment(0); }

    std::vector<GridPoint> points;
};

// The parameter is the scene name of a battlefield, which its room and its navigation mesh must
// carry too.
class BattlefieldTemplatesTest : public BattlefieldTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(BattlefieldTemplatesTest, EveryGridPointLiesOnTheMeshAndFacesTheOtherSideWithinReach)
{
    const std::string name = GetParam();
    ASSERT_TRUE(LoadScene("GameplayStory"));
    ASSERT_TRUE(LoadScene(name));
    // Two teams with three lines of three rows make 18 points.
    ASSERT_TRUE(RunUntil([&] { return CollectPoints() == 18; }));
    RunFrames(2);
    EXPECT_EQ(points.size(), 18u);

    Ref<Quillon::EnvironmentRoom> room;
    for (const auto& [id, candidate] : World()->roomManager->Rooms()) {
        if (candidate->roomName == name) {
            room = candidate;
        }
    }
    ASSERT_TRUE(room) << "the room must be named as the battlefield";
    EXPECT_TRUE(room->InsideRoom(Math::ZERO)) << "soldiers are made at the origin";
    // The mesh is looked up in the room under the battlefield's own name; under another key the
    // lookup falls back to null and the test stops here.
    const Ref<Quillon::AbstractNavigationSupport> mesh = room->navmeshManager.GetOr(name, nullptr);
    ASSERT_TRUE(mesh);

    std::set<std::pair<TeamEnum, int>> slots;
    for (const GridPoint& point : points) {
        SCOPED_TRACE(fmt::format("{} line {} row {}", EnumName(point.team), point.line, point.row));
        slots.emplace(point.team, (point.line - 1) * 3 + (point.row - 1));
        // The row and line written on the point itself must agree with the slot it was found in,
        // or soldiers would be told another place than the grid shows.
        EXPECT_EQ(point.smartObject->data->Get<int>(BlackboardHelper::GRID_ROW), point.row);
        EXPECT_EQ(point.smartObject->data->Get<int>(BlackboardHelper::GRID_LINE), point.line);
        const Transform& place = point.smartObject->actor->transform;
        EXPECT_TRUE(mesh->IsPointInside(place.Position()));
        EXPECT_EQ(TeamHelper::IsOnBlueSide(place.Position()), point.team == TeamEnum::BLUE);
        // The sides meet at x = 0. A point at x = 5 needs a forward x below -0.9 and one at x = -5
        // needs more than 0.9, so it may turn about 25 degrees from the straight line. A point at
        // x = 0 would fail.
        EXPECT_LT(place.Forward().x * place.Position().x, -0.9f * std::abs(place.Position().x)) << "faces the enemy";
        for (const GridPoint& other : points) {
            if (other.team == point.team) {
                continue;
            }
            const float distance = Math::Distance(place.Position(), other.smartObject->actor->transform.Position());
            // Holds for all 81 pairings of opposing points, back line to back line included, so
            // the longest-ranged weapon reaches from wherever it is deployed.
            EXPECT_LE(distance, LONGEST_RANGE);
            // The tighter limit applies only to front-line points in the same row. Others may lie
            // beyond the shortest range.
            if (point.line == 1 && other.line == 1 && point.row == other.row) {
                EXPECT_LE(distance, SHORTEST_RANGE) << "the front lines face each other within every weapon's reach";
            }
        }
    }
    EXPECT_EQ(slots.size(), 18u) << "each slot of each grid has one point";
}

TEST_P(BattlefieldTemplatesTest, EachSlotHasACoverPlaceholderBetweenItAndTheEnemy)
{
    ASSERT_TRUE(LoadScene("GameplayStory"));
    ASSERT_TRUE(LoadScene(GetParam()));
    ASSERT_TRUE(RunUntil([&] { return CollectPoints() == 18; }));

    const std::vector<CoverComponent*> covers = Global<Scenes>().FindComponents<CoverComponent>();
    ASSERT_EQ(covers.size(), 18u);
    for (const GridPoint& point : points) {
        const Vector3 spot = point.smartObject->actor->transform.Position();
        // A cover counts when it is closer to the centre line x = 0 than the point, less than 1.5
        // away and of a size other than zero. For a point at x = 8, one at x = 7 in the same row
        // counts and one at x = 9 does not.
        const auto inFront = std::ranges::count_if(covers, [&](const CoverComponent* cover) {
            const Vector3 place = cover->Owner().transform.Position();
            const bool nearer = std::abs(place.x) < std::abs(spot.x);
            return nearer && Math::Distance(place, spot) < 1.5f && cover->size != CoverType{0};
        });
        // With as many placeholders as points, finding exactly one for each point also rules out
        // two crowding the same slot.
        EXPECT_EQ(inFront, 1) << point.smartObject->actor->Name();
    }
}

// Both parameterised tests run for each name, so a battlefield added here is held to the grid and
// the cover rules alike.
INSTANTIATE_TEST_SUITE_P(SampleGame, BattlefieldTemplatesTest,
                         testing::Values("Template_01", "Template_02", "Template_03"));

TEST_F(BattlefieldTest, TheArenaSetUpPutsTheArenasCoversOnThePlaceholdersAndTheEndTakesThemAway)
{
    int coversReady = 0;
    // Bound before the scene is loaded, so the signal cannot be missed by the wait below.
    Get<BattleModel>().coversReady.Bind(Signal<>::Listener::Unowned([&] { ++coversReady; }));
    ASSERT_TRUE(LoadScene("GameplayStory"));
    Enter(BattleStateType::ARENA_SETUP);
    ASSERT_TRUE(RunUntil([&] { return coversReady == 1; }));
    EXPECT_EQ(Get<ArenaModel>().CurrentArena()->scene, "Harbor") << "the sample campaign begins in the harbour";

    SceneObject* root = Global<Scenes>().FindObject("/CoversPool");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->Children().size(), 18u);
    for (const CoverComponent* placeholder : Global<Scenes>().FindComponents<CoverComponent>()) {
        const Vector3 place = placeholder->Owner().transform.Position();
        const auto placed = std::ranges::count_if(root->Children(), [&](const Ref<SceneObject>& cover) {
            // One centimetre of tolerance: the cover has to stand on its placeholder, not merely
            // near it.
            return Math::Distance(cover->transform.Position(), place) < 0.01f;
        });
        EXPECT_EQ(placed, 1) << placeholder->Owner().Name();
    }

    auto& cinematics = Get<BattleCinematicService>();
    const SceneObject& firstCover = *root->Children().front();
    ASSERT_FALSE(firstCover.Children().empty()) << "a cover keeps its meshes in a child";
    // Playing a cinematic switches off the child with the meshes and leaves the cover object
    // active. The end of the order camera, signalled below, switches the child on again.
    cinematics.cinematicPlayed.Execute(true);
    EXPECT_TRUE(firstCover.IsActiveSelf()) << "the cover stays, its meshes go";
    EXPECT_FALSE(firstCover.Children().front()->IsActiveSelf());
    SceneObject& effect = SceneObject::Create("OrderEffect");
    cinematics.orderCinematicCameraStopped.Execute(effect.transform, true);
    EXPECT_TRUE(firstCover.Children().front()->IsActiveSelf());

    // Comes last because root and firstCover point into /CoversPool, which is gone one frame
    // later.
    Enter(BattleStateType::BATTLE_END);
    RunFrames(1);
    EXPECT_FALSE(Global<Scenes>().FindObject("/CoversPool"));
}

TEST_F(BattlefieldTest, SoldiersEnterBehindTheSlotThatTheyWillHold)
{
    const std::vector<Vector3>& spawns = GameAccessor::GetModel<ArenaConfigModel>()->spawnPositions;
    ASSERT_EQ(spawns.size(), 9u);
    for (int slot = 0; slot < 9; ++slot) {
        // The table turns a deployment slot into an index of spawnPositions, since the two lists
        // are ordered differently.
        const Vector3 spawn = spawns.at(SpawnDeploymentHelper::ARENA_SPAWN_INDEX_BY_TACTIC_INDEX[slot]);
        const int row = slot % 3;
        const int line = slot / 3;
        SCOPED_TRACE(slot);
        EXPECT_GT(spawn.x, 12) << "behind the player's grid";
        // Read together, the two checks place row 0 at negative z, row 2 at positive z and row 1
        // exactly at z = 0.
        EXPECT_EQ(spawn.z > 0, row == 2);
        EXPECT_EQ(spawn.z < 0, row == 0);
        // The limit moves back by 2 for each line: x stays below 14.5 for the front line, 16.5 for
        // the second and 18.5 for the third, and above 12 for all.
        EXPECT_LT(spawn.x, 14.5f + 2.0f * static_cast<float>(line)) << "the front line enters nearest";
    }
    // Two entries pinned by value: the middle slot of the second line uses spawn 3 and the middle
    // slot of the third line uses spawn 0.
    EXPECT_EQ(SpawnDeploymentHelper::ARENA_SPAWN_INDEX_BY_TACTIC_INDEX[4], 3);
    EXPECT_EQ(SpawnDeploymentHelper::ARENA_SPAWN_INDEX_BY_TACTIC_INDEX[7], 0);
}

} // namespace
} // namespace Testing
