/*
 * Drives the sound commands through the game's dispatcher and checks the outcome in SoundModel,
 * SoundSystem, the console and the recorded output. Each test dispatches BaseSoundInitCommand
 * before it looks at banks, buses or sounds, since that command loads the banks and gives the
 * model its buses. Most commands go through Handle, which lets frames pass before a result is
 * read. Bank callbacks write to one shared list, so that their order can be compared as well as
 * their number.
 */
#include "engine/audio/SoundSystem.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/AudioSound.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/engine/RecordedAudio.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// The game's banks, with their built-in part and their downloaded one.
class SoundServiceTest : public GameTest
{
protected:
    /// Notes each bank that it is told about, with a tag of its own.
    BankLoadedCallback Note(std::string tag)
    {
        // The closure owns its tag and writes to the fixture's list, so "a" hearing of Main Bank
        // adds "a:Main Bank". It holds a bare this, so the fixture has to outlive the
        // registration.
        return BankLoadedCallback::Unowned(
            [this, tag = std::move(tag)](const std::string& bank) { calls.push_back(tag + ":" + bank); });
    }

    // Two frames pass before this returns, so that a check right after it sees what the command
    // has done.
    template <class C>
    void Handle(const C& command)
    {
        GameAccessor::Dispatch(command);
        RunFrames(2);
    }

    std::vector<std::string> calls;
};

TEST_F(SoundServiceTest, TheBuiltInBanksComeBeforeTheBusesAndThoseWhoWaitForTheMainBankHearInTurn)
{
    using Names = std::vector<std::string>;
    // Both listeners register before the banks are loaded, so they have to wait, and are then
    // expected in the order in which they registered.
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = Note("a")});
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = Note("b")});
    // This names another bank than the one "a" waits for, so it must leave that registration
    // alone: "a:Main Bank" is still expected below.
    GameAccessor::Dispatch(StopActionOnSoundLoadedCommand{.bankName = "Start Bank", .action = Note("a")});
    Handle(BaseSoundInitCommand());

    const SoundSystem& sounds = Global<SoundSystem>();
    for (const char* bank : {"Master Bank", "Master Bank.strings", "Start Bank", "Main Bank"}) {
        EXPECT_TRUE(sounds.IsBankLoaded(bank)) << bank;
    }
    EXPECT_EQ(Get<SoundModel>().State(), Tessel::ModelState::READY);
    // The master bank declares each of the model's buses.
    for (const AudioBusType type : EnumValues<AudioBusType>()) {
        EXPECT_TRUE(Get<SoundModel>().GetAudioBusFromType(type)->bus) << EnumName(type);
    }
    EXPECT_EQ(Get<SoundModel>().GetAudioBusFromType(AudioBusType::MUSIC)->child.size(), 2u);
    EXPECT_EQ(calls, (Names{"a:Main Bank", "b:Main Bank"}));

    // The bank is already loaded by now, so a late listener must be called without a new load.
    Handle(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::START_BANK, .action = Note("c")});
    EXPECT_EQ(calls.back(), "c:Start Bank");
}

TEST_F(SoundServiceTest, ABankThatIsMissingKeepsItsListenersWaitingAndOneThatIsRemovedHearsNothing)
{
    Handle(BaseSoundInitCommand());
    Handle(ActionOnSoundLoadedCommand{.bankName = "Harbour Bank", .action = Note("kept")});
    Handle(ActionOnSoundLoadedCommand{.bankName = "Harbour Bank", .action = Note("removed")});
    Handle(StopActionOnSoundLoadedCommand{.bankName = "Harbour Bank", .action = Note("removed")});
    // The failed load must log the path once and call nobody, since a listener takes its call to
    // mean that the bank is there.
    Handle(SoundLoadingCommand{.bankName = "Harbour Bank"});

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(console.Take("Cannot load TextAsset AudioBanks/Mobile/Harbour Bank"), 1);
}

TEST_F(SoundServiceTest, AnEventThatIsNotInTheBanksPlaysTheEmptyOneWithAWarning)
{
    Handle(BaseSoundInitCommand());
    // A path that cannot be found still yields an instance, so callers need not handle null, and
    // the console tells the cases apart. "Nowhere" gets the event prefix and is reported as
    // 'event:/Nowhere'.
    EXPECT_TRUE(SoundModel::CreateInstance(""));
    EXPECT_EQ(console.Take("[FMOD] Cannot found event with path null or empty."), 1);
    EXPECT_TRUE(SoundModel::CreateInstance("Nowhere"));
    EXPECT_EQ(console.Take("[FMOD] Cannot found event with path 'event:/Nowhere'."), 1);
}

