#pragma once

#include "engine/ui/events/UIEvent.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/presentation/buttons/AbstractStateButton.h"

namespace Halberd {

/// A button whose states each have their own title, icon and click listeners. It sends its presses and clicks as UI
/// events, named after its object. A screen sets it up in this order:
///
///     button->InitButton();
///     button->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Shop::OnBuy}, .title =
///     "BUY"_key.GetReadable(true)}); button->ChangeState(ButtonStateEnum::NORMAL);
class HB_AbstractStateButton : public AbstractStateButton
{
    DECLARE_TYPE(HB_AbstractStateButton, AbstractStateButton);

public:
    virtual void InitButton() = 0;

    /// What the state's look left out is taken from the button's defaults.
    bool AddState(Ref<HB_ButtonState> state);

    // These ignore an unknown id.

    /// Callbacks accumulate, even equal ones. The current state stays the same.
    void SetState(ButtonStateId id, const ButtonStateContext& context);
    void RemoveStateListener(ButtonStateId id, const ButtonCallback& callback);
    /// Removes the state's listeners.
    void ClearState(ButtonStateId id);
    void RemoveState(ButtonStateId id);

    /// Removes the listeners of every state.
    void ClearStates();
    void UpdateStateComponents(const HB_ButtonState& state) { state.Update(Graphics()); }

    /// What every listener of a click is given.
    virtual int IdToNotifyOnClick() const { return CurrentStateId().value; }

    void Click() override;
    void Press(bool isPressed) override;

    /// Raised before the state's listeners, whereas `onClick` comes after them.
    ButtonClickedEvent onClickImmediate;

protected:
    void OnDestroy() override;

    /// Whether the background is half transparent while the button is pressed.
    virtual bool AlphaLevelLockedBackgroundOnPress() const { return false; }

    virtual void OnCustomRemoveState(HB_ButtonState& state) {}
    virtual void OnCustomSetState(HB_ButtonState& state, const ButtonStateContext& context) {}
    /// False cancels the click.
    virtual bool OnCustomClick() { return true; }
    virtual void OnCustomPress(HB_ButtonState& state, bool isPressed) {}
    virtual void OnCustomCleanUp() {}

    virtual void SendClickUIEvent() { SendButtonEvent("EvButtonClicked", false); }
    virtual void SendPressedUIEvent() { SendButtonEvent("EvButtonPressed", false); }
    virtual void SendReleasedUIEvent() { SendButtonEvent("EvButtonReleased", false); }
    void SendButtonEvent(std::string_view suffix, bool isDelayed) const;

    /// Null before there is one.
    HB_ButtonState* CurrentState() const { return FindState<HB_ButtonState>(CurrentStateId()); }

private:
    /// The pressed event has been sent, and the released one is still due.
    bool _hasClicked = false;
};

} // namespace Halberd
