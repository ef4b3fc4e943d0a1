/*
 * Shows the full-screen page of one offer while the application is in StoreContentState and hides
 * it in other states. A state change reaches CheckViewActivate, which first makes the offer named
 * by the state's context current in the store model, then activates the root and runs
 * CommonRefresh to fill tiles, texts, tags and soldiers. The purchase subscription follows the
 * same rhythm: bound when the page appears, dropped when it hides or is destroyed. When the shown
 * offer is bought, OfferPurchasedHandler moves the application to OfferPurchasedState.
 */
#include "game/ui/store/StoreContentView.h"
#include "game/ui/store/StorePictures.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/TimeModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/store/StoreSoldierInfoWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr int CONTENT_TILE_MASK = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;

} // namespace

void StoreContentView::Describe(TypeBuilder<StoreContentView>& type)
{
    type.Field("itemPool", &Self::_itemPool).Required();
    type.Field("offerDescription", &Self::_offerDescription).Required();
    type.Field("offerContentTitle", &Self::_offerContentTitle).Required();
    type.Field("offerTitleBackground", &Self::offerTitleBackground);
    type.Field("storeSoldierInfoWidgets", &Self::StoreSoldierInfoWidgets);
}

void StoreContentView::Initialize()
{
    // A repeated call stops here, before the state-change handler could be added a second time.
    if (IsInitialized()) {
        return;
    }
    Super::Initialize();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _tutorialModel = GetModel<TutorialModel>();
    _itemPool->Init();
    _offerContentTitle->SetColor(CustomColorHelper::ACTIVE_BLUE);
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});

    const Ref<StoreOffer> offer = _storeModel->CurrentStoreOffer();
    // The countdown is needed just for an offer that ends. Unbinding before binding leaves one
    // subscription, so RefreshTimer runs once per tick.
    if (offer && !offer->endDate.empty()) {
        _timeModel->clockTicked.Unbind({this, &Self::RefreshTimer});
        _timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
    }
    // onStateChanged reports changes from now on, but the application may already be in
    // StoreContentState when the view is initialised, so the present state is applied by hand.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void StoreContentView::OnDestroy()
{
    Super::OnDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_storeModel) {
        _storeModel->offerPurchased.Unbind({this, &Self::OfferPurchasedHandler});
    }
}

void StoreContentView::ApplicationStateChangedHandler(StateController*, StateController& toState)
{
    CheckViewActivate(&toState);
}

// A null state counts as "not this page": the root is hidden and purchases are no longer listened
// to.
void StoreContentView::CheckViewActivate(const StateController* state)
{
    if (!state || !state->Is<StoreContentState>()) {
        _root->SetActive(false);
        _storeModel->offerPurchased.Unbind({this, &Self::OfferPurchasedHandler});
        return;
    }

    // A reference of 0 means that the context names no offer. In that case, and when the store
    // doesn't know the reference, the model's current offer stays as it was.
    const Ref<OfferContentStateContext> context = state->TryGetContext<OfferContentStateContext>();
    if (context && context->offerReference != 0) {
        if (const Ref<StoreOffer> offer = _storeModel->FindOfferByReference(context->offerReference)) {
            _storeModel->SetCurrentStoreOffer(offer);
        }
    }
    _storeModel->UpdateCurrentTransactionId();
    _root->SetActive(true);
    CommonRefresh();
    // The page can be activated twice without being hidden in between, for instance by Initialize
    // and then by a state change. The check keeps one subscription, so a purchase is handled once.
    if (!_storeModel->offerPurchased.HasCallback({this, &Self::OfferPurchasedHandler})) {
        _storeModel->offerPurchased.Bind({this, &Self::OfferPurchasedHandler});
    }
}

void StoreContentView::CommonRefresh()
{
    // The base refresh runs first; the four steps after the null check dereference currentOffer
    // without testing it, so they must stay behind that check.
    Super::CommonRefresh();
    if (!currentOffer) {
        return;
    }
    RefreshContentItems();
    RefreshOfferData();
    RefreshTags();
    RefreshSoldierInfos();
}

// Fills the tile at index and returns the next free index. With index 2, a known item takes tile 2
// and 3 comes back; an unknown item is logged and 2 comes back, so the next reward takes that tile
// and no gap appears.
int StoreContentView::AddItemTile(int index, uint32_t itemId, int quantity)
{
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *_itemsConfigModel, *_gearsConfigModel);
    if (!item) {
        LiveLogger::LogWarning(fmt::format("Missing item {0} in loot table.", itemId));
        return index;
    }
    _itemPool->GetTile(index).SetItemTile(StorePictures::Load(item->iconPath), quantity, itemId, CONTENT_TILE_MASK,
                                          true);
    return index + 1;
}

