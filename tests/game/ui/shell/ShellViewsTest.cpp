/*
 * Drives the loading covers, the countdown view and the download text through the models, signals
 * and commands that feed them, then reads the outcome back from the scene tree. One fixture loads
 * the in-game loading scene, one works on bare objects, and one creates its context late so that
 * symbols are set before anything starts. Tests change a model or raise a signal, let frames or
 * seconds run where the effect needs time, and check which nodes are active or what a text says.
 * Log lines that a step is known to cause are taken from the console by the code that causes them.
 */
#include "game/ui/shell/ShellViews.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/text/Text.h"
#include "game/bundles/download/DownloadingProgressCalculator.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/connection/NetworkErrorModel.h"
#include "game/data/connection/SimulateConnectionErrorModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/device/FileHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/net/client/NetworkService.h"
#include "game/ui/shell/DownloadingText.h"
#include "game/ui/shell/RestartApplicationView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class InGameLoading : public GameTest
{
protected:
    InGameLoading()
    {
        // The load is only dispatched here and completes over later frames, so the constructor
        // polls until the scene can be found. Two more frames give its objects time to run before
        // a test looks at them.
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"InGameLoadingScreen"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("InGameLoadingScreen") != nullptr; }));
        RunFrames(2);
    }

    // A node counts as shown only if it and all its ancestors are active. The path starts with the
    // scene's root object and must name an existing node, since the result of Find is used
    // directly.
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
    // Waiting a whole second after the request was withdrawn shows that the pending delay was
    // cancelled and not merely late.
    RunSeconds(1);
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root"));

    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(0.3);
    // By the end 0.6 s have passed since the first request but only 0.3 s since this one. The
    // first half of the test showed that 0.3 s is too short, so the indicator can appear only if
    // the repeat did not restart the delay.
    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(0.3);
    EXPECT_TRUE(IsShown("InGameLoadingScreen/Root/Waiting")) << "a second request keeps the first wait";
}

TEST_F(InGameLoading, AFinishedDownloadTakesItsBarAwayAndLeavesTheIndicator)
{
    ui.SetInGameDownloadingDisplayed(true);
    // No frame runs between the request and this check, so the download bar must appear without
    // the delay that the waiting indicator has.
    EXPECT_TRUE(IsShown("InGameLoadingScreen/Root/Download")) << "at once";
    ui.SetInGameLoadingDisplayed(true);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("InGameLoadingScreen/Root/Waiting"));
    EXPECT_FALSE(IsShown("InGameLoadingScreen/Root/Download")) << "the session had nothing to fetch";
    // The test never clears this flag itself; the code under test must reset it in the model when
    // the download is over.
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
    // Without a SetTime call first, the countdown has nothing to run from, and the time left must
    // stay at 0 instead of going negative.
    timer.TryCountdown();
    RunFrames(2);
    EXPECT_EQ(timer.TimeLeft(), 0) << "nothing to count down";

    timer.SetTime(90);
    timer.TryCountdown();
    RunSeconds(45);
    EXPECT_NEAR(timer.TimeLeft(), 45, 1.5);
    // 45 and 46.5 make 91.5 s, which is 1.5 s past the end, so an exact 0 shows that the value is
    // held there.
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
    // Ten seconds on, ten off and ten on take 30 from 90. A countdown that paused while its object
    // was inactive would show 70, well outside the tolerance.
    EXPECT_NEAR(timer.TimeLeft(), 60, 1.5);
}

TEST_F(ShellViews, AUniqueSuffixIsAddedOnceAndItsComponentGoes)
{
    SceneObject& tile = SceneObject::Create("Tile");
    tile.AddComponent<AddUniqueSuffixToObjectNameBehaviour>();
    RunFrames(2);
    EXPECT_TRUE(tile.Name().starts_with("Tile_"));
    // "Tile_" has five characters, so a longer name proves that something follows the underscore.
    EXPECT_GT(tile.Name().size(), 5u);
    EXPECT_EQ(tile.GetComponent<AddUniqueSuffixToObjectNameBehaviour>(), nullptr);
}

