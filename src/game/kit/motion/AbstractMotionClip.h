#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/UIEvent.h"

namespace Halberd {

class AbstractMotionClipCollection;

enum class LoopType
{
    ONCE,
    BOUNCE,    ///< Forward and back, once.
    LOOP,      ///< From the same end, for ever.
    PING_PONG, ///< Forward and back, for ever.
};
ENUM_NAMES(LoopType, ONCE, BOUNCE, LOOP, PING_PONG)

constexpr bool IsInfinite(LoopType type)
{
    return type == LoopType::LOOP || type == LoopType::PING_PONG;
}

constexpr bool IsDoubleSided(LoopType type)
{
    return type == LoopType::BOUNCE || type == LoopType::PING_PONG;
}

enum class MotionCallBackType
{
    BEGIN_FORWARD,
    FINISH_FORWARD,
    BEGIN_BACKWARD,
    FINISH_BACKWARD
};

/// The names of the UI events that show and hide the button which skips a motion.
namespace MotionHelper {
inline constexpr const char* HIDE_SKIP_MOTION_BUTTON = "evt_hideSkipMotionButton";
inline constexpr const char* SHOW_SKIP_MOTION_BUTTON = "evt_showSkipMotionButton";
} // namespace MotionHelper

/// A piece of interface motion: a progress from 0 to 1, which a subclass applies to its target. It is disabled while
/// idle, and so by default; one that content enables plays by itself. A collection drives its clips while they stay
/// idle.
class AbstractMotionClip : public Component
{
    DECLARE_TYPE(AbstractMotionClip, Component);

public:
    static void Describe(TypeBuilder<AbstractMotionClip>& type);

    AbstractMotionClip() { SetEnabled(false); }

    virtual void PlayForward(bool skipDelay = false) = 0;
    virtual void PlayBackward(bool skipDelay = false) = 0;
    virtual void Pause(bool pause) = 0;

    /// Jumps to the end of a play that is moving.
    virtual void Skip() = 0;

    /// Shows the beginning or the end at once.
    virtual void ResetClip(bool resetToBegining) = 0;
    virtual void SpecificUpdate(float value) = 0;

    /// True while it moves: not during its delay, nor in the frame that a start or a turn takes.
    bool IsPlaying() const { return _isPlaying; }

    /// The time that it takes within a collection, there and back if it is double-sided.
    float FullDuration() const { return IsDoubleSided(loopType) ? 2 * duration : duration; }
    bool IsEnded(float time) const { return !IsInfinite(loopType) && delay + duration < time; }
    void DoLastUpdate();
    void TryInitializeAsCollection();

    void AddCallback(MotionCallBackType type, Action action) { Callbacks(type).Add(std::move(action)); }
    void RemoveCallback(MotionCallBackType type, const Action& action) { Callbacks(type).Remove(action); }

    /// Only tweens report.
    virtual void TriggerCallback(MotionCallBackType type) {}

    virtual void RegisterParent(AbstractMotionClipCollection& parent);
    virtual void UnRegisterParent(AbstractMotionClipCollection& parent);

    /// Tells every collection above that this clip's timing has changed.
    virtual void PropagateModification() {}

    /// Seconds of game time before the first movement, and the length of one pass.
    float delay = 0;
    float duration = 1;
    LoopType loopType = LoopType::ONCE;

protected:
    static constexpr float NO_TIME = Math::LOWEST_FLOAT;

    UIEvent<>& Callbacks(MotionCallBackType type);

    bool _isPlaying = false;
    float _startingTime = NO_TIME;
    float _pausingTime = NO_TIME;
    std::vector<Handle<AbstractMotionClipCollection>> _parentClips;

private:
    void PlayForwardAfterDelay() { PlayForward(); }
    void PlayBackwardAfterDelay() { PlayBackward(); }

    UIEvent<> _beginForward;
    UIEvent<> _finishForward;
    UIEvent<> _beginBackward;
    UIEvent<> _finishBackward;
};

} // namespace Halberd
