/*
 * Draws an item tile from the item id, style mask and crafting state that its widget holds. Once
 * the models are fetched, the view binds to the widget's signal and refreshes; each later signal
 * runs the same refresh over the top band, centre, border and name. Tiles can be set again with
 * another item, so the steps mostly clear what no longer applies as well as set what does. An
 * experience tile also reports itself to the session model.
 */
#include "game/ui/items/ItemTileView.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearItemConfig.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {
namespace {

/// The band that a tile shows without a gauge.
constexpr float NO_GAUGE = -1;

bool Has(int mask, int flag)
{
    return (mask & flag) != 0;
}

} // namespace

void ItemTileView::Describe(TypeBuilder<ItemTileView>& type)
{
    type.Field("widget", &Self::_widget).Required();
}

void ItemTileView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _constantsModel = GetModel<ConstantsConfigModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
    // The models are fetched before this, since Refresh reads them. The direct call that follows
    // covers a tile that was set before the view was listening.
    _widget->tileSetted().Bind({this, &Self::OnTileSetted});
    Refresh();
}

void ItemTileView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_widget) {
        _widget->tileSetted().UnbindAll(this);
    }
}

void ItemTileView::OnTileSetted(ItemTileWidget& /*tile*/)
{
    Refresh();
}

void ItemTileView::Refresh()
{
    // The items model is missing until OnCustomTesselReady has fetched it, and there is nothing to
    // draw from before then.
    if (!_itemsModel) {
        return;
    }
    // The item is null for an id outside this catalogue, so the steps below have to accept null.
    const Ref<ItemConfig> item = _itemsModel->itemsById.GetOr(_widget->ItemId(), nullptr);
    RefreshTop(item.Get());
    RefreshCenter(item.Get());
    RefreshBorder();
    RefreshName(item.Get());
}

/// Gear keeps its catalogue of its own.
void ItemTileView::RefreshName(const ItemConfig* item)
{
    if (!item && _gearsModel) {
        item = _gearsModel->gearItemsById.GetOr(_widget->ItemId(), nullptr).Get();
    }
    // A missing item or an empty name gives an empty text, which also removes the name of the item
    // shown before.
    _widget->SetItemName(item && !item->name.empty() ? LocalizationKey(item->name).GetReadable() : ReadableText());
}

// The flags have an order: a first clear wins over tokens, and tokens over a search. With both
// FIRST_CLEAR and TOKENS set, only the first-clear label shows.
void ItemTileView::RefreshTop(const ItemConfig* item)
{
    const int mask = _widget->mask();
    if (Has(mask, ItemTileStyleEnum::IS_FIRST_CLEAR)) {
        _widget->SetTileTop(CustomColorHelper::PUR_WHITE, CustomColorHelper::PUR_BLACK,
                            "FIRST_CLEAR_REWARD"_key.GetReadable(true), NO_GAUGE);
        return;
    }
    if (Has(mask, ItemTileStyleEnum::TOKENS)) {
        if (const auto* token = Cast<const TokenItemConfig>(item)) {
            RefreshTokenBand(*token);
        } else {
            // The mask asks for a token band but the item is no token, so a band from earlier must
            // not stay.
            _widget->HideTop(true);
        }
        return;
    }
    // A searched tile with neither of the flags above keeps its band as it is.
    if (!Has(mask, ItemTileStyleEnum::FIND)) {
        _widget->HideTop(true);
    }
}

