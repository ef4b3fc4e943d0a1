/*
 * Presents the current offer in a popup and gives way to CurrencyPurchasedPopup once that offer is
 * bought. Initialize prepares the bonus tile pool and then runs CommonRefresh, which sets the
 * picture, has the quantities and bonuses refreshed, and subscribes to purchases. That
 * subscription ends with the purchase of the shown offer or with the popup's destruction. Closing,
 * for whatever reason, is announced to the store at once, while the contextual offer is cleared
 * after a delay.
 */
#include "game/ui/store/StoreCurrencyPopup.h"
#include "game/ui/store/StorePictures.h"

#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/core/Routiner.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringExtension.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/items/TileDecorationWidgets.h"
#include "game/ui/store/CurrencyPurchasedPopup.h"

namespace Halberd {
namespace {

constexpr int TILE_MASK = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;

/// Runs on the game's routine host, since the popup that starts it is destroyed as it closes.
Task<> ClearContextualStoreOffer(Handle<StoreModel> store)
{
    co_await WaitSeconds(StoreCurrencyPopup::CONTEXTUAL_OFFER_CLEAR_DELAY);
    // The handle is tested after the wait, since the store model may have gone in the meantime.
    if (store) {
        store->SetCurrentContextualStoreOffer(nullptr);
    }
}

} // namespace

void StoreCurrencyPopup::Describe(TypeBuilder<StoreCurrencyPopup>& type)
{
    type.Field("headerCurrencyPanel", &Self::_headerCurrencyPanel).Required();
    type.Field("bonusItemTileParent", &Self::_bonusItemTileParent).Required();
    type.Field("bonusItemTileTemplate", &Self::_bonusItemTileTemplate).Required();
    type.Field("purchasedItemTile", &Self::_purchasedItemTile).Required();
    type.Field("graphicToColorBlue", &Self::_graphicToColorBlue);
}

// Calls IPopup's version by name instead of Super's, so creation bypasses whatever the class in
// between would add to it.
void StoreCurrencyPopup::OnCreate()
{
    // The popup manager shows this view and initialises it, as it does every popup.
    IPopup::OnCreate();
}

void StoreCurrencyPopup::Initialize()
{
    // Without this guard a second call would add another closed handler and another tile pool to
    // the popup.
    if (IsInitialized()) {
        return;
    }
    Super::Initialize();
    autoReleaseResources = false;
    closed.Add({this, &Self::PopupClosed});
    // The pool must exist before CommonRefresh below, because SpecificBonusesRefresh uses it
    // without a null check.
    _bonusItemTilePool = &Owner().AddComponent<TilePoolWidget<BonusItemTileWidget>>();
    _bonusItemTilePool->Init(_bonusItemTileTemplate, _bonusItemTileParent);
    for (const Handle<Graphic>& graphic : _graphicToColorBlue) {
        if (graphic) {
            graphic->SetColor(CustomColorHelper::ACTIVE_BLUE);
        }
    }
    _storeModel->UpdateCurrentTransactionId();
    CommonRefresh();
}

void StoreCurrencyPopup::OnDestroy()
{
    Super::OnDestroy();
    UnbindCallBacks();
}

void StoreCurrencyPopup::UnbindCallBacks()
{
    if (_storeModel) {
        _storeModel->offerPurchased.Unbind({this, &Self::OfferPurchasedHandler});
    }
}

// Without an offer the method ends before the picture, the quantities and the subscription, so a
// popup that shows nothing doesn't react to purchases.
void StoreCurrencyPopup::CommonRefresh()
{
    Super::CommonRefresh();
    if (!currentOffer) {
        return;
    }
    if (_offerIcon) {
        const std::string& picture =
            currentOffer->visualExpItemImg.empty() ? currentOffer->visualItemImg : currentOffer->visualExpItemImg;
        _offerIcon->SetSprite(StorePictures::Load(picture));
    }
    RefreshBonusAndQuantities(*currentOffer);
    // The refresh may run more than once; the check keeps one subscription, so that a purchase
    // closes this popup and opens the next one once.
    if (!_storeModel->offerPurchased.HasCallback({this, &Self::OfferPurchasedHandler})) {
        _storeModel->offerPurchased.Bind({this, &Self::OfferPurchasedHandler});
    }
}

// Expects currentOffer to be set. Line breaks are removed from the translated name before it is
// shown.
void StoreCurrencyPopup::RefreshTitle()
{
    if (_title) {
        _title->SetText(StringExtension::RemoveLineJump(Localization::GetReadable(currentOffer->nameKey, true)));
    }
}

// Fills the popup's own currency panel, where the stock and its cap are those at the moment of the
// call.
void StoreCurrencyPopup::SetCurrencyHeader(const ItemConfig& currencyConfig)
{
    _headerCurrencyPanel->Owner().SetActive(true);
    _headerCurrencyPanel->SetCurrencyTile(
        StorePictures::Load(currencyConfig.iconPath), _playerProgressionModel->GetItemQuantity(currencyConfig.id),
        ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsConfigModel, currencyConfig.id));
}

