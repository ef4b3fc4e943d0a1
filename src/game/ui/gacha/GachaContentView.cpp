/*
 * Shows the current store offer while the application is in GachaContentState and moves on to the
 * opening sequence once it is bought. Each state change goes through CheckViewActivate, which
 * selects the offer, binds the store signals and calls RefreshAll to fill the tile, the rarity
 * panels and the header. A purchase comes back through OfferPurchasedHandler, which saves the
 * sequence before changing state. If no offer is current, RefreshAll tries to restore a saved
 * purchase and takes that same path.
 */
#include "game/ui/gacha/GachaContentView.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/store/StoreTileWidget.h"

#include <algorithm>

namespace Halberd {
namespace {

// The style flags are joined bit by bit into one mask that all the reward tiles of a category
// share.
constexpr int CATEGORY_TILE_MASK =
    ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND | ItemTileStyleEnum::QUANTITY_PROBA;

} // namespace

void GachaCategoryWidget::Describe(TypeBuilder<GachaCategoryWidget>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("detailText", &Self::_detailText).Required();
    type.Field("itemTileParent", &Self::_itemTileParent).Required();
    type.Field("itemTileTemplate", &Self::_itemTileTemplate).Required();
    type.Field("infoButton", &Self::_infoButton).Required();
}

void GachaCategoryWidget::Init(int categoryIndex)
{
    _categoryIndex = categoryIndex;
    _title->SetColor(CustomColorHelper::ACTIVE_BLUE);
    // The pool component is added once and reused, so a second Init does not leave two pools on
    // the same object.
    if (!_itemPool) {
        _itemPool = &Owner().AddComponent<BasicItemPoolWidget>();
    }
    _itemPool->Init(_itemTileTemplate, &_itemTileParent->Owner());
    _infoButton->InitButton();
    _infoButton->ClearState(ButtonStateEnum::NORMAL);
    _infoButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnInfoButtonClicked}});
    _infoButton->ChangeState(ButtonStateEnum::NORMAL);
}

void GachaCategoryWidget::SetGachaCategory(const std::string& rarityTitle, const std::string& rarityDescription,
                                           const std::vector<Ref<ItemConfig>>& items,
                                           const std::vector<Vector2Int>& loots)
{
    _title->SetText(Localization::GetReadable(rarityTitle, true));
    _detailText->SetText(Localization::GetReadable(rarityDescription));
    // Items and loots are matched by position, so both lists must have the same order: the item at
    // index 2 shows the range at index 2.
    for (size_t index = 0; index < items.size(); ++index) {
        const ItemConfig& item = *items[index];
        const Vector2Int range = At(loots, index);
        _itemPool->GetTile(static_cast<int>(index))
            .SetItemTile(Assets().Load<Sprite>(item.iconPath), range.x, range.y, item.id, CATEGORY_TILE_MASK,
                         CraftableItemStateEnum::NULL_STATE, true);
    }
    // The pool learns how many tiles this refresh used, which can be fewer than last time, or
    // none.
    _itemPool->EndOfRefresh(static_cast<int>(items.size()));
}

void GachaCategoryWidget::OnInfoButtonClicked(int)
{
    _infoButtonClicked.Execute(_categoryIndex);
}

void GachaContentView::Describe(TypeBuilder<GachaContentView>& type)
{
    type.Field("description", &Self::_description).Required();
    type.Field("gachaOffer", &Self::_gachaOffer).Required();
    type.Field("categoryWidgets", &Self::_categoryWidgets).Required();
    type.Field("gachaOddsButton", &Self::_gachaOddsButton).Required();
}

void GachaContentView::Initialize()
{
    // A second call must stop here, or the state and popup handlers would be added again.
    if (IsInitialized()) {
        return;
    }
    Super::Initialize();
    InitializationComplete();
}

void GachaContentView::InitializationComplete()
{
    for (size_t index = 0; index < _categoryWidgets.size(); ++index) {
        GachaCategoryWidget& widget = *_categoryWidgets[index];
        widget.Init(static_cast<int>(index));
        widget.infoButtonClicked().Bind({this, &Self::OnCategoryInfoButtonClicked});
    }
    _gachaOddsButton->InitButton();
    _gachaOddsButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnGachaOddsButtonClicked}});
    _gachaOddsButton->ChangeState(ButtonStateEnum::NORMAL);
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    // The state may already have been entered before the handler above was added, so the current
    // one is checked by hand once.
    CheckViewActivate(StateMachine().CurrentState().Get());
    Popup().currentPopupChanged.Add({this, &Self::OnCurrentPopupChanged});
}

