/*
 * Checks where the picked soldiers stand in the 3D room behind the pick-team screen. A plain test
 * covers the depth rules on their own; the others open the screen, pick soldiers and compare three
 * things: the models that hold the picks and their previews, the stands in the room, and the cards
 * of the user interface. Picks and removals take effect over some frames, so each change is
 * followed by RunFrames before anything is read. Slots count from 0 in code and from 1 in object
 * names.
 */
#include "game/ui/deployment/PickTeam3DView.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/deployment/PickTeam3DModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

namespace Halberd {
namespace {

constexpr const char* ROOM = SceneHelper::PICK_TEAM_ORDER_SCREEN_3D_SCENE_NAME;

// Sets just the two fields that vary between the depth cases and leaves the rest at their
// defaults.
SoldierConfig Soldier(WeaponFamily family, std::string morphology)
{
    SoldierConfig soldier;
    soldier.weaponFamily = family;
    soldier.morphology = std::move(morphology);
    return soldier;
}

TEST(PickTeam3DViewDepthTest, ShieldCarriersStandBehindAndOthersByBodyType)
{
    struct Case
    {
        WeaponFamily family;
        const char* morphology;
        int index;
        float depth;
    };
    // The weapon outweighs the body: a "FemStd" soldier gets 9 with SHD in slot 5 but 3 with AR in
    // slot 2. Among the others the heavy body stands deepest, at 8, and "ManStd" gets 5 in slot 0
    // and 6 in slot 3.
    const Case cases[] = {
        {WeaponFamily::SHD, "ManHvy", 0, 14}, {WeaponFamily::SHD, "FemStd", 5, 9}, {WeaponFamily::AR, "ManHvy", 1, 8},
        {WeaponFamily::AR, "FemStd", 2, 3},   {WeaponFamily::SNP, "ManStd", 0, 5}, {WeaponFamily::LMG, "ManStd", 3, 6},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(PickTeam3DView::SoldierDepth(Soldier(row.family, row.morphology), row.index, 6), row.depth)
            << row.morphology << " in slot " << row.index;
    }
    // An empty place gets 5 in slots 0 and 4 and 6 in slot 1, so neighbours do not line up. These
    // match the depths of "ManStd" above.
    EXPECT_EQ(PickTeam3DView::PlaceholderDepth(0), 5);
    EXPECT_EQ(PickTeam3DView::PlaceholderDepth(1), 6);
    EXPECT_EQ(PickTeam3DView::PlaceholderDepth(4), 5);
}

/// The pick-team screen with the room behind it, where the picked soldiers stand in 3D.
class PickTeam3DViewTest : public Testing::TeamDeploymentTest
{
protected:
    PickTeam3DViewTest() : TeamDeploymentTest({ROOM}) { OpenTeamDeployment(); }

    // Adds soldiers one at a time from the list, then lets a few frames pass so that the previews
    // can reach the stage.
    void Pick(int count)
    {
        for (int index = 0; index < count; ++index) {
            AddFirstListedSoldier();
        }
        RunFrames(3);
    }

