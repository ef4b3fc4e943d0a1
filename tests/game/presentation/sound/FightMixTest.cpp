#include "base/containers/Lists.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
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

/// The most that the limiter may bend the worst of a fight: beyond a few decibels its bending would be heard as such.
constexpr float MOST_LIMITER_REDUCTION_DB = 6;

/// How far under the hub's music a firefight may play, by the mean power of its tenth-second windows that hold any
/// sound. A player who has set the volume in the hub hears a fight that falls further as faint. Louder still, the
/// firefight would reach the limiter or its music would cover the shots.
constexpr float FIGHT_UNDER_HUB_DB = 6;

/// A firefight as the squads fight it: a shot of one family or another every fifth of a second.
constexpr float SECONDS_BETWEEN_SHOTS = 0.2f;
constexpr int FIREFIGHT_SHOTS = 50;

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

    static constexpr size_t MOMENT = MixMeasure::WINDOW_FRAMES;

    /// The loudest root mean square of a tenth of a second of what has been heard, taken every fortieth of a second.
    float LoudestMoment() const { return Loudness(std::span(speakers.frames).subspan(LoudestMomentStart(), MOMENT)); }

    /// The first frame of that tenth of a second.
    size_t LoudestMomentStart() const
    {
        constexpr size_t STEP = MOMENT / 4;
        const std::span<const AudioOutput::Frame> frames = speakers.frames;
        float loudest = 0;
        size_t loudestStart = 0;
        for (size_t start = 0; start + MOMENT <= frames.size(); start += STEP) {
            const float loudness = Loudness(frames.subspan(start, MOMENT));
            if (loudness > loudest) {
                loudest = loudness;
                loudestStart = start;
            }
        }
        return loudestStart;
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
// the boss's entry, while a soldier falls with the loudest cry. The limiter takes it, bending it by a few decibels at
// most, which a listener takes for the weight of the volley rather than for distortion.
TEST_F(FightMix, EveryWeaponAtOnceOverTheBossMusicWithADeathCryIsBentByAFewDecibelsAtMost)
{
    ASSERT_EQ(Gunfire(/*isAutomatic=*/false).size(), 6u);
    ASSERT_EQ(Gunfire(/*isAutomatic=*/true).size(), 4u);
    for (const FightMusic& music : FIGHT_MUSICS) {
        StartMusic(music);
        RunSeconds(2);
        Global<AudioMixer>().ResetMeasure();
        // Each start picks one of an event's variants, at a pitch and a moment of its own: some volleys sum louder
        // than others.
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

        const MixMeasure& measure = Global<AudioMixer>().Measure();
        EXPECT_LE(measure.LimiterReduction(), MOST_LIMITER_REDUCTION_DB) << music.event << ": " << measure.ToString();
        // Loud enough for the limiter to be tried.
        EXPECT_GT(measure.peak, AudioMixer::LIMITER_KNEE) << music.event << ": " << measure.ToString();
        StopAll();
    }
}

// Each family's shot, and each automatic burst, stands above the fight's music by its loudest tenth of a second, where
// the music plays as it does with the shot: down, under the gunfire, by as much as the music's bus has ducked then.
TEST_F(FightMix, EveryWeaponIsHeardAboveTheFightsMusic)
{
    SoundBus& musicBus = *Global<SoundSystem>().FindBus("bus:/music/bgm");
    for (const FightMusic& music : FIGHT_MUSICS) {
        StartMusic(music);
        RunSeconds(2);
        speakers.frames.clear();
        RunSeconds(4);
        const float musicLoudness = Loudness();
        StopAll();

        const float lullGain = musicBus.Gain();
        for (const bool isAutomatic : {false, true}) {
            for (const std::string& event : Gunfire(isAutomatic)) {
                Start(event);
                // The music's gain through each frame, as many times as the frame has samples.
                std::vector<float> musicGains;
                while (musicGains.size() < AudioOutput::SAMPLE_RATE) {
                    RunFrames(1);
                    musicGains.resize(speakers.frames.size(), musicBus.Gain() / lullGain);
                }
                const size_t start = LoudestMomentStart();
                double musicPower = 0;
                for (size_t frame = start; frame < start + MOMENT; ++frame) {
                    musicPower += musicGains[frame] * musicGains[frame];
                }
                const float duckedMusic = musicLoudness * static_cast<float>(std::sqrt(musicPower / MOMENT));
                EXPECT_LT(duckedMusic, musicLoudness) << event << ": the music ducks under it";
                EXPECT_GE(Decibels::FromGain(LoudestMoment() / duckedMusic), SHOT_OVER_MUSIC_DB)
                    << event << " over " << music.event;
                StopAll();
            }
        }
    }
}

// A fight plays nearly as loud as the hub's music that comes before it: its music through the lulls, its gunfire over
// it, each measured as the speakers get them.
TEST_F(FightMix, AFightPlaysNearlyAsLoudAsTheHubsMusic)
{
    Start("Music/Hub");
    RunSeconds(1);
    Global<AudioMixer>().ResetMeasure();
    RunSeconds(8);
    const float hub = Global<AudioMixer>().Measure().Loudness();
    StopAll();

    const std::vector<std::string> shots = Gunfire(/*isAutomatic=*/false);
    for (const FightMusic& music : FIGHT_MUSICS) {
        Start(music.event);
        RunSeconds(1);
        Global<AudioMixer>().ResetMeasure();
        RunSeconds(2);
        for (int shot = 0; shot < FIREFIGHT_SHOTS; ++shot) {
            Start(shots[shot % shots.size()]);
            RunSeconds(SECONDS_BETWEEN_SHOTS);
        }
        const MixMeasure& fight = Global<AudioMixer>().Measure();
        EXPECT_GE(fight.Loudness(), hub - FIGHT_UNDER_HUB_DB)
            << music.event << ": " << fight.ToString() << "; the hub's music " << hub << " dB";
        EXPECT_EQ(fight.limitedWindows, 0) << music.event << ": " << fight.ToString();
        StopAll();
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
        EXPECT_NEAR(Decibels::FromGain(LoudestMoment()), sound.madeDecibels, AWAY_FROM_A_FIGHT_TOLERANCE_DB)
            << sound.event;
        StopAll();
    }
}

} // namespace
} // namespace Testing
