/*
 * Holds all running tweens in one global list and steps them in the animation phase of the frame
 * loop. Start appends to the list, while the stopping functions merely empty a tween's owner.
 * Advance erases such tweens after its walk, so the indices hold while callbacks run.
 */
#include "engine/animation/tween/Tweens.h"

#include "base/log/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Tweens {
namespace {

struct RunningTween
{
    /// Empty once the tween is over.
    Handle<SceneObject> owner;
    ValueTween tween;
    float elapsed = 0.0f;
    bool isPaused = false;
};

class TweenRunner final : public Object
{
public:
    TweenRunner() { Global<FrameLoop>().Add(FramePhase::ANIMATION, {this, &TweenRunner::Advance}); }

    std::vector<RunningTween> tweens;

private:
    void Advance()
    {
        const float seconds = Time::Delta();
        // The count is taken beforehand, so a tween started by a callback waits for the next
        // frame.
        for (size_t index = 0, count = tweens.size(); index < count; ++index) {
            Step(index, seconds);
        }
        std::erase_if(tweens, [](const RunningTween& running) { return !running.owner; });
    }

    /// Goes by index, because a callback that starts a tween moves the others.
    void Step(size_t index, float seconds)
    {
        RunningTween& running = tweens[index];
        // A paused or inactive tween keeps its elapsed time and later goes on from there.
        if (!running.owner || running.isPaused || !running.owner->IsActiveInHierarchy()) {
            return;
        }
        running.elapsed += seconds;
        const ValueTween& tween = running.tween;
        const float played = running.elapsed - tween.delay;
        if (played < 0.0f) {
            return;
        }

        // Being over is tested first, so a duration of 0 never reaches the division. The unclamped
        // blend lets an elastic ease pass `to`: from 0 to 10, an eased 1.35 gives 13.5.
        const bool isOver = played >= tween.duration;
        const float value =
            isOver ? tween.to : Math::LerpUnclamped(tween.from, tween.to, Eased(tween.ease, played / tween.duration));
        Console::Guard("A tween", [&] { tween.onUpdate(value); });
        // Looked up anew, as onUpdate may have made the list reallocate. If it stopped the tween,
        // the owner is already empty and onComplete is not called.
        if (isOver && std::exchange(tweens[index].owner, nullptr)) {
            Console::Guard("A tween", tweens[index].tween.onComplete);
        }
    }
};

void SetPaused(const SceneObject& owner, bool isPaused)
{
    for (RunningTween& running : Global<TweenRunner>().tweens) {
        if (running.owner == &owner) {
            running.isPaused = isPaused;
        }
    }
}

} // namespace

void Start(SceneObject& owner, ValueTween tween)
{
    Global<TweenRunner>().tweens.push_back({&owner, std::move(tween)});
}

void Pause(const SceneObject& owner)
{
    SetPaused(owner, true);
}

void Resume(const SceneObject& owner)
{
    SetPaused(owner, false);
}

void Stop(const SceneObject& owner)
{
    for (RunningTween& running : Global<TweenRunner>().tweens) {
        if (running.owner == &owner) {
            running.owner.Reset();
        }
    }
}

void StopWithin(const SceneObject& ancestor)
{
    for (RunningTween& running : Global<TweenRunner>().tweens) {
        // Tweens stopped earlier in the frame may still be listed with an empty owner.
        if (running.owner && running.owner->IsWithin(ancestor)) {
            running.owner.Reset();
        }
    }
}

} // namespace Engine::Tweens
