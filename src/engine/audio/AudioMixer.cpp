/*
 * Mix runs once a frame in the PRESENT phase: it turns the elapsed time into a number of frames,
 * advances the voices, drops the finished ones and submits the result. MixVoices handles the
 * voices of key buses first, then the ducks, then the remaining voices. MeasureAndLimit records
 * the level of each frame before it bends it, so the measure describes the mix as it was before
 * the limiter. Buses are created on demand and kept by path.
 */
#include "engine/audio/AudioMixer.h"

#include "base/containers/Lists.h"
#include "engine/audio/Decibels.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float KNEE = AudioMixer::LIMITER_KNEE;

} // namespace

float MixMeasure::Loudness() const
{
    // With no window of sound yet, the power is taken as 0 instead of dividing by zero.
    return Decibels::FromPower(soundWindows == 0 ? 0 : soundPower / soundWindows);
}

float MixMeasure::LimiterReduction() const
{
    // Compares the loudest sample with what Limit makes of it: a peak of 1 comes out at about
    // 0.952, which is a reduction of some 0.4 dB.
    return peak <= KNEE ? 0 : Decibels::FromGain(peak / AudioMixer::Limit(peak));
}

std::string MixMeasure::ToString() const
{
    constexpr float PERCENT = 100;
    return fmt::format("peak {:.2f} ({:+.1f} dB) before the limiter, which worked in {} of {} tenth-second windows "
                       "({:.1f} %) and took up to {:.1f} dB off; loudness {:.1f} dB over {} windows with sound",
                       peak, Decibels::FromGain(peak), limitedWindows, windows, PERCENT * LimitedShare(),
                       LimiterReduction(), Loudness(), soundWindows);
}

