/*
 * Runs at most one playback, advanced in the animation phase of each frame while the component is
 * enabled. Play replaces the playback with a new one, and disabling only stops the updates, so a
 * clip resumes where it was.
 */
#include "engine/animation/clips/ClipPlayer.h"

#include "base/log/Console.h"
#include "engine/animation/clips/ClipPlayback.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <fmt/format.h>

namespace Engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type)
{
    type.Field("clips", &ClipPlayer::clips);
    type.Field("playOnStart", &ClipPlayer::playOnStart);
}

void ClipPlayer::Play()
{
    if (!clips.empty() && clips.front()) {
        _playback = New<ClipPlayback>(Owner(), clips.front());
    }
}

bool ClipPlayer::Play(std::string_view clipName)
{
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip && clip->name == clipName) {
            _playback = New<ClipPlayback>(Owner(), clip);
            return true;
        }
    }
    // The clip already playing, if any, carries on.
    Console::Warning(fmt::format("The clip player of '{}' has no clip '{}'", Owner().Path(), clipName));
    return false;
}

void ClipPlayer::OnEnable()
{
    Global<FrameLoop>().Add(FramePhase::ANIMATION, {this, &ClipPlayer::Advance});
}

void ClipPlayer::OnStart()
{
    // Keeps a clip that was started before this call.
    if (playOnStart && !IsPlaying()) {
        Play();
    }
}

void ClipPlayer::OnDisable()
{
    Global<FrameLoop>().Remove(FramePhase::ANIMATION, {this, &ClipPlayer::Advance});
}

void ClipPlayer::Advance()
{
    if (_playback && IsActiveAndEnabled()) {
        _playback->Advance(Time::Delta());
    }
    // Tested again because an event sent by Advance may have stopped or replaced the playback. The
    // end pose has been written by now.
    if (_playback && _playback->IsOver()) {
        Stop();
    }
}

} // namespace Engine
