/*
 * Draws one item's tile from what its callers hand over. Each SetItemTile form here first runs the
 * private one, which stores the id, mask and crafting state, sets the icon's grey and fires
 * `_tileSetted`; only then does a SetQuantity form write the amounts. A listener therefore sees
 * the new item before its quantity, and a change it makes to the quantity text may be written
 * over. A tile can be set again, so the setters also undo traces of an earlier setting, such as
 * the second text.
 */
#include "game/ui/items/ItemTileWidget.h"

#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/helpers/items/CraftableItemHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/SwapColorMaterialBehaviour.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

void ItemTileWidget::Describe(TypeBuilder<ItemTileWidget>& type)
{
    // Only itemText is required, so methods such as HideTop, SetItemName and ShowSecondText test
    // their handle before they use it.
    type.Field("topGauge", &Self::_topGauge);
    type.Field("topBackground", &Self::_topBackground);
    type.Field("topText", &Self::_topText);
    type.Field("itemIcon", &Self::_itemIcon);
    type.Field("tierText", &Self::_tierText);
    type.Field("itemName", &Self::_itemName);
    type.Field("itemText", &Self::_itemText).Required();
    type.Field("secondItemText", &Self::_secondItemText);
    type.Field("scaleMotionTween", &Self::scaleMotionTween);
    type.Field("canvasGroupMotionTween", &Self::canvasGroupMotionTween);
    type.Field("motionGroup", &Self::motionGroup);
    type.Field("canvasGroup", &Self::_canvasGroup);
    type.Field("itemSwapColorMaterialBehaviour", &Self::itemSwapColorMaterialBehaviour);
    type.Field("border", &Self::_border);
    type.Field("borderGlow", &Self::_borderGlow);
    type.Field("tutorialElementView", &Self::_tutorialElementView);
    type.Method("OnMotionStart", &Self::OnMotionStart);
}

CustomText* ItemTileWidget::ItemNameText() const
{
    return _itemName.Get();
}

void ItemTileWidget::OnCreate()
{
    // Looked up on the tile's own object, as Describe gives it no field; HideBackground does
    // nothing when there is none.
    _background = Owner().GetComponent<Image>();
    if (motionGroup) {
        motionGroup->InitClipCollection();
    }
    if (Global<SharedSymbols>().IS_IN_EDITOR && !_canvasGroup) {
        LiveLogger::LogWarning(
            fmt::format("The item tile {} has no canvas group of its own: check its integration", Owner().Name()));
        _canvasGroup = Owner().GetComponent<CanvasGroup>();
    }
}

Image* ItemTileWidget::itemIcon() const
{
    return _itemIcon.Get();
}

CustomText& ItemTileWidget::itemText() const
{
    return *_itemText;
}

void ItemTileWidget::SetItemTile(Ref<Sprite> icon, int quantity, uint32_t itemId, int mask, bool isUnlocked)
{
    // NULL_STATE clears the crafting state of an earlier setting, so a reused tile does not keep
    // it.
    SetItemTile(std::move(icon), itemId, mask, isUnlocked, CraftableItemStateEnum::NULL_STATE);
    SetQuantity(quantity);
}

void ItemTileWidget::SetItemTileWithRange(Ref<Sprite> icon, int minQuantity, int maxQuantity, uint32_t itemId, int mask,
                                          bool isUnlocked)
{
    SetItemTile(std::move(icon), itemId, mask, isUnlocked, CraftableItemStateEnum::NULL_STATE);
    SetQuantity(minQuantity, maxQuantity);
}

void ItemTileWidget::SetItemTile(Ref<Sprite> icon, int quantity, int secondQuantity, uint32_t itemId, int mask,
                                 CraftableItemStateEnum tileCraftingState, bool isUnlocked)
{
    // Runs before SetQuantity, which may grey the icon of an unlocked item; the other way round,
    // SetGreyedIcon(!isUnlocked) would lift that grey again.
    SetItemTile(std::move(icon), itemId, mask, isUnlocked, tileCraftingState);
    SetQuantity(quantity, secondQuantity, mask);
}

