/*
 * Fills an upgrade dialog for the selected soldier and turns its confirm button into one of two
 * requests: a rank upgrade for an owned soldier, or an unlock for one not owned yet. Initialize
 * fetches the models and sets up the buttons, then RefreshAll reads the progression, simulates the
 * next rank on a copy and picks the confirm or the locked state. RefreshAll also sets
 * _soldierConfig, which the token check and the button handlers read, so it has to run before
 * them.
 */
#include "game/ui/upgrades/SoldierRankUpPopup.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/store/BuyContext.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/ui/collection/StatWidgets.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/screens/soldiers/SoldierRankHighlightWidgets.h"
#include "game/ui/upgrades/UpgradeIcons.h"

namespace Halberd {

using namespace ItemIdHelper;

namespace {

/// The owned quantity beside the cost.
constexpr int QUANTITY_STOCK = 8;

/// Seconds.
constexpr float FLOATING_TEXT_SECONDS = 1;

} // namespace

// The other methods use these handles without a null check, so a handle added here needs the same
// Required mark or a check of its own.
void SoldierRankUpPopup::Describe(TypeBuilder<SoldierRankUpPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    type.Field("consumedTokens", &Self::_consumedTokens).Required();
    type.Field("statsChange", &Self::_statsChange).Required();
    type.Field("findMoreButton", &Self::_findMoreButton).Required();
    type.Field("confirmButton", &Self::_confirmButton).Required();
    type.Field("currency", &Self::_currency).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
}

// The models must be fetched and both confirm states registered before RefreshAll runs, because it
// reads the models and ends by switching the confirm button to one of those states.
void SoldierRankUpPopup::Initialize()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _progressionService = GetTesselService<ProgressionService>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();

    const std::string& confirm = "CONFIRM"_key.ToUpper();
    _confirmButton->InitButton();
    // Both states show the same title and differ in their callback, so a locked button still
    // answers a press and tells the player what is lacking.
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnConfirm}, .title = confirm});
    _confirmButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedConfirm}, .title = confirm});
    _findMoreButton->InitButton();
    _findMoreButton->SetState(ButtonStateEnum::NORMAL,
                              {.callback = {this, &Self::OnFindMore}, .title = "FIND"_key.GetReadable(true)});
    _findMoreButton->ChangeState(ButtonStateEnum::NORMAL);
    RefreshAll();
}