void GachaContentView::OnDestroy()
{
    Super::OnDestroy();
    Popup().currentPopupChanged.RemoveAll(this);
    StateMachine().onStateChanged.RemoveAll(this);
    for (const Handle<GachaCategoryWidget>& widget : _categoryWidgets) {
        // Widgets and the store model may already be gone at this point, hence the checks before
        // unbinding.
        if (widget) {
            widget->infoButtonClicked().UnbindAll(this);
        }
    }
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
        _storeModel->currentContextualOfferReseted.UnbindAll(this);
    }
}

void GachaContentView::OnStateChanged(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void GachaContentView::CheckViewActivate(const StateController* state)
{
    // A null state counts as any other state that is not the gacha content: the view hides.
    const auto* contentState = state ? Cast<GachaContentState>(state) : nullptr;
    if (!contentState) {
        _root->SetActive(false);
        // The store signals stay bound only while this screen is active. Otherwise a purchase made
        // in another state would be handled here and would start the opening sequence.
        _storeModel->offerPurchased.UnbindAll(this);
        _storeModel->currentContextualOfferReseted.UnbindAll(this);
        return;
    }
    // A reference of 0, or no context at all, keeps the offer that the store model already holds.
    // The choice has to be made before RefreshAll, which reads the current offer back from the
    // model.
    if (const Ref<OfferContentStateContext> context = contentState->GetStateContext();
        context && context->offerReference != 0) {
        _storeModel->SetCurrentStoreOffer(_storeModel->FindOfferByReference(context->offerReference));
    }
    _storeModel->UpdateCurrentTransactionId();
    _root->SetActive(true);
    _storeModel->offerPurchased.SetBound({this, &Self::OfferPurchasedHandler}, true);
    _storeModel->currentContextualOfferReseted.SetBound({this, &Self::RefreshAll}, true);
    RefreshAll();
}

void GachaContentView::OnCurrentPopupChanged(IPopup* popup)
{
    // A null popup means that none is open any more, so the screen is filled again with whatever
    // changed meanwhile.
    if (!popup) {
        RefreshAll();
    }
}

void GachaContentView::RefreshAll()
{
    const Ref<StoreOffer> offer = _storeModel->CurrentStoreOffer();
    if (!offer) {
        // Entered without a known offer, as after a restart inside the gacha flow.
        DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS));
        DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_GACHA_SEQUENCE));
        // The restore events are expected to have filled the store model by the time they return.
        // A restored offer is then treated like a fresh purchase and leads straight to the opening
        // sequence; with none, the screen keeps what it showed.
        if (const Ref<StoreOffer> restored = _storeModel->CurrentStoreOffer()) {
            OfferPurchasedHandler(*restored, _storeModel->lastLootPurchased);
        }
        return;
    }
    // The steps below read currentOffer rather than the model, so it has to be set before them.
    currentOffer = offer;
    _description->SetText(Localization::GetReadable(offer->descKey));
    RefreshGachaOffer();
    RefreshCategories();
    RefreshTitle();
    RefreshHeaderCurrency();
    _gachaOddsButton->Owner().SetActive(DisplaysOdds());
}

bool GachaContentView::DisplaysOdds() const
{
    // The first loot table alone decides. An offer without loot references, or one whose first
    // table is not found, hides the odds button.
    if (currentOffer->lootReferences.empty()) {
        return false;
    }
    const LootTable* table = _lootTablesConfigModel->FindTable(currentOffer->lootReferences.front());
    return table && table->displayOdds;
}

void GachaContentView::RefreshGachaOffer()
{
    if (!currentOffer) {
        return;
    }
    // The icon stays null for a real-money price and for a currency that has no item
    // configuration.
    Ref<Sprite> icon;
    if (!currentOffer->isRealMoney) {
        if (const Ref<ItemConfig>* currency = _itemsConfigModel->itemsById.Find(currentOffer->currencyType)) {
            icon = Assets().Load<Sprite>((*currency)->iconPath);
        }
    }
    _gachaOffer->SetStoreTileForGachaContent(currentOffer, icon, false);
}