/// The persistent loading screen, on empty hub scenes.
class LoadingApp : public GameTest
{
protected:
    // LATER holds the context back until CreateContext is called below, so the symbols are already
    // set when it comes up. The empty scenes are registered before "Game" is loaded, because the
    // load must find them.
    LoadingApp() : GameTest(ContextStart::LATER)
    {
        // A build for testers, in which errors can be made up.
        Global<SharedSymbols>().IS_IN_EDITOR = true;
        Global<SharedSymbols>().IS_RESTART_ENABLED = true;
        CreateContext();
        UseEmptyScenes({"Game"});
        Load({"Game"});
        // The game is set up already, and the scene's own set-up says so.
        console.Take("has already been created");
    }

    // Dispatches one load for all the names and returns only once every one of those scenes can be
    // found, plus two frames. Callers may therefore read the screen's state straight away.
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
    // The signal is executed by hand, so no request has to fail first, and the screen must be
    // hidden before the next frame.
    Get<NetworkService>().lowConnection.Execute(ResponseInfo{});
    EXPECT_FALSE(Root().IsActiveSelf());

    Load({"HUBScreen_2D", "HUBScreen_3D"});
    EXPECT_TRUE(Root().IsActiveSelf());
    EXPECT_TRUE(Root().Find("TapToStart")->IsActiveInHierarchy());
}

TEST_F(LoadingApp, TheLogoAndThePromptBelongToTheStartUpAndNotToTheCoverAfterABattle)
{
    SceneObject& background = *Root().Find("Background");
    // This prompt is looked up beneath the background, so hiding the background hides it too. The
    // button clicked further down is looked up directly from Root.
    SceneObject& prompt = *background.Find("TapToStart");
    Load({"HUBScreen_2D", "HUBScreen_3D"});
    FinishStartup();
    EXPECT_TRUE(prompt.IsActiveInHierarchy());

    Root().Find("TapToStart")->RequireComponent<HB_BaseButton>().Click();
    RunFrames(2);
    EXPECT_FALSE(background.IsActiveSelf());

    // The end of a battle fades a black cover in over the battle, with neither logo nor prompt beneath it.
    States().ChangeState<BattleState>();
    RunFrames(3);
    Get<BattleModel>().battleStateChanged.Execute(BattleStateType::CLEAN);
    RunFrames(3);
    EXPECT_TRUE(Root().IsActiveSelf());
    EXPECT_FALSE(background.IsActiveInHierarchy());
    EXPECT_FALSE(prompt.IsActiveInHierarchy());

    // The start-up after a restart shows the logo again, and the prompt once it has finished.
    GameAccessor::Lifecycle().onRestart.Raise();
    EXPECT_TRUE(background.IsActiveInHierarchy());
    // The background is active again here, so the prompt's own flag is checked: it must have been
    // switched off itself until the start-up finishes.
    EXPECT_FALSE(prompt.IsActiveSelf());
    FinishStartup();
    EXPECT_TRUE(prompt.IsActiveInHierarchy());
    console.Take();
}

TEST_F(LoadingApp, EveryErrorATesterMakesUpHidesTheScreenAsARealOneDoes)
{
    // Each entry is a different route to an error. The models are looked up when an entry is
    // called, not when the list is built.
    const std::vector<std::function<void()>> errors = {
        [] {
            Get<NetworkErrorModel>().onSimulateNetworkConnectionError.Execute(NetworkConnectionErrorEnum::MAINTENANCE);
        },
        [] { Get<NetworkErrorModel>().onSimulateSoftError.Execute(CustomSoftErrorEnum::PLAYER_BANNED); },
        [] { Get<SimulateConnectionErrorModel>().SimulateNetworkError(NetworkConnectionErrorEnum::CONNECTION_LOST); },
    };
    for (size_t i = 0; i < errors.size(); ++i) {
        // The previous error left the screen hidden. Without showing it again, the second and
        // third checks would pass whatever their errors did.
        Root().SetActive(true);
        errors[i]();
        EXPECT_FALSE(Root().IsActiveSelf()) << "error " << i;
    }
    console.Take();
}