void SoldierRankUpPopup::RefreshAll()
{
    _soldierConfig = _soldiersConfigModel->soldiersById.At(_playerSessionModel->SelectedSoldierConfig()->id);
    const uint32_t soldierId = _soldierConfig->id;
    // A soldier who is not owned is looked up here too, with its unlocked flag telling the two
    // cases apart. The calculated stat may be absent and then falls back to a default Stat.
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const Stat currentStat = _playerProgressionModel->soldierIdToCalculatedStat.GetOr(soldierId, Stat{});

    auto preview = New<SoldierProgression>();
    // The simulation below changes rank and unlockables, so it works on a copy and leaves the
    // player's own progression as it is.
    SoldierProgression::Copy(progression, *preview);
    Stat previewStat = currentStat;
    if (progression.unlocked) {
        // For an owned soldier of rank 3 the preview holds rank 4: the stats panel compares 3 with
        // 4 and the portrait shows 4, while the subtitle keeps the current 3.
        preview->rank = progression.rank + 1;
        _progressionService->SimulateSoldierLastUnlockables(*preview);
        preview->UpdateStat(previewStat, *_soldierConfig, {}, true);
        _statsChange->Owner().SetActive(true);
        _statsChange->PopulateStatsChange(*_soldiersConfigModel, progression, *preview, currentStat, previewStat);
    } else {
        // A recruit starts at its tier's rank instead of one above its current rank. There are no
        // owned stats to compare with, so the stats panel is hidden.
        preview->rank = _soldiersConfigModel->tiersById.At(_soldierConfig->tierId).startRank;
        _statsChange->Owner().SetActive(false);
    }

    _title->SetText("UPGRADE"_key.GetReadable(true));
    _subtitle->SetText("SOLDIER_RANK"_key.ToUpperReplace("{:SoldierRank}", std::to_string(progression.rank)));
    _subtitle->SetColor(CustomColorHelper::PUR_WHITE);

    // A soldier without a token entry gets the id 0 here, where OnFindMore looks the entry up by
    // pointer to tell that case apart.
    const uint32_t tokenId = _itemsConfigModel->tokenIdsBySoldierId.GetOr(soldierId, 0);
    const int tokenCost =
        SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, progression, GameMode::CAMPAIGN);
    _consumedTokens->SetItemTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, tokenId), tokenCost,
                                 _playerProgressionModel->GetItemQuantity(tokenId), tokenId, QUANTITY_STOCK,
                                 CraftableItemStateEnum::NULL_STATE, true);

    const Ref<Sprite> faction =
        AssetBundlesHelper::LoadSpriteOrFallback(_soldiersConfigModel->GetSoldierFaction(soldierId).icon);
    _soldierPortrait->SetSoldierPortrait(UpgradeIcons::SoldierPortrait(*_soldierConfig), faction, preview->rank);
    _soldierPortrait->HighllightRank(preview->rank);

    const Price cost = SoldierConfigHelper::GetNextRankCurrencyCost(*_soldiersConfigModel, progression);
    const Ref<Sprite> costIcon = UpgradeIcons::ItemIcon(*_itemsConfigModel, cost.itemId);
    _currency->SetCurrencyTile(costIcon, _playerProgressionModel->GetItemQuantity(CASH), CurrencyWidget::NO_CAP);
    _confirmButton->RefreshCurrency(costIcon, cost.amount);
    const bool canAfford = _playerProgressionModel->CanAfford(CASH, cost.amount);
    // The server spends the tokens with the cash, and refuses a rank that the player has too few tokens for.
    const bool canRankUp = canAfford && !AreTokensShort();
    _confirmButton->ChangeState(canRankUp ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

// Reads the holdings anew on each call, so a press on the locked button is judged by what the
// player owns at that moment and not by what was drawn. It needs _soldierConfig, which RefreshAll
// sets before its own call.
bool SoldierRankUpPopup::AreTokensShort() const
{
    const uint32_t soldierId = _soldierConfig->id;
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const uint32_t tokenId = _itemsConfigModel->tokenIdsBySoldierId.GetOr(soldierId, 0);
    const int tokenCost =
        SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, progression, GameMode::CAMPAIGN);
    // Holding exactly the cost is enough: with a cost of 50, 49 tokens are short and 50 are not.
    return _playerProgressionModel->GetItemQuantity(tokenId) < tokenCost;
}

void SoldierRankUpPopup::OnConfirm(int)
{
    Close();
    const uint32_t soldierId = _soldierConfig->id;
    // Ownership chooses the request: an owned soldier is ranked up, any other is unlocked.
    if (_playerProgressionModel->HasSoldier(_playerSessionModel->SelectedSoldierConfig()->id)) {
        DispatchTessel(this, New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_SOLDIER_RANK, soldierId,
                                                      &_confirmButton->Owner()));
    } else {
        DispatchTessel(this, New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, soldierId));
    }
}

// Tokens are checked before cash because a purchase of cash would not lift a lock caused by
// tokens. A player short of both therefore sees the floating text first, and reaches the purchase
// only once the tokens suffice.
void SoldierRankUpPopup::OnLockedConfirm(int)
{
    // No cash buys the tokens: they are found, as the find button beside them offers.
    if (AreTokensShort()) {
        GameAccessor::Dispatch(DisplayFloatingTextCommand{.transform = _confirmButton->Owner().Parent(),
                                                          .text = "FLOATING_NOT_ENOUGH_ITEMS"_key.GetReadable(),
                                                          .duration = FLOATING_TEXT_SECONDS});
        return;
    }
    const uint32_t soldierId = _playerSessionModel->SelectedSoldierConfig()->id;
    const SoldierProgression& progression = *_playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    const Price cost = SoldierConfigHelper::GetNextRankCurrencyCost(*_soldiersConfigModel, progression);
    const BuyMessage message{_confirmButton->Owner().Parent(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    // The held amount is looked up by the price's own item id, so the purchase context compares
    // two amounts of the same currency.
    auto context = New<DefaultBuyContext>(cost, _playerProgressionModel->GetItemQuantity(cost.itemId), message);
    DispatchTessel(this, New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

void SoldierRankUpPopup::OnFindMore(int)
{
    Close();
    // Find returns null for a soldier without a token entry. The popup then just closes, and no
    // search state is entered with an id of 0.
    const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(_soldierConfig->id);
    if (tokenId) {
        _stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(*tokenId)});
    }
}

} // namespace Halberd
