/*
 * Requests the hub's data, spreads the answer over the mail, guild, progression and store models,
 * and then lets the waiting state change go on. A fresh answer and one reused within the cooldown
 * meet in UpdateHubData, which rebuilds the banner, signals the screens and reports to the state
 * proxy. The tutorial's variant replaces only the signalling step.
 */
#include "game/meta/hub/GetHubInfoController.h"

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

void GetHubInfoController::CreationComplete()
{
    Super::CreationComplete();
    _hubResponse = New<NetworkHubResponseModel>();
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _guildModel = GetModel<GuildModel>();
    _lootTablesModel = GetModel<LootTablesConfigModel>();

    // Without the constant there is no cooldown, and every entry asks again.
    _cooldownDuration = _constantModel->constantsById.GetOr(ConstantsIdHelper::NETWORK_HUB_COOLDOWN, 0.0f);
}

void GetHubInfoController::Execute()
{
    Super::Execute();
    // The first callback makes the request, the second serves the cooldown. The response is
    // cleared only just before a new request, because the second path reads the last answer from
    // it.
    TryRefresh({this,
                [this] {
                    _hubResponse->Reset();
                    PullModel(_hubResponse);
                }},
               {this, &GetHubInfoController::UpdateHubData});
}

void GetHubInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // These values are copied only from a fresh answer. Within the cooldown they stay as they are,
    // so changes made since then are not overwritten with old data.
    _mailBoxModel->unreadMailQuantity = _hubResponse->unreadMessageQuantity;
    _guildModel->ownGuild = _hubResponse->guild;
    _playerProgressionModel->allObjectiveCompleted = _hubResponse->allObjectiveCompleted;
    UpdateHubData();
}

void GetHubInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    // A failed request makes the same report as a successful one, whereas a soft error cancels the
    // state change.
    _stateProxyService->ProcessNetworkResponse();
}

void GetHubInfoController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _stateProxyService->CancelStateChange();
}

void GetHubInfoController::UpdateHubData()
{
    StoreModel& store = *_storeModel;
    store.hubBanner = _hubResponse->hubBanner;
    // The banner is initialized from the purchase and loot models before anyone is told of it, so
    // listeners find it complete.
    store.InitializeHubBanner(*GetModel<IAPModel>(), *_lootTablesModel);
    store.NotifyHubBannerUpdated();
    UpdateHubView();
    _stateProxyService->ProcessNetworkResponse();
}

void GetHubInfoController::UpdateHubView()
{
    _playerProgressionModel->hubInfoUpdated.Execute();
}

void TutorialGetHubInfoController::UpdateHubView()
{
    // The flag is cleared before the signal, so its listeners already see the first visit as over.
    GetModel<TutorialModel>()->firstTimeInHub = false;
    _playerProgressionModel->firstTimeHubEntered.Execute();
}

} // namespace Halberd