// The sample content's banks have every event that the code names and that the music table names, each of which is
// heard; a shot, a cry or a jingle is over within a second and a half, and a burst of fire or the boss's entry loops.
TEST_F(SoundServiceTest, EverySoundThatTheCodeOrTheMusicTableNamesIsHeardAndOnlyTheLoopsLast)
{
    RecordedAudio& speakers = RecordedAudio::Install();
    Handle(BaseSoundInitCommand());
    std::vector<std::string> paths;
    for (const GameSoundEvents::Named& named : GameSoundEvents::All()) {
        // The empty event is left out because it is not meant to be heard and could not pass the
        // peak check.
        if (AudioConfigModel::EVENT_PREFIX + named.path != GameSoundEvents::EMPTY) {
            paths.push_back(named.path);
        }
    }
    const SampleConfig config;
    for (const auto& [id, music] : config.musicInfosById) {
        if (id != ConstantsIdHelper::TOTAL_ALLY && id != ConstantsIdHelper::POURCENT_WOMEN_ALLY) {
            paths.push_back(music.path);
        }
    }
    // Guards against empty tables, with which the loop below would pass without playing anything.
    ASSERT_GE(paths.size(), 20u);

    for (const std::string& path : paths) {
        const Ref<SoundInstance> sound = Global<SoundSystem>().CreateInstance(AudioConfigModel::EVENT_PREFIX + path);
        ASSERT_TRUE(sound) << path;
        // Throws away the peak left by the sound before, so that the one read after the wait
        // belongs to this path.
        speakers.TakePeak();
        sound->Start();
        RunSeconds(1.5);
        EXPECT_GT(speakers.TakePeak().x, 0.05f) << path;
        // After 1.5 seconds a one-shot must have ended by itself while these still play. The boss
        // music and the videos are listed apart because they last without a name ending in
        // "_Loop".
        const bool lasts = path.ends_with("_Loop") || path == "Music/MX_Boss" || path.starts_with("Video/");
        EXPECT_EQ(sound->IsPlaying(), lasts) << path;
        // A loop is cut at once and given two frames to fall silent, or it would sound into the
        // next path's measurement.
        sound->Stop(SoundStop::IMMEDIATE);
        RunFrames(2);
    }
}

TEST_F(SoundServiceTest, TheStoredVolumeReachesItsBusAndAnInstanceParameterOfZeroChangesNothing)
{
    Handle(BaseSoundInitCommand());
    Handle(ChangeSoundBusVolumeCommand{.busType = AudioBusType::MUSIC, .volume = 0.25f});
    EXPECT_FLOAT_EQ(Get<SoundModel>().GetAudioBusFromType(AudioBusType::MUSIC)->Volume(), 0.25f);

    // No action type is given here and the sound is expected to play, so playing is the default.
    Handle(SoundActionCommand{.soundPath = "Music/Hub", .busType = AudioBusType::BGM});
    AudioSound* hub = Get<SoundModel>().GetAudioSound("Music/Hub", AudioBusType::BGM);
    ASSERT_TRUE(hub && hub->eventInstance);
    EXPECT_TRUE(hub->eventInstance->IsPlaying());

    // With a value of 0 the request must pass without a complaint; the count of messages at the
    // end of the test checks this.
    Handle(
        UpdateSoundInstanceParameterCommand{.eventName = "Music/Hub", .parameterName = "Nothing", .parameterValue = 0});
    Handle(SoundActionCommand{
        .soundPath = "Music/Hub", .busType = AudioBusType::BGM, .actionType = SoundActionType::STOP});
    EXPECT_EQ(console.Take("Could not change the parameter"), 0);
}

TEST_F(SoundServiceTest, AWeaponLoopPlaysWhileAnyoneShootsAndStopAllSilencesItForGood)
{
    Handle(BaseSoundInitCommand());
    AudioSound* loop = Get<SoundModel>().GetWeaponAutoAudioSound("UI/Confirm", AudioBusType::WEAPON);
    // The cast to a reference throws when the sound is of another type, which ends the test here.
    auto& weapon = dynamic_cast<CumulativeAudioSound&>(*loop);
    ASSERT_TRUE(weapon.eventInstance);
    for (int shooter = 0; shooter < 3; ++shooter) {
        weapon.Play();
    }
    // The parameter carries the number of shooters: three calls to Play on the one instance give
    // 3.
    EXPECT_FLOAT_EQ(weapon.AudioParameterValue(), 3);

    Get<SoundModel>().StopAllSounds();
    EXPECT_FLOAT_EQ(weapon.AudioParameterValue(), 0);
    EXPECT_FALSE(weapon.eventInstance->IsPlaying());

    // The shooters that were still firing stop in turn; the count must not go below zero.
    weapon.Stop();
    weapon.Stop();
    EXPECT_FLOAT_EQ(weapon.AudioParameterValue(), 0);
    // From a count held at 0 this Play gives 1 and the next Stop gives 0, which ends the loop. Had
    // the two late stops brought it to -2, this Play would only reach -1.
    weapon.Play();
    EXPECT_TRUE(weapon.eventInstance->IsPlaying());
    weapon.Stop();
    EXPECT_FALSE(weapon.eventInstance->IsPlaying()) << "one shooter, one stop";
}

} // namespace
} // namespace Testing
