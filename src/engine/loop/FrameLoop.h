#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"

#include <array>
#include <optional>

namespace Engine {

/// The moments at which the engine's systems join the frame, in their order. See FrameLoop::RunFrame.
enum class FramePhase
{
    INPUT,     ///< The platform's events are gathered.
    POINTER,   ///< The UI turns them into pointer events.
    PHYSICS,   ///< Once per fixed step, after the components.
    ANIMATION, ///< After updates and routines.
    EFFECTS,   ///< After late updates, when everything has its final place.
    LAYOUT,
    DRAW,
    PRESENT, ///< After end-of-frame routines, which may still read the picture.
};

/// Runs one frame after another. Nothing in it needs a screen.
class FrameLoop
{
public:
    /// The system is called in every frame until its receiver dies. Systems of one phase run in the order added.
    void Add(FramePhase phase, Action system);
    void Remove(FramePhase phase, const Action& system);

    /// The number of the first frame whose `phase` is still to run: this frame's until the phase begins, and the
    /// next frame's from then on and between frames.
    int FrameToRun(FramePhase phase) const;

    void RunFrame();

private:
    static constexpr size_t PHASE_COUNT = static_cast<size_t>(FramePhase::PRESENT) + 1;

    void Run(FramePhase phase);

    std::array<Event<>, PHASE_COUNT> _systems;
    bool _isInFrame = false;
    /// The phase of this frame that ran last.
    std::optional<FramePhase> _lastPhase;
};

} // namespace Engine