void ItemTileWidget::SetItemTile(Ref<Sprite> icon, uint32_t itemId, int mask, bool isUnlocked,
                                 CraftableItemStateEnum tileCraftingState)
{
    if (_itemIcon) {
        _itemIcon->SetSprite(std::move(icon));
    }
    _itemId = itemId;
    _mask = mask;
    craftingState = tileCraftingState;
    SetGreyedIcon(!isUnlocked);
    if (_tutorialElementView) {
        _tutorialElementView->SetRef(itemId);
    }
    // Last, so that listeners read the new id, mask and crafting state through the tile they
    // receive.
    _tileSetted.Execute(*this);
}

void ItemTileWidget::SetQuantity(int quantity)
{
    SetItemText(StringFormatHelper::GetRewardFormat(quantity), CustomColorHelper::PUR_WHITE, 1);
    ShowSecondText(false);
}

void ItemTileWidget::SetQuantity(int minQuantity, int maxQuantity)
{
    SetItemText(StringFormatHelper::GetRewardFormat(minQuantity, maxQuantity), CustomColorHelper::PUR_WHITE, 1);
    ShowSecondText(false);
}

// Goal and stock share a layout, the first quantity and then the second after the separator, but
// compare in opposite directions. A goal is met when the first reaches the second; a stock
// suffices when the second covers the first. The branches only add grey, so a locked item stays
// grey even when its quantity is enough.
void ItemTileWidget::SetQuantity(int quantity, int secondQuantity, int mask)
{
    ShowSecondText(true);
    const std::string amount = StringFormatHelper::GetRewardFormat(quantity);
    const std::string overAmount = StringFormatHelper::SEPARATOR + std::to_string(secondQuantity);
    if ((mask & ItemTileStyleEnum::QUANTITY_GOAL) != 0) {
        _secondItemText->SetText(overAmount);
        _secondItemText->SetColor(QUANTITY_BLUE);
        // With 3 of 5, the 3 turns red at 1.2 times its size and the icon goes grey; with 5 of 5
        // it is white at scale 1.
        const bool isReached = quantity >= secondQuantity;
        SetItemText(amount, isReached ? CustomColorHelper::PUR_WHITE : CustomColorHelper::ALERT_RED,
                    isReached ? 1 : SHORT_OF_GOAL_SCALE);
        if (!isReached) {
            SetGreyedIcon(true);
        }
        return;
    }
    if ((mask & ItemTileStyleEnum::QUANTITY_STOCK) != 0) {
        _secondItemText->SetText(overAmount);
        _secondItemText->SetColor(QUANTITY_BLUE);
        // A need of 5 against a stock of 3 fails, so the 5 and the icon go grey; a stock of
        // exactly 5 is enough.
        const bool isInStock = secondQuantity >= quantity;
        SetItemText(amount, isInStock ? CustomColorHelper::PUR_WHITE : CustomColorHelper::DISABLE_GREY, 1);
        if (!isInStock) {
            SetGreyedIcon(true);
        }
        return;
    }
    if ((mask & ItemTileStyleEnum::QUANTITY_PROBA) != 0) {
        ShowSecondText(false);
        _itemText->SetText(StringFormatHelper::GetRewardFormat(quantity, secondQuantity));
        return;
    }
    if ((mask & ItemTileStyleEnum::QUANTITY_TRESHOLD) != 0) {
        ShowSecondText(false);
        // Shows only the required amount: with 2 against a threshold of 5 the tile displays the 5,
        // in red, with a grey icon.
        const bool isShort = quantity < secondQuantity;
        SetItemText(StringFormatHelper::GetRewardFormat(secondQuantity),
                    isShort ? CustomColorHelper::ALERT_RED : CustomColorHelper::PUR_WHITE, 1);
        if (isShort) {
            SetGreyedIcon(true);
        }
        return;
    }
    // Without a known flag both numbers are drawn in magenta, so the missing format shows on
    // screen as well as in the log.
    Console::Warning("You didn't precise any quantity format for the itemTile " + Owner().Name());
    _itemText->SetText(amount);
    _itemText->SetColor(Color::MAGENTA);
    _secondItemText->SetText(StringFormatHelper::GetRewardFormat(secondQuantity));
    _secondItemText->SetColor(Color::MAGENTA);
}

