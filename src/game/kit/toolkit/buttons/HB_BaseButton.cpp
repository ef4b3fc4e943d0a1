/*
 * Gives a state button its default states, repaints it when its state changes, and announces each
 * state as a delayed UI event. InitButton adds the states, and painting starts only once it has
 * finished. After that, OnStateChanged paints, sends the event and calls the subclass hook, in
 * that order. The Refresh methods write to the title directly and leave the stored states alone.
 */
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/text/Text.h"
#include "game/data/ui/ButtonStateEnum.h"

namespace Halberd {
namespace {

/// In the order of ButtonStateEnum. LOADING has no event.
constexpr std::array STATE_EVENTS = {
    "EvNormalButtonState",        "EvLockButtonState",      "EvDisabledButtonState",  "EvCallToActionButtonState",
    "EvSelectedButtonState",      "EvCompletedButtonState", "EvNotEnoughButtonState", "EvCooldownButtonState",
    "EvSoonButtonState",          "EvHighlightButtonState", "EvRefreshButtonState",   "EvBadActionButtonState",
    "EvLockNotEnoughButtonState",
};

} // namespace

void HB_BaseButton::Describe(TypeBuilder<HB_BaseButton>& type)
{
    type.Field("background", &Self::_background);
}

void HB_BaseButton::InitButton()
{
    InitStates();
    AdditionalInitialisation();
    // Set last, so a state change during the two steps above sends its event but paints nothing.
    _isInitialized = true;
}

void HB_BaseButton::RefreshTitle(const ReadableText& newTitle)
{
    if (Text* title = Graphics().TextAt(0)) {
        title->SetText(newTitle);
        // Shows the object again as well, when a title follows an empty one.
        title->Owner().SetActive(!newTitle.text.empty());
    }
}

void HB_BaseButton::RefreshTitleColor(Color color)
{
    if (Text* title = Graphics().TextAt(0)) {
        title->SetColor(color);
    }
}

void HB_BaseButton::RefreshTitleScale(Vector3 scale)
{
    if (Text* title = Graphics().TextAt(0)) {
        title->GetTransform().SetLocalScale(scale);
    }
}

void HB_BaseButton::OnEnable()
{
    Super::OnEnable();
    // Enabling the object changes no state, so the event is sent from here too.
    SendButtonStateUIEvents();
}

void HB_BaseButton::OnStateChanged()
{
    HB_ButtonState* state = CurrentState();
    if (!state) {
        return;
    }
    // Before initialisation only the painting is skipped; the event and the hook still run.
    if (_isInitialized) {
        UpdateStateComponents(*state);
    }
    SendButtonStateUIEvents();
    OnCustomStateChanged(*state);
}

void HB_BaseButton::OnCustomSetState(HB_ButtonState& state, const ButtonStateContext& context)
{
    auto* colored = Cast<HB_AbstractColoredButtonState>(&state);
    // Colours given for a state that is not coloured are ignored. Both colours are replaced
    // together, and the caller paints them if the state is current.
    if (colored && context.colors) {
        colored->color = context.colors->colorBackground;
        colored->iconColor = context.colors->secondColor;
    }
}

void HB_BaseButton::InitStates()
{
    for (const ButtonStateEnum id : {ButtonStateEnum::NORMAL, ButtonStateEnum::SELECTED, ButtonStateEnum::LOCK}) {
        // The look holds only a sprite, so AddState takes the colour from the button's default. If
        // _background is empty, the sprite comes from there too.
        AddLook<HB_ColoredTextButtonState>(id, {_background});
    }
}

void HB_BaseButton::SendButtonStateUIEvents() const
{
    // Every state goes through its own virtual method, so a subclass can replace one announcement
    // without touching the others. An id without a case, such as LOADING, sends nothing.
    switch (static_cast<ButtonStateEnum>(CurrentStateId().value)) {
    case ButtonStateEnum::NORMAL:
        SendNormalStateEvent();
        break;
    case ButtonStateEnum::LOCK:
        SendLockStateEvent();
        break;
    case ButtonStateEnum::DISABLED:
        SendDisabledStateEvent();
        break;
    case ButtonStateEnum::CALL_TO_ACTION:
        SendCallToActionStateEvent();
        break;
    case ButtonStateEnum::SELECTED:
        SendSelectedStateEvent();
        break;
    case ButtonStateEnum::COMPLETED:
        SendCompletedStateEvent();
        break;
    case ButtonStateEnum::NOT_ENOUGH:
        SendNotEnoughStateEvent();
        break;
    case ButtonStateEnum::COOLDOWN:
        SendCooldownStateEvent();
        break;
    case ButtonStateEnum::SOON:
        SendSoonStateEvent();
        break;
    case ButtonStateEnum::HIGHLIGHT:
        SendHighlightStateEvent();
        break;
    case ButtonStateEnum::REFRESH:
        SendRefreshStateEvent();
        break;
    case ButtonStateEnum::BAD_ACTION:
        SendBadActionStateEvent();
        break;
    case ButtonStateEnum::LOCK_NOT_ENOUGH:
        SendLockNotEnoughStateEvent();
        break;
    default:
        break;
    }
}

void HB_BaseButton::SendStateEvent(ButtonStateEnum state) const
{
    // The enum value is the index into the table: 4 gives "EvSelectedButtonState", which an object
    // named "Play" sends as "PlayEvSelectedButtonState". A value of 13 or more would make at()
    // throw, so a new state needs both a case above and a table entry.
    SendButtonEvent(STATE_EVENTS.at(static_cast<size_t>(state)), true);
}

} // namespace Halberd
