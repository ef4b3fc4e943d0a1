/*
 * Follows the application state and fills the notice when NewSoldierAvailableState is entered, for
 * the first soldier that can be unlocked. The activate button stays disabled until that soldier's
 * preview exists, and closing is ignored while the preview is awaited. _hasSeenNewSoldier records
 * that the notice was filled: entering the state again with it set closes the notice, and moving
 * to another state with it set marks the soldier as read and clears it.
 */
#include "game/ui/upgrades/NewSoldierAvailableView.h"

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/meta/upgrades/CheckSoldierUpgradeService.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

Ref<Sprite> LoadIcon(const std::string& path)
{
    // An empty path gives a null sprite without reaching the loader, so the fallback serves only
    // paths that are set.
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrFallback(path);
}

} // namespace

void NewSoldierAvailableView::Describe(TypeBuilder<NewSoldierAvailableView>& type)
{
    type.Field("firstName", &Self::_firstName).Required();
    type.Field("lastName", &Self::_lastName).Required();
    type.Field("tokenAmount", &Self::_tokenAmount).Required();
    type.Field("closeButton", &Self::_closeButton).Required();
    type.Field("activateButton", &Self::_activateButton).Required();
    type.Field("soldierFaction", &Self::_soldierFaction).Required();
    type.Field("token", &Self::_token).Required();
    type.Field("tokenBarFiller", &Self::_tokenBarFiller).Required();
    type.Field("rankWidget", &Self::_rankWidget).Required();
}

