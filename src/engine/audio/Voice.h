#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundBus.h"

#include <optional>

namespace Engine {

/// One clip being played. Whoever started it may change the public fields at any time.
class Voice final : public Object
{
public:
    explicit Voice(Ref<AudioClip> clip) : _clip(std::move(clip)) {}

    Handle<SoundBus> bus;
    float volume = 1;

    /// The speed of playing: 2 is an octave higher.
    float pitch = 1;

    /// -1 is left and 1 is right.
    float pan = 0;

    /// Seconds of silence still to come before the clip.
    float delay = 0;
    bool isLooping = false;
    bool isPaused = false;

    bool IsFinished() const { return _isFinished; }

    /// The place in the clip, in seconds.
    float Time() const { return static_cast<float>(_position / _clip->SampleRate()); }
    void SetTime(float seconds);

    /// Finishes after fading out over this many seconds.
    void Stop(float fadeSeconds = 0);

    /// Moves on by `frameCount` frames, and adds its sound to `mix` unless that is empty.
    void Advance(int frameCount, std::span<AudioOutput::Frame> mix);

private:
    Vector2 ChannelGains() const;
    void AddTo(std::span<AudioOutput::Frame> mix, double step, Vector2 startGains, Vector2 endGains) const;

    Ref<AudioClip> _clip;

    /// In samples of the clip.
    double _position = 0;
    float _fade = 1;
    float _fadePerSecond = 0;

    /// Gains glide from one block to the next, since a jump would click.
    std::optional<Vector2> _lastGains;
    bool _isFinished = false;
};

} // namespace Engine
