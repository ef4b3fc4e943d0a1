/*
 * Fills the popups that show a prompt's offer and turns a tap into a jump to that offer's content
 * screen. A concrete popup's Initialize wires its own widgets, then the base one collects the
 * models and starts RefreshAll, which stores the prompt in currentOffer and calls
 * CustomRefreshAll. In the single-offer popups that call runs from the base down, because the base
 * loads the currency icon that the basic popup's tile needs. Their tap handlers ask FirstOffer
 * again, make that offer the store's current one, close the popup and change the state.
 */
#include "game/ui/offers/PromptPopups.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/store/StoreTileWidget.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Halberd {
namespace {

/// No cap is shown.
constexpr int NO_CAP = std::numeric_limits<int>::max();
constexpr int POSSIBLE_REWARD_MASK = 32;

// Serves the currency and reward icons; RefreshPossibleRewards relies on it by passing an empty
// path for an item it cannot find.
Ref<Sprite> LoadWithFallback(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

/// Month, day, year and a 24-hour time, the same in every culture.
std::string LocalLifetime(const std::string& endDate)
{
    const std::optional<DateTime> end = DateTime::TryParse(endDate);
    // An end date that does not parse is shown as it came, so the label is not left blank.
    if (!end) {
        return endDate;
    }
    const DateTime local = end->ToLocalTime();
    // Each part is padded with zeros: month 3 and day 5 start the text with 03/05, and hour 21,
    // minute 7, second 3 end it with 21:07:03.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.Month(), local.Day(), local.Year(), local.Hour(),
                       local.Minute(), local.Second());
}

} // namespace

void PromptPopupBase::Describe(TypeBuilder<PromptPopupBase>& type)
{
    // Not marked as required, so a layout may lack a title; RefreshAll tests the handle before
    // using it.
    type.Field("title", &Self::_title);
}

void PromptPopupBase::Initialize()
{
    IPopup::Initialize();
    promptModel = GetTesselModel<PromptModel>(this);
    storeModel = GetTesselModel<StoreModel>(this);
    itemsModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    // Started after the models are fetched, since the routine uses storeModel and promptModel
    // without testing them.
    StartRoutine(RefreshAll());
}

Task<> PromptPopupBase::RefreshAll()
{
    // The popup manager has placed and shown the popup by then.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Cleared before the test for a prompt, so a selection from an earlier visit goes away even if
    // there is nothing to show. A tap sets it again.
    storeModel->SetCurrentStoreOffer(nullptr);
    // The popup keeps this prompt for its later handlers and does not go back to the model for it.
    currentOffer = promptModel->currentOffer;
    // Without a prompt CustomRefreshAll is not called, the layout stays as it was built, and
    // FirstOffer goes on returning null.
    if (!currentOffer) {
        co_return;
    }
    if (_title) {
        _title->SetText(Localization::GetReadable(currentOffer->title));
    }
    CustomRefreshAll();
}

// This only changes the state. The tap handlers set the store's current offer themselves before
// calling it, and the context carries the offer's reference, not the offer object.
void PromptPopupBase::GoToOffer(StoreOffer& offer)
{
    const TypeInfo& state = offer.IsGacha() ? TypeOf<GachaContentState>() : TypeOf<StoreContentState>();
    StateMachine().ChangeState(state, New<OfferContentStateContext>(offer.reference));
}

void SinglePromptPopupBase::Describe(TypeBuilder<SinglePromptPopupBase>& type)
{
    type.Field("currencyPanel", &Self::_currencyPanel);
}

// Null until RefreshAll has stored a prompt, and null for a prompt with an empty list, where
// front() would be undefined. Callers therefore need just one test.
Ref<StoreOffer> SinglePromptPopupBase::FirstOffer() const
{
    return currentOffer && !currentOffer->prompts.empty() ? currentOffer->prompts.front().Offer() : nullptr;
}

