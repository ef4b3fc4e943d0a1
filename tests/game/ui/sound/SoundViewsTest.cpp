/*
 * Runs two sound views against the loaded banks: one plays music when the application enters a
 * given state, the other plays an event tied to its object's activity. The fixture dispatches the
 * sound initialisation and lets two frames pass before a test adds a view. Both tests fill a view
 * from JSON while its object is inactive and then activate it, so it first becomes active with its
 * settings in place.
 */
#include "game/ui/sound/SoundViews.h"
#include "base/types/JsonReader.h"
#include "engine/audio/SoundInstance.h"
#include "game/flow/states/HubStates.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The views that play sounds by themselves, on the game's real banks.
class SoundViewsTest : public GameTest
{
protected:
    SoundViewsTest()
    {
        UseEmptyScenes();
        GameAccessor::Dispatch(BaseSoundInitCommand());
        RunFrames(2);
    }

    static AudioSound* Hub() { return Get<SoundModel>().GetAudioSound("Music/Hub", AudioBusType::BGM); }
    // Neither the sound nor its event instance has to exist yet, so both are checked before the
    // instance is asked.
    static bool IsHubPlaying() { return Hub() && Hub()->eventInstance && Hub()->eventInstance->IsPlaying(); }
};

TEST_F(SoundViewsTest, AStateMusicMarkedSilencedWaitsForTheSecondEntry)
{
    SceneObject& music = SceneObject::Create("Music");
    music.SetActive(false);
    auto& view = music.AddComponent<ApplicationAudioClipView>();
    JsonReader().Read(view, Json::Parse(R"({"applicationStateTypes": ["HUBState"], "eventKeys": ["Music/Hub"],
        "eventIsJingle": [false], "parameters": [0], "silencedOnFirstLaunch": [true]})"));
    music.SetActive(true);
    RunFrames(2);

    // Index 0 is the one configured entry: it is unavailable before the first HUBState, and that
    // entry clears the mark without starting the music.
    ASSERT_TRUE(view.IsAudioNotAvailableToPlay(0));
    States().ChangeState<HUBState>();
    RunFrames(3);
    EXPECT_FALSE(IsHubPlaying()) << "silent the first time on this device";
    EXPECT_FALSE(view.IsAudioNotAvailableToPlay(0));

    // Leaving for another state and coming back makes the second entry, the one that may play.
    States().ChangeState<SettingsState>();
    RunFrames(3);
    States().ChangeState<HUBState>();
    RunFrames(3);
    EXPECT_TRUE(IsHubPlaying());
}

TEST_F(SoundViewsTest, AnEmitterPlaysWhileItsObjectIsActiveAndAMissingEventKeepsItSilent)
{
    SceneObject& object = SceneObject::Create("Alarm");
    object.SetActive(false);
    auto& emitter = object.AddComponent<SoundEmitterView>();
    JsonReader().Read(emitter, Json::Parse(R"({"eventPath": "event:/Music/Hub", "playEvent": "ObjectEnable",
        "stopEvent": "ObjectDisable", "bankName": "Main Bank"})"));
    object.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(emitter.IsInitialized());

    SceneObject& missing = SceneObject::Create("Missing");
    missing.SetActive(false);
    auto& silent = missing.AddComponent<SoundEmitterView>();
    // The bank is the same as above and just the event path is unknown, so the failure to
    // initialise comes from the path.
    JsonReader().Read(silent, Json::Parse(R"({"eventPath": "event:/Nowhere", "bankName": "Main Bank"})"));
    missing.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(silent.IsInitialized());
    EXPECT_EQ(console.Take("Can't find FMOD event with this path 'event:/Nowhere' on Missing(SoundEmitterView)"), 1);
}

} // namespace
} // namespace Testing
