#include "base/containers/Lists.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSystem.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/presentation/sound/SoundCommands.h"
#include "support/engine/RecordedAudio.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <cmath>

namespace Testing {
namespace {

/// The music of a fight: an arena's, from its own bank, under the boss's entry.
struct FightMusic
{
    std::string bank;
    std::string event;
};

const FightMusic FIGHT_MUSICS[] = {
    {.bank = "mx_arena_nagoya", .event = "Music/MX_Arena_Nagoya"},
    {.bank = "mx_nightingale", .event = "Music/MX_Nightingale"},
};

/// Enough for the loudest pairings of the events' variants to come.
constexpr int VOLLEYS = 8;

/// How far the quietest shot of a family must stand above the fight's music to be heard clearly through it.
constexpr float SHOT_OVER_MUSIC_DB = 3;

/// A fight's sound through the game's own banks, their buses at the levels that the banks give them and at the player's
/// full volume, as the speakers get it.
class FightMix : public GameTest
{
protected:
    FightMix()
    {
        GameAccessor::Dispatch(BaseSoundInitCommand());
        for (const FightMusic& music : FIGHT_MUSICS) {
            GameAccessor::Dispatch(SoundLoadingCommand{.bankName = music.bank});
        }
        RunFrames(2);
    }

    Ref<SoundInstance> Start(const std::string& path)
    {
        const Ref<SoundInstance> sound = Global<SoundSystem>().CreateInstance(AudioConfigModel::EVENT_PREFIX + path);
        if (!sound) {
            throw ArgumentError("No bank has " + path);
        }
        sound->Start();
        _playing.push_back(sound);
        return sound;
    }

    void StopAll()
    {
        for (const Ref<SoundInstance>& sound : std::exchange(_playing, {})) {
            sound->Stop(SoundStop::IMMEDIATE);
        }
        RunFrames(2);
        speakers.frames.clear();
    }

    void StartMusic(const FightMusic& music)
    {
        Start(music.event);
        Start(config.musicInfosById.At(ConstantsIdHelper::BOSS).path);
    }

    /// Each family's single shot, or its automatic loop, once each, as the soldiers share a loop.
    static std::vector<std::string> Gunfire(bool isAutomatic)
    {
        std::vector<std::string> events;
        for (const WeaponFamily family : EnumValues<WeaponFamily>()) {
            const std::string event = GameSoundEvents::WeaponEvent(family, isAutomatic);
            if (!event.empty()) {
                AddUnique(events, event);
            }
        }
        return events;
    }

    /// The root mean square of both channels of what has been heard.
    float Loudness() const { return Loudness(speakers.frames); }

    /// The loudest root mean square of a tenth of a second of what has been heard, taken every fortieth of a second.
    float LoudestMoment() const
    {
        constexpr size_t WINDOW = MixMeasure::WINDOW_FRAMES;
        constexpr size_t STEP = WINDOW / 4;
        const std::span<const AudioOutput::Frame> frames = speakers.frames;
        float loudest = 0;
        for (size_t start = 0; start + WINDOW <= frames.size(); start += STEP) {
            loudest = std::max(loudest, Loudness(frames.subspan(start, WINDOW)));
        }
        return loudest;
    }

    static float Loudness(std::span<const AudioOutput::Frame> frames)
    {
        double sum = 0;
        for (const AudioOutput::Frame& frame : frames) {
            sum += frame.x * frame.x + frame.y * frame.y;
        }
        return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(frames.size()))));
    }

    const SampleConfig config;
    RecordedAudio& speakers = RecordedAudio::Install();

private:
    std::vector<Ref<SoundInstance>> _playing;
};

