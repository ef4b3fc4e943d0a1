#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time from its object's place. Disabling it stops it.
class AudioSource final : public Component
{
    DECLARE_TYPE(AudioSource, Component);

public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Starts `clip` from its beginning, or goes on with it when paused. Does nothing without a clip or while disabled.
    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();

    /// True also during the delay, and false while paused.
    bool IsPlaying() const { return IsUnderWay() && !_voice->isPaused; }
    bool IsPaused() const { return IsUnderWay() && _voice->isPaused; }

    /// The place in the clip, in seconds.
    float ClipTime() const { return IsUnderWay() ? _voice->Time() : 0; }
    void SetClipTime(float seconds);

    /// Another clip is heard from the next Play on.
    Ref<AudioClip> clip;
    std::string bus = "bus:/";
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// 0 is flat. At 1 the sound comes from its direction, and fades evenly to nothing at `maxDistance` metres.
    float spatialBlend = 0;
    float maxDistance = 500;

private:
    void OnEnable() override;
    void OnLateUpdate() override { UpdateVoice(); }
    void OnDisable() override { Stop(); }

    bool IsUnderWay() const { return _voice && !_voice->IsFinished(); }
    void UpdateVoice();

    Ref<Voice> _voice;
    Handle<AudioClip> _playedClip;
};

} // namespace Engine
