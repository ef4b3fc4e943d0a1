/*
 * Declares the service between the video commands and the VideoManager. It holds the loaded clip
 * and subtitles from the start of a play until the manager reports its end.
 */
#pragma once

#include "base/tasks/Task.h"
#include "engine/assets/TextAsset.h"
#include "engine/video/VideoClip.h"
#include "framework/game/Service.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/ui/video/VideoCommands.h"

namespace Halberd {

/// Loads a video with its subtitles, and plays it through the registered VideoManager.
class VideoPlayerService final : public Service
{
    DECLARE_TYPE(VideoPlayerService, Service);

public:
    VideoPlayerService();

private:
    void RegisterVideoManager(const RegisterVideoManagerCommand& command) { _videoManager = command.videoManager; }
    void PlayVideo(const PlayVideoCommand& command);
    void SkipVideo(const SkipVideoCommand& command);

    Task<> LoadAndPlay(PlayVideoCommand command);
    void VideoStoppedHandler(bool skipped);

    Handle<VideoPlayerModel> _videoPlayerModel = GetModel<VideoPlayerModel>();
    // Set by RegisterVideoManagerCommand, which VideoPlayerView sends; empty until then.
    Handle<VideoManager> _videoManager;
    // Both are null between videos, and _subtitle also during one that has no subtitles.
    Ref<VideoClip> _clip;
    Ref<TextAsset> _subtitle;
};

} // namespace Halberd
