#include "engine/audio/SoundSystem.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/AudioSound.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The game's banks, with their built-in part and their downloaded one.
class SoundServiceTest : public GameTest
{
protected:
    /// Notes each bank that it is told about, with a tag of its own.
    BankLoadedCallback Note(std::string tag)
    {
        return BankLoadedCallback::Unowned(
            [this, tag = std::move(tag)](const std::string& bank) { calls.push_back(tag + ":" + bank); });
    }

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
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = Note("a")});
    GameAccessor::Dispatch(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::MAIN_BANK, .action = Note("b")});
    GameAccessor::Dispatch(StopActionOnSoundLoadedCommand{.bankName = "Start Bank", .action = Note("a")});
    Handle(BaseSoundInitCommand());

    const SoundSystem& sounds = Global<SoundSystem>();
    for (const char* bank : {"Master Bank", "Master Bank.strings", "Start Bank", "Main Bank"}) {
        EXPECT_TRUE(sounds.IsBankLoaded(bank)) << bank;
    }
    EXPECT_EQ(Get<SoundModel>().State(), Tessel::ModelState::READY);
    EXPECT_EQ(calls, (Names{"a:Main Bank", "b:Main Bank"}));

    Handle(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::START_BANK, .action = Note("c")});
    EXPECT_EQ(calls.back(), "c:Start Bank");
}

TEST_F(SoundServiceTest, ABankThatIsMissingKeepsItsListenersWaitingAndOneThatIsRemovedHearsNothing)
{
    Handle(BaseSoundInitCommand());
    Handle(ActionOnSoundLoadedCommand{.bankName = "Harbour Bank", .action = Note("kept")});
    Handle(ActionOnSoundLoadedCommand{.bankName = "Harbour Bank", .action = Note("removed")});
    Handle(StopActionOnSoundLoadedCommand{.bankName = "Harbour Bank", .action = Note("removed")});
    Handle(SoundLoadingCommand{.bankName = "Harbour Bank"});

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(console.Take("Cannot load TextAsset AudioBanks/Mobile/Harbour Bank"), 1);
}

TEST_F(SoundServiceTest, AnEventThatIsNotInTheBanksPlaysTheEmptyOneWithAWarning)
{
    Handle(BaseSoundInitCommand());
    EXPECT_TRUE(SoundModel::CreateInstance(""));
    EXPECT_EQ(console.Take("[FMOD] Cannot found event with path null or empty."), 1);
    EXPECT_TRUE(SoundModel::CreateInstance("Nowhere"));
    EXPECT_EQ(console.Take("[FMOD] Cannot found event with path 'event:/Nowhere'."), 1);
}

TEST_F(SoundServiceTest, TheStoredVolumeReachesItsBusAndAnInstanceParameterOfZeroChangesNothing)
{
    Handle(BaseSoundInitCommand());
    Handle(ChangeSoundBusVolumeCommand{.busType = AudioBusType::MUSIC, .volume = 0.25f});
    EXPECT_FLOAT_EQ(Get<SoundModel>().GetAudioBusFromType(AudioBusType::MUSIC)->Volume(), 0.25f);

    Handle(SoundActionCommand{.soundPath = "Music/Hub", .busType = AudioBusType::BGM});
    AudioSound* hub = Get<SoundModel>().GetAudioSound("Music/Hub", AudioBusType::BGM);
    ASSERT_TRUE(hub && hub->eventInstance);
    EXPECT_TRUE(hub->eventInstance->IsPlaying());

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
    auto& weapon = dynamic_cast<CumulativeAudioSound&>(*loop);
    ASSERT_TRUE(weapon.eventInstance);
    for (int shooter = 0; shooter < 3; ++shooter) {
        weapon.Play();
    }
    EXPECT_FLOAT_EQ(weapon.AudioParameterValue(), 3);

    Get<SoundModel>().StopAllSounds();
    EXPECT_FLOAT_EQ(weapon.AudioParameterValue(), 0);
    EXPECT_FALSE(weapon.eventInstance->IsPlaying());

    // The shooters that were still firing stop in turn; the count must not go below zero.
    weapon.Stop();
    weapon.Stop();
    EXPECT_FLOAT_EQ(weapon.AudioParameterValue(), 0);
    weapon.Play();
    EXPECT_TRUE(weapon.eventInstance->IsPlaying());
    weapon.Stop();
    EXPECT_FALSE(weapon.eventInstance->IsPlaying()) << "one shooter, one stop";
}

} // namespace
} // namespace Testing
