#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"
#include "engine/audio/Voice.h"

namespace Engine {

/// How loud the mix has run before the limiter, measured over windows of a tenth of a second.
struct MixMeasure
{
    static constexpr int WINDOW_FRAMES = AudioOutput::SAMPLE_RATE / 10;
    /// A window whose every sample lies below this holds no sound: it is less than the least step of a 16-bit output.
    static constexpr float SILENCE = 1.0f / 32768;

    /// The loudest sample, where 1 is full scale.
    float peak = 0;
    /// The whole windows mixed, and those of them in which the limiter bent a sample.
    int windows = 0;
    int limitedWindows = 0;
    /// The windows that hold any sound, and the sum of their mean squares over both channels, before the limiter.
    int soundWindows = 0;
    double soundPower = 0;

    /// Of the windows, from 0 to 1.
    float LimitedShare() const { return windows == 0 ? 0 : static_cast<float>(limitedWindows) / windows; }
    /// The mean power of the windows that hold any sound, in decibels against full scale: what a listener hears as
    /// the mix's loudness, silences left out. A sine at full scale is -3 dB.
    float Loudness() const;
    /// How far the limiter bent the loudest sample down, in decibels; 0 where it never worked.
    float LimiterReduction() const;
    /// "peak 2.46 (+7.8 dB) before the limiter, which worked in 52 of 640 tenth-second windows (8.1 %) and took up to
    /// 7.7 dB off; loudness -15.9 dB over 600 windows with sound"
    std::string ToString() const;
};

/// Mixes every voice once a frame, in real time, as Global<AudioMixer>(). Only a mix that goes to an output is made.
class AudioMixer final : public Object
{
public:
    /// The limiter passes samples up to this level unchanged, and bends louder ones towards 1, which sounds better than
    /// cutting them off.
    static constexpr float LIMITER_KNEE = 0.8f;
    /// A key bus whose every sample of a mix lies below this carries no sound that a bus needs to duck under: it is 40
    /// dB under full scale.
    static constexpr float DUCK_KEY_THRESHOLD = 0.01f;

    /// What the limiter makes of a sample.
    static float Limit(float sample);

    AudioMixer();

    /// The mixer holds the voice until it has finished.
    Ref<Voice> Play(Ref<AudioClip> clip);
    int VoiceCount() const;

    /// Creates the bus, and those above it, on first use. "bus:/" is above all others.
    SoundBus& Bus(std::string_view path);
    SoundBus* FindBus(std::string_view path) const;

    /// Of what the mixer has made since it started or since the last call to ResetMeasure.
    const MixMeasure& Measure() const { return _measure; }
    void ResetMeasure();

    /// Raised before each mix, with the seconds since the last.
    Event<float> mixing;

private:
    /// The bus that this one ducks under, if any.
    SoundBus* KeyOf(const SoundBus& bus) const;
    void Mix();
    /// Mixes first the voices of the buses that others duck under, so that each duck follows the sound that its key
    /// carries in this very mix, and then the rest.
    void MixVoices(int frameCount, float seconds);
    void MeasureAndLimit();
    void EndWindow();

    OrderedMap<std::string, Ref<SoundBus>> _busesByPath;
    std::vector<Ref<Voice>> _voices;
    std::vector<AudioOutput::Frame> _mix;
    /// The sound of one key bus, before it joins the mix.
    std::vector<AudioOutput::Frame> _keyMix;

    /// The part of a frame that the last mix left over.
    double _pendingFrames = 0;

    /// The tenth-second window being measured.
    struct Window
    {
        int frames = 0;
        bool isLimited = false;
        float peak = 0;
        double power = 0;
    };

    MixMeasure _measure;
    Window _window;
};

} // namespace Engine
