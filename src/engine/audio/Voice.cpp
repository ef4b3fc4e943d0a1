/*
 * Mixes one clip into blocks of output frames, resampling it to the output rate. Advance uses up
 * the delay, sets the gains for the block's start and end, lets AddTo write the sound, then moves
 * the position and decides whether the voice is finished. AddTo changes no state, so a voice
 * without a mix to fill keeps the same time as one that is heard.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float FULL_SCALE = 32768;
// Keeps the step above 0 for a pitch of 0 or less, so the position never runs backwards.
constexpr float MIN_PITCH = 0.01f;

} // namespace

void Voice::SetTime(float seconds)
{
    _position = std::max(0.0f, seconds) * static_cast<double>(_clip->SampleRate());
}

void Voice::Stop(float fadeSeconds)
{
    // A paused voice is not advanced, so a fade would never end, and a delayed one has nothing to
    // fade yet.
    if (fadeSeconds <= 0 || isPaused || delay > 0) {
        _isFinished = true;
    } else {
        // A later, slower stop cannot lengthen a fade that is under way.
        _fadePerSecond = std::max(_fadePerSecond, 1 / fadeSeconds);
    }
}

void Voice::Advance(int frameCount, std::span<AudioOutput::Frame> mix)
{
    if (_isFinished || isPaused) {
        return;
    }

    const int silentFrames = static_cast<int>(std::clamp<float>(delay * AudioOutput::SAMPLE_RATE, 0, frameCount));
    delay = std::max(0.0f, delay - static_cast<float>(frameCount) / AudioOutput::SAMPLE_RATE);
    frameCount -= silentFrames;
    if (frameCount == 0) {
        return;
    }

    // The first heard block has no earlier gains and starts at its own. They are taken before the
    // fade moves, so a fade glides from the full level.
    const Vector2 startGains = _lastGains.value_or(ChannelGains());
    _fade = std::max(0.0f, _fade - _fadePerSecond * static_cast<float>(frameCount) / AudioOutput::SAMPLE_RATE);
    _lastGains = ChannelGains();

    // A clip at half the output rate played at pitch 2 moves one sample a frame.
    const double step =
        std::max(MIN_PITCH, pitch) * static_cast<double>(_clip->SampleRate()) / AudioOutput::SAMPLE_RATE;
    const double length = static_cast<double>(_clip->SampleCount());
    if (!mix.empty() && length > 0) {
        AddTo(mix.subspan(silentFrames), step, startGains, *_lastGains);
    }

    _position += step * frameCount;
    if (isLooping && length > 0) {
        _position = std::fmod(_position, length);
    }
    // A loop was wrapped above, so only its fade ends it, while an empty clip ends here at once.
    _isFinished = _position >= length || _fade == 0;
}

Vector2 Voice::ChannelGains() const
{
    // A pan of 0.5 gives 0.5 on the left and 1 on the right, and the centre leaves both at 1.
    const Vector2 sides(Math::Clamp01(1 - pan), Math::Clamp01(1 + pan));
    return sides * (volume * _fade * (bus ? bus->Gain() : 1));
}

void Voice::AddTo(std::span<AudioOutput::Frame> mix, double step, Vector2 startGains, Vector2 endGains) const
{
    const AudioClip& clip = *_clip;
    const size_t count = clip.SampleCount();
    const double length = static_cast<double>(count);
    const Vector2 gainStep = (endGains - startGains) / (FULL_SCALE * static_cast<float>(mix.size()));
    Vector2 gains = startGains / FULL_SCALE;
    double position = _position;

    for (AudioOutput::Frame& frame : mix) {
        if (position >= length) {
            if (!isLooping) {
                return;
            }
            position = std::fmod(position, length);
        }
        const size_t index = static_cast<size_t>(position);
        // The last sample blends into the first in a loop, and otherwise into itself.
        const size_t next = index + 1 < count ? index + 1 : (isLooping ? 0 : index);
        // Position 10.25 mixes three quarters of sample 10 with one quarter of sample 11.
        const float share = static_cast<float>(position - static_cast<double>(index));
        frame += gains * Math::LerpUnclamped(static_cast<float>(clip.Sample(index)), clip.Sample(next), share);
        gains += gainStep;
        position += step;
    }
}

} // namespace Engine