void GachaContentView::RefreshCategories()
{
    categoryToItemConfigs.Clear();
    categoryToItemLoots.Clear();
    const int widgetCount = static_cast<int>(_categoryWidgets.size());
    for (const auto& [category, rewards] : currentOffer->categoryIndexToSingleRewards) {
        // Category numbers come from the offer and are used as widget indices, so those without a
        // widget are skipped.
        if (category < 0 || category >= widgetCount) {
            continue;
        }
        _categoryWidgets[static_cast<size_t>(category)]->Owner().SetActive(true);
        std::vector<Ref<ItemConfig>>& items = categoryToItemConfigs.GetOrAdd(category);
        std::vector<Vector2Int>& ranges = categoryToItemLoots.GetOrAdd(category);
        for (const uint32_t itemId : rewards.Keys()) {
            // Ordinary items are looked up first and gear second. A reward found in neither is
            // left out of the panel.
            Ref<ItemConfig> config = _itemsConfigModel->itemsById.GetOr(itemId, nullptr);
            if (!config) {
                config = _gearsConfigModel->gearItemsById.GetOr(itemId, nullptr);
            }
            if (config) {
                items.push_back(std::move(config));
            }
        }
        // The strict comparison with 0 gives the sort the ordering it requires, and stability
        // keeps equal items in the order of the reward keys.
        std::ranges::stable_sort(items, [](const Ref<ItemConfig>& x, const Ref<ItemConfig>& y) {
            return LootTableHelper::SortItem(*x, *y) < 0;
        });
        if (std::ssize(items) > NB_ITEM_DISPLAYED_PER_CATEGORY) {
            items.resize(NB_ITEM_DISPLAYED_PER_CATEGORY);
        }
        // Ranges are gathered after sorting and trimming, so that they line up with the items that
        // are left. With six rewards of which one has no configuration, five are sorted, four are
        // kept and four ranges follow. The lookup uses the configuration's own id, which must
        // therefore equal the reward's key.
        for (const Ref<ItemConfig>& item : items) {
            const QuantityRange range = rewards.At(item->id);
            ranges.push_back({range.min, range.max});
        }
    }
    for (int category = 0; category < widgetCount; ++category) {
        GachaCategoryWidget& widget = *_categoryWidgets[static_cast<size_t>(category)];
        const auto* items = categoryToItemConfigs.Find(category);
        // A panel needs both rewards and a rarity text. With four widgets and three texts, the
        // widget at index 3 is hidden even if its category has rewards. Hiding also clears away
        // panels left from an offer shown earlier.
        if (!items || category >= std::ssize(currentOffer->rarityTexts)) {
            widget.Owner().SetActive(false);
            continue;
        }
        const GachaRarityData& rarity = currentOffer->rarityTexts[static_cast<size_t>(category)];
        widget.SetGachaCategory(rarity.title, rarity.description, *items, categoryToItemLoots.At(category));
        widget.Owner().SetActive(true);
    }
}

void GachaContentView::SetCurrencyHeader(const ItemConfig&)
{
    // The currency comes from the current offer and not from the argument, so currentOffer must be
    // set by then.
    Dispatch(AddCurrencyToHeaderCommand{
        .state = &TypeOf<GachaContentState>(), .currencyIds = {currentOffer->currencyType}, .needResetList = true});
}

void GachaContentView::HideCurrencyHeader()
{
    // Sending no currency ids with a list reset takes away what SetCurrencyHeader had put there.
    Dispatch(AddCurrencyToHeaderCommand{.state = &TypeOf<GachaContentState>(), .needResetList = true});
}

void GachaContentView::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots)
{
    // This is sent before the offers are compared, so it also happens for a purchase of another
    // offer.
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER_COUNT));
    // Offers are compared by identity, not by reference number. For a different one, the signal
    // calls RefreshAll while the screen is active, and no sequence starts. With no current offer,
    // as after a restore, the purchase is accepted.
    if (currentOffer && &offer != currentOffer.Get()) {
        _storeModel->currentContextualOfferReseted.Execute();
        return;
    }
    Super::OfferPurchasedHandler(offer, loots);
    // The sequence is saved before the state changes, so that RefreshAll can ask for it again if
    // the opening is interrupted.
    DispatchTessel(this, New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_GACHA_SEQUENCE));
    StateMachine().SetState<GachaSequenceState>();
}

void GachaContentView::OnCategoryInfoButtonClicked(int categoryIndex)
{
    // The choice is stored before the popup is opened, so it is already in the model when the
    // popup starts.
    _storeModel->gachaCategorySelected = categoryIndex;
    MissingScreenGuard::TryOpenPopup("GachaCategoryInfoPopup");
}

void GachaContentView::OnGachaOddsButtonClicked(int)
{
    MissingScreenGuard::TryOpenPopup("GachaOddsPopup");
}

} // namespace Halberd
