#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Routine.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundInstance.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Engine {
class AspectRatioFitter;
class Image;
class RawImage;
class VideoPlayer;
} // namespace Engine

namespace Halberd {

class SubtitleDisplayer;

/// Plays a clip on the VideoPlayer beside it, with the soundtrack of the current culture and its subtitles.
class VideoManager final : public Component
{
    DECLARE_TYPE(VideoManager, Component);

public:
    static void Describe(TypeBuilder<VideoManager>& type);

    /// A clip has been prepared.
    bool IsReady() const { return _isReady; }
    bool IsPlaying() const;

    /// Seconds: the place in the clip, and its length.
    double Time() const;
    double Duration() const { return _clip ? _clip->Length() : 0; }

    /// `audioPath` names the soundtrack's event; empty, and with no `subtitle`, the video plays without either.
    void Play(Ref<VideoClip> clip, const std::string& audioPath, Ref<TextAsset> subtitle);

    /// Seconds; 0 stops at once.
    void Stop(float fadeOutDuration);

    /// As a play begins, and again with its first picture.
    Signal<> ready;
    Signal<> endReached;

    /// With whether the video was cut short.
    Signal<bool> stopped;

private:
    void OnCreate() override;
    void OnDestroy() override { StopAudioTrack(); }

    void PrepareClip(Ref<VideoClip> clip);
    void StartAudioTrack();
    void StopAudioTrack();
    void SetPictureShown(bool isShown);

    void Ready();
    void EndReached();
    Task<> FadeOut(float duration);
    void FinalizeStop();
    void Stopped(bool skipped);

    Ref<VideoClip> _clip;
    Handle<RawImage> _rawImage;
    Handle<AspectRatioFitter> _rawImageAspectRatioFitter;
    Handle<Image> _background;
    Handle<SubtitleDisplayer> _subtitleDisplayer;

    Handle<VideoPlayer> _videoPlayer;
    bool _isReady = false;
    std::string _audioTrackEventName;
    Ref<SoundInstance> _audioTrackEvent;
};

} // namespace Halberd
