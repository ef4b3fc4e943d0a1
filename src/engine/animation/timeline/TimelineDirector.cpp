/*
 * Drives the clips of a timeline from the frame loop's animation phase. Play makes one cue per
 * clip, Advance moves the clock and passes each frame's span to Process, and Stop ends the cues
 * and raises `stopped`. Clips and listeners may call back into the director, so state is changed
 * before they are called.
 */
#include "engine/animation/timeline/TimelineDirector.h"

#include "base/log/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

void TimelineDirector::Describe(TypeBuilder<TimelineDirector>& type)
{
    type.Field("timeline", &TimelineDirector::timeline);
    type.Field("references", &TimelineDirector::references);
    type.Field("playOnEnable", &TimelineDirector::playOnEnable);
}

void TimelineDirector::Play()
{
    Stop();
    // A listener called by Stop may have started a play of its own, which is then left running.
    if (!timeline || _state != State::STOPPED) {
        return;
    }
    _state = State::PLAYING;
    _elapsed = 0.0f;
    _duration = timeline->Duration();
    for (const Ref<TimelineClip>& clip : timeline->clips) {
        _cues.emplace_back(New<Cue>())->clip = clip;
    }
}

void TimelineDirector::Pause()
{
    if (_state == State::PLAYING) {
        _state = State::PAUSED;
    }
}

void TimelineDirector::Resume()
{
    if (_state == State::PAUSED) {
        _state = State::PLAYING;
    }
}

void TimelineDirector::Stop()
{
    if (std::exchange(_state, State::STOPPED) == State::STOPPED) {
        return;
    }
    // The cues are taken out of the member first, so that an OnEnd that calls Play fills a fresh
    // list.
    for (const Ref<Cue>& cue : std::exchange(_cues, {})) {
        End(*cue);
    }
    stopped.Raise(*this);
}

SceneObject* TimelineDirector::Resolve(std::string_view reference) const
{
    return reference.empty() ? &Owner() : references.GetOr(reference, nullptr).Get();
}

void TimelineDirector::OnEnable()
{
    Global<FrameLoop>().Add(FramePhase::ANIMATION, {this, &TimelineDirector::Advance});
    if (playOnEnable) {
        Play();
    }
}

void TimelineDirector::OnDisable()
{
    Global<FrameLoop>().Remove(FramePhase::ANIMATION, {this, &TimelineDirector::Advance});
    Stop();
}

void TimelineDirector::Advance()
{
    if (!IsPlaying()) {
        return;
    }
    const float to = _elapsed + Time::Delta();
    const float from = std::exchange(_elapsed, to);
    // Walks a copy, because a clip may stop or restart the director and so replace `_cues`. Cues
    // ended that way are skipped by Process.
    for (const Ref<Cue>& cue : std::vector(_cues)) {
        Console::Guard(cue->clip->TypeName(), [&] { Process(*cue, from, to); });
    }
    if (_elapsed >= _duration) {
        Stop();
    }
}

void TimelineDirector::Process(Cue& cue, float from, float to)
{
    const float start = cue.clip->start;
    const float end = start + cue.clip->duration;
    if (cue.hasEnded || to < start) {
        return;
    }

    // Marked before the call, so that a Begin that throws is not tried again in every frame.
    if (!std::exchange(cue.hasBegun, true)) {
        cue.behaviour = cue.clip->Begin(*this);
    }
    // Begin may have stopped the director, which ends this cue before its behaviour is stored; End
    // below then releases it. The local reference keeps the behaviour alive if ProcessFrame does
    // the same.
    if (const Ref<TimelineBehaviour> behaviour = cue.hasEnded ? nullptr : cue.behaviour) {
        // For a clip from 1.0 to 1.5, a frame from 0.9 to 1.1 counts 0.1 seconds, and one from 0.9
        // to 1.6 counts 0.5.
        behaviour->ProcessFrame(std::min(to, end) - std::max(from, start));
    }
    if (to >= end || cue.hasEnded) {
        End(cue);
    }
}

void TimelineDirector::End(Cue& cue)
{
    cue.hasEnded = true;
    // Taking the behaviour out keeps OnEnd from being called twice.
    if (const Ref<TimelineBehaviour> behaviour = std::exchange(cue.behaviour, nullptr)) {
        Console::Guard(cue.clip->TypeName(), [&] { behaviour->OnEnd(); });
    }
}

} // namespace Engine
