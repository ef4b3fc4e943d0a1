/*
 * Times a press on a soldier's tile and reports the soldier once the hold completes. A press
 * stores the soldier, the ring's place and the pointer's height; Update then adds up time, fills
 * the ring and checks for cancelling. Release, movement and completion all end in CleanUp.
 */
#include "game/ui/deployment/SoldierHoldHandler.h"

#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/deployment/PickTeamOrderHoldFeedbackWidget.h"

#include <cmath>

namespace Halberd {

namespace {

// On a screen 2000 pixels high, a hold survives up to 100 pixels of vertical movement.
constexpr float MAX_Y_DELTA_SCREEN_RATIO = 0.05f;

bool IsOnDevice()
{
    return Global<SharedSymbols>().IS_ON_DEVICE;
}

} // namespace

SoldierHoldHandler::SoldierHoldHandler()
    : _maxYDelta(static_cast<float>(Global<Screen>().Height()) * MAX_Y_DELTA_SCREEN_RATIO)
{
}

void SoldierHoldHandler::HandleSoldierHoldInput(bool pressed, uint32_t soldierId, Vector3 anchorPosition)
{
    if (!pressed) {
        CleanUp();
        return;
    }
    _totalTime = 0;
    _currentSoldierId = soldierId;
    _holdInputTargetPosition = anchorPosition;
    _holdInputYPosition = GetInputY();
}

void SoldierHoldHandler::Update(float deltaTime)
{
    // Tests whether a soldier is set, not the value, so id 0 can be held too.
    if (!_currentSoldierId) {
        return;
    }
    _totalTime += deltaTime;
    if (_totalTime < DURATION_TO_SHOW_FEEDBACK) {
        return;
    }
    if (holdFeedbackWidget) {
        SceneObject& ring = holdFeedbackWidget->Owner();
        if (!ring.IsActiveSelf() || ring.transform.Position() != _holdInputTargetPosition) {
            ring.SetActive(true);
            ring.transform.SetPosition(_holdInputTargetPosition);
        }
        // Runs from 0 at 0.15 s to 1 at 0.6 s; at 0.375 s it is 0.225 / 0.45 = 0.5.
        const float progress =
            (_totalTime - DURATION_TO_SHOW_FEEDBACK) / (DURATION_TO_ACTIVATE - DURATION_TO_SHOW_FEEDBACK);
        holdFeedbackWidget->SetProgress(progress);
    }

    // Off a device there are no touches to count, so release arrives only through
    // HandleSoldierHoldInput.
    const bool isReleased = IsOnDevice() && Global<Input>().TouchCount() == 0;
    if (isReleased || std::abs(GetInputY() - _holdInputYPosition) > _maxYDelta) {
        CleanUp();
        return;
    }
    if (_totalTime >= DURATION_TO_ACTIVATE) {
        // Copied first because CleanUp empties the id, and cleaned up before the signal so the
        // hold fires once.
        const uint32_t soldierId = *_currentSoldierId;
        CleanUp();
        holdFeedback.Execute(soldierId);
    }
}

void SoldierHoldHandler::CleanUp()
{
    _currentSoldierId.reset();
    _totalTime = 0;
    if (holdFeedbackWidget) {
        holdFeedbackWidget->Owner().SetActive(false);
    }
}

float SoldierHoldHandler::GetInputY()
{
    const Input& input = Global<Input>();
    if (!IsOnDevice()) {
        return input.MousePosition().y;
    }
    const std::optional<Touch> touch = input.FirstTouch();
    return touch ? touch->position.y : 0;
}

} // namespace Halberd
