/*
 * Runs the arena side of a battle against real scene objects: deployment grid points, anchors and
 * covers. Components are added to scene objects, frames are run so that their smart objects come
 * to exist, and the results are read from the deployment model, the scene or the template service.
 * Refused input shows up as console messages, which the tests take and count. The tests also check
 * what is left once the grid is cleared, the anchors are disabled or the battle ends.
 */
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/arena/CoverComponent.h"
#include "game/battle/arena/DeployGridPointView.h"
#include "game/battle/services/template/BattleTemplateService.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The grid points and anchors of an arena, as its scene registers them.
class BattleArenaServicesTest : public GameTest
{
protected:
    Ref<Quillon::SmartObject> MakePoint(const std::string& name, SceneObject* parent = nullptr)
    {
        // The controller makes its smart object while frames run, so it is read only after
        // RunFrames.
        auto& controller = SceneObject::Create(name, parent).AddComponent<Quillon::SmartObjectController>();
        RunFrames();
        return controller.smartObject;
    }

    /// A grid point of the arena, which registers itself once its smart object exists.
    Ref<Quillon::SmartObject> AddGridPoint(TeamEnum team, int line, int row)
    {
        SceneObject& point = SceneObject::Create("Grid point");
        auto& controller = point.AddComponent<Quillon::SmartObjectController>();
        auto& view = point.AddComponent<DeployGridPointView>();
        // Side, line and row are set before any frame runs, because the view registers itself
        // during the frames and files its point by these values.
        view.Team = team;
        view.GridLine = line;
        view.GridRow = row;
        RunFrames(2);
        return controller.smartObject;
    }

    TacticalDeployModel& grid = Get<TacticalDeployModel>();
};

TEST_F(BattleArenaServicesTest, AGridPointLandsInItsSidesSlotUntilTheBattleIsDisposed)
{
    const Ref<Quillon::SmartObject> blue = AddGridPoint(TeamEnum::BLUE, 3, 2);
    const Ref<Quillon::SmartObject> red = AddGridPoint(TeamEnum::RED, 1, 1);

    ASSERT_EQ(grid.deploymentGridData.At("Blue").size(), 9u);
    EXPECT_EQ(grid.deploymentGridData.At("Blue")[7], blue);
    EXPECT_EQ(grid.deploymentGridData.At("Red")[0], red);
    // The view map is keyed by the same index as the grid. The red point at index 0 of its own
    // side must not appear in it.
    EXPECT_TRUE(grid.blueGridIndexToDeployPointView.Contains(7));
    EXPECT_FALSE(grid.blueGridIndexToDeployPointView.Contains(0));

    // A second view for a slot of the player's is refused, though its point is stored.
    const Ref<Quillon::SmartObject> again = AddGridPoint(TeamEnum::BLUE, 3, 2);
    EXPECT_EQ(console.Take("Exception while processing RegisterGridPointCommand"), 1);
    // The slot now holds the later point, so the refusal concerns the view and not the smart
    // object.
    EXPECT_EQ(grid.deploymentGridData.At("Blue")[7], again);

    GameAccessor::Execute(ClearGridPointsCommand());
    EXPECT_TRUE(grid.deploymentGridData.IsEmpty());
    EXPECT_TRUE(grid.blueGridIndexToDeployPointView.IsEmpty());
}

TEST_F(BattleArenaServicesTest, TheAnchorsOfAnArenaAreMadeOnceAndStartedAgainUntilTheyAreDisabled)
{
    SceneObject& root = SceneObject::Create("Anchors");
    MakePoint("Gate", &root);
    // This child gets no controller, unlike the gate, so that EnableAnchors has to report it and
    // add one itself.
    SceneObject::Create("SkevrinCamera_01", &root);
    BattleTemplateService& arena = Get<BattleTemplateService>();

    arena.EnableAnchors(root);
    EXPECT_EQ(console.Take("Null SmartObject Controller on anchor 'SkevrinCamera_01'"), 1);
    EXPECT_EQ(console.Take("Setup a corrupted anchor name 'SkevrinCamera_01'"), 1);
    // Child 1 is the camera, since children keep the order in which they were created. The
    // controller found here was added by EnableAnchors.
    auto* camera = root.Child(1).GetComponent<Quillon::SmartObjectController>();
    ASSERT_TRUE(camera);
    // The layer is the anchor's name up to the underscore: 'SkevrinCamera_01' gives
    // 'SkevrinCamera'.
    EXPECT_EQ(camera->layer, "SkevrinCamera");
    RunFrames();
    const Ref<Quillon::SmartObject> first = camera->smartObject;

    // The same arena again: the controllers are started anew, and none is added.
    arena.EnableAnchors(root);
    EXPECT_EQ(root.Child(0).GetComponents<Quillon::SmartObjectController>().size(), 1u);
    // A different smart object on the same controller is the proof of a new start.
    EXPECT_NE(camera->smartObject, first);

    arena.DisableAnchors(root);
    EXPECT_FALSE(root.Child(0).IsActiveInHierarchy());
    EXPECT_FALSE(root.Child(1).IsActiveInHierarchy());
}

TEST_F(BattleArenaServicesTest, EachPlaceholderOfASizeGetsACoverOfThatSizeAndTheOthersAreLogged)
{
    ASSERT_TRUE(LoadConfiguration());
    const ArenaConfigModel& arenas = Get<ArenaConfigModel>();
    // The arena's id comes from the loaded configuration, so LoadConfiguration has to succeed
    // before an arena can be entered.
    Get<ArenaModel>().EnterArena(arenas.arenasById.Values().front()->id, arenas);
    std::vector<Handle<CoverComponent>> placeholders;
    // The first two sizes have a cover to offer. The third, 0, has none and ends up as the logged
    // 'Cover Spot in' message.
    for (const CoverType size : {CoverType::NORMAL_NORMAL_NORMAL, CoverType::SMALL_NORMAL_LARGE, CoverType{0}}) {
        SceneObject& spot = SceneObject::Create("Spot");
        // The size doubles as the z coordinate, which gives the three spots different positions
        // and lets the check below tell whose place a cover took.
        spot.transform.SetPosition({3, 0, static_cast<float>(size)});
        auto& cover = spot.AddComponent<CoverComponent>();
        cover.size = size;
        placeholders.emplace_back(&cover);
    }
    // The empty handle sits at index 3, after the three spots, and that is the index the message
    // must name.
    placeholders.emplace_back(nullptr);

    BattleTemplateService& arena = Get<BattleTemplateService>();
    arena.ReplaceCoversByAssets(placeholders);
    EXPECT_EQ(console.Take("Cover Spot in"), 1);
    EXPECT_EQ(console.Take("Can't replace cover as is missing at index 3"), 1);
    // Four placeholders go in and two covers come out: the unknown size and the empty handle are
    // skipped without stopping the rest.
    ASSERT_EQ(arena.currentCovers().size(), 2u);
    const CoverPoolObject& first = *arena.currentCovers()[0];
    EXPECT_EQ(first.config->type, CoverType::NORMAL_NORMAL_NORMAL);
    // The cover stands where its placeholder stood. NORMAL_NORMAL_NORMAL has the value 1, hence z
    // = 1.
    EXPECT_EQ(first.Instance()->transform.Position(), Vector3(3, 0, 1));
    EXPECT_EQ(first.Instance()->Parent()->Name(), "CoversPool");

    arena.EndBattle();
    EXPECT_TRUE(arena.currentCovers().empty());
}

} // namespace
} // namespace Testing
