/*
 * Carries out the video commands. PlayVideo starts LoadAndPlay, which loads the clip and its
 * subtitles, hands them to the registered VideoManager and announces the start through
 * VideoPlayerModel. When the manager reports stopped, VideoStoppedHandler announces the end and
 * unloads both assets. A VideoManager must be registered before a video is played.
 */
#include "game/ui/video/VideoPlayerService.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/device/Application.h"
#include "framework/core/GameParts.h"
#include "framework/core/Routiner.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/ui/video/VideoManager.h"

#include <fmt/format.h>

#include <utility>

namespace Halberd {
namespace {

/// In the current culture, or else in the default one.
Task<Ref<TextAsset>> LoadSubtitle(std::string path)
{
    if (path.empty()) {
        co_return nullptr;
    }
    // For the path "intro" and a culture named "fr", "intro_fr" is tried first, then "intro_" with
    // the default culture's name.
    for (const std::string_view culture : {LocalizationModel::Find()->Culture().name, CultureHelper::DEFAULT.name}) {
        if (Ref<TextAsset> subtitle =
                co_await GameAccessor::Assets().LoadAsync<TextAsset>(fmt::format("{}_{}", path, culture))) {
            co_return subtitle;
        }
    }
    Console::Warning("[VideoPlayerService] LoadTextAsset return no subtitles....");
    co_return nullptr;
}

void Unload(const Ref<Asset>& asset)
{
    // Null is normal here: a video may have no subtitles.
    if (asset) {
        GameAccessor::Assets().Unload(*asset);
    }
}

} // namespace

VideoPlayerService::VideoPlayerService()
{
    BindCommand(&VideoPlayerService::RegisterVideoManager);
    BindCommand(&VideoPlayerService::PlayVideo);
    BindCommand(&VideoPlayerService::SkipVideo);
}

void VideoPlayerService::PlayVideo(const PlayVideoCommand& command)
{
    Routiner().Start(LoadAndPlay(command));
}

void VideoPlayerService::SkipVideo(const SkipVideoCommand&)
{
    if (_videoManager && _videoManager->IsPlaying()) {
        _videoManager->Stop(_videoPlayerModel->fadeOutTime);
    }
}

// The command is taken by value, because the routine outlives the call that started it.
Task<> VideoPlayerService::LoadAndPlay(PlayVideoCommand command)
{
    // Kept in the model for later: VideoPlayerView waits for the delay, and SkipVideo reads the
    // fade.
    _videoPlayerModel->delayBeforeSkipVideo = command.delayBeforeSkipVideo;
    _videoPlayerModel->fadeOutTime = command.fadeOutTime;

    const Ref<VideoClip> clip = co_await Assets().LoadAsync<VideoClip>(command.videoClipAssetPath);
    if (!clip) {
        Console::Warning("[VideoPlayerService] LoadVideoClipAsset return no video....");
        co_return;
    }
    const Ref<TextAsset> subtitle = co_await LoadSubtitle(command.subtitlePath);
    _clip = clip;
    _subtitle = subtitle;

    // Bound before Play, so that an end is heard however soon it comes.
    _videoManager->stopped.SetBound({this, &VideoPlayerService::VideoStoppedHandler}, true);
    _videoManager->Play(_clip, command.audioPath, _subtitle);
    _videoPlayerModel->InvokeVideoStartPlaying();
    Global<Application>().SetScreenSleepTimeout(SleepTimeout::NEVER);
}

void VideoPlayerService::VideoStoppedHandler(bool skipped)
{
    _videoManager->stopped.UnbindAll(this);
    // Until the game is initialized, the screen is kept awake after the video too.
    if (GetModel<GameInitModel>()->IsInitialized()) {
        Global<Application>().SetScreenSleepTimeout(SleepTimeout::SYSTEM_SETTING);
    }
    _videoPlayerModel->InvokeVideoEndPlaying(skipped);
    // The member is emptied first, so the service keeps no reference to an asset it has unloaded.
    Unload(std::exchange(_clip, nullptr));
    Unload(std::exchange(_subtitle, nullptr));
}

} // namespace Halberd