// The worst of a fight: every weapon family fires at once, single shots and automatic bursts, over an arena's music and
// the boss's entry, while a soldier falls with the loudest cry. The buses leave room for it all below full scale.
TEST_F(FightMix, EveryWeaponAtOnceOverTheBossMusicWithADeathCryStaysUnderFullScale)
{
    ASSERT_EQ(Gunfire(/*isAutomatic=*/false).size(), 6u);
    ASSERT_EQ(Gunfire(/*isAutomatic=*/true).size(), 4u);
    for (const FightMusic& music : FIGHT_MUSICS) {
        StartMusic(music);
        RunSeconds(2);
        Global<AudioMixer>().ResetMeasure();
        // Each start picks one of an event's variants, at a pitch of its own: some volleys sum louder than others.
        for (int volley = 0; volley < VOLLEYS; ++volley) {
            std::vector<Ref<SoundInstance>> volleySounds;
            for (const bool isAutomatic : {false, true}) {
                for (const std::string& event : Gunfire(isAutomatic)) {
                    volleySounds.push_back(Start(event));
                }
            }
            volleySounds.push_back(Start(config.musicInfosById.At(ConstantsIdHelper::ENEMY_MAN_DEATH).path));
            RunSeconds(1);
            for (const Ref<SoundInstance>& sound : volleySounds) {
                sound->Stop(SoundStop::IMMEDIATE);
            }
        }

        EXPECT_LT(Global<AudioMixer>().Measure().peak, 1.0f)
            << music.event << ": " << Global<AudioMixer>().Measure().ToString();
        // Heard, and not under full scale for want of sound.
        EXPECT_GT(speakers.TakePeak().x, 0.5f) << music.event;
        StopAll();
    }
}

// Each family's shot, and each automatic burst, stands above the fight's music by its loudest tenth of a second.
TEST_F(FightMix, EveryWeaponIsHeardAboveTheFightsMusic)
{
    for (const FightMusic& music : FIGHT_MUSICS) {
        StartMusic(music);
        RunSeconds(2);
        speakers.frames.clear();
        RunSeconds(4);
        const float musicLoudness = Loudness();
        StopAll();

        for (const bool isAutomatic : {false, true}) {
            for (const std::string& event : Gunfire(isAutomatic)) {
                Start(event);
                RunSeconds(1);
                EXPECT_GE(MixMeasure::Decibels(LoudestMoment() / musicLoudness), SHOT_OVER_MUSIC_DB)
                    << event << " over " << music.event;
                StopAll();
            }
        }
    }
}

/// A sound heard away from a fight, for as long as it takes to be heard whole, and the loudness of its loudest tenth of
/// a second as it is made, through buses at the full level, in decibels against full scale.
struct HeardSound
{
    std::string event;
    float seconds;
    float madeDecibels;
};

const HeardSound SOUNDS_AWAY_FROM_A_FIGHT[] = {
    {.event = "Music/Hub", .seconds = 4, .madeDecibels = -12.1f},
    {.event = "UI/Click", .seconds = 0.5f, .madeDecibels = -30.9f},
    {.event = "UI/Confirm", .seconds = 0.5f, .madeDecibels = -23.9f},
    {.event = "Video/Vantor_IntroSequence", .seconds = 4, .madeDecibels = -11.9f},
    {.event = "Jingles/MX_TIMELINE_LEVEL_UP_MILESTONE", .seconds = 1, .madeDecibels = -18.3f},
};

/// A listener hardly hears 1.5 dB apart; the quietening that a fight's levels would bring is several times that.
constexpr float AWAY_FROM_A_FIGHT_TOLERANCE_DB = 1.5f;

using MixAwayFromAFight = FightMix;

// The hub's music, the menus' taps, a cinematic and a reward's jingle play as loud as they are made: the room left for
// a fight comes out of the fight's own sounds.
TEST_F(MixAwayFromAFight, TheMusicTheMenusAndTheJinglesKeepTheirLoudness)
{
    for (const HeardSound& sound : SOUNDS_AWAY_FROM_A_FIGHT) {
        Start(sound.event);
        RunSeconds(sound.seconds);
        EXPECT_NEAR(MixMeasure::Decibels(LoudestMoment()), sound.madeDecibels, AWAY_FROM_A_FIGHT_TOLERANCE_DB)
            << sound.event;
        StopAll();
    }
}

} // namespace
} // namespace Testing
