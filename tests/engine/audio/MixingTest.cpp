/*
 * Plays known events and sources into a recorded output and checks the mix by the level of single
 * frames. BankFile builds a bank and turns it into a TextAsset, which the fixture loads as Main; a
 * test may load Main again with other levels or ducks. As the clip is one constant level, a frame
 * divided by LEVEL gives the combined gain of curves, buses, ducks and fades. Sound advances when
 * a test runs time, directly or through HeardAfter.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/SoundSystem.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordedAudio.h"

namespace Engine {
namespace {

constexpr float LEVEL = 0.5f;
constexpr float TOLERANCE = 0.005f;

/// One second at a constant level, so that any sample of the mix shows the gain.
Ref<AudioClip> SteadyClip()
{
    // Parentheses make 8000 equal samples of 16384; braces would mean a list of two numbers.
    return New<AudioClip>(std::vector<int16_t>(8000, LEVEL * 32768), 8000);
}

// Music loops on a bus below bus:/music, at full volume while Tension is 1, and fades over a
// second when stopped. Shot lasts a second with a gain of Allies / 5, so 1 at first. A level or
// duck that breaks the rules throws FormatError from here, before any LoadBank.
Ref<TextAsset> BankFile(OrderedMap<std::string, float> levels = {}, OrderedMap<std::string, SoundDuck> ducks = {})
{
    SoundBank bank;
    bank.clips = {SteadyClip()};
    bank.buses = {"bus:/music", "bus:/music/bgm", "bus:/sfx"};
    bank.levels = std::move(levels);
    bank.ducks = std::move(ducks);
    bank.parameters.Add("Allies", {.maximum = 5, .initial = 5});

    SoundEvent& music = *bank.events.Add("event:/Music", New<SoundEvent>());
    music.bus = "bus:/music/bgm";
    music.isLooping = true;
    music.fadeOut = 1;
    music.parameters.Add("Tension", {.initial = 1, .seekSpeed = 1});
    music.layers = {{.clips = {0}, .volumeBy = {{"Tension", Curve::Linear(0, 0, 1, 1)}}}};

    SoundEvent& shot = *bank.events.Add("event:/Shot", New<SoundEvent>());
    shot.bus = "bus:/sfx";
    shot.layers = {{.clips = {0}, .volumeBy = {{"Allies", Curve::Linear(0, 0, 5, 1)}}}};
    return New<TextAsset>(bank.ToBytes());
}

class Mixing : public Testing::EngineTest
{
protected:
    Mixing() { sound.LoadBank("Main", BankFile()); }

    // Needs at least one recorded frame, so the time has to be long enough for one to be mixed.
    AudioOutput::Frame HeardAfter(double seconds)
    {
        RunSeconds(seconds);
        return speakers.frames.back();
    }

    Testing::RecordedAudio& speakers = Testing::RecordedAudio::Install();
    SoundSystem& sound = Global<SoundSystem>();
};

TEST_F(Mixing, BusVolumesMultiplyDownAndMutingKeepsThem)
{
    sound.PlayOneShot("event:/Music");
    sound.FindBus("bus:/music")->volume = 0.5f;
    sound.FindBus("bus:/music/bgm")->volume = 0.5f;
    // 1.5 s is past the end of the clip, so hearing it also shows that the event loops.
    EXPECT_NEAR(HeardAfter(1.5).x, LEVEL / 4, TOLERANCE);

    sound.FindBus("bus:/music")->isMuted = true;
    EXPECT_EQ(HeardAfter(0.1).x, 0);
    sound.FindBus("bus:/music")->isMuted = false;
    EXPECT_NEAR(HeardAfter(0.1).x, LEVEL / 4, TOLERANCE);
}

TEST_F(Mixing, ABankSetsTheLevelsOfItsBusesUnderThePlayersVolume)
{
    sound.LoadBank("Main", BankFile({{"bus:/music", 0.5f}, {"bus:/music/bgm", 0.5f}}));
    sound.PlayOneShot("event:/Music");
    sound.FindBus("bus:/music")->volume = 0.5f;
    // Two levels and one volume of 0.5 multiply to an eighth. The sfx bus, which was given no
    // level, stays at 1.
    EXPECT_NEAR(HeardAfter(1.5).x, LEVEL / 8, TOLERANCE);
    EXPECT_EQ(sound.FindBus("bus:/sfx")->level, 1);
}

TEST_F(Mixing, ALevelOutsideItsRangeOrOfABusThatTheBankLacksIsRefused)
{
    // Above 1, below 0, and a bus that BankFile does not declare.
    const std::pair<const char*, float> wrongLevels[] = {
        {"bus:/music", 1.5f}, {"bus:/music", -0.1f}, {"bus:/ui", 0.5f}};
    for (const auto& [bus, level] : wrongLevels) {
        EXPECT_THROW(BankFile({{bus, level}}), FormatError) << bus << " " << level;
    }
}

TEST_F(Mixing, ADuckOfABusThatTheBankLacksUnderItselfOrBelowNothingIsRefused)
{
    // In turn: an undeclared bus, a bus under itself, a key without its bus:/ prefix, a negative
    // depth and a negative release.
    const std::pair<const char*, SoundDuck> wrongDucks[] = {
        {"bus:/ui", {.under = "bus:/sfx", .decibels = 6}},
        {"bus:/sfx", {.under = "bus:/sfx", .decibels = 6}},
        {"bus:/music", {.under = "sfx", .decibels = 6}},
        {"bus:/music", {.under = "bus:/sfx", .decibels = -6}},
        {"bus:/music", {.under = "bus:/sfx", .decibels = 6, .release = -1}},
    };
    for (const auto& [bus, duck] : wrongDucks) {
        EXPECT_THROW(BankFile({}, {{bus, duck}}), FormatError) << bus << " under " << duck.under;
    }
}

// The music gives way under the shots: its gain comes down evenly in decibels over the attack while the shot sounds,
// and back over the release once it has ended. The shot's own bus, and the one above the music's, keep their gain.
TEST_F(Mixing, ABusDucksUnderItsKeyWithItsAttackAndRelease)
{
    constexpr float DEPTH_DB = 6;
    constexpr float ATTACK = 0.2f;
    constexpr float RELEASE = 0.6f;
    // At 6 dB in 0.2 s the attack moves 30 dB a second, so this allows for 20 ms of timing.
    constexpr float DB_TOLERANCE = 0.6f;
    sound.LoadBank("Main",
                   BankFile({}, {{"bus:/music/bgm",
                                  {.under = "bus:/sfx", .decibels = DEPTH_DB, .attack = ATTACK, .release = RELEASE}}}));
    SoundBus& music = *sound.FindBus("bus:/music/bgm");
    // Ducking lowers the gain below 1, where decibels are negative; the sign is turned to give a
    // positive depth.
    const auto ducked = [&] { return -Decibels::FromGain(music.DuckGain()); };
    sound.PlayOneShot("event:/Music");
    EXPECT_NEAR(HeardAfter(0.5).x, LEVEL, TOLERANCE);
    EXPECT_EQ(ducked(), 0);

    // The shot lasts a second.
    sound.PlayOneShot("event:/Shot");
    RunSeconds(ATTACK / 2);
    EXPECT_NEAR(ducked(), DEPTH_DB / 2, DB_TOLERANCE);
    const float musicDucked = LEVEL * Decibels::ToGain(-DEPTH_DB);
    // 0.3 s into the shot the attack is over: the shot's 0.5 plus the music's 0.5 at -6 dB, about
    // 0.25.
    EXPECT_NEAR(HeardAfter(ATTACK).x, LEVEL + musicDucked, TOLERANCE);
    EXPECT_EQ(ducked(), DEPTH_DB);
    EXPECT_EQ(sound.FindBus("bus:/sfx")->DuckGain(), 1);
    EXPECT_EQ(sound.FindBus("bus:/music")->DuckGain(), 1);

    // 0.3 s of the shot have passed, so this run of 1 s ends 0.3 s after the shot does, halfway
    // through the release.
    RunSeconds(1 - 1.5 * ATTACK + RELEASE / 2);
    EXPECT_NEAR(ducked(), DEPTH_DB / 2, DB_TOLERANCE);
    EXPECT_NEAR(HeardAfter(RELEASE).x, LEVEL, TOLERANCE);
    EXPECT_EQ(ducked(), 0);
}

// The limiter bends only what passes its knee, towards full scale, and the measure counts the tenth-second windows in
// which it did.
TEST_F(Mixing, TheMeasureHasThePeakBeforeTheLimiterAndTheWindowsInWhichItBent)
{
    RunSeconds(0.5);
    // Drops the silent half second, so that the windows counted below begin with the shots.
    Global<AudioMixer>().ResetMeasure();
    // Two shots of 0.5 add up to full scale, past the knee: the output is bent to below 1 while
    // the measured peak is 1.
    sound.PlayOneShot("event:/Shot");
    sound.PlayOneShot("event:/Shot");
    RunSeconds(0.5);
    const float heard = speakers.TakePeak().x;
    EXPECT_GT(heard, AudioMixer::LIMITER_KNEE);
    EXPECT_LT(heard, 1);
    RunSeconds(1.5);

    const MixMeasure& measure = Global<AudioMixer>().Measure();
    EXPECT_NEAR(measure.peak, 2 * LEVEL, TOLERANCE);
    // The 2 s since the reset make 20 windows, and the shots fill the first 10. Either count may
    // be one off, as shots need not begin on the edge of a window.
    EXPECT_NEAR(measure.windows, 20, 1);
    EXPECT_NEAR(measure.limitedWindows, 10, 1);
    EXPECT_NEAR(Decibels::FromGain(measure.peak), 0, 0.1f);
    // Full scale bends to a little under it.
    EXPECT_NEAR(measure.LimiterReduction(), Decibels::FromGain(1 / AudioMixer::Limit(1)), 0.01f);
    EXPECT_GT(measure.LimiterReduction(), 0);
    // The second of sound at full scale counts, and the silence after it not: a steady level of 1 is 0 dB.
    EXPECT_NEAR(measure.soundWindows, 10, 1);
    EXPECT_NEAR(measure.Loudness(), 0, 0.5f);

    // This shot is over before the reset, so nothing of it may show in the second of silence
    // measured next. With no limited window, share and reduction have to be 0.
    sound.PlayOneShot("event:/Shot");
    RunSeconds(1.5);
    Global<AudioMixer>().ResetMeasure();
    RunSeconds(1);
    EXPECT_EQ(Global<AudioMixer>().Measure().limitedWindows, 0);
    EXPECT_EQ(Global<AudioMixer>().Measure().LimitedShare(), 0);
    EXPECT_EQ(Global<AudioMixer>().Measure().LimiterReduction(), 0);
    EXPECT_EQ(Global<AudioMixer>().Measure().soundWindows, 0);
}

// Starts of one frame of an event that spreads them come up to its spread late, each at its own moment.
TEST_F(Mixing, StartsOfOneFrameStrikeApartWithinTheirSpread)
{
    constexpr float SPREAD = 0.05f;
    constexpr float SHOT_VOLUME = 0.1f;
    SoundBank bank;
    bank.clips = {SteadyClip()};
    SoundEvent& shot = *bank.events.Add("event:/Spread", New<SoundEvent>());
    // This bank declares no buses; the event plays through the bus:/sfx of Main, which is still
    // loaded.
    shot.bus = "bus:/sfx";
    shot.layers = {{.clips = {0}, .volume = SHOT_VOLUME, .delaySpread = SPREAD}};
    sound.LoadBank("Spread", New<TextAsset>(bank.ToBytes()));

    constexpr int SHOTS = 8;
    for (int index = 0; index < SHOTS; ++index) {
        sound.PlayOneShot("event:/Spread");
    }
    RunSeconds(0.2);
    // Each comes in at a step of the level of its own; together they would all have been there from the first frame.
    const float shotLevel = SHOT_VOLUME * LEVEL;
    int steps = 0;
    float level = 0;
    // No time ran before the shots, so the recording begins with their frame and this stretch
    // covers the whole spread. A rise of more than half a shot, 0.025, counts as a step.
    for (const AudioOutput::Frame& frame : std::span(speakers.frames).first(SPREAD * AudioOutput::SAMPLE_RATE)) {
        if (frame.x > level + shotLevel / 2) {
            ++steps;
        }
        level = frame.x;
    }
    // Two shots that strike in the same sample show as one step, hence one fewer is accepted. The
    // final level of 8 x 0.05 = 0.4 still proves that all came in.
    EXPECT_GE(steps, SHOTS - 1);
    EXPECT_NEAR(level, SHOTS * shotLevel, TOLERANCE);
}

TEST_F(Mixing, StoppingABusFadesOutOnlyTheEventsBeneathIt)
{
    const Ref<SoundInstance> music = sound.CreateInstance("event:/Music");
    const Ref<SoundInstance> shot = sound.CreateInstance("event:/Shot");
    music->Start();
    shot->Start();
    sound.StopAll(*sound.FindBus("bus:/music"), SoundStop::FADE_OUT);
    // Halfway through its fade of 1 s the music gives 0.25, while the shot on the other bus stays
    // at 0.5.
    EXPECT_NEAR(HeardAfter(0.5).x, LEVEL / 2 + LEVEL, TOLERANCE);
    // At 1.1 s both the fade and the shot's clip have ended, so no voice may be left in the mixer.
    EXPECT_EQ(HeardAfter(0.6).x, 0);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(Global<AudioMixer>().VoiceCount(), 0);
}

TEST_F(Mixing, ParametersSteerTheVolumeAtTheirSeekSpeed)
{
    const Ref<SoundInstance> music = sound.CreateInstance("event:/Music");
    music->Start();
    // Tension sets out from 1 and moves by 1 a second, so it stands at 0.5 after half a second.
    // Tenison below names no parameter, so Set returns false.
    EXPECT_TRUE(music->parameters.Set("Tension", -3));
    EXPECT_FALSE(music->parameters.Set("Tenison", 0));
    EXPECT_NEAR(HeardAfter(0.5).x, LEVEL / 2, TOLERANCE);

    music->Stop(SoundStop::IMMEDIATE);
    // Set on the sound system and not on an instance: the shot started next reads 1 of 5 and plays
    // at a fifth.
    sound.parameters.Set("Allies", 1);
    sound.PlayOneShot("event:/Shot");
    EXPECT_NEAR(HeardAfter(0.1).x, LEVEL / 5, TOLERANCE);
}

TEST_F(Mixing, ASourceIsHeardFromItsSideAfterItsDelayAndKeepsItsPlaceWhilePaused)
{
    SceneObject::Create("Ears").AddComponent<AudioListener>();
    AudioSource& source = SceneObject::Create("Radio").AddComponent<AudioSource>();
    // At 5 of a maximum distance of 10 the source is heard at half level, and wholly in the second
    // channel.
    source.GetTransform().SetPosition({5, 0, 0});
    source.clip = SteadyClip();
    source.spatialBlend = 1;
    source.maxDistance = 10;
    source.PlayDelayed(0.5f);
    EXPECT_EQ(HeardAfter(0.4).y, 0);
    EXPECT_NEAR(HeardAfter(0.3).y, LEVEL / 2, TOLERANCE);
    EXPECT_EQ(speakers.TakePeak().x, 0);

    source.Pause();
    EXPECT_EQ(HeardAfter(2).y, 0);
    source.Play();
    // The clip ran from 0.5 to 0.7 s; the 2 s of pause do not count.
    EXPECT_NEAR(source.ClipTime(), 0.2f, TOLERANCE);
}

TEST_F(Mixing, WithoutADeviceSoundsStillRunTheirCourse)
{
    // Takes the recorder away, so from here the test asks the instance and not the speakers. The
    // shot's one second ends between the checks at 0.9 and 1.1 s.
    SetGlobal<AudioOutput>(nullptr);
    const Ref<SoundInstance> shot = sound.CreateInstance("event:/Shot");
    shot->Start();
    RunSeconds(0.9);
    EXPECT_TRUE(shot->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(shot->IsPlaying());
    EXPECT_FALSE(sound.CreateInstance("event:/Unknown"));
}

TEST_F(Mixing, ABankCutShortAnywhereIsRefused)
{
    const Ref<TextAsset> file = BankFile();
    const std::string_view bytes = file->Bytes();
    // Cuts lie 7 bytes apart below 900 and 1000 apart after that, which limits the loads over a
    // file holding 8000 samples. Size 0 comes first, so an empty file has to be refused too.
    for (size_t size = 0; size < bytes.size(); size += size < 900 ? 7 : 1000) {
        EXPECT_THROW(sound.LoadBank("Cut", New<TextAsset>(std::string(bytes.substr(0, size)))), FormatError) << size;
    }
    // A refused load must not leave the bank registered under its name.
    EXPECT_FALSE(sound.IsBankLoaded("Cut"));
}

} // namespace
} // namespace Engine
