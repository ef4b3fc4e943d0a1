/*
 * Drives the tutorial service from outside, as a player would: chains are put into the tutorial
 * model, tapping to play arms them, and presses on registered buttons pass their steps. One chain
 * runs at a time, and others that become ready wait in a queue until it ends. What the service
 * does is read back from the current step, the states of the chains, the battle's pause sources
 * and the preferences. Chains must be added and configured before TapToPlay. A button's element
 * also needs a frame after its registration before a press on it counts.
 */
#include "game/tutorial/service/TutorialService.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/buttons/HB_Button.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"
#include "game/presentation/buttons/ButtonsModel.h"
#include "game/tutorial/TutorialCommands.h"
#include "game/tutorial/TutorialIgnoreComponent.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "support/game/GameTest.h"

#include <fmt/ranges.h>

namespace Testing {
namespace {

using State = TutorialRuntimeChainState;

constexpr uint32_t FIRST = 31;
constexpr uint32_t SECOND = 32;

TutorialInfoConfig Step(std::string inputName)
{
    return {.inputName = std::move(inputName)};
}

/// The game's own tutorial service, with chains that the test adds and elements that it registers.
class TutorialServiceTest : public GameTest
{
protected:
    TutorialServiceTest() { EXPECT_TRUE(LoadConfiguration()); }

    // The returned configuration is the one the chain holds, so it outlives this call, and a test
    // can still set conditions or flags on it until it taps to play.
    TutorialConfigV2& AddChain(uint32_t id, std::vector<TutorialInfoConfig> steps)
    {
        auto config = New<TutorialConfigV2>();
        config->chainId = id;
        config->chainReference = "CHAIN_" + std::to_string(id);
        config->infos = std::move(steps);
        tutorial.tutorialIdToRuntimeChain.Set(id, New<TutorialRuntimeChain>(config, nullptr));
        return *config;
    }

    TutorialChain& Chain(uint32_t id) { return *tutorial.tutorialIdToRuntimeChain.At(id); }

    static void TapToPlay() { Get<LoadingScreenModel>().FireTappedToPlay(); }

    /// A button marked for the tutorial under `key`, registered at once.
    AbstractButton& AddElement(const std::string& key)
    {
        SceneObject& object = SceneObject::Create(key);
        auto& button = object.AddComponent<HB_Button>();
        auto& element = object.AddComponent<TutorialElementView>();
        element.prefix = key;
        element.isStatic = true;
        element.SetRef();
        return button;
    }

    // Announces the click through the model directly, so the button needs no pointer event or
    // place on the screen.
    void Press(AbstractButton& button) { buttons.NotifyButtonClicked(button); }

    // 0 stands for no running chain, since the current tutorial is read only while one runs.
    uint32_t RunningChainId() const { return tutorial.IsTutorialRunning() ? tutorial.CurrentTutorial()->ChainId() : 0; }

