#pragma once

#include "base/math/Vector.h"
#include "base/object/Handle.h"
#include "base/signals/Signal.h"

#include <optional>

namespace Halberd {

class PickTeamOrderHoldFeedbackWidget;

/// Holding a soldier's tile opens its sheet. The ring shows after a moment and fills until the hold completes; moving
/// the pointer up or down, or lifting every finger, cancels it.
class SoldierHoldHandler final
{
public:
    static constexpr float DURATION_TO_SHOW_FEEDBACK = 0.15f;
    static constexpr float DURATION_TO_ACTIVATE = 0.6f;

    SoldierHoldHandler();

    void HandleSoldierHoldInput(bool pressed, uint32_t soldierId, Vector3 anchorPosition);

    /// Every rendered frame.
    void Update(float deltaTime);

    void CleanUp();

    /// In screen pixels.
    static float GetInputY();

    Handle<PickTeamOrderHoldFeedbackWidget> holdFeedbackWidget;

    /// With the soldier whose hold has completed.
    Signal<uint32_t> holdFeedback;

private:
    /// A twentieth of the screen's height.
    float _maxYDelta = 0;
    Vector3 _holdInputTargetPosition;
    float _holdInputYPosition = 0;
    float _totalTime = 0;
    std::optional<uint32_t> _currentSoldierId;
};

} // namespace Halberd
