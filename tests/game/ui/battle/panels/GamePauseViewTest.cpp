/*
 * Checks how the pause button, the pause popup, the loss of focus and the music work with the
 * pause service. The service counts pause sources, and the tests lean on that count: the popup may
 * give back its own source once and must leave those of others alone. The fixture loads the popup
 * and battle scenes and enters the running state; helpers then tap buttons or change focus and run
 * frames so that the popup can open or close.
 */
#include "game/ui/battle/panels/GamePauseView.h"
#include "engine/audio/SoundBus.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/presentation/sound/AudioBus.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/ui/popups/battle/GamePausePopup.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The battle scene of the game's content, with its popups, stepped through the battle's states by hand.
class GamePauseViewTest : public ArenaBattleTest
{
protected:
    GamePauseViewTest()
    {
        EXPECT_TRUE(LoadScene("Popup"));
        // The music is muted through its bus while the battle is paused.
        GameAccessor::Dispatch(BaseSoundInitCommand{});
        EXPECT_TRUE(LoadScene("GameplayStory"));
        RunFrames(1);
        SceneObject& button = *Global<Scenes>().FindObject("/CanvasPlayer/Controls/Pause");
        EXPECT_TRUE(button.GetComponent<GamePauseView>());
        pauseButton = button.GetComponent<HB_BaseButton>();
        Enter(BattleStateType::BATTLE_RUNNING);
    }

    static GamePausePopup* ShownPopup()
    {
        // Gives null both when no popup is open and when the current one is of another type.
        return dynamic_cast<GamePausePopup*>(GameAccessor::Popup().CurrentPopup().Get());
    }

    /// Taps the popup's resume button and lets it close.
    void Resume()
    {
        // A failed assertion leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(ShownPopup());
        ShownPopup()->Owner().Find("Root/Buttons/Confirm")->RequireComponent<HB_StandardButton>().Click();
        RunFrames(30);
    }

    void LoseFocus(bool isLost)
    {
        // The application is told whether it has focus, the opposite of this parameter.
        Global<Application>().NotifyFocusChanged(!isLost);
        RunFrames(30);
    }

    BattlePauseService& pause = Get<BattlePauseService>();
    Handle<HB_BaseButton> pauseButton;
};

TEST_F(GamePauseViewTest, TheButtonPausesUntilThePopupResumesOnce)
{
    pauseButton->Click();
    RunFrames(30);
    ASSERT_TRUE(ShownPopup());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // Adds a second source beside the player's, making two. Resuming through the popup must bring
    // the count to one, not zero.
    pause.PauseBattle();
    Resume();
    EXPECT_FALSE(ShownPopup());
    EXPECT_EQ(pause.PauseSourceCount(), 1) << "the other source is not the player's";
}

TEST_F(GamePauseViewTest, ComingBackLeavesThePopupOpenAndASecondAbsenceAddsNothing)
{
    LoseFocus(true);
    ASSERT_TRUE(ShownPopup());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    LoseFocus(false);
    EXPECT_TRUE(ShownPopup());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // The popup is still open from the first absence and already holds its source, so the count
    // stays at one and a single resume clears it.
    LoseFocus(true);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    Resume();
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(ShownPopup());
}

TEST_F(GamePauseViewTest, FocusChangesOutsideTheRunningBattleReleaseNoOneElsesPause)
{
    Enter(BattleStateType::END_WAVE);
    // This is the test's own source. Losing and regaining focus between waves must neither open
    // the popup nor take this source away.
    pause.PauseBattle();
    LoseFocus(true);
    LoseFocus(false);
    EXPECT_FALSE(ShownPopup());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
}

TEST_F(GamePauseViewTest, AResumeElsewhereClosesThePopupWithoutASecondRelease)
{
    pauseButton->Click();
    RunFrames(30);
    pause.PauseBattle();
    // Of the two sources, this call releases the player's. If the closing popup released one as
    // well, the count would end at zero instead of one.
    pause.UserResumeBattle();
    RunFrames(30);
    EXPECT_FALSE(ShownPopup());
    EXPECT_EQ(pause.PauseSourceCount(), 1);
}

TEST_F(GamePauseViewTest, ThePauseButtonWorksOnlyWhileTheBattleGoesOn)
{
    Enter(BattleStateType::OUTRO);
    EXPECT_FALSE(pauseButton->IsInteractable());
    // The button must recover when the battle goes on, not merely be disabled by the outro.
    Enter(BattleStateType::END_TRANSITION);
    EXPECT_TRUE(pauseButton->IsInteractable());
}

TEST_F(GamePauseViewTest, GivingUpLetsTheBattleRunBeforeItEndsAndTheFirstBattlesMayNotBeGivenUp)
{
    const auto giveUpButton = [] {
        return ShownPopup()
            ->Owner()
            .Find("Root/Buttons/Cancel")
            ->RequireComponent<HB_StandardButton>()
            .CurrentStateId();
    };
    // Without the key the tutorial counts as unfinished, and the popup shows its give-up button
    // disabled.
    Global<Preferences>().DeleteKey(PrefHelper::TUTORIAL_COMPLETED);
    pauseButton->Click();
    RunFrames(30);
    ASSERT_TRUE(ShownPopup());
    EXPECT_EQ(giveUpButton(), ButtonStateEnum::DISABLED);
    Resume();

    // The popup is closed and opened again after the preference changes, so the button's state is
    // read from a newly shown popup.
    Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
    pauseButton->Click();
    RunFrames(30);
    ASSERT_TRUE(ShownPopup());
    EXPECT_EQ(giveUpButton(), ButtonStateEnum::BAD_ACTION);
    ShownPopup()->Owner().Find("Root/Buttons/Cancel")->RequireComponent<HB_StandardButton>().Click();
    RunFrames(30);
    EXPECT_TRUE(Get<BattleModel>().giveUp);
    // Giving up must release the pause as well as set the flag, or the battle would stay halted
    // and could not run on to its end.
    EXPECT_EQ(pause.PauseSourceCount(), 0);
    EXPECT_FALSE(ShownPopup());
}

TEST_F(GamePauseViewTest, TheMusicRestsWhileTheBattleIsPausedUntilTheBattlesEnd)
{
    const auto isMusicMuted = [] {
        const AudioBus* music = Get<SoundModel>().GetAudioBusFromType(AudioBusType::MUSIC);
        // A missing bus also reads as not muted, so the checks for false mean something because
        // the check for true comes before them.
        return music && music->bus && music->bus->isMuted;
    };
    Enter(BattleStateType::ARENA_SETUP);
    Enter(BattleStateType::BATTLE_RUNNING);
    pause.PauseBattle();
    RunFrames(2);
    EXPECT_TRUE(isMusicMuted());
    pause.ResumeBattle();
    RunFrames(2);
    EXPECT_FALSE(isMusicMuted());

    // Once the battle has ended, a pause must leave the music playing.
    Enter(BattleStateType::BATTLE_END);
    pause.PauseBattle();
    RunFrames(2);
    EXPECT_FALSE(isMusicMuted());
}

} // namespace
} // namespace Testing