    // Throws with the path in the message, so a renamed object in the scene fails the test
    // readably instead of through a null pointer.
    static SceneObject& InRoom(const std::string& path)
    {
        SceneObject* found = Global<Scenes>().Find(ROOM)->Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    // Slot 0 is the object "Slot1". Card uses the same shift, so equal arguments give the stand
    // and the card that belong together.
    static SceneObject& Stand(int slot)
    {
        return InRoom("Soldiers/Stage/Slots/Slot" + std::to_string(slot + 1) + "/Holder/Stand");
    }

    SceneObject& Card(int slot) const
    {
        return InScreen("TeamDeployment/Root/PickTeam/Squad/Slots/Slot" + std::to_string(slot + 1));
    }

    /// The preview of each picked soldier, with the slot it stands in.
    std::vector<std::pair<int, Ref<UISoldier>>> Previews() const
    {
        std::vector<std::pair<int, Ref<UISoldier>>> previews;
        const UISoldiersModel& models = Get<UISoldiersModel>();
        // Empty slots hold no configuration and are skipped, so the index is kept beside each
        // preview: a position in the result need not equal the slot.
        for (const auto& [index, soldier] : Get<PickTeam3DModel>().soldierConfigs) {
            if (soldier) {
                previews.emplace_back(index, models.GetSoldier(soldier->id));
            }
        }
        return previews;
    }
};

TEST_F(PickTeam3DViewTest, EachPickedSoldierStandsOverItsCardAtTheDepthOfItsKind)
{
    ASSERT_TRUE(context);
    Pick(3);
    const auto previews = Previews();
    ASSERT_EQ(previews.size(), 3u);
    const Camera& camera = InRoom("PickTeamCamera").RequireComponent<Camera>();
    // Two screen shapes are tried with the same team, because the cards move with the layout and
    // the stands have to follow them.
    for (const Vector2Int& size : {Vector2Int{1280, 720}, Vector2Int{1600, 720}}) {
        Global<Screen>().SetNativeSize(size);
        RunSeconds(0.5);
        for (const auto& [index, preview] : previews) {
            // The preview and its root are dereferenced below, so this has to stop the test if
            // either is absent.
            ASSERT_TRUE(preview && preview->soldierRoot) << "slot " << index;
            SceneObject& root = *preview->soldierRoot;
            EXPECT_TRUE(root.IsActiveInHierarchy()) << "slot " << index;
            EXPECT_EQ(root.Parent(), &Stand(index));
            const float depth = PickTeam3DView::SoldierDepth(*preview->soldierConfig, index, 5);
            // The depth is multiplied by the stand's own scale: at a scale of 2, a depth of 8
            // would mean a local z of 16.
            EXPECT_FLOAT_EQ(Stand(index).transform.LocalPosition().z, depth * Stand(index).transform.LocalScale().y);

            // On screen, the soldier's feet are on the top edge of its card, halfway across it.
            const Vector3 feet = camera.WorldToScreenPoint(root.transform.Position());
            // Screen y grows upwards here, so YMax is the card's top edge. Both comparisons allow
            // 2 pixels.
            const Rect card = RectTransform::Of(Card(index)).ScreenBounds(nullptr);
            EXPECT_NEAR(feet.x, card.x + card.width / 2, 2) << size.x << " slot " << index;
            EXPECT_NEAR(feet.y, card.YMax(), 2) << size.x << " slot " << index;
        }
        const std::string shape = size.x == 1280 ? "16x9" : "20x9";
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        Global<RenderSystem>().SaveScreenshot(folder / ("pick-team-3d-" + shape + ".png"));
    }
}

TEST_F(PickTeam3DViewTest, ATakenOutSoldierLeavesTheStageAndLeavingTheScreenClearsIt)
{
    ASSERT_TRUE(context);
    Pick(2);
    const auto previews = Previews();
    ASSERT_EQ(previews.size(), 2u);
    // The id is kept because the same soldier is removed and later added again.
    const uint32_t first = previews[0].second->SoldierId();
    GameAccessor::Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = first});
    RunFrames(3);
    EXPECT_FALSE(Get<UISoldiersModel>().GetSoldier(first));
    // Removing one soldier must leave the other's preview in place.
    ASSERT_TRUE(Get<UISoldiersModel>().GetSoldier(previews[1].second->SoldierId()));

    // Back in, it stands again in the slot it is given.
    GameAccessor::Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = first});
    RunFrames(4);
    const Ref<UISoldier> again = Get<UISoldiersModel>().GetSoldier(first);
    ASSERT_TRUE(again && again->soldierRoot);
    // The slot is looked up, not assumed to be the old one, so the check holds wherever the
    // soldier is put.
    const int slot = Get<PickTeam3DModel>().FindIdFromSoldierConfig(again->soldierConfig.Get());
    EXPECT_EQ(again->soldierRoot->Parent(), &Stand(slot));

    // Leaving for the hub must clear both previews, including that of the soldier who was never
    // taken out.
    States().ChangeState<HUBState>();
    RunFrames(3);
    EXPECT_FALSE(Get<UISoldiersModel>().GetSoldier(first));
    EXPECT_FALSE(Get<UISoldiersModel>().GetSoldier(previews[1].second->SoldierId()));
}

} // namespace
} // namespace Halberd
