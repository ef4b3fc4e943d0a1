/*
 * Renders a recipe into 16-bit samples. Each note is played on its own and added to one float mix,
 * which then gets its echo, is folded into a loop and is scaled to fit. The echo comes before the
 * folding so that its tail wraps into the beginning, and the peak is measured last because both
 * steps add samples up. One random source runs through the tones in order, so the noise of a tone
 * also depends on the tones before it.
 */
#include "content-tool/sound/Synthesizer.h"

#include "base/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ContentTool {
namespace {

constexpr int SAMPLE_RATE = 32'000;
constexpr float MAX_SECONDS = 180;
constexpr float MAX_ECHO = 0.9f;
constexpr float SILENCE = 0.001f;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

size_t ToSamples(float seconds)
{
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= MAX_SECONDS)) {
        throw ArgumentError("A sound's times lie between 0 and 180 seconds");
    }
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

class Oscillator
{
public:
    float Next(Wave wave, float frequency, Random& noise)
    {
        const float step = frequency / SAMPLE_RATE;
        // The phase carries on from sample to sample, so a changing frequency bends the wave
        // without a jump.
        _phase = Math::Repeat(_phase + step, 1.0f);
        switch (wave) {
        case Wave::SINE:
            return std::sin(TURN * _phase);
        case Wave::TRIANGLE:
            return 1 - 4 * std::abs(_phase - 0.5f);
        case Wave::SQUARE:
            // Two saws half a turn apart: at phase 0.25 this is 0.5 + 0.5 = 1, at 0.75 it is -0.5
            // - 0.5 = -1.
            return Saw(Math::Repeat(_phase + 0.5f, 1.0f), step) - Saw(_phase, step);
        case Wave::SAW:
            return Saw(_phase, step);
        case Wave::NOISE:
            break;
        }
        return noise.Range(-1.0f, 1.0f);
    }

private:
    /// The jump is rounded over one sample on each side, or its overtones would fold back as a whine.
    static float Saw(float phase, float step)
    {
        // At 320 Hz the step is 0.01, so only phases below 0.01 or above 0.99 are corrected, and
        // both sides meet at 0 in the middle of the jump.
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return step > 0 ? 2 * phase - 1 + after * after - before * before : 0;
    }

    float _phase = 0;
};

/// Two one-pole filters in a row: 12 dB an octave.
class LowPass
{
public:
    float Next(float sample, float cutOff)
    {
        // The part of the gap that one sample closes: 0 for a cut-off of 0, about 0.18 for 1000
        // Hz.
        const float share = 1 - std::exp(-TURN * cutOff / SAMPLE_RATE);
        _first += share * (sample - _first);
        _second += share * (_first - _second);
        return _second;
    }

private:
    float _first = 0;
    float _second = 0;
};

float Envelope(const Tone& tone, float time, float heldTime)
{
    const float rise = time < tone.attack ? time / tone.attack : 1;
    const float fall = tone.decay > 0 ? std::pow(SILENCE, time / tone.decay) : 1;
    const float release = time > heldTime ? 1 - (time - heldTime) / tone.release : 1;
    return rise * fall * std::max(0.0f, release);
}

Samples PlayNote(const Tone& tone, const Melody::Note& note, float heldTime, Random& noise)
{
    const float detuning = std::exp2(tone.detune / 1200);
    Oscillator first;
    Oscillator second;
    LowPass lowPass;
    LowPass lowsToRemove;

    Samples samples(ToSamples(heldTime + tone.release));
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / SAMPLE_RATE;
        const float frequency = note.frequency ? *note.frequency : tone.frequency.Evaluate(time);
        float sample = first.Next(tone.wave, frequency, noise);
        if (tone.detune != 0) {
            sample = (sample + second.Next(tone.wave, frequency * detuning, noise)) / 2;
        }
        if (!tone.lowPass.IsEmpty()) {
            sample = lowPass.Next(sample, tone.lowPass.Evaluate(time));
        }
        if (!tone.highPass.IsEmpty()) {
            sample -= lowsToRemove.Next(sample, tone.highPass.Evaluate(time));
        }
        sample *= Envelope(tone, time, heldTime);
        // The drive follows the envelope, so a note is distorted less as it fades, and the gain
        // sets the level afterwards.
        samples[index] = tone.gain * (tone.drive > 0 ? std::tanh(sample * (1 + tone.drive)) : sample);
    }
    return samples;
}

/// Returns the time at which the tone's last step ends.
float AddTone(Samples& mix, const Tone& tone, Random& noise)
{
    const float step = tone.step.value_or(tone.decay);
    if (step <= 0) {
        throw ArgumentError("A tone needs a step or a decay");
    }
    const auto timeOf = [&](int stepIndex) { return tone.start + step * static_cast<float>(stepIndex); };

    for (const Melody::Note& note : tone.notes.notes) {
        // Rendered once and added for each repeat, so even noise is the same in every round.
        const Samples samples = PlayNote(tone, note, step * static_cast<float>(note.stepCount), noise);
        for (int round = 0; round < tone.repeat; ++round) {
            const size_t start = ToSamples(timeOf(round * tone.notes.stepCount + note.step));
            mix.resize(std::max(mix.size(), start + samples.size()));
            std::transform(samples.begin(), samples.end(), mix.begin() + start, mix.begin() + start, std::plus());
        }
    }
    return timeOf(tone.repeat * tone.notes.stepCount);
}

void AddEcho(Samples& mix, float delaySeconds, float feedback)
{
    const size_t delay = std::max<size_t>(1, ToSamples(delaySeconds));
    // The tail lasts until the echo has sunk to a thousandth: about 10 delays for a feedback of
    // 0.5. The feedback must lie between 0 and 1, as the logarithm of 1 is 0 and would be divided
    // by.
    mix.resize(mix.size() + ToSamples(delaySeconds * std::log(SILENCE) / std::log(feedback)));
    // Going forwards, the sample that is read already holds its own echoes, which is what makes
    // the echo repeat. This needs a delay of at least 1, or a sample would be added to itself.
    for (size_t index = delay; index < mix.size(); ++index) {
        mix[index] += feedback * mix[index - delay];
    }
}

void FoldIntoLoop(Samples& mix, size_t length)
{
    // With a length of 4, sample 9 lands on sample 1. The length must not be 0 because of the
    // modulo.
    for (size_t index = length; index < mix.size(); ++index) {
        mix[index % length] += mix[index];
    }
    mix.resize(length);
}

} // namespace

Ref<Engine::AudioClip> Synthesize(const SoundRecipe& recipe, int seed)
{
    Random noise(seed);
    Samples mix;
    float length = 0;
    for (const Tone& tone : recipe.tones) {
        length = std::max(length, AddTone(mix, tone, noise));
    }
    // Rests at the end of a tone belong to the sound, though no note fills them.
    mix.resize(std::max(mix.size(), ToSamples(length)));

    if (recipe.echo > 0) {
        AddEcho(mix, recipe.echoDelay, std::min(recipe.echo, MAX_ECHO));
    }
    if (recipe.loop) {
        FoldIntoLoop(mix, std::max<size_t>(1, ToSamples(length)));
    }

    // A mix that is too loud is turned down as a whole, never clipped.
    float peak = 1;
    for (const float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    std::vector<int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [&](float sample) { return static_cast<int16_t>(sample / peak * INT16_MAX); });
    return New<Engine::AudioClip>(std::move(samples), SAMPLE_RATE);
}

} // namespace ContentTool