void StoreCurrencyPopup::HideCurrencyHeader()
{
    _headerCurrencyPanel->Owner().SetActive(false);
}

// The popup stands for its offer with one item: the first reward of the first loot table, or 0
// when that table has no rewards. The offer must have a loot reference that the model can resolve,
// so callers test IsCurrencyOrResourceOffer first.
uint32_t StoreCurrencyPopup::ShownItemId() const
{
    const LootTable& table = *_lootTablesConfigModel->FindTable(currentOffer->lootReferences.front());
    return table.singleLootRewards.empty() ? 0 : table.singleLootRewards.front()->itemId;
}

// The lines share one item, so icon and id are looked up once and title and quantity vary. Two
// bonuses fill tiles 0 and 1, and the pool is told 2. An item missing from the catalogue leaves
// the icon path empty.
void StoreCurrencyPopup::SpecificBonusesRefresh(const std::vector<StoreOfferBonus>& bonuses)
{
    if (!IsCurrencyOrResourceOffer()) {
        return;
    }
    const uint32_t itemId = ShownItemId();
    const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
    const std::string iconPath = item ? item->iconPath : std::string();
    for (int index = 0; index < std::ssize(bonuses); ++index) {
        const auto& [title, quantity] = bonuses[index];
        _bonusItemTilePool->GetTile(index).SetBonusItemTile(title, StorePictures::Load(iconPath), quantity, itemId,
                                                            TILE_MASK, true);
    }
    _bonusItemTilePool->EndOfRefresh(static_cast<int>(bonuses.size()));
}

// A currency or resource tile shows one total: a quantity of 100 with a bonus of 20 reads 120. An
// attempt refresh takes its picture from the offer and passes the first loot reference itself as
// the id, or 0 without one. Other offers leave the tile untouched.
void StoreCurrencyPopup::SpecificQuantityRefresh(int quantity, int bonus)
{
    if (IsCurrencyOrResourceOffer()) {
        const uint32_t itemId = ShownItemId();
        const Ref<ItemConfig> item = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
        _purchasedItemTile->SetItemTile(StorePictures::Load(item ? item->iconPath : std::string()), quantity + bonus,
                                        itemId, TILE_MASK, true);
    } else if (currentOffer->IsAttemptRefreshOffer()) {
        const uint32_t itemId = currentOffer->lootReferences.empty() ? 0 : currentOffer->lootReferences.front();
        _purchasedItemTile->SetItemTile(StorePictures::Load(currentOffer->visualExpItemImg),
                                        currentOffer->GetQuantity(*_lootTablesConfigModel), itemId, TILE_MASK, true);
    }
}

void StoreCurrencyPopup::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots)
{
    // Requested before the offer is compared, so that purchases of other offers are saved too.
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER_COUNT));
    if (!currentOffer || offer.reference != currentOffer->reference) {
        return;
    }
    Super::OfferPurchasedHandler(offer, loots);
    // Unbinding before Close keeps a further purchase event from reaching a popup that is already
    // on its way out.
    UnbindCallBacks();
    Close();
    CurrencyPurchasedPopup::Open();
}

// The offer stays readable for those who react to offerPopupClosed, since it is cleared
// CONTEXTUAL_OFFER_CLEAR_DELAY later, 1 second of game time.
void StoreCurrencyPopup::PopupClosed(IPopup&)
{
    _storeModel->offerPopupClosed.Execute();
    GameAccessor::Routiner().Start(ClearContextualStoreOffer(_storeModel));
}

} // namespace Halberd