void SinglePromptPopupBase::CustomRefreshAll()
{
    const Ref<StoreOffer> offer = FirstOffer();
    if (!offer || !_currencyPanel) {
        return;
    }
    // Real money has no stock in the game to show, so the panel is hidden. This returns before an
    // icon is loaded, and the basic popup then passes _currencyIcon on as it stands.
    if (offer->isRealMoney) {
        _currencyPanel->Owner().SetActive(false);
        return;
    }
    _currencyPanel->Owner().SetActive(true);
    const Ref<ItemConfig>* currency = itemsModel->itemsById.Find(offer->currencyType);
    // For a currency missing from the item config the panel stays visible with the content it had.
    if (!currency) {
        return;
    }
    // Kept in a member because BasicPromptPopup hands the same sprite to its store tile.
    _currencyIcon = LoadWithFallback((*currency)->iconPath);
    _currencyPanel->SetCurrencyTile(_currencyIcon, playerProgressionModel->GetItemQuantity(offer->currencyType),
                                    NO_CAP);
}

void BasicPromptPopup::Describe(TypeBuilder<BasicPromptPopup>& type)
{
    type.Field("storeOffer", &Self::_storeOffer);
}

void BasicPromptPopup::Initialize()
{
    if (_storeOffer) {
        _storeOffer->onClick().Bind({this, &Self::OnOfferCliked});
    }
    Super::Initialize();
}

void BasicPromptPopup::OnDestroy()
{
    Super::OnDestroy();
    if (_storeOffer) {
        // The tile's click event holds a delegate to this popup, which must not be called once the
        // popup is gone.
        _storeOffer->onClick().UnbindAll(this);
    }
}

void BasicPromptPopup::CustomRefreshAll()
{
    // Has to come first: it loads _currencyIcon, which the tile takes below.
    Super::CustomRefreshAll();
    if (const Ref<StoreOffer> offer = FirstOffer(); offer && _storeOffer) {
        _storeOffer->SetStoreTile(offer, _currencyIcon, true, nullptr);
    }
}

// The offer passed by the tile is ignored; FirstOffer is the one source for both the tile and the
// tap.
void BasicPromptPopup::OnOfferCliked(StoreOffer&)
{
    const Ref<StoreOffer> offer = FirstOffer();
    if (!offer) {
        return;
    }
    // Selected before the state changes, so the screen that opens can find it. The local Ref holds
    // the offer across Close.
    storeModel->SetCurrentStoreOffer(offer);
    Close();
    GoToOffer(*offer);
}

void AdvancedPromptPopup::Describe(TypeBuilder<AdvancedPromptPopup>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage);
    type.Field("itemImage", &Self::_itemImage);
    type.Field("offerTitle", &Self::_offerTitle);
    type.Field("offerDescription", &Self::_offerDescription);
    type.Field("offerLifetime", &Self::_offerLifetime);
    type.Field("possibleRewards", &Self::_possibleRewards);
    type.Field("buyButton", &Self::_buyButton);
}

void AdvancedPromptPopup::Initialize()
{
    // The base does not fetch this model, and RefreshPossibleRewards uses it without a test.
    _lootTableModel = GetModel<LootTablesConfigModel>();
    if (_possibleRewards) {
        _possibleRewards->Init(false, true, false);
    }
    if (_buyButton) {
        _buyButton->InitButton();
        // SetState only describes what the button does and says in this state; the ChangeState
        // below puts the button into it.
        _buyButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                             {.callback = {this, &Self::OnOfferCliked}, .title = "BUY"_key.GetReadable(true)});
        _buyButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
    Super::Initialize();
}

