/*
 * Keeps a button's states and passes its clicks and presses to listeners and UI events. Screens
 * change a state through SetState, which repaints only if that state is current. A click runs
 * through the immediate listeners, the current state's listeners, the UI event and then onClick.
 * Subclasses join in through the OnCustom hooks.
 */
#include "game/kit/toolkit/buttons/HB_AbstractStateButton.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameAccessor.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {
namespace {

constexpr float PRESSED_ALPHA = 0.5f;

} // namespace

bool HB_AbstractStateButton::AddState(Ref<HB_ButtonState> state)
{
    // The defaults go in before the state is moved into the base class, after which this pointer
    // is empty.
    if (state) {
        state->TakeDefaults(*this);
    }
    return Super::AddState(std::move(state));
}

void HB_AbstractStateButton::SetState(ButtonStateId id, const ButtonStateContext& context)
{
    HB_ButtonState* state = FindState<HB_ButtonState>(id);
    if (!state) {
        return;
    }
    if (context.callback) {
        state->callback.Add(context.callback);
    }
    if (context.icon) {
        state->iconSprite = context.icon;
    }
    if (!context.title.text.empty()) {
        state->title = context.title;
    }
    // The hook runs before the repaint, so whatever it changes in the state, such as colours, is
    // already there when the state is painted.
    OnCustomSetState(*state, context);
    if (id == CurrentStateId()) {
        OnStateChanged();
    }
}

void HB_AbstractStateButton::RemoveStateListener(ButtonStateId id, const ButtonCallback& callback)
{
    if (HB_ButtonState* state = FindState<HB_ButtonState>(id)) {
        state->callback.Remove(callback);
    }
}

void HB_AbstractStateButton::ClearState(ButtonStateId id)
{
    if (HB_ButtonState* state = FindState<HB_ButtonState>(id)) {
        state->callback.Clear();
    }
}

void HB_AbstractStateButton::RemoveState(ButtonStateId id)
{
    if (HB_ButtonState* state = FindState<HB_ButtonState>(id)) {
        // The hook gets the state while it is still in the collection and still has its listeners.
        OnCustomRemoveState(*state);
        state->callback.Clear();
        _states.Remove(id.value);
    }
}

void HB_AbstractStateButton::ClearStates()
{
    for (const auto& [id, state] : _states) {
        ClearState(id);
    }
}

void HB_AbstractStateButton::Click()
{
    if (!OnCustomClick()) {
        return;
    }
    // Each listener may change the state, and so the id that the next ones get.
    onClickImmediate.Raise(IdToNotifyOnClick());
    // The state is looked up only now: if an immediate listener moved the button from state 0 to
    // state 1, the listeners of state 1 run and are given 1.
    if (const HB_ButtonState* state = CurrentState()) {
        state->callback.Raise(IdToNotifyOnClick());
    }
    SendClickUIEvent();
    onClick.Raise(IdToNotifyOnClick());
}

void HB_AbstractStateButton::Press(bool isPressed)
{
    Super::Press(isPressed);
    if (HB_ButtonState* state = CurrentState()) {
        Image* background = Graphics().ImageAt(0);
        if (background && AlphaLevelLockedBackgroundOnPress()) {
            // Release restores the alpha of the state's own colour: a background with alpha 0.8
            // goes to 0.5 and back to 0.8.
            background->SetAlpha(isPressed ? PRESSED_ALPHA : state->color.a);
        }
        OnCustomPress(*state, isPressed);
    }

    // The old flag is read as the new one is stored, so a release counts only after a press. The
    // calls true, false, false send one pressed and one released event.
    const bool wasPressed = std::exchange(_hasClicked, isPressed);
    if (isPressed) {
        SendPressedUIEvent();
    } else if (wasPressed) {
        SendReleasedUIEvent();
    }
}

void HB_AbstractStateButton::OnDestroy()
{
    _states.Clear();
    for (const Handle<Text>& text : Graphics().texts) {
        if (text) {
            text->Owner().Destroy();
        }
    }
    OnCustomCleanUp();
}

void HB_AbstractStateButton::SendButtonEvent(std::string_view suffix, bool isDelayed) const
{
    GameAccessor::Dispatch(
        SendSingleEventCommand{.eventName = Owner().Name() + std::string(suffix), .isDelayed = isDelayed});
}

} // namespace Halberd
