#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AnimationClip;
class ClipPlayback;

/// Plays one clip at a time on its object, for props that need no graph. A clip that ends leaves its last pose.
class ClipPlayer final : public Component
{
    DECLARE_TYPE(ClipPlayer, Component);

public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// Plays the default clip, which is the first, from its start.
    void Play();

    /// Plays a clip from its start. An unknown name gives a warning and false.
    bool Play(std::string_view clipName);
    void Stop() { _playback.Reset(); }
    bool IsPlaying() const { return static_cast<bool>(_playback); }

    std::vector<Ref<AnimationClip>> clips;
    bool playOnStart = true;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Advance();

    Ref<ClipPlayback> _playback;
};

} // namespace Engine
