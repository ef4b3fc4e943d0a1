#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// Whether a full-screen video is playing.
class VideoPlayerModel final : public StateModel
{
    DECLARE_TYPE(VideoPlayerModel, StateModel);

public:
    /// Seconds.
    static constexpr float DELAY_BEFORE_SKIP_VIDEO = 10;
    static constexpr float FADE_OUT_TIME = 2;

    VideoPlayerModel();

    /// The intro plays even after the first session. The preference behind this is read once, at launch.
    static bool IsForceIntroVideo();

    /// False while either event is raised.
    bool IsPlaying() const { return _isPlaying; }

    void InvokeVideoStartPlaying();
    void InvokeVideoEndPlaying(bool skipped);

    void Reset() override { _isPlaying = false; }

    /// Seconds, as the last request has given them.
    float delayBeforeSkipVideo = DELAY_BEFORE_SKIP_VIDEO;
    float fadeOutTime = FADE_OUT_TIME;

    Signal<> videoStartPlaying;

    /// With whether the player skipped it.
    Signal<bool> videoEndPlaying;

private:
    bool _isPlaying = false;
};

} // namespace Halberd
