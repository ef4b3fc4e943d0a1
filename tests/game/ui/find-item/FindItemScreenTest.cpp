#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/ui/find-item/FindItemTileWidget.h"
#include "game/ui/find-item/FindItemView.h"
#include "game/ui/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr const char* SCREEN = "FindItemScreen";

/// A new player's search for gold against the sample server: the first missions give it and are open.
class FindItemScreen : public ServedGameTest
{
protected:
    FindItemScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
    }

    void Enter(uint32_t itemId)
    {
        context = New<FindItemStateContext>(itemId);
        Get<ApplicationStateProxyService>().ChangeState<FindItemState>({.stateData = context});
        ASSERT_TRUE(
            RunUntil([] { return Global<Scenes>().Find(SCREEN) && States().CurrentState()->Is<FindItemState>(); }));
        RunSeconds(1);
    }

    static SceneObject& Find(std::string_view path) { return *Global<Scenes>().Find(SCREEN)->Find(path); }
    static std::string Text(std::string_view path) { return Find(path).RequireComponent<CustomText>().GetText(); }
    static const FindItemView& View() { return Find(SCREEN).RequireComponent<FindItemView>(); }

    /// The shown tiles, in order.
    static std::vector<FindItemTileWidget*> Tiles()
    {
        std::vector<FindItemTileWidget*> tiles;
        for (FindItemTileWidget* tile : Find(SCREEN).GetComponentsInChildren<FindItemTileWidget>()) {
            if (tile->Owner().IsActiveInHierarchy()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    static ButtonStateEnum ButtonStateOf(const FindItemTileWidget& tile, std::string_view name = "Button")
    {
        const auto& button = tile.Owner().Find(name)->RequireComponent<HB_StandardButton>();
        return static_cast<ButtonStateEnum>(button.CurrentStateId().value);
    }

    /// Opens the first mission that gives the item, as a player who has reached it, and shows the missions again.
    uint32_t ReachFirstMission()
    {
        const uint32_t missionId = Get<ItemLocatorModel>().locationsByMissionId.begin()->key;
        Get<PlayerProgressionModel>().missionIdToUnlockState.Set(missionId, true);
        Tap(Find("FindItemScreen/Root/Places/Tabs/Bar/Milestones"));
        Tap(Find("FindItemScreen/Root/Places/Tabs/Bar/Missions"));
        RunFrames();
        return missionId;
    }

    Ref<FindItemStateContext> context;
};

TEST_F(FindItemScreen, ListsTheMissionsThatGiveTheItemOpenOnesFirstInCountedTabs)
{
    Enter(ItemIdHelper::GOLD);
    ASSERT_FALSE(Tiles().empty());
    EXPECT_EQ(ButtonStateOf(*Tiles().front()), ButtonStateEnum::DISABLED);
    ReachFirstMission();
    const std::vector<FindItemTileWidget*> tiles = Tiles();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(Text("FindItemScreen/Root/Places/Tabs/Bar/Missions/Title"), fmt::format("MISSION ({})", tiles.size()));
    EXPECT_EQ(ButtonStateOf(*tiles.front()), ButtonStateEnum::CALL_TO_ACTION)
        << tiles.front()->Owner().Find("Subtitle")->RequireComponent<CustomText>().GetText();
    bool isLockedSeen = false;
    for (const FindItemTileWidget* tile : tiles) {
        const bool isLocked = ButtonStateOf(*tile) == ButtonStateEnum::DISABLED;
        EXPECT_FALSE(isLockedSeen && !isLocked) << "an open mission after a locked one";
        isLockedSeen = isLockedSeen || isLocked;
    }
    EXPECT_FALSE(Find("FindItemScreen/Root/Places/Empty").IsActiveSelf());
}

TEST_F(FindItemScreen, AnOpenMissionsFightLeadsToItsTeamDeploymentAndItsClearWaitsForEveryStar)
{
    Enter(ItemIdHelper::GOLD);
    ASSERT_FALSE(Tiles().empty());
    const uint32_t missionId = ReachFirstMission();
    // Not won with every star yet: no instant clear.
    EXPECT_EQ(ButtonStateOf(*Tiles().front(), "Clear"), ButtonStateEnum::DISABLED);
    Tap(*Tiles().front()->Owner().Find("Clear"));
    RunFrames();
    EXPECT_TRUE(States().CurrentState()->Is<FindItemState>());
    Tap(*Tiles().front()->Owner().Find("Button"));
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<TeamDeploymentState>(); }));
    const Ref<BattleContext> battle = Get<TeamDeploymentModel>().CurrentBattleContext();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->missionId, missionId);
    EXPECT_TRUE(battle->isFindItem);
}

TEST_F(FindItemScreen, AnEmptyTabSaysSoAndTheTabIsKeptForTheWayBack)
{
    Enter(ItemIdHelper::GOLD);
    Tap(Find("FindItemScreen/Root/Places/Tabs/Bar/Orbs"));
    RunFrames();
    EXPECT_EQ(View().SelectedTab(), FindItemView::ORB_DEPOT_TAB_ID);
    EXPECT_EQ(context->lastVisitedTabIndex, FindItemView::ORB_DEPOT_TAB_ID);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(Find("FindItemScreen/Root/Places/Empty").IsActiveSelf());
}

} // namespace
} // namespace Testing