/// The token's share of the soldier's next rank, or its maximum.
void ItemTileView::RefreshTokenBand(const TokenItemConfig& token)
{
    const Ref<SoldierProgression>* progression =
        _playerProgressionModel->soldierIdToSoldierProgression.Find(token.soldierId);
    // The rank and the next cost both come from the progression, so without one the band is left
    // as it was.
    if (!progression) {
        LiveLogger::LogError(fmt::format("Cannot find soldier progression from item token id {} for soldier id {}: {}",
                                         token.id, token.soldierId, "Invalid token soldier Id"));
        return;
    }
    const float* maxRank = _constantsModel->constantsById.Find(ConstantsIdHelper::SOLDIER_RANK_MAX);
    // The constant is stored as a float and compared as a whole number. At the maximum the method
    // returns before asking for a next rank's cost. If the constant is missing, this check is
    // passed over.
    if (maxRank && (*progression)->rank >= static_cast<int>(*maxRank)) {
        _widget->SetTileTop(CustomColorHelper::PUR_WHITE, CustomColorHelper::FIND_ITEM_BLUE,
                            "LABEL_MAX"_key.GetReadable(true), NO_GAUGE);
        return;
    }
    int owned = 0;
    if (const int* quantity = _playerProgressionModel->itemStock.itemIdToQuantity.Find(token.id)) {
        owned = *quantity;
    } else {
        // A token without a stock entry is logged and counts as 0 owned; the band is still drawn.
        LiveLogger::LogError(fmt::format("Unable to find item quantity of {}", token.id));
    }
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiersModel, **progression, GameMode::CAMPAIGN);
    const std::string text = StringFormatHelper::GetFractionFormat(std::to_string(owned), std::to_string(cost));
    // With 30 of 40 tokens the gauge stands at 0.75. With 40 or more the band turns yellow and
    // drops the gauge, as the rank can be paid for. A cost of 0 with 0 owned also lands there,
    // because 0 is not below 0.
    if (owned < cost) {
        const float share = cost > 0 ? static_cast<float>(owned) / static_cast<float>(cost) : 0;
        _widget->SetTileTop(CustomColorHelper::PUR_WHITE, CustomColorHelper::FIND_ITEM_BLUE, text, share);
    } else {
        _widget->SetTileTop(CustomColorHelper::SUN_YELLOW, CustomColorHelper::PUR_BLACK, text, NO_GAUGE);
    }
}

/// The experience tile is the one that the hub's gauge follows; a gear item shows its tier.
void ItemTileView::RefreshCenter(const ItemConfig* item)
{
    const bool isExperience = item && item->type == ItemType::PLAYER_EXPERIENCE;
    if (ScaleMotionTween* scale = _widget->scaleMotionTween.Get()) {
        // Removed before it may be added again: repeated refreshes would otherwise stack the
        // callback, and a tile that now shows another item would still announce experience.
        scale->RemoveCallback(MotionCallBackType::BEGIN_FORWARD, {this, &Self::RaiseExperienceTileDisplayed});
        if (isExperience) {
            scale->AddCallback(MotionCallBackType::BEGIN_FORWARD, {this, &Self::RaiseExperienceTileDisplayed});
        }
    }
    if (isExperience) {
        // Each experience tile overwrites this on refresh, so the last one refreshed is the one
        // kept.
        _playerSessionModel->lastXpIconDisplayed = _widget->itemIcon();
    }
    const auto* gear = Cast<const GearItemConfig>(item);
    // Both the class and the type must match. The null test on gear comes first and keeps a null
    // item from being read.
    const bool isGear = gear && (item->type == ItemType::GEAR_PIECE || item->type == ItemType::GEAR_INGREDIENT);
    if (isGear) {
        _widget->SetTier(StringFormatHelper::ToRoman(gear->tier));
    } else {
        _widget->HideTier(true);
    }
}

// Runs when the tile's scale tween begins to play forward, so listeners hear of the tile at its
// reveal and not at its refresh.
void ItemTileView::RaiseExperienceTileDisplayed()
{
    _playerSessionModel->xpTileDisplayed.Execute();
}

void ItemTileView::RefreshBorder()
{
    const CraftableItemStateEnum state = _widget->CraftingState();
    // Set before the search colour below, so that the colour is applied on top of the state's
    // border.
    _widget->SetBorder(state);
    const bool isSearched =
        Has(_widget->mask(), ItemTileStyleEnum::FIND) && _widget->ItemId() == _itemLocatorModel->lastItemIdSearched;
    // Being searched wins over the crafting state: a craftable item that is searched glows blue,
    // not yellow. Sibling index 0 also moves the tile to the front of its siblings.
    if (isSearched) {
        _widget->SetBorderColor(CustomColorHelper::CALENDAR_OUTLINE_BLUE);
        _widget->Owner().SetSiblingIndex(0);
        _widget->EnableBorderGlow(CustomColorHelper::ACTIVE_BLUE);
    } else if (state == CraftableItemStateEnum::FIND) {
        _widget->EnableBorderGlow(CustomColorHelper::ACTIVE_BLUE);
    } else if (state == CraftableItemStateEnum::CAN_CRAFT) {
        _widget->EnableBorderGlow(CustomColorHelper::SUN_YELLOW);
    } else {
        // Other states switch the glow off, so a tile does not keep it from its previous item.
        _widget->DisableBorderGlow();
    }
}

} // namespace Halberd
