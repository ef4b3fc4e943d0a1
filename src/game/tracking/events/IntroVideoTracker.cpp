#include "game/tracking/events/IntroVideoTracker.h"

#include "game/data/video/VideoPlayerModel.h"

namespace Halberd {

IntroVideoTracker::IntroVideoTracker() : _videoPlayerModel(GetModel<VideoPlayerModel>())
{
    _videoPlayerModel->videoStartPlaying.Add({this, &Self::OnVideoStartPlaying});
    _videoPlayerModel->videoEndPlaying.Add({this, &Self::OnVideoEndPlaying});
}

void IntroVideoTracker::Dispose()
{
    if (_videoPlayerModel) {
        _videoPlayerModel->videoStartPlaying.Remove({this, &Self::OnVideoStartPlaying});
        _videoPlayerModel->videoEndPlaying.Remove({this, &Self::OnVideoEndPlaying});
    }
}

void IntroVideoTracker::SendVideoEvent(const char* videoEvent)
{
    // Every video counts as seen whole, whether it ended or was skipped.
    constexpr int COMPLETION = 100;
    SetAttributes(Json::Members{{"intro_video_event", videoEvent}, {"intro_video_completion", COMPLETION}});
    Send();
}

} // namespace Halberd
