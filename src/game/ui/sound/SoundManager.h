#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Halberd {

/// Plays plain clips through the audio source of its object, for scenes that bind its operations.
class SoundManager final : public Component
{
    DECLARE_TYPE(SoundManager, Component);

public:
    static void Describe(TypeBuilder<SoundManager>& type);

    void PlaySound(const Ref<AudioClip>& clip);
    /// Warns when `sounds` has no such clip.
    void PlaySound(int index);
    void PlaySuccessSound();
    void PlayFailSound();

    bool isPlaying() const;
    /// Whether that clip was the last one started and still plays.
    bool isPlaying(int index) const;
    bool isPlaying(const Ref<AudioClip>& clip) const;

    std::vector<Ref<AudioClip>> sounds;
    Ref<AudioClip> soundBtnGood;
    Ref<AudioClip> soundBtnWrong;

private:
    void OnFixedUpdate() override;

    void Start(const Ref<AudioClip>& clip, int index);
    AudioSource& Source();

    Handle<AudioSource> _source;
    Ref<AudioClip> _playingClip;
    int _playingIndex = -1;
};

} // namespace Halberd