void AdvancedPromptPopup::CustomRefreshAll()
{
    Super::CustomRefreshAll();
    const Ref<StoreOffer> offer = FirstOffer();
    if (!offer) {
        return;
    }
    // FirstOffer gave an offer, so currentOffer is set and its list is not empty, as front()
    // requires.
    const AdHocPrompt& prompt = currentOffer->prompts.front();
    if (_backgroundImage) {
        const std::string path = prompt.backgroundImage.empty() ? DEFAULT_BACKGROUND : prompt.backgroundImage;
        // A background that fails to load costs only a warning. The image keeps its sprite and the
        // rest of the popup is still filled.
        try {
            _backgroundImage->SetSprite(Assets().Load<Sprite>(path));
        } catch (const std::exception&) {
            LiveLogger::LogWarning(fmt::format("Failed to load the {} asset", path));
        }
    }
    if (_itemImage) {
        _itemImage->SetSprite(Assets().Load<Sprite>(prompt.itemImage));
    }
    if (_offerTitle) {
        _offerTitle->SetText(Localization::GetReadable(currentOffer->title));
    }
    if (_offerDescription) {
        _offerDescription->SetText(Localization::GetReadable(currentOffer->description));
    }
    RefreshPossibleRewards(*offer);
    RefreshLifetime(*offer);
    RefreshBuyButton(*offer);
}

// Joins the rewards of all the offer's loot tables into one row of tiles, in table order. Tables
// with 2 and 3 rewards fill tiles 0 to 4, and EndOfRefresh gets 5. An item found in two tables
// gets two tiles, and a table id that is not found is skipped. The list borrows raw pointers from
// the tables, so it must not outlive this call.
void AdvancedPromptPopup::RefreshPossibleRewards(const StoreOffer& offer)
{
    if (!_possibleRewards) {
        return;
    }
    std::vector<const LootReward*> rewards;
    for (const uint32_t tableId : offer.lootReferences) {
        if (const LootTable* table = _lootTableModel->FindTable(tableId)) {
            for (const Ref<LootReward>& reward : table->singleLootRewards) {
                rewards.push_back(reward.Get());
            }
        }
    }
    if (rewards.empty()) {
        return;
    }
    for (size_t index = 0; index < rewards.size(); ++index) {
        const LootReward& reward = *rewards[index];
        const Ref<ItemConfig>* item = itemsModel->itemsById.Find(reward.itemId);
        // A reward whose item is not in the config still gets a tile with its quantities, under
        // the fallback image.
        const Ref<Sprite> icon = LoadWithFallback(item ? (*item)->iconPath : "");
        _possibleRewards->GetTile(static_cast<int>(index))
            .SetItemTile(icon, reward.minQuantity, reward.maxQuantity, reward.itemId, POSSIBLE_REWARD_MASK,
                         CraftableItemStateEnum::NULL_STATE, true);
    }
    _possibleRewards->EndOfRefresh(static_cast<int>(rewards.size()));
}

void AdvancedPromptPopup::RefreshLifetime(const StoreOffer& offer)
{
    if (_offerLifetime) {
        // Only an end date marked as global is converted to the player's local time; any other is
        // shown exactly as the offer states it.
        _offerLifetime->SetText(offer.isTimeZoneGlobal ? LocalLifetime(offer.endDate) : offer.endDate);
    }
}

void AdvancedPromptPopup::RefreshBuyButton(const StoreOffer& offer)
{
    if (!_buyButton) {
        return;
    }
    // A real-money price arrives as finished text, so it needs no currency lookup or icon.
    if (offer.isRealMoney) {
        _buyButton->RefreshRealCurrency(offer.GetFormattedPrice());
        return;
    }
    const Ref<ItemConfig>* currency = itemsModel->itemsById.Find(offer.currencyType);
    if (!currency) {
        return;
    }
    // Dynamic items are priced by totalPrice, which is a float, and others by price. The fraction
    // is cut, not rounded: 149.9 shows as 149.
    const float amount = offer.IsDynamicItem() ? offer.totalPrice : static_cast<float>(offer.price);
    _buyButton->RefreshCurrency(Assets().Load<Sprite>((*currency)->iconPath), static_cast<int>(std::trunc(amount)));
}

// The button passes its state number, which is not needed here. The steps match the basic popup's
// handler, so a change to one belongs in the other.
void AdvancedPromptPopup::OnOfferCliked(int)
{
    const Ref<StoreOffer> offer = FirstOffer();
    if (!offer) {
        return;
    }
    storeModel->SetCurrentStoreOffer(offer);
    Close();
    GoToOffer(*offer);
}

} // namespace Halberd