TEST_F(LoadingApp, TheProgressShowsWholePercentsAndAHalfGoesToTheEvenOne)
{
    const Text& percent = Root().Find("Progress/Percent")->RequireComponent<Text>();
    // 0.125 is 12.5 percent and goes down to 12, while 0.375 is 37.5 and goes up to 38. Rounding
    // halves up would give 13 for the first. Both fractions are exact in binary, so they are true
    // halves.
    for (const auto& [progress, shown] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {1.f, "100%"}, {0.f, "0%"}}) {
        Get<GameInitModel>().progress.Set({.progress = progress});
        EXPECT_EQ(percent.GetText(), shown) << progress;
    }
}

TEST_F(LoadingApp, TheDownloadTellsSizesInOneUnitWithOneDecimalAtMostAndTheFiles)
{
    struct Row
    {
        uint64_t targetBytes;
        uint64_t downloadedBytes;
        const char* shown;
    };
    // Five quarters of a megabyte is 1.25, shown as 1.3, and the whole target shows as 3 without a
    // decimal. With a target of 0 bytes the sizes drop out and only the file counts remain.
    for (const Row& row :
         {Row{3 * FileHelper::megabytes, FileHelper::megabytes * 5 / 4, "DOWNLOADING 1.3 / 3 MB (2 / 5)"},
          Row{0, 0, "DOWNLOADING (2 / 5)"}}) {
        DownloadingProgressCalculator progress;
        progress.SetTargetFilesCount(5);
        progress.SetTargetBytes(row.targetBytes);
        progress.SetDownloadedFilesCount(2);
        progress.SetDownloadedBytes(row.downloadedBytes);
        EXPECT_EQ(DownloadingText(progress), row.shown);
    }
}

TEST_F(LoadingApp, TheDownloadsSizesTakeTheDecimalPointOfTheCulture)
{
    DownloadingProgressCalculator progress;
    progress.SetTargetFilesCount(2);
    // Twelve fifths of a kilobyte reads as 2.4. Nothing is set as downloaded, so both the bytes
    // and the files start from 0.
    progress.SetTargetBytes(FileHelper::kilobytes * 12 / 5);
    const std::pair<const CultureInfoEx&, const char*> cases[] = {
        {CultureHelper::EN_US, " 0 / 2.4 KB (0 / 2)"}, {CultureHelper::FR_FR, " 0 / 2,4 KB (0 / 2)"},
        {CultureHelper::ES_ES, " 0 / 2,4 KB (0 / 2)"}, {CultureHelper::DE_DE, " 0 / 2,4 KB (0 / 2)"},
        {CultureHelper::IT_IT, " 0 / 2,4 KB (0 / 2)"}, {CultureHelper::PT_BR, " 0 / 2,4 KB (0 / 2)"},
        {CultureHelper::RU_RU, " 0 / 2,4 KB (0 / 2)"}, {CultureHelper::JA_JP, " 0 / 2.4 KB (0 / 2)"},
    };
    for (const auto& [culture, sizes] : cases) {
        Get<LocalizationModel>().SetCulture(culture);
        // Only the end is compared, because the word in front of the sizes may change with the
        // language.
        EXPECT_TRUE(DownloadingText(progress).ends_with(sizes)) << culture.name << ": " << DownloadingText(progress);
    }
}

TEST_F(LoadingApp, ABattleTipIsTakenInTurnAndAShorterListStartsAgain)
{
    LoadingScreenModel& model = Get<LoadingScreenModel>();
    // Goes back to the hub after each battle, so that the next call enters the battle state anew
    // and takes another tip.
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
    // Two tips of three have been taken, so the next position lies beyond a list of one. The turn
    // must start again at the first entry instead of reading past the end.
    model.tipsLocKeys = {"LOADING_SCREEN_4"};
    enterBattle();
    EXPECT_EQ(tip.GetText(), "UNROLLING THE CHARTS");
    console.Take();
}

} // namespace
} // namespace Testing
