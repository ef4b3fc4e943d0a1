/*
 * Drives three kinds of button used for orders. The first two hand their looks to the base button
 * in InitStates and do the rest of their work in OnCustomStateChanged, one by swapping materials
 * and triggering an animation, the other by showing one content object at a time. The soldier
 * portrait has no states: its flags for ready, locked and automatic are recorded first, and the
 * visible parts are then updated as far as the other flags allow. SetAvailability stores the
 * current colours, and the pointer handlers derive their pressed and released tints from them.
 */
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/stats/StatusKind.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/SwapColorMaterialBehaviour.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {
namespace {

using namespace CustomColorHelper;

/// What a pressed portrait is multiplied by.
constexpr Color PRESSED_GREY{0.5f, 0.5f, 0.5f, 1};
/// The ready marker's background once released.
constexpr Color RELEASED_READY_YELLOW{1, 0.9215686f, 0.0156863f, 1};

// Accepts an empty handle, so the callers can paint optional images without testing each one.
void Paint(const Handle<Image>& image, Color color)
{
    if (image) {
        image->SetColor(color);
    }
}

void Show(const Handle<SceneObject>& object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

/// The label of a status that locks the slot, or null.
const char* LockingStatusLabel(StatusKind status)
{
    // SetStatus and RemoveStatus both use the null result as their filter, so a status given a
    // label here locks and unlocks the slot without further changes.
    switch (status) {
    case StatusKind::SILENCE:
        return "SILENCE";
    case StatusKind::STUN:
        return "STUN";
    case StatusKind::FEAR:
        return "FEAR";
    default:
        return nullptr;
    }
}

} // namespace

void HB_OrderSwitchButton::Describe(TypeBuilder<HB_OrderSwitchButton>& type)
{
    type.Field("selectionBackground", &Self::_selectionBackground).Required();
    type.Field("animator", &Self::_animator).Required();
    type.Field("swapColorMaterial", &Self::_swapColorMaterial);
    type.Field("icon", &Self::_icon).Required();
}

void HB_OrderSwitchButton::InitStates()
{
    // Both looks share the sprite and the first colour, so only the last colour differs between
    // them.
    AddLook<HB_ColoredIconButtonState>(ButtonStateEnum::NORMAL, {_background, PUR_WHITE, CLEAR_BLUE});
    AddLook<HB_ColoredIconButtonState>(ButtonStateEnum::SELECTED, {_background, PUR_WHITE, PUR_WHITE});
}

void HB_OrderSwitchButton::OnCustomStateChanged(HB_ButtonState& state)
{
    const bool isSelected = state.stateId == ButtonStateEnum::SELECTED;
    _selectionBackground->SetActive(isSelected);
    SwapColorMaterial(isSelected);
    if (isSelected) {
        _animator->SetTrigger("Select");
    }
}

// The materials work in reverse of the selection: the special material is set while the button is
// not selected, and selecting takes it off again.
void HB_OrderSwitchButton::SwapColorMaterial(bool isSelected)
{
    for (int index = 0; index < SWAPPED_IMAGE_COUNT; ++index) {
        SwapColorMaterialBehaviour& swap = *At(_swapColorMaterial, index);
        if (isSelected) {
            swap.ResetColorMaterial();
        } else {
            swap.SaveAndSetColorMaterial();
        }
    }
}

void HB_OrderSwitchButton::ChangeIcon(Ref<Sprite> iconSprite)
{
    _icon->SetSprite(std::move(iconSprite));
}

void HB_SelectOrderButton::Describe(TypeBuilder<HB_SelectOrderButton>& type)
{
    type.Field("orderImage", &Self::_orderImage).Required();
    type.Field("addImage", &Self::_addImage).Required();
    type.Field("orderText", &Self::_orderText).Required();
}

void HB_SelectOrderButton::InitStates()
{
    // Gives the first state change something to hide. The AddState calls below then hide both
    // contents, so neither is visible until a state becomes current.
    _currentContentActive = &_orderImage->Owner();
    AddState(New<HB_SwapContentButtonState>(ButtonStateEnum::NORMAL, ButtonStateLook{_background, PUR_WHITE},
                                            &_orderImage->Owner()));
    AddState(New<HB_SwapContentButtonState>(ButtonStateEnum::LOCK, ButtonStateLook{_lockBackground, TURQUOISE},
                                            &_addImage->Owner()));
    _addImage->SetColor(CLEAR_BLUE);
    _orderText->SetColor(CLEAR_BLUE);
}

void HB_SelectOrderButton::AddState(Ref<HB_SwapContentButtonState> state)
{
    if (!state) {
        return;
    }
    // Must come before the move below, which gives the state away.
    Show(state->parent, false);
    Super::AddState(std::move(state));
}

void HB_SelectOrderButton::OnCustomStateChanged(HB_ButtonState& state)
{
    auto* swap = Cast<HB_SwapContentButtonState>(&state);
    if (!swap) {
        return;
    }
    // Hiding comes before showing so that a change between states with the same content, or back
    // into the same state, ends with that content visible.
    Show(_currentContentActive, false);
    _currentContentActive = swap->parent;
    Show(_currentContentActive, true);
}

void HB_SelectOrderButton::RefreshIcon(Ref<Sprite> icon)
{
    // Indices count from zero, so 3 is the fourth image. A null icon leaves the picture already
    // there.
    Image* image = GetIcon(3);
    if (image && icon) {
        image->SetSprite(std::move(icon));
    }
}

Image* HB_SelectOrderButton::GetIcon(int index)
{
    return Graphics().ImageAt(index);
}

// The fields marked as required are dereferenced without a check in the methods below; the other
// images and the ready marker are tested before use.
void HB_SelectSoldierOrderButton::Describe(TypeBuilder<HB_SelectSoldierOrderButton>& type)
{
    type.Field("background", &Self::_background);
    type.Field("soldier", &Self::_soldier);
    type.Field("death", &Self::_death).Required();
    type.Field("desaturateMaterial", &Self::_desaturateMaterial);
    type.Field("ready", &Self::_ready);
    type.Field("readyBG", &Self::_readyBG);
    type.Field("readyBorder", &Self::_readyBorder);
    type.Field("auto", &Self::_auto).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("normalBGColor", &Self::_normalBGColor);
    type.Field("disabledBGColor", &Self::_disabledBGColor);
    type.Field("normalPortraitColor", &Self::_normalPortraitColor);
    type.Field("disabledPortraitColor", &Self::_disabledPortraitColor);
    type.Field("normalIconColor", &Self::_normalIconColor);
    type.Field("readyIconColor", &Self::_readyIconColor);
    type.Field("interactable", &Self::_interactable);
}

void HB_SelectSoldierOrderButton::Init(Ref<Sprite> soldierPortrait, SceneObject& parent)
{
    Owner().SetParent(&parent, Keep::LOCAL_PLACE);
    // The move to the new parent keeps the local place, so the offset is cleared here to put the
    // portrait at the parent's origin.
    GetTransform().SetLocalPosition({});
    if (soldierPortrait && _soldier) {
        _soldier->SetSprite(std::move(soldierPortrait));
    }
    // Only stored, not painted: the images keep the colours they have until SetAvailability or a
    // pointer handler runs. A press before that needs these values to tint from.
    _currentBGColor = _normalBGColor;
    _currentPortraitColor = _normalPortraitColor;
    Ready(false);
}

void HB_SelectSoldierOrderButton::Ready(bool ready)
{
    // Recorded even on automatic, when the marker is left alone, so that IsReady and a later
    // Unlock see the latest value.
    _readyState = ready;
    if (!_ready || _onAuto) {
        return;
    }
    _ready->SetActive(ready);
    if (ready) {
        _icon->SetColor(_readyIconColor);
    }
}

// Changes colours only. It does not touch the interactable flag, so a portrait dimmed by SetAuto
// still takes presses and clicks.
void HB_SelectSoldierOrderButton::SetAvailability(bool available)
{
    _currentBGColor = available ? _normalBGColor : _disabledBGColor;
    _currentPortraitColor = available ? _normalPortraitColor : _disabledPortraitColor;
    Paint(_background, _currentBGColor);
    Paint(_soldier, _currentPortraitColor);
}

void HB_SelectSoldierOrderButton::SetAuto(bool isAuto)
{
    _onAuto = isAuto;
    // While locked, only the flag changes; Unlock and RemoveStatus read it later to decide what to
    // restore.
    if (_locked) {
        return;
    }
    SetAvailability(!isAuto);
    _auto->SetActive(isAuto);
}

void HB_SelectSoldierOrderButton::Lock()
{
    _interactable = false;
    _locked = true;
    Show(_ready, false);
    SetAvailability(false);
}

void HB_SelectSoldierOrderButton::Unlock()
{
    _interactable = true;
    _locked = false;
    // On automatic the portrait keeps the dimmed colours that Lock gave it, and the ready marker
    // stays hidden.
    if (_onAuto) {
        return;
    }
    if (_readyState) {
        Show(_ready, true);
    }
    SetAvailability(true);
}

void HB_SelectSoldierOrderButton::SetStatus(StatusKind status)
{
    const char* label = LockingStatusLabel(status);
    if (!label) {
        return;
    }
    Lock();
    SetLabel(label);
    // The label sits on the automatic marker, so the marker must be shown for a status even when
    // the soldier is not on automatic.
    if (!_onAuto) {
        _auto->SetActive(true);
    }
}

void HB_SelectSoldierOrderButton::RemoveStatus(StatusKind status)
{
    if (!LockingStatusLabel(status)) {
        return;
    }
    Unlock();
    // Puts the marker's usual text back before the marker is hidden or left showing for automatic.
    SetLabel("AUTO");
    if (!_onAuto) {
        _auto->SetActive(false);
    }
}

void HB_SelectSoldierOrderButton::Death()
{
    _death->SetActive(true);
    Ready(false);
    SetAuto(false);
    // Must follow SetAuto(false), which paints the available colours when the slot is not locked;
    // in the other order a dead soldier would look available.
    SetAvailability(false);
    _icon->SetColor(_normalIconColor);
    if (_soldier) {
        _soldier->SetMaterial(_desaturateMaterial);
    }
}

void HB_SelectSoldierOrderButton::SetIcon(Image* icon)
{
    _icon = icon;
}

void HB_SelectSoldierOrderButton::OnPointerDown(const PointerEvent& event)
{
    if (!_interactable) {
        return;
    }
    // Pressed tints are computed from the stored colours, not from what is on screen, so repeated
    // presses do not darken further. The default disabled portrait (1, 1, 1, 0.35) becomes (0.5,
    // 0.5, 0.5, 0.35): the grey's alpha of 1 keeps the transparency.
    Paint(_background, _currentBGColor * PRESSED_GREY);
    Paint(_readyBG, _currentBGColor * PRESSED_GREY);
    Paint(_soldier, _currentPortraitColor * PRESSED_GREY);
    Paint(_readyBorder, _currentPortraitColor * PRESSED_GREY);
}

void HB_SelectSoldierOrderButton::OnPointerUp(const PointerEvent& event)
{
    if (!_interactable) {
        return;
    }
    Paint(_background, _currentBGColor);
    Paint(_soldier, _currentPortraitColor);
    Paint(_readyBorder, _currentPortraitColor);
    // The ready background has its own yellow and borrows only the alpha, for example 0.6 with the
    // default normal colour and 0.35 with the disabled one.
    Paint(_readyBG, RELEASED_READY_YELLOW.WithAlpha(_currentBGColor.a));
}

void HB_SelectSoldierOrderButton::OnPointerClick(const PointerEvent& event)
{
    if (OnClick && _interactable) {
        OnClick(event);
    }
}

void HB_SelectSoldierOrderButton::SetLabel(std::string_view text) const
{
    // Inactive objects are searched too, because SetStatus writes the label before it activates
    // the marker.
    if (auto* label = _auto->GetComponentInChildren<Text>(Inactive::INCLUDE)) {
        label->SetText(std::string(text));
    }
}

} // namespace Halberd
