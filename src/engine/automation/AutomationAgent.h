#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The finger of a scripted play. It works through Input like a real one, so it touches whatever lies on top.
class AutomationAgent final : public Component
{
    DECLARE_TYPE(AutomationAgent, Component);

public:
    /// The application's agent. A development build that has none is given one, and any other build throws.
    static AutomationAgent& Require();

    // Points are screen pixels, and seconds are real ones.

    /// Where a drag is headed, asked again at each frame, since the camera may move the goal under the finger.
    using Goal = Delegate<Vector2()>;

    void Tap(Vector2 point, float heldSeconds = 0);
    /// Comes to rest on the goal before it lets go, so that nothing is flung.
    void Drag(Vector2 from, Goal to, float seconds);

    /// True until the finger has been lifted.
    bool IsBusy() const { return static_cast<bool>(_gesture); }

private:
    Task<> Stroke(Vector2 from, Goal to, float seconds, float restSeconds);
    void OnDisable() override;

    Handle<Routine> _gesture;
    bool _isDown = false;
};

} // namespace Engine
