#pragma once

#include "base/tasks/Routine.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class LoadingSession;
}

namespace Halberd {

class CustomText;
class HB_Button;
class VideoManager;
class VideoPlayerModel;

/// The screen of the full-screen videos. A tap skips one once its delay has passed and no bundle is loading.
class VideoPlayerView final : public VantorComplientView
{
    DECLARE_TYPE(VideoPlayerView, VantorComplientView);

public:
    static void Describe(TypeBuilder<VideoPlayerView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnVideoReady();
    void OnVideoStartPlaying();
    void OnVideoEndPlaying(bool skipped);
    void OnLoadingStateUpdated(const LoadingSession& state);
    void OnSkipClicked(int);

    Task<> EnableSkipAfterDelay();
    void EnableSkip();
    void DisableSkip();

    Handle<SceneObject> _root;
    Handle<VideoManager> _videoManager;
    Handle<HB_Button> _tapToSkipVideo;
    Handle<CustomText> _tapToSkipVideoText;

    Handle<VideoPlayerModel> _videoPlayerModel;
    Handle<Routine> _skipDelayRoutine;
    bool _isSkipDelayOver = false;
};

} // namespace Halberd