void ItemTileWidget::SetTileTop(Color backgroundColor, Color textColor, const ReadableText& topText, float gaugeValue)
{
    if (!_topBackground) {
        return;
    }
    _topBackground->Owner().SetActive(true);
    // Zero still counts as a gauge, an empty one. With a gauge the band goes black and the gauge
    // takes the colour instead; at 0.25 a quarter of it is filled.
    const bool hasGauge = gaugeValue >= 0;
    _topGauge->Owner().SetActive(hasGauge);
    if (hasGauge) {
        _topBackground->SetColor(CustomColorHelper::PUR_BLACK);
        _topGauge->SetColor(backgroundColor);
        _topGauge->SetFillAmount(gaugeValue);
    } else {
        _topBackground->SetColor(backgroundColor);
    }
    _topText->SetColor(textColor);
    _topText->SetText(topText);
}

void ItemTileWidget::HideTop(bool hide)
{
    if (_topBackground) {
        _topBackground->Owner().SetActive(!hide);
    }
}

void ItemTileWidget::SetTier(const std::string& tier)
{
    _tierText->SetColor(CustomColorHelper::PUR_WHITE);
    _tierText->SetText(tier);
    // The event name joins its parts without a separator: tier "3" on an object named Tile gives
    // TileEvGearTier_3. Renaming the object therefore changes the event.
    GameAccessor::Dispatch(
        SendSingleEventCommand{.eventName = Owner().Name() + "EvGearTier_" + tier, .isDelayed = true});
    _tierText->Owner().SetActive(true);
}

void ItemTileWidget::HideTier(bool hide)
{
    if (_tierText) {
        _tierText->Owner().SetActive(!hide);
    }
}

void ItemTileWidget::SetItemName(const ReadableText& name)
{
    if (_itemName) {
        _itemName->SetText(name);
    }
}

void ItemTileWidget::HideBackground(bool hide)
{
    if (_background) {
        // Switches off the image alone, not its object, so the rest of the tile stays visible.
        _background->SetEnabled(!hide);
    }
}

// Greys the icon and the texts together, where SetDisableFeedback touches the icon alone. The text
// colour lasts until the next call that sets it, such as SetQuantity.
void ItemTileWidget::SetDisable()
{
    SetGreyedIcon(true);
    _itemText->SetColor(CustomColorHelper::DISABLE_GREY);
    if (_secondItemText) {
        _secondItemText->SetColor(SECOND_TEXT_GREY);
    }
}

void ItemTileWidget::SetEnable()
{
    SetGreyedIcon(false);
    _itemText->SetColor(CustomColorHelper::PUR_WHITE);
}

void ItemTileWidget::SetDisableFeedback(bool shouldLookDisabled)
{
    SetGreyedIcon(shouldLookDisabled);
}

void ItemTileWidget::SetBorder(CraftableItemStateEnum state)
{
    // These two states have no border; for the others the helper gives the colour. Hiding also
    // clears the border that an earlier state left on a reused tile.
    if (state == CraftableItemStateEnum::LOCKED || state == CraftableItemStateEnum::NULL_STATE) {
        HideBorder();
        return;
    }
    SetBorderColor(CraftableItemHelper::GetCraftableStateColor(state));
}

void ItemTileWidget::HideBorder()
{
    if (_border) {
        _border->Owner().SetActive(false);
    }
}

void ItemTileWidget::SetBorderColor(Color color)
{
    _border->SetColor(color);
    _border->Owner().SetActive(true);
}

void ItemTileWidget::EnableBorderGlow(Color color)
{
    _borderGlow->SetColor(color);
    _borderGlow->Owner().SetActive(true);
}

void ItemTileWidget::DisableBorderGlow()
{
    if (_borderGlow) {
        _borderGlow->Owner().SetActive(false);
    }
}

void ItemTileWidget::OnMotionStart()
{
    Owner().SetActive(true);
}

void ItemTileWidget::SetGreyedIcon(bool isGreyed)
{
    if (!itemSwapColorMaterialBehaviour) {
        return;
    }
    if (isGreyed) {
        itemSwapColorMaterialBehaviour->SaveAndSetColorMaterial();
    } else {
        itemSwapColorMaterialBehaviour->ResetColorMaterial();
    }
}

void ItemTileWidget::ShowSecondText(bool isShown)
{
    if (_secondItemText) {
        _secondItemText->Owner().SetActive(isShown);
    }
}

void ItemTileWidget::SetItemText(const std::string& text, Color color, float scale)
{
    _itemText->SetText(text);
    _itemText->SetColor(color);
    // Set on each call, which returns the text to its normal size after a goal that fell short.
    _itemText->Owner().transform.SetLocalScale(Vector3(scale));
}

} // namespace Halberd
