/*
 * Shows the video screen and decides when a tap may skip. The manager's ready signal shows the
 * root, and the model's start signal begins the skip delay. Skipping needs both the delay to be
 * over and the bundles to be loaded, in either order: EnableSkipAfterDelay covers loading that
 * finished first, OnLoadingStateUpdated a delay that did. A tap sends SkipVideoCommand, and the
 * model's end signal hides the screen.
 */
#include "game/ui/video/VideoPlayerView.h"

#include "engine/loop/Time.h"
#include "game/bundles/Bundles.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/kit/toolkit/buttons/HB_Button.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/video/VideoCommands.h"
#include "game/ui/video/VideoManager.h"

namespace Halberd {

void VideoPlayerView::Describe(TypeBuilder<VideoPlayerView>& type)
{
    type.Field("root", &VideoPlayerView::_root).Required();
    type.Field("videoManager", &VideoPlayerView::_videoManager).Required();
    type.Field("tapToSkipVideo", &VideoPlayerView::_tapToSkipVideo).Required();
    type.Field("tapToSkipVideoText", &VideoPlayerView::_tapToSkipVideoText).Required();
}

void VideoPlayerView::OnCustomTesselReady()
{
    _videoManager->ready.Bind({this, &VideoPlayerView::OnVideoReady});
    Bundles::Instance().State().AddUpdated({this, &VideoPlayerView::OnLoadingStateUpdated});
    _videoPlayerModel = GetModel<VideoPlayerModel>();
    _videoPlayerModel->videoStartPlaying.Bind({this, &VideoPlayerView::OnVideoStartPlaying});
    _videoPlayerModel->videoEndPlaying.Bind({this, &VideoPlayerView::OnVideoEndPlaying});
    DisableSkip();
    // Sent last, so the view already listens when VideoPlayerService first learns of the manager.
    Dispatch(RegisterVideoManagerCommand{.videoManager = _videoManager});
}

void VideoPlayerView::OnCustomDestroy()
{
    // The model is fetched after the loading state is bound, so a null one means that the setup
    // did not get this far.
    if (_videoPlayerModel) {
        Bundles::Instance().State().RemoveUpdated({this, &VideoPlayerView::OnLoadingStateUpdated});
        _videoPlayerModel->videoStartPlaying.UnbindAll(this);
        _videoPlayerModel->videoEndPlaying.UnbindAll(this);
    }
}

void VideoPlayerView::OnVideoReady()
{
    _root->SetActive(true);
}

void VideoPlayerView::OnVideoStartPlaying()
{
    if (!_tapToSkipVideoText->Owner().IsActiveSelf()) {
        // A delay left from an earlier video must not enable the skip of this one.
        StopRoutine(_skipDelayRoutine);
        _isSkipDelayOver = false;
        _skipDelayRoutine = StartRoutine(EnableSkipAfterDelay());
    }
}

void VideoPlayerView::OnVideoEndPlaying(bool)
{
    DisableSkip();
    _root->SetActive(false);
}

void VideoPlayerView::OnLoadingStateUpdated(const LoadingSession& state)
{
    // The session reports every frame, so the delay must have passed as well.
    if (state.HasSuccessfullyFinished() && _videoPlayerModel->IsPlaying() && _isSkipDelayOver) {
        EnableSkip();
    }
}

void VideoPlayerView::OnSkipClicked(int)
{
    DisableSkip();
    Dispatch(SkipVideoCommand());
}

Task<> VideoPlayerView::EnableSkipAfterDelay()
{
    co_await WaitSeconds(_videoPlayerModel->delayBeforeSkipVideo);
    _isSkipDelayOver = true;
    if (Bundles::Instance().State().HasSuccessfullyFinished()) {
        EnableSkip();
    }
}

void VideoPlayerView::EnableSkip()
{
    // Loading updates can call this on frame after frame; removing first keeps a single handler on
    // the button.
    _tapToSkipVideo->onClick.RemoveAll(this);
    _tapToSkipVideo->onClick.Add({this, &VideoPlayerView::OnSkipClicked});
    _tapToSkipVideoText->Owner().SetActive(true);
}

void VideoPlayerView::DisableSkip()
{
    // Ends a delay still running, which would otherwise bring the skip text back after the video.
    StopRoutine(_skipDelayRoutine);
    _tapToSkipVideo->onClick.RemoveAll(this);
    _tapToSkipVideoText->Owner().SetActive(false);
}

} // namespace Halberd
