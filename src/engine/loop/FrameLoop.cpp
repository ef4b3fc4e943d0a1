/*
 * Plays one frame as a fixed sequence in which the systems added per phase alternate with
 * component updates and resumed routines. The times are set first, since what follows reads them.
 * Run notes each phase as it begins, which lets FrameToRun tell whether a phase is still ahead.
 */
#include "engine/loop/FrameLoop.h"

#include "base/log/Console.h"
#include "base/object/ScopeExit.h"
#include "base/tasks/Scheduler.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FrameTime.h"
#include "engine/loop/Time.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// A frame runs some thirty systems, each under the console's guard: the guard is flattened into the loop.
[[gnu::flatten]] void RunGuarded(const Action& system)
{
    Console::Guard({}, system);
}

} // namespace

void FrameLoop::Add(FramePhase phase, Action system)
{
    _systems[static_cast<size_t>(phase)].Add(std::move(system));
}

void FrameLoop::Remove(FramePhase phase, const Action& system)
{
    _systems[static_cast<size_t>(phase)].Remove(system);
}

int FrameLoop::FrameToRun(FramePhase phase) const
{
    // Phases compare in their declared order. Once ANIMATION has begun in frame 7, DRAW gives 7,
    // while INPUT and ANIMATION itself give 8.
    const bool isToCome = _isInFrame && (!_lastPhase || *_lastPhase < phase);
    return Time::FrameCount() + (isToCome ? 0 : 1);
}

void FrameLoop::RunFrame()
{
    // Throws before `leave` exists, so a nested call does not clear the outer frame's flag.
    if (std::exchange(_isInFrame, true)) {
        throw InvalidOperationError("A frame cannot be run from inside another");
    }
    const ScopeExit leave([this] { _isInFrame = false; });
    _lastPhase.reset();

    FrameTime& time = Global<FrameTime>();
    Scheduler& scheduler = Global<Scheduler>();
    ComponentLoop& components = Global<ComponentLoop>();

    Global<Clock>().BeginFrame();
    // A VirtualClock moves on in its own BeginFrame, so the real time is read only after that.
    time.BeginFrame(Time::RealTime());
    scheduler.BeginFrame(time.unscaledTime);

    Global<Scenes>().AdvanceOperations();
    components.RunStarts();
    Run(FramePhase::INPUT);
    Run(FramePhase::POINTER);

    // May run no step or several. The call that returns false also ends the fixed step, so the
    // code below reads frame times again.
    while (time.BeginFixedStep()) {
        components.Run(UpdateKind::FIXED);
        Run(FramePhase::PHYSICS);
    }

    components.Run(UpdateKind::FRAME);
    scheduler.Resume(ResumePoint::AFTER_UPDATE);
    Run(FramePhase::ANIMATION);
    components.Run(UpdateKind::LATE);

    // What the late updates brought into being is set up before it is first seen.
    components.RunStarts();
    Run(FramePhase::EFFECTS);
    Run(FramePhase::LAYOUT);
    Run(FramePhase::DRAW);
    scheduler.Resume(ResumePoint::END_OF_FRAME);
    Run(FramePhase::PRESENT);

    Global<Graveyard>().EndFrame();
}

void FrameLoop::Run(FramePhase phase)
{
    // Set before the systems run: one that asks for its own phase gets the next frame.
    _lastPhase = phase;
    _systems[static_cast<size_t>(phase)].ForEach(RunGuarded);
}

} // namespace Engine
