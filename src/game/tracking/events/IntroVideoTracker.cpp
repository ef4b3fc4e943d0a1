/*
 * Listens to the video player model from construction until Dispose and turns its start and end
 * signals into one event each, told apart by the text passed to SendVideoEvent.
 */
#include "game/tracking/events/IntroVideoTracker.h"

#include "game/data/video/VideoPlayerModel.h"

namespace Halberd {

IntroVideoTracker::IntroVideoTracker() : _videoPlayerModel(GetModel<VideoPlayerModel>())
{
    _videoPlayerModel->videoStartPlaying.Bind({this, &Self::OnVideoStartPlaying});
    _videoPlayerModel->videoEndPlaying.Bind({this, &Self::OnVideoEndPlaying});
}

void IntroVideoTracker::Dispose()
{
    if (_videoPlayerModel) {
        // The object and method pair must match the one bound in the constructor for the binding
        // to be found.
        _videoPlayerModel->videoStartPlaying.Unbind({this, &Self::OnVideoStartPlaying});
        _videoPlayerModel->videoEndPlaying.Unbind({this, &Self::OnVideoEndPlaying});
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
