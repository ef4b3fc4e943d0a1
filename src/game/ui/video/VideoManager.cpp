/*
 * Runs one video at a time: the picture on a RawImage, the soundtrack as a separate sound event
 * and the subtitles through SubtitleDisplayer. Play prepares the clip and starts all three. A
 * video ends in one of two ways: Stop leads, at once or after a fade, to FinalizeStop, which
 * reports stopped with true, while a clip that runs out reaches EndReached, which reports false
 * and then endReached.
 */
#include "game/ui/video/VideoManager.h"

#include "base/object/Global.h"
#include "engine/audio/SoundSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/GameAccessor.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/ui/video/SubtitleDisplayer.h"

#include <fmt/format.h>

namespace Halberd {

void VideoManager::Describe(TypeBuilder<VideoManager>& type)
{
    type.Field("clip", &VideoManager::_clip);
    type.Field("rawImage", &VideoManager::_rawImage).Required();
    type.Field("rawImageAspectRatioFitter", &VideoManager::_rawImageAspectRatioFitter).Required();
    type.Field("background", &VideoManager::_background);
    type.Field("subtitleDisplayer", &VideoManager::_subtitleDisplayer);
}

bool VideoManager::IsPlaying() const
{
    return _videoPlayer && _videoPlayer->IsPlaying();
}

double VideoManager::Time() const
{
    return _videoPlayer ? _videoPlayer->ClipTime() : 0;
}

void VideoManager::OnCreate()
{
    _rawImage->SetColor(Color::BLACK);
    // A clip set on the component is prepared below but stays hidden until Play.
    SetPictureShown(false);
    _videoPlayer = &Owner().RequireComponent<VideoPlayer>();
    _videoPlayer->prepareCompleted.Add({this, &VideoManager::Ready});
    _videoPlayer->endReached.Add({this, &VideoManager::EndReached});
    if (_clip) {
        PrepareClip(_clip);
    }
}

void VideoManager::Play(Ref<VideoClip> clip, const std::string& audioPath, Ref<TextAsset> subtitle)
{
    // Comes before anything else is set up, since VideoPlayerView answers it by activating its
    // root.
    ready.Execute();

    // The fade of a skipped video would end this one.
    StopAllRoutines();
    // FinalizeStop leaves the player disabled, so it is enabled again before it gets a clip.
    _videoPlayer->SetEnabled(true);
    PrepareClip(std::move(clip));
    _rawImage->texture = _videoPlayer->Picture();
    SetPictureShown(true);
    _rawImage->CrossFadeAlpha(1, 0);

    // A video without a soundtrack of its own must not play the last one's.
    _audioTrackEventName = audioPath;
    GameAccessor::Dispatch(StopAllSoundCommand());
    StartAudioTrack();

    _videoPlayer->SetClipTime(0);
    _videoPlayer->Play();
    if (_subtitleDisplayer) {
        _subtitleDisplayer->Prepare(std::move(subtitle));
        _subtitleDisplayer->Play(*_videoPlayer);
    }
}

void VideoManager::Stop(float fadeOutDuration)
{
    StopAudioTrack();
    if (_subtitleDisplayer) {
        _subtitleDisplayer->Stop(fadeOutDuration);
    }
    if (fadeOutDuration > 0) {
        StartRoutine(FadeOut(fadeOutDuration));
    } else {
        FinalizeStop();
    }
}

void VideoManager::PrepareClip(Ref<VideoClip> clip)
{
    // The black tint covers the picture until Ready turns it white.
    _rawImage->SetColor(Color::BLACK);
    // The same clip again is just stopped; its aspect ratio is already set.
    if (_videoPlayer->Clip() == clip) {
        _videoPlayer->Stop();
        return;
    }
    _clip = std::move(clip);
    _videoPlayer->SetClip(_clip);
    _videoPlayer->Prepare();
    const Vector2 size(_clip->Size());
    // A clip of 1920 by 1080 gives about 1.78.
    _rawImageAspectRatioFitter->SetAspectRatio(size.x / size.y);
    _isReady = true;
}

void VideoManager::StartAudioTrack()
{
    StopAudioTrack();
    if (_audioTrackEventName.empty()) {
        return;
    }
    const SoundSystem& sounds = Global<SoundSystem>();
    const std::string path = "event:/" + _audioTrackEventName;
    // The culture's own event comes first, then the plain one. For "intro" and a culture named
    // "fr", that is "event:/intro_fr" and then "event:/intro".
    _audioTrackEvent = sounds.CreateInstance(fmt::format("{}_{}", path, LocalizationModel::Find()->Culture().name));
    if (!_audioTrackEvent) {
        _audioTrackEvent = sounds.CreateInstance(path);
    }
    if (!_audioTrackEvent) {
        LiveLogger::LogWarning("The video plays without its soundtrack: no loaded bank has " + path);
        return;
    }
    _audioTrackEvent->Start();
}

void VideoManager::StopAudioTrack()
{
    if (_audioTrackEvent) {
        _audioTrackEvent->Stop(SoundStop::FADE_OUT);
        _audioTrackEvent.Reset();
    }
}

void VideoManager::SetPictureShown(bool isShown)
{
    _rawImage->Owner().SetActive(isShown);
    if (_background) {
        _background->Owner().SetActive(isShown);
    }
}

void VideoManager::Ready()
{
    _rawImage->SetColor(Color::WHITE);
    _rawImage->texture = _videoPlayer->Picture();
    ready.Execute();
}

void VideoManager::EndReached()
{
    // A clip may end in the middle of its fade, and must stop only once.
    StopAllRoutines();
    if (_subtitleDisplayer) {
        _subtitleDisplayer->Stop(0);
    }
    // The soundtrack plays out, and the next video starts its own.
    _audioTrackEvent.Reset();
    Stopped(false);
    endReached.Execute();
}

Task<> VideoManager::FadeOut(float duration)
{
    // The player keeps running under the fade, so the clip can still reach its end before the wait
    // is over.
    _rawImage->CrossFadeAlpha(0, duration);
    co_await WaitSeconds(duration);
    FinalizeStop();
}

void VideoManager::FinalizeStop()
{
    // The player is stopped and disabled before listeners hear of it, because VideoPlayerService
    // unloads the clip in reply to stopped.
    _videoPlayer->Stop();
    _videoPlayer->SetEnabled(false);
    Stopped(true);
}

void VideoManager::Stopped(bool skipped)
{
    SetPictureShown(false);
    stopped.Execute(skipped);
}

} // namespace Halberd
