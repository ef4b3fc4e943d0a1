/*
 * Watches the application's state machine and has the game's shared blur maker photograph the
 * screen when one configured state is current. The state is checked once when the view becomes
 * ready and again on each change. A match either starts the capture routine or leaves a flag that
 * the next enabling of the view picks up.
 */
#include "game/ui/cameras/BlurBackgroundView.h"

#include "base/Error.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/flow/states/StateUtils.h"

namespace Halberd {
namespace {

/// Null for a name that stands for no state.
const TypeInfo* StateClass(std::string_view legacyName)
{
    // An unknown name becomes null here, so CheckGetCapture ignores it quietly instead of letting
    // the exception escape into the state machine's signal.
    try {
        return StateUtils::FromOldEnumString(legacyName).type;
    } catch (const ArgumentError&) {
        return nullptr;
    }
}

} // namespace

void BlurBackgroundView::Describe(TypeBuilder<BlurBackgroundView>& type)
{
    type.Field("state", &Self::_state);
}

void BlurBackgroundView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // The signal reports only changes, so a state entered before this view was ready has to be
    // checked by hand.
    CheckGetCapture(StateMachine().CurrentState().Get());
}

void BlurBackgroundView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void BlurBackgroundView::OnEnable()
{
    VantorComplientView::OnEnable();
    if (requireCapture) {
        StartRoutine(Capture());
    }
}

void BlurBackgroundView::OnStateChanged(StateController*, StateController& next)
{
    CheckGetCapture(&next);
}

void BlurBackgroundView::CheckGetCapture(const StateController* state)
{
    if (_state.empty()) {
        LiveLogger::LogError("state is not defined in object " + Owner().Name());
        return;
    }
    const TypeInfo* target = StateClass(_state);
    // Types are compared by identity, so a state whose class derives from the target does not
    // match.
    if (!state || !target || &state->GetType() != target) {
        return;
    }
    if (IsActiveAndEnabled() && !Game::Instance().screenBlurMaker.ScreenshotTexture()) {
        StartRoutine(Capture());
    } else {
        requireCapture = true;
    }
}

Task<> BlurBackgroundView::Capture()
{
    // The flag is cleared after the capture, not when the routine starts, so it stays set during
    // this one-frame wait.
    co_await NextFrame();
    Game::Instance().screenBlurMaker.CaptureAndBlurScreenshot();
    requireCapture = false;
}

} // namespace Halberd
