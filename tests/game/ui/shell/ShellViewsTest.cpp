#include "game/ui/shell/ShellViews.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/text/Text.h"
#include "game/app/scenes/SceneCommands.h"
#include "game/app/states/BattleStates.h"
#include "game/app/states/HubStates.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/ui/UIModel.h"
#include "game/net/client/NetworkService.h"
#include "game/ui/shell/RestartApplicationView.h"
#include "game/ui/toolkit/buttons/HB_BaseButton.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class InGameLoading : public GameTest
{
protected:
    InGameLoading()
    {
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"InGameLoadingScreen"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("InGameLoadingScreen") != nullptr; }));
        RunFrames(2);
    }

    static bool IsShown(std::string_view path)
    {
        return Global<Scenes>().Find("InGameLoadingScreen")->Find(path)->IsActiveInHierarchy();
    }

    UIModel& ui = Get<UIModel>();
};

TEST_F(InGameLoading, AWaitShorterThanTheDelayShowsNothing)
{
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root"));
    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root"));
    ui.SetInGameLoadingDisplayed(false);
    RunSeconds(1);
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root"));

    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(0.3);
    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(0.3);
    EXPECT_TRUE(IsShown("InGameLoadingScreen/Root/Waiting")) << "a second request keeps the first wait";
}

TEST_F(InGameLoading, AFinishedDownloadTakesItsBarAwayAndLeavesTheIndicator)
{
    ui.SetInGameDownloadingDisplayed(true);
    EXPECT_TRUE(IsShown("InGameLoadingScreen/Root/Download")) << "at once";
    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("InGameLoadingScreen/Root/Waiting"));
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root/Download")) << "the session had nothing to fetch";
    EXPECT_FALSE(ui.IsInGameDownloadingDisplayed()) << "a finished download takes its bar away";

    ui.SetInGameLoadingDisplayed(false);
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root"));
}

class ShellViews : public GameTest
{
};

TEST_F(ShellViews, ACountdownRunsOnTheRealClockAndEndsAtZero)
{
    auto& timer = SceneObject::Create("Timer").AddComponent<TimerView>();
    timer.TryCountdown();
    RunFrames(2);
    EXPECT_EQ(timer.TimeLeft(), 0) << "nothing to count down";

    timer.SetTime(90);
    timer.TryCountdown();
    RunSeconds(45);
    EXPECT_NEAR(timer.TimeLeft(), 45, 1.5);
    RunSeconds(46.5);
    EXPECT_EQ(timer.TimeLeft(), 0);
}

TEST_F(ShellViews, ACountdownSwitchedOffAndOnAgainGoesOnCounting)
{
    auto& timer = SceneObject::Create("Timer").AddComponent<TimerView>();
    timer.SetTime(90);
    timer.TryCountdown();
    RunSeconds(10);
    timer.Owner().SetActive(false);
    RunSeconds(10);
    timer.Owner().SetActive(true);
    RunSeconds(10);
    EXPECT_NEAR(timer.TimeLeft(), 60, 1.5);
}

TEST_F(ShellViews, AUniqueSuffixIsAddedOnceAndItsComponentGoes)
{
    SceneObject& tile = SceneObject::Create("Tile");
    tile.AddComponent<AddUniqueSuffixToObjectNameBehaviour>();
    RunFrames(2);
    EXPECT_TRUE(tile.name.starts_with("Tile_"));
    EXPECT_GT(tile.name.size(), 5u);
    EXPECT_EQ(tile.GetComponent<AddUniqueSuffixToObjectNameBehaviour>(), nullptr);
}

/// The persistent loading screen, on empty hub scenes.
class LoadingApp : public GameTest
{
protected:
    LoadingApp()
    {
        UseEmptyScenes({"Game"});
        Load({"Game"});
        // The game is set up already, and the scene's own set-up says so.
        console.Take("has already been created");
    }

    void Load(std::vector<std::string> names)
    {
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = names});
        EXPECT_TRUE(RunUntil([&] {
            return std::ranges::all_of(names, [](const std::string& name) { return Global<Scenes>().Find(name); });
        }));
        RunFrames(2);
    }

    static SceneObject& Root() { return *Global<Scenes>().Find("Game")->Find("LoadingScreen/Root"); }
};

TEST_F(LoadingApp, AConnectionErrorOnTheWayHidesTheScreenAndTapToPlayShowsItAgain)
{
    ASSERT_TRUE(Root().IsActiveSelf());
    Get<NetworkService>().lowConnection.Execute(ResponseInfo{});
    EXPECT_FALSE(Root().IsActiveSelf());

    Load({"HUBScreen_2D", "HUBScreen_3D"});
    EXPECT_TRUE(Root().IsActiveSelf());
    EXPECT_TRUE(Root().Find("TapToStart")->IsActiveInHierarchy());
}

TEST_F(LoadingApp, ABattleTipIsTakenInTurnAndAShorterListStartsAgain)
{
    LoadingScreenModel& model = Get<LoadingScreenModel>();
    const auto enterBattle = [this] {
        States().ChangeState<BattleState>();
        RunFrames(3);
        States().ChangeState<HUBState>();
        RunFrames(3);
    };
    model.tipsLocKeys = {"LOADING_SCREEN_1", "LOADING_SCREEN_2", "LOADING_SCREEN_3"};
    enterBattle();
    enterBattle();
    const Text& tip = Root().Find("Tip/Text")->RequireComponent<Text>();
    const std::string second = tip.GetText();
    EXPECT_FALSE(second.empty());
    model.tipsLocKeys = {"LOADING_SCREEN_4"};
    enterBattle();
    EXPECT_EQ(tip.GetText(), "UNROLLING THE CHARTS");
    console.Take();
}

} // namespace
} // namespace Testing