float AudioMixer::Limit(float sample)
{
    // Only the part above the knee is bent. For a sample of 1 the excess is 0.2, and 0.8 + 0.2 *
    // tanh(1) is about 0.952. The curve leaves the knee with a slope of 1, so there is no audible
    // corner, and copysign restores the sign.
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

AudioMixer::AudioMixer()
{
    // The recursion in Bus ends at this entry, so it must exist before any other bus is asked for.
    _busesByPath.Add(std::string(SoundBus::MASTER_PATH), New<SoundBus>(nullptr));
    Global<FrameLoop>().Add(FramePhase::PRESENT, {this, &AudioMixer::Mix});
}

Ref<Voice> AudioMixer::Play(Ref<AudioClip> clip)
{
    const Ref<Voice> voice = New<Voice>(&*clip);
    voice->bus = &Bus(SoundBus::MASTER_PATH);
    _voices.push_back(voice);
    return voice;
}

int AudioMixer::VoiceCount() const
{
    // Finished voices stay in the list until the end of the next mix, so they are left out here.
    return static_cast<int>(
        std::ranges::count_if(_voices, [](const Ref<Voice>& voice) { return !voice->IsFinished(); }));
}

SoundBus& AudioMixer::Bus(std::string_view path)
{
    if (SoundBus* known = FindBus(path)) {
        return *known;
    }
    if (!path.starts_with(SoundBus::MASTER_PATH)) {
        throw ArgumentError("'" + std::string(path) + "' is not the path of a bus");
    }
    SoundBus& parent = Bus(SoundBus::ParentPath(path));
    return *_busesByPath.Add(std::string(path), New<SoundBus>(&parent));
}

SoundBus* AudioMixer::FindBus(std::string_view path) const
{
    return _busesByPath.GetOr(path, nullptr).Get();
}

SoundBus* AudioMixer::KeyOf(const SoundBus& bus) const
{
    // Does not create the key bus: a duck under a path that has no bus yet has no key.
    return bus.duck ? FindBus(bus.duck->under) : nullptr;
}

void AudioMixer::Mix()
{
    const float seconds = std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    // Comes before the voices are mixed, so a voice that a handler starts is part of this mix.
    mixing.Raise(seconds);

    _pendingFrames += static_cast<double>(seconds) * AudioOutput::SAMPLE_RATE;
    // The fraction is carried over so that rounding never adds up: 1/64 of a second is 689.0625
    // frames, so 689 are due now, and every sixteenth such mix gets one more.
    const int elapsedFrames = static_cast<int>(_pendingFrames);
    _pendingFrames -= elapsedFrames;

    AudioOutput* output = FindGlobal<AudioOutput>();
    const int frameCount = output ? output->FramesWanted(elapsedFrames) : elapsedFrames;
    // Without an output the mix stays empty, but the voices still advance by the elapsed frames.
    _mix.assign(output ? frameCount : 0, AudioOutput::Frame());
    MixVoices(frameCount, seconds);
    std::erase_if(_voices, [](const Ref<Voice>& voice) { return voice->IsFinished(); });

    if (!_mix.empty()) {
        MeasureAndLimit();
        output->Submit(_mix);
    }
}

void AudioMixer::MixVoices(int frameCount, float seconds)
{
    // The voices already advanced in this mix, so that neither another key bus nor the last loop
    // advances them again.
    std::vector<const Voice*> mixed;
    const auto isMixed = [&](const Voice& voice) { return Contains(mixed, &voice); };
    OrderedMap<const SoundBus*, bool> isKeySounding;
    for (const auto& [path, bus] : _busesByPath) {
        const SoundBus* key = KeyOf(*bus);
        // Several buses may share a key, which is mixed and judged once.
        if (!key || isKeySounding.Contains(key)) {
            continue;
        }
        _keyMix.assign(_mix.size(), AudioOutput::Frame());
        for (const Ref<Voice>& voice : _voices) {
            if (voice->bus && voice->bus->IsWithin(*key) && !isMixed(*voice)) {
                voice->Advance(frameCount, _keyMix);
                mixed.push_back(&*voice);
            }
        }
        float peak = 0;
        for (size_t frame = 0; frame < _mix.size(); ++frame) {
            peak = std::max({peak, std::abs(_keyMix[frame].x), std::abs(_keyMix[frame].y)});
            _mix[frame] += _keyMix[frame];
        }
        isKeySounding.Add(key, peak >= DUCK_KEY_THRESHOLD);
    }
    for (const auto& [path, bus] : _busesByPath) {
        // A bus without a key looks up null, which is never added above, and so gets false.
        bus->FollowKey(isKeySounding.GetOr(KeyOf(*bus), false), seconds);
    }
    for (const Ref<Voice>& voice : _voices) {
        if (!isMixed(*voice)) {
            voice->Advance(frameCount, _mix);
        }
    }
}

void AudioMixer::ResetMeasure()
{
    _measure = {};
    _window = {};
}

void AudioMixer::EndWindow()
{
    ++_measure.windows;
    _measure.limitedWindows += _window.isLimited ? 1 : 0;
    if (_window.peak >= MixMeasure::SILENCE) {
        ++_measure.soundWindows;
        constexpr double CHANNELS = 2;
        // The mean square over both channels: a full-scale sine in each adds up to 4410 over a
        // window of 4410 frames, and 4410 / 8820 is 0.5.
        _measure.soundPower += _window.power / (CHANNELS * MixMeasure::WINDOW_FRAMES);
    }
    _window = {};
}

void AudioMixer::MeasureAndLimit()
{
    for (AudioOutput::Frame& frame : _mix) {
        const float loudest = std::max(std::abs(frame.x), std::abs(frame.y));
        _measure.peak = std::max(_measure.peak, loudest);
        _window.isLimited |= loudest > KNEE;
        _window.peak = std::max(_window.peak, loudest);
        _window.power += frame.x * frame.x + frame.y * frame.y;
        // A window may span several mixes, and counts only once it is full.
        if (++_window.frames == MixMeasure::WINDOW_FRAMES) {
            EndWindow();
        }
        frame = {Limit(frame.x), Limit(frame.y)};
    }
}

} // namespace Engine
