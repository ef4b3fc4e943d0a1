/*
 * Draws one order as a selectable tile and reports clicks with the order's id. InitOrderTile comes
 * first, since it stores the id, hooks up the button and sets the name that prefixes the tile's UI
 * events. SetOrderTile then draws the selection and state from a look with the lock removed, and
 * LockOrderTile puts the lock look on top. Calling those two the other way round would wipe the
 * lock.
 */
#include "game/ui/deployment/orders/OrderTileWidget.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/SwapColorMaterialBehaviour.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/tutorial/TutorialElementView.h"

#include <fmt/format.h>

namespace Halberd {

void OrderTileWidget::Describe(TypeBuilder<OrderTileWidget>& type)
{
    type.Field("normalBackground", &Self::_normalBackground).Required();
    type.Field("selectedBackground", &Self::_selectedBackground).Required();
    type.Field("selectionBackground", &Self::_selectionBackground).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("lockIcon", &Self::_lockIcon).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("stateText", &Self::_stateText).Required();
    type.Field("lockText", &Self::_lockText).Required();
    type.Field("tileButton", &Self::_tileButton).Required();
    type.Field("animator", &Self::_animator);
    type.Field("glitchEffect", &Self::_glitchEffect).Required();
    type.Field("swapMaterial", &Self::_swapMaterial).Required();
    type.Field("badgeNotificationRoot", &Self::_badgeNotificationRoot).Required();
    type.Field("tutorialElement", &Self::_tutorialElement).Required();
}

void OrderTileWidget::InitOrderTile(uint32_t orderId, Ref<Sprite> icon)
{
    _orderId = orderId;
    _icon->SetSprite(std::move(icon));
    _lockIcon->SetColor(CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);
    _lockText->SetColor(CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);
    _tileButton->InitButton();
    _tileButton->onClick.RemoveAll(this);
    _tileButton->onClick.Add({this, &Self::OnTileClicked});
    // A tile named "Order" with instance id 7 becomes "Order_7", and its events become
    // "Order_7EvOrderSelected" and the like, so each tile's events can be told apart.
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), Owner().InstanceId()));
}

BadgeNotificationWidget& OrderTileWidget::BadgeNotificationRoot() const
{
    return *_badgeNotificationRoot;
}

// SetOrderTile also sets this flag from the order's state, so whichever of the two is called last
// decides whether the tile shows.
void OrderTileWidget::SetActive(bool isActive)
{
    Owner().SetActive(isActive);
}

void OrderTileWidget::SetOrderTile(OrderState state, const std::string& stateText, bool isSelected)
{
    // Clears what an earlier LockOrderTile left behind, so a tile whose order has since been
    // unlocked doesn't keep the glitch or the swapped colours.
    _lockIcon->Owner().Parent()->SetActive(false);
    _glitchEffect->isEffectEnabled = false;
    _swapMaterial->ResetColorMaterial();

    SetBorder(isSelected);
    SendUIEvent(isSelected ? "EvOrderSelected" : "EvOrderNotSelected");
    _background->SetSprite(isSelected ? _selectedBackground : _normalBackground);
    _selectionBackground->SetActive(isSelected);
    if (_animator) {
        _animator->SetTrigger(isSelected ? "Select" : "Unselect");
    }

    SceneObject& stateParent = *_stateText->Owner().Parent();
    // An unequipped order shows without a state text and returns early, so stateText is ignored.
    if (state == OrderState::UNEQUIPPED) {
        Owner().SetActive(true);
        stateParent.SetActive(false);
        return;
    }
    stateParent.SetActive(true);
    _stateText->SetText(stateText);
    // Of the remaining states only CURRENT_ORDER stays visible; any other hides the whole tile,
    // although its text has been set.
    Owner().SetActive(state == OrderState::CURRENT_ORDER);
}

// Takes isSelected for the border only; the selected background and animation remain as
// SetOrderTile left them. It doesn't activate the tile either.
void OrderTileWidget::LockOrderTile(bool isSelected, const std::string& lockText)
{
    _lockIcon->Owner().Parent()->SetActive(true);
    _stateText->Owner().Parent()->SetActive(false);
    _lockText->SetText(lockText);
    _glitchEffect->isEffectEnabled = true;
    // Counterpart of ResetColorMaterial in SetOrderTile, which takes the swapped colours off
    // again.
    _swapMaterial->SaveAndSetColorMaterial();
    SendUIEvent("EvOrderLocked");
    _background->SetColor(CustomColorHelper::PUR_WHITE);
    SetBorder(isSelected);
}

// Needs InitOrderTile to have run, because the tutorial reference is built from the stored order
// id.
void OrderTileWidget::SetTutorialElement()
{
    _tutorialElement->prefix = TUTO_ITEM_PREFIX;
    _tutorialElement->SetRef(_orderId);
}

void OrderTileWidget::OnDestroy()
{
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
    onSelectOrder.Dispose();
}

// Makes no check of the state, so a locked tile reports its click too and the listener has to
// decide what that means.
void OrderTileWidget::OnTileClicked(int)
{
    onSelectOrder.Execute(_orderId);
}

void OrderTileWidget::SendUIEvent(std::string_view suffix) const
{
    PushCommand(SendSingleEventCommand{.eventName = fmt::format("{}{}", Owner().Name(), suffix)});
}

void OrderTileWidget::SetBorder(bool isSelected)
{
    _border->SetColor(isSelected ? CustomColorHelper::ACTIVE_BLUE : CustomColorHelper::DISABLE_GREY);
}

} // namespace Halberd
