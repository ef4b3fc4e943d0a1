#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class VideoPlayerModel;

/// Reports each video as it starts, and as it ends or is skipped.
class IntroVideoTracker final : public AttributedTracker
{
    DECLARE_TYPE(IntroVideoTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "INTRO_VIDEO";

    IntroVideoTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnVideoStartPlaying() { SendVideoEvent("start"); }
    void OnVideoEndPlaying(bool isSkipped) { SendVideoEvent(isSkipped ? "skip" : "end"); }
    void SendVideoEvent(const char* videoEvent);

    Handle<VideoPlayerModel> _videoPlayerModel;
};

} // namespace Halberd
