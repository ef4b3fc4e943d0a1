/*
 * Checks the switches for speed, automatic casting and action camera in the loaded battle scene.
 * Each test settles the stored preferences, opens the scene, then taps switches or dispatches
 * commands, and compares the glow of a switch with the model behind it. The switches affect one
 * another: double speed and the player's own automatic casting both leave the action camera off.
 */
#include "game/ui/battle/panels/BattleSwitches.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The switches of the game's battle scene, over the preferences that a test gives before the scene opens.
class BattleSwitchesTest : public ArenaBattleTest
{
protected:
    void Open(bool isTutorialComplete = true)
    {
        // Preferences have to be in place before the scene loads. An unfinished tutorial is a
        // missing key here, not a stored zero.
        if (isTutorialComplete) {
            Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        } else {
            Global<Preferences>().DeleteKey(PrefHelper::TUTORIAL_COMPLETED);
        }
        EXPECT_TRUE(LoadScene("GameplayStory"));
        RunFrames(3);
    }

    static SceneObject& Switch(std::string_view name)
    {
        // Both lookups are dereferenced unchecked, so the scene must be open and the switch must
        // exist under the controls.
        return *Global<Scenes>().FindObject("/CanvasPlayer/Controls")->Find(name);
    }

    void Tap(std::string_view name)
    {
        Switch(name).RequireComponent<HB_BaseButton>().Click();
        RunFrames(3);
    }

    static bool IsLit(std::string_view name) { return Switch(name).Find("Glow")->IsActiveSelf(); }

    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
};

TEST_F(BattleSwitchesTest, TheStoredDoubleSpeedHoldsFromTheStartAndATapBringsItBack)
{
    Global<Preferences>().SetInt(PrefHelper::BATTLE_SPEED_UP, 1);
    Open();
    EXPECT_EQ(soldiers.CurrentSpeedFactor(), 2);
    EXPECT_TRUE(IsLit("Speed"));
    EXPECT_FALSE(IsLit("ActionCamera")) << "the faster battle has no action camera";
    EXPECT_FALSE(soldiers.isActionCamActivated);

    Tap("Speed");
    EXPECT_EQ(soldiers.CurrentSpeedFactor(), 1);
    // The tap also writes the preference back, so the normal speed would hold for the next battle
    // too.
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::BATTLE_SPEED_UP), 0);
    EXPECT_FALSE(IsLit("Speed"));
    // Returning to normal speed does not bring the action camera back by itself.
    EXPECT_FALSE(soldiers.isActionCamActivated);
}

TEST_F(BattleSwitchesTest, ThePlayersAutomaticCastingTurnsTheActionCameraOff)
{
    Open();
    EXPECT_TRUE(IsLit("ActionCamera"));
    // A dispatched command changes the mode without a tap, and the camera must stay on.
    GameAccessor::Dispatch(SwitchAutoModeCommand{.isAutoMode = true, .isForced = false});
    RunFrames(3);
    EXPECT_TRUE(soldiers.isActionCamActivated) << "only the player's own choice";

    // Automatic mode is taken back first, because the tap toggles it and would otherwise switch it
    // off.
    GameAccessor::Dispatch(SwitchAutoModeCommand{.isAutoMode = false, .isForced = false});
    RunFrames(3);
    Tap("Auto");
    EXPECT_TRUE(Get<AbilityModel>().IsAutoMode());
    EXPECT_TRUE(IsLit("Auto"));
    EXPECT_FALSE(soldiers.isActionCamActivated);
    EXPECT_FALSE(IsLit("ActionCamera"));
}

TEST_F(BattleSwitchesTest, BeforeTheForcedTutorialOnlyTheActionCameraSwitchShows)
{
    Open(false);
    EXPECT_FALSE(Switch("Speed").IsActiveSelf());
    EXPECT_FALSE(Switch("Auto").IsActiveSelf());
    EXPECT_FALSE(Switch("Camera").IsActiveSelf());
    EXPECT_TRUE(Switch("ActionCamera").IsActiveSelf());
}

} // namespace
} // namespace Testing