    TutorialModel& tutorial = Get<TutorialModel>();
    ButtonsModel& buttons = Get<ButtonsModel>();
};

TEST_F(TutorialServiceTest, StepsWaitForTheirElementAndPassOnAPressFromTheNextFrame)
{
    AddChain(FIRST, {Step("first"), Step("second")});
    std::vector<std::string> shown;
    // A null update is logged as a dash. The expected log, first - second -, thus shows that each
    // step's information is cleared before the next one's is shown.
    tutorial.tutorialInfoUpdated.Bind(
        {&tutorial, [&](const TutorialInfoConfig* info) { shown.push_back(info ? info->inputName : "-"); }});
    TapToPlay();
    EXPECT_EQ(RunningChainId(), FIRST) << "a chain without triggers runs once the player taps to play";
    EXPECT_EQ(tutorial.currentTutorialStep, 0);

    AbstractButton& first = AddElement("first");
    Press(first);
    EXPECT_EQ(tutorial.currentTutorialStep, 0) << "a press in the frame in which the element came does not count";
    RunFrames(1);
    Press(first);
    EXPECT_EQ(tutorial.currentTutorialStep, 1);

    AbstractButton& second = AddElement("second");
    RunFrames(1);
    second.Owner().AddComponent<TutorialIgnoreComponent>();
    Press(second);
    EXPECT_EQ(tutorial.currentTutorialStep, 1) << "an object that the tutorial ignores never passes a step";

    // This is the button of the first step, yet it passes the second: the step sets no pointer
    // that would tie it to one element.
    Press(first);
    EXPECT_FALSE(tutorial.IsTutorialRunning()) << "without a pointer, any button passes the step";
    EXPECT_EQ(Chain(FIRST).State(), State::Completed);
    EXPECT_TRUE(Get<PlayerProgressionModel>().IsTutorialChainCompleted(FIRST));
    EXPECT_EQ(fmt::to_string(fmt::join(shown, " ")), "first - second -");
}

TEST_F(TutorialServiceTest, AChainThatBecomesReadyWhileAnotherRunsWaitsItsTurn)
{
    AddChain(FIRST, {Step("first")});
    AddChain(SECOND, {Step("second")});
    TapToPlay();
    EXPECT_EQ(RunningChainId(), FIRST);
    // Both chains are without triggers and become ready together, but the one added first takes
    // the turn.
    EXPECT_EQ(Chain(SECOND).State(), State::Ready);

    AbstractButton& button = AddElement("first");
    RunFrames(1);
    Press(button);
    EXPECT_EQ(RunningChainId(), SECOND) << "the queued chain runs right after the other's success";

    // A restart rebuilds the running chain but does not put it back at once; it has to wait like
    // any other ready chain.
    GameAccessor::Dispatch(RestartChainCommand());
    RunFrames(1);
    EXPECT_FALSE(tutorial.IsTutorialRunning());
    EXPECT_EQ(Chain(SECOND).State(), State::Ready) << "rebuilt, it is ready again, and waits for a free turn";
}

TEST_F(TutorialServiceTest, AChainLeavingReadyLeavesTheQueue)
{
    AddChain(FIRST, {Step("first")});
    AddChain(SECOND, {Step("second")});
    TapToPlay();
    // Destroying the queued chain disables it, so the end of the first chain finds nothing left to
    // run.
    Chain(SECOND).Destroy();
    AbstractButton& button = AddElement("first");
    RunFrames(1);
    Press(button);
    EXPECT_FALSE(tutorial.IsTutorialRunning());
}

TEST_F(TutorialServiceTest, ChainsPassedByTheirConditionsSkipTheirFirstStep)
{
    // A chain without steps counts as completed by condition.
    AddChain(FIRST, {});
    // Level 3 meets the required level 1, which spares the player step a. Step b remains, so the
    // chain runs from index 1 and does not complete.
    AddChain(SECOND, {Step("a"), Step("b")}).conditions = {
        {{.value = 0, .valueString = "1"}, TutorialConditionType::CheckPlayerLevelReached}};
    Get<PlayerProgressionModel>().playerLevel = 3;
    TapToPlay();
    EXPECT_EQ(Chain(FIRST).State(), State::Completed);
    EXPECT_EQ(RunningChainId(), SECOND);
    EXPECT_EQ(tutorial.currentTutorialStep, 1);
}

TEST_F(TutorialServiceTest, InBattleARunningChainHoldsOnePauseAndGivesBackOnlyItsOwn)
{
    UseEmptyScenes();
    States().ChangeState<BattleState>();
    RunFrames(2);
    auto& pause = Get<BattlePauseService>();
    // The test's own pause is the first source, there before any tutorial runs.
    pause.PauseBattle();
    // Passed by its condition, this one never pauses, and so must not give back the pause above.
    AddChain(FIRST, {Step("first")}).conditions = {
        {{.valueString = "1"}, TutorialConditionType::CheckPlayerLevelReached}};
    AddChain(SECOND, {Step("second")});
    Get<PlayerProgressionModel>().playerLevel = 1;
    TapToPlay();
    EXPECT_EQ(Chain(FIRST).State(), State::Completed);
    EXPECT_EQ(RunningChainId(), SECOND);
    // One source is the test's and the other belongs to the second chain; had the first chain
    // given back a pause, there would be fewer.
    EXPECT_EQ(pause.PauseSourceCount(), 2);

    AbstractButton& button = AddElement("second");
    RunFrames(1);
    Press(button);
    EXPECT_FALSE(tutorial.IsTutorialRunning());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
}

TEST_F(TutorialServiceTest, ALegacyRecordMarksTheForcedTutorialCompleteAndLeavesItsChainsOff)
{
    // The older record has to be in the preferences before the tap, because it is looked at while
    // the chains are armed.
    Global<Preferences>().SetInt(PrefHelper::TUTORIALS_PREV, 1);
    AddChain(FIRST, {Step("first")}).forcedTuto = true;
    bool notified = false;
    tutorial.forcedTutorialCompleted.Bind({&tutorial, [&](bool) { notified = true; }});
    TapToPlay();
    EXPECT_EQ(Chain(FIRST).State(), State::Disabled);
    EXPECT_TRUE(tutorial.IsForcedTutorialComplete());
    EXPECT_FALSE(notified);
    EXPECT_TRUE(tutorial.tutorialInitializationComplete);
}

TEST_F(TutorialServiceTest, ChainEndsSaveTheCompletedChains)
{
    // The end flag is what the save depends on here; the chain has neither actions nor a forced
    // flag.
    AddChain(FIRST, {Step("first")}).chainEnd = true;
    TapToPlay();
    AbstractButton& button = AddElement("first");
    RunFrames(1);
    Press(button);
    EXPECT_EQ(Global<Preferences>().GetString(PrefHelper::TUTORIALS), std::to_string(FIRST));
}

TEST_F(TutorialServiceTest, AServerFailureStopsTheChainAndTurnsEveryChainOff)
{
    AddChain(FIRST, {Step("first")});
    AddChain(SECOND, {Step("second")});
    TapToPlay();
    // The failure reaches the queued chain as well as the running one: both end up Disabled, not
    // just stopped.
    Get<NetworkService>().softException.Execute(ResponseInfo{});
    EXPECT_FALSE(tutorial.IsTutorialRunning());
    EXPECT_EQ(Chain(FIRST).State(), State::Disabled);
    EXPECT_EQ(Chain(SECOND).State(), State::Disabled);

    TapToPlay();
    EXPECT_FALSE(tutorial.IsTutorialRunning()) << "until Tessel is ready again, tapping to play arms nothing";
}

TEST_F(TutorialServiceTest, AnElementThatNeverComesIsPassedAfterTheHardLockDelay)
{
    AddChain(FIRST, {Step("missing"), Step("there")});
    TapToPlay();
    // One second past the limit gives up on the first element. The second has not come either, but
    // its own wait has only begun, so the step stays at 1.
    RunSeconds(UIModel::HARDLOCK_TIMEOUT + 1);
    EXPECT_EQ(tutorial.currentTutorialStep, 1);
    EXPECT_EQ(console.Take("Waited to much for element missing"), 1);
}

} // namespace
} // namespace Testing
