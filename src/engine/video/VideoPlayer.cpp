#include "engine/video/VideoPlayer.h"

#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type)
{
    type.Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip);
    type.Method("Play", &VideoPlayer::Play);
    type.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(Ref<VideoClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Prepare()
{
    _isPreparing = _clip && !IsPrepared();
}

void VideoPlayer::Play()
{
    if (!_clip) {
        return;
    }
    if (_time >= _clip->Length()) {
        SetClipTime(0);
    }
    Prepare();
    _isPlaying = true;
}

void VideoPlayer::Stop()
{
    _stream.reset();
    _time = 0;
    _isPreparing = false;
    _isPlaying = false;
}

void VideoPlayer::SetClipTime(double seconds)
{
    // A stream only runs forwards.
    if (_stream && seconds < _time) {
        _stream = _clip->Open();
    }
    _time = std::max(0.0, seconds);
}

void VideoPlayer::OnUpdate()
{
    if (std::exchange(_isPreparing, false)) {
        _stream = _clip->Open();
        ShowDuePicture();
        prepareCompleted.Raise();
        return;
    }
    if (!_isPlaying || !_stream) {
        return;
    }

    _time = std::min(_time + std::min(Time::UnscaledDelta(), Time::MAX_DELTA), _clip->Length());
    ShowDuePicture();
    if (_time == _clip->Length()) {
        _isPlaying = false;
        endReached.Raise();
    }
}

void VideoPlayer::ShowDuePicture()
{
    if (_stream->AdvanceTo(_time)) {
        // The stream's picture is decoded and converted only if it is drawn or read before the next one comes. The
        // clip holds the bytes that the stream reads.
        _picture->SetPixelsWhenNeeded(_stream->size, [stream = _stream, clip = _clip] { return stream->Picture(); });
    }
}

} // namespace Engine
