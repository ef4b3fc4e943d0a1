/*
 * Sends the settings events and checks what the controllers keep in the session, the preferences
 * and the cutout mask. The longest test follows a quality level through its stages: it is chosen,
 * waits for a relaunch, is tried, and becomes the working level once the hub is reached. Quality
 * puts session and preferences into one string, so each step compares both sides at once.
 */
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/events/SettingsEvents.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/presentation/cutout-mask/CutoutMaskModel.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using enum QualitySettingsState;

class SettingsControllersTest : public Testing::GameTest
{
protected:
    SettingsControllersTest()
    {
        // The levels that a choice can lead to. The device's own score of 3 is the middle one.
        device.scoreCategories = {1, 3, 5};
        device.deviceScore = 3;
    }

    /// The session's three fields, then the three preferences.
    std::string Quality() const
    {
        // The fallback of -9 marks a preference that has not been written, as distinct from a
        // stored 0 or -1.
        const Preferences& prefs = Global<Preferences>();
        return fmt::format("{} {} {} / {} {} {}", session.lastWorkingQualitySettingsLevel,
                           session.selectedQualitySettingsLevel, static_cast<int>(session.qualitySettingsChangeState),
                           prefs.GetInt(PrefHelper::QUALITY_SETTINGS_LEVEL, -9),
                           prefs.GetInt(PrefHelper::QUALITY_SETTINGS_TARGET_LEVEL, -9),
                           prefs.GetInt(PrefHelper::QUALITY_SETTINGS_STATE, -9));
    }

    DeviceParamsModel& device = Get<DeviceParamsModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
};

TEST_F(SettingsControllersTest, AQualityIsChosenTriedAtTheNextLaunchAndConfirmedAtTheHub)
{
    using Event = ChangeQualitySettingsEvent;
    const auto choose = [](int choice) { Send<Event>(Event::SET_QUALITY_SETTINGS, choice); };
    const auto report = [](QualitySettingsState state) { Send<Event>(Event::QUALITY_SETTINGS_RESULT, state); };

    // The first hub entry of a device takes its score as the level that works.
    session.lastWorkingQualitySettingsLevel = -1;
    // With -1 no level is known to work yet, so the device's score of 3 becomes both the working
    // and the selected level. The stored state is not touched and still reads -9. The second
    // report finds a working level and changes nothing.
    report(None);
    EXPECT_EQ(Quality(), "3 3 0 / 3 3 -9");
    report(None);
    EXPECT_EQ(Quality(), "3 3 0 / 3 3 -9");

    // Choice 0 is stored as 0, while the later ones count through the score categories from 1:
    // choice 2 gives the second, 3, and choice 3 gives the third, 5. The working level stays at 3
    // throughout, to fall back on.
    choose(0);
    EXPECT_EQ(Quality(), "3 0 1 / 3 0 1");
    choose(2);
    EXPECT_EQ(Quality(), "3 3 1 / 3 3 1");
    choose(3);
    EXPECT_EQ(Quality(), "3 5 1 / 3 5 1");

    // Not relaunched yet: nothing is confirmed.
    report(Pending);
    EXPECT_EQ(Quality(), "3 5 1 / 3 5 1");

    // The launch that tried it has reached the hub.
    session.qualitySettingsChangeState = Trying;
    report(Trying);
    EXPECT_EQ(Quality(), "5 5 0 / 5 5 0");
}

TEST_F(SettingsControllersTest, VolumesAndPopulationsAreKeptInThePreferences)
{
    Preferences& prefs = Global<Preferences>();
    Send<UpdateAudioVolumeEvent>(UpdateAudioVolumeEvent::UPDATE_MUSIC, 0.25f);
    Send<UpdateAudioVolumeEvent>(UpdateAudioVolumeEvent::UPDATE_SFX, 0.75f);
    // Both volumes are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(prefs.GetFloat(PrefHelper::MUSIC_VOLUME), 0.25f);
    EXPECT_EQ(prefs.GetFloat(PrefHelper::SFX_VOLUME), 0.75f);

    Send<PopulationEvent>(PopulationEvent::SET_POPULATION, "RA1_QMVR_Fast_Rpg", true);
    Send<PopulationEvent>(PopulationEvent::SET_POPULATION, "RA1_QMVR_Order_Population", false);
    // The flags are stored as 1 and 0. The fallback of -1 keeps a stored false apart from a
    // missing entry.
    EXPECT_EQ(prefs.GetInt("RA1_QMVR_Fast_Rpg", -1), 1);
    EXPECT_EQ(prefs.GetInt("RA1_QMVR_Order_Population", -1), 0);
}

TEST_F(SettingsControllersTest, TheOverlayLeavesAtMostTenRectanglesUncovered)
{
    CutoutMaskModel& mask = Get<CutoutMaskModel>();
    int updates = 0;
    mask.updatedTargets.Bind({&mask, [&] { ++updates; }});
    std::vector<Handle<RectTransform>> rectangles;
    // One rectangle more than the limit is registered. The last one is refused without an update,
    // hence ten targets and ten updates.
    for (int index = 0; index < CutoutMaskModel::MAX_TARGET + 1; ++index) {
        rectangles.push_back(&SceneObject::Create("Hole").AddComponent<RectTransform>());
        Send<CutoutMaskEvent>(CutoutMaskEvent::REGISTER, rectangles.back());
    }
    EXPECT_EQ(mask.Targets().size(), 10u);
    EXPECT_EQ(updates, 10);

    // Withdrawing the first target moves the second to the front and keeps the order. Nine remain,
    // so the refused rectangle is not taken in later.
    Send<CutoutMaskEvent>(CutoutMaskEvent::WITHDRAW, rectangles.front());
    EXPECT_EQ(mask.Targets().front(), rectangles.at(1));
    EXPECT_EQ(mask.Targets().size(), 9u);
}

} // namespace
} // namespace Halberd