// A dynamic item shows the first reward of its one table, with the amount that the offer states.
// Other offers show the rewards of all their tables in order, at each reward's maxQuantity: tables
// of 2 and 3 known items fill tiles 0 to 4, and used ends at 5.
void StoreContentView::RefreshContentItems()
{
    int used = 0;
    if (currentOffer->IsDynamicItem()) {
        const LootTable* table = _lootTablesConfigModel->FindTable(currentOffer->lootReference);
        if (table && !table->singleLootRewards.empty()) {
            used = AddItemTile(used, table->singleLootRewards.front()->itemId, static_cast<int>(currentOffer->amount));
        }
    } else {
        for (const uint32_t tableId : currentOffer->lootReferences) {
            const LootTable* table = _lootTablesConfigModel->FindTable(tableId);
            if (!table) {
                LiveLogger::LogWarning(fmt::format("Cannot find lootReferences({}) for offer:", tableId) +
                                       currentOffer->LogString(*_storeModel));
                // One missing table is logged and skipped, and the rewards of the offer's other
                // tables are still shown.
                continue;
            }
            for (const Ref<LootReward>& reward : table->singleLootRewards) {
                used = AddItemTile(used, reward->itemId, reward->maxQuantity);
            }
        }
    }
    // The pool is told how many tiles this pass filled, even when that is 0.
    _itemPool->EndOfRefresh(used);
    _itemTileCount = used;
}

void StoreContentView::RefreshOfferData()
{
    if (offerTitleBackground) {
        offerTitleBackground->SetSprite(StorePictures::Load(PathHelper::STORE_TILE_TITLE_BACKGROUND));
    }
    _offerDescription->SetText(Localization::GetReadable(currentOffer->descKey));
    if (_offerIcon) {
        const std::string& picture =
            currentOffer->visualExpItemImg.empty() ? currentOffer->visualItemImg : currentOffer->visualExpItemImg;
        _offerIcon->SetSprite(StorePictures::Load(picture));
    }
}

// Widgets and soldiers are paired by index. With three widgets and two soldiers, the widget at
// index 2 is hidden; with five soldiers, the first three are shown.
void StoreContentView::RefreshSoldierInfos()
{
    const bool isTutorial = _tutorialModel && _tutorialModel->IsTutorialRunning();
    for (int index = 0; index < std::ssize(StoreSoldierInfoWidgets); ++index) {
        StoreSoldierInfoWidget& widget = *StoreSoldierInfoWidgets[index];
        if (index >= std::ssize(currentOffer->soldiersInfo)) {
            widget.Owner().SetActive(false);
            continue;
        }
        const StoreSoldierInfoConfig& soldier = currentOffer->soldiersInfo[index];
        // The id is copied so that the click callback holds a value of its own and not a reference
        // into the offer's list, which may have changed by the time of the click.
        const uint32_t soldierId = soldier.soldierReference;
        widget.SetUp(soldier, *_soldiersConfigModel, {this, [this, soldierId](int) { OpenSoldierSheet(soldierId); }},
                     isTutorial);
    }
}

// The selection and the collection filter are sent out before the state changes, and the sheet's
// context carries the same soldier id as the selection event.
void StoreContentView::OpenSoldierSheet(uint32_t soldierId)
{
    DispatchTessel(this, New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    DispatchTessel(this, New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION,
                                                        std::vector<uint32_t>(), true));
    StateMachine().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldierId));
}

void StoreContentView::SetCurrencyHeader(const ItemConfig& currencyConfig)
{
    GameAccessor::Dispatch(AddCurrencyToHeaderCommand{
        .state = &TypeOf<StoreContentState>(), .currencyIds = {currencyConfig.id}, .needResetList = true});
}

// Sends the same reset as SetCurrencyHeader, for the same state, but names no currency.
void StoreContentView::HideCurrencyHeader()
{
    GameAccessor::Dispatch(AddCurrencyToHeaderCommand{.state = &TypeOf<StoreContentState>(), .needResetList = true});
}

// The save request goes out for a purchase of any offer, so it stands before the test that ends
// the work for offers other than the one shown.
void StoreContentView::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots)
{
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER_COUNT));
    if (!currentOffer || offer.reference != currentOffer->reference) {
        return;
    }
    Super::OfferPurchasedHandler(offer, loots);
    StateMachine().ChangeState<OfferPurchasedState>();
}

} // namespace Halberd