void NewSoldierAvailableView::OnCustomTesselReady()
{
    _checkSoldierUpgradeService = GetTesselService<CheckSoldierUpgradeService>();
    _progressionService = GetTesselService<ProgressionService>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _uiSoldiersModel = GetModel<UISoldiersModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();

    const std::string& title = "ACTIVATE"_key.ToUpper();
    _activateButton->InitButton();
    _activateButton->SetState(ButtonStateEnum::HIGHLIGHT, {.callback = {this, &Self::OnActivate}, .title = title});
    _activateButton->SetState(ButtonStateEnum::DISABLED, {.title = title});
    // Disabled until CheckRefreshAll or OnSoldierPreviewReady finds the preview. The states have
    // to be set up before CheckRefreshAll runs below, since it may change the button to HIGHLIGHT
    // at once.
    _activateButton->ChangeState(ButtonStateEnum::DISABLED);
    _closeButton->onClick.Add({this, &Self::OnCloseButtonClick});

    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    // The state may have been entered before this view was ready, in which case no change would be
    // reported, so the current one is handled by hand.
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

void NewSoldierAvailableView::OnCustomDestroy()
{
    StateMachine().onStateChanged.RemoveAll(this);
    // The model is fetched in OnCustomTesselReady, so the handle may be empty if the view goes
    // away before that.
    if (_uiSoldiersModel) {
        _uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
}

// Handles both ways through the notice: a NewSoldierAvailableState fills or closes it, and a null
// or other state ends it.
void NewSoldierAvailableView::CheckRefreshAll(const StateController* state)
{
    if (state && state->Is<NewSoldierAvailableState>()) {
        _soldierConfig =
            _soldiersConfigModel->GetSoldierConfigById(_checkSoldierUpgradeService->GetFirstUnlockableSoldierId());
        if (_hasSeenNewSoldier) {
            OnCloseButtonClick(0);
            return;
        }
        // A preview that is already there enables the button now, as waiting for its ready event
        // could last forever. Otherwise OnSoldierPreviewReady does it later.
        if (_soldierConfig && _uiSoldiersModel->GetSoldier(_soldierConfig->id)) {
            _activateButton->ChangeState(ButtonStateEnum::HIGHLIGHT);
        } else {
            // Unbinding first keeps the handler bound once, however often this branch runs.
            _uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
            _uiSoldiersModel->onSoldierPreviewReady.Bind({this, &Self::OnSoldierPreviewReady});
            _isSoldierLoading = true;
            _activateButton->ChangeState(ButtonStateEnum::DISABLED);
        }
        RefreshAll();
        _hasSeenNewSoldier = true;
        return;
    }
    _uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    // Set only if the notice was filled and not closed with its button, because OnCloseButtonClick
    // clears the flag before it restores the state.
    if (_hasSeenNewSoldier) {
        MarkAsRead();
        _progressionService->SkipNewSoldierAvailableDisplay();
        _hasSeenNewSoldier = false;
    }
}

void NewSoldierAvailableView::OnSoldierPreviewReady(UISoldier& soldier)
{
    // The event is raised for other soldiers' previews too, so the id has to match the one
    // awaited. Clearing the loading flag also lets the close button work again.
    if (_isSoldierLoading && _soldierConfig && soldier.SoldierId() == _soldierConfig->id) {
        _isSoldierLoading = false;
        _activateButton->ChangeState(ButtonStateEnum::HIGHLIGHT);
    }
}

// Only a missing soldier config stops the refresh. A missing token, progression, faction or tier
// is replaced by zero, a null sprite or rank 1, so that the rest of the notice is still filled.
void NewSoldierAvailableView::RefreshAll()
{
    if (!_soldierConfig) {
        LiveLogger::LogError("Cannot refresh soldier data due to null soldier config.");
        return;
    }
    const uint32_t soldierId = _soldierConfig->id;
    Ref<ItemConfig> token;
    if (const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(soldierId)) {
        token = ItemHelper::GetItem(*tokenId, *_itemsConfigModel, *_gearsConfigModel);
    } else {
        LiveLogger::LogWarning(fmt::format("Cannot find the token id for the soldier {}", soldierId));
    }
    int cost = 0;
    if (const Ref<SoldierProgression>* progression =
            _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId)) {
        // Find gives a pointer to the stored Ref, hence the double dereference to reach the
        // progression itself.
        cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, **progression, GameMode::CAMPAIGN);
    } else {
        LiveLogger::LogWarning(fmt::format("Cannot find the soldier progression for the soldier {}", soldierId));
    }
    const int owned = token ? _playerProgressionModel->GetItemQuantity(token->id) : 0;
    _tokenAmount->SetText(StringFormatHelper::GetFractionFormat(std::to_string(owned), std::to_string(cost)));
    // The label called the first name shows the second.
    _firstName->SetText(Localization::GetReadable(_soldierConfig->secondNameLocalizationKey, true));
    _lastName->SetText(Localization::GetReadable(_soldierConfig->firstNameLocalizationKey, true));

    std::string factionIcon;
    // GetSoldierFaction can throw. The icon path then stays empty, LoadIcon turns it into a null
    // sprite, and the labels and gauge are still updated.
    try {
        factionIcon = _soldiersConfigModel->GetSoldierFaction(soldierId).icon;
    } catch (const std::exception&) {
        LiveLogger::LogError(fmt::format("Cannot find the faction icon for the soldier {}", soldierId));
    }
    _soldierFaction->SetSprite(LoadIcon(factionIcon));
    _token->SetSprite(LoadIcon(token ? token->iconPath : std::string()));
    // With 20 tokens held and a cost of 80 the bar is filled to 0.25. A cost of 0, which is also
    // what a missing progression leaves, gives an empty bar instead of a division by zero.
    _tokenBarFiller->SetFillAmount(cost > 0 ? static_cast<float>(owned) / static_cast<float>(cost) : 0);
    const TierConfig* tier = _soldiersConfigModel->tiersById.Find(_soldierConfig->tierId);
    _rankWidget->SetRank(true, tier ? tier->startRank : 1);
}

void NewSoldierAvailableView::OnActivate(int)
{
    // No null test is needed on the way here: the callback belongs to the HIGHLIGHT state, which
    // is entered only after _soldierConfig was found to be set.
    const uint32_t soldierId = _soldierConfig->id;
    MarkAsRead();
    Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldierId));
    StateMachine().ChangeState<SoldierSheetState>(New<SoldierSheetStateContext>(soldierId));
}

void NewSoldierAvailableView::OnCloseButtonClick(int)
{
    if (_isSoldierLoading) {
        return;
    }
    MarkAsRead();
    // Cleared before the state is restored, so that the state change does not take the leaving
    // branch of CheckRefreshAll and mark the soldier a second time.
    _hasSeenNewSoldier = false;
    _stateProxyService->RestoreState();
}

void NewSoldierAvailableView::MarkAsRead()
{
    if (_soldierConfig) {
        Dispatch(New<SoldierEvent>(SoldierEvent::MARK_POPUP_AS_READ, _soldierConfig->id));
    }
}

} // namespace Halberd
