#pragma once

#include "base/object/Event.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Engine {

/// Plays a clip into a texture, in real time, with or without a screen. Disabling it stops it.
class VideoPlayer final : public Component
{
    DECLARE_TYPE(VideoPlayer, Component);

public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    Ref<VideoClip> Clip() const { return _clip; }

    /// Stops what was playing.
    void SetClip(Ref<VideoClip> clip);

    /// The first picture is there, and `prepareCompleted` raised, at the next update.
    void Prepare();
    bool IsPrepared() const { return _stream != nullptr; }

    /// Prepares first if need be.
    void Play();
    bool IsPlaying() const { return _isPlaying; }

    /// Rewinds. The next Play prepares again.
    void Stop();

    /// The place in the clip, in seconds.
    double ClipTime() const { return _time; }
    void SetClipTime(double seconds);

    /// The same object for the player's whole life. Black until a clip has been prepared.
    Ref<Texture> Picture() const { return _picture; }

    Event<> prepareCompleted;
    Event<> endReached;

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    void ShowDuePicture();

    Ref<VideoClip> _clip;
    /// Shared with the picture that the texture is owed, which outlives the stream's turn here when it is stopped or
    /// rewound before anyone has looked.
    std::shared_ptr<VideoStream> _stream;
    Ref<Texture2D> _picture = New<Texture2D>(Bitmap({1, 1}, Color::BLACK));
    double _time = 0;
    bool _isPreparing = false;
    bool _isPlaying = false;
};

} // namespace Engine
