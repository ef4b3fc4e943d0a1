/*
 * Works out what a clip yields over a span of normalised time: the seconds at which to read its
 * curves, its root motion, and the events passed. RootMotionBetween and VisitEventsBetween both
 * hand their span to VisitStretches, which cuts it at whole cycles, so their callbacks deal with
 * one play at a time and need no wrapping of their own.
 */
#include "engine/animation/clips/AnimationClip.h"

#include "engine/assets/ContentReader.h"

#include <algorithm>

namespace Engine {
namespace {

/// An absurd speed must not stall the frame.
constexpr int MAX_CYCLES_PER_STEP = 1000;

} // namespace

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type)
{
    type.Field("property", &AnimationTrack::property);
    type.Field("curve", &AnimationTrack::curve);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field("name", &AnimationClip::name);
    type.Property("length", &AnimationClip::Length, &AnimationClip::SetLength);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
    type.Field("events", &AnimationClip::events);
    type.Field("rootPosition", &AnimationClip::rootPosition);
    type.Field("rootYaw", &AnimationClip::rootYaw);
}

AssetList AnimationClip::Read(AssetFile file)
{
    const auto clips = ContentReader().Read<std::vector<Ref<AnimationClip>>>(Json::Parse(file.bytes));
    return {clips.begin(), clips.end()};
}

void AnimationClip::SetLength(float seconds)
{
    // Written as a negation so that NaN is refused too. Event times are divided by the length, so
    // it must not be zero.
    if (!(seconds > 0.0f)) {
        throw ArgumentError("A clip must last for some time");
    }
    _length = seconds;
}

float AnimationClip::SecondsAt(float time) const
{
    // Looping, -0.25 reads at 0.75 of the length and exactly 1 reads at the start; otherwise 1
    // reads at the end.
    return (loop ? time - std::floor(time) : Math::Clamp01(time)) * _length;
}

RootMotion AnimationClip::RootMotionBetween(float from, float to) const
{
    RootMotion motion;
    if (!HasRootMotion()) {
        return motion;
    }
    VisitStretches(from, to, [&](float start, float end) {
        const float startYaw = rootYaw.Evaluate(start * _length).x;
        // The ends are scaled by hand because SecondsAt would wrap an end of 1 to the start of a
        // looping clip. Turning by -startYaw expresses the move relative to the heading at the
        // start of the stretch.
        const Vector3 move(rootPosition.Evaluate(end * _length) - rootPosition.Evaluate(start * _length));
        motion =
            motion.Then({Math::AngleAxis(-startYaw, Math::UP) * move, rootYaw.Evaluate(end * _length).x - startYaw});
    });
    return motion;
}

void AnimationClip::VisitEventsBetween(float from, float to, FunctionRef<void(const AnimationEvent&)> visit) const
{
    if (events.empty()) {
        return;
    }
    VisitStretches(from, to, [&](float start, float end) {
        const bool isForward = start < end;
        for (size_t index = 0; index < events.size(); ++index) {
            const AnimationEvent& event = events[isForward ? index : events.size() - 1 - index];
            const float time = event.time / _length;
            // Without the exception for an end of 1 or 0, an event there would be lost, as the
            // next cycle starts from the opposite end. Clamp01 gives exactly those values, so
            // equality is enough.
            const bool isPassed =
                isForward ? time >= start && (time < end || end == 1.0f) : time <= start && (time > end || end == 0.0f);
            if (isPassed) {
                visit(event);
            }
        }
    });
}

void AnimationClip::VisitStretches(float from, float to, FunctionRef<void(float, float)> visit) const
{
    const float first = loop ? std::floor(from) : 0.0f;
    // Looping from 0.75 to 2.25 makes two further cycles, visited as 0.75 to 1, 0 to 1 and 0 to
    // 0.25. Backwards from 1.25 to 0.75 gives 0.25 to 0, then 1 to 0.75.
    const int cycles = loop ? Math::TruncateToInt(std::abs(std::floor(to) - first)) : 0;
    for (int count = 0; count <= std::min(cycles, MAX_CYCLES_PER_STEP); ++count) {
        const float cycle = first + Math::Sign(to - from) * static_cast<float>(count);
        const float start = Math::Clamp01(from - cycle);
        const float end = Math::Clamp01(to - cycle);
        // A step that lands on a whole number leaves an empty stretch in the next cycle. Visiting
        // it would send an event at 0 now and again in the next step.
        if (start != end) {
            visit(start, end);
        }
    }
}

} // namespace Engine
