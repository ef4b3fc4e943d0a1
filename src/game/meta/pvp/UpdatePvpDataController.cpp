/*
 * Brings the PvP season up to date and lets the waiting screen change go on, or cancels it.
 * Execute either reuses a model that is ready and whose cycle still runs, or fetches it; a
 * successful fetch then updates dates, ranks, gacha sale, leaderboard row and battle in that
 * order. The paths end in ProcessNetworkResponse or CancelStateChange, so a new early return must
 * call one of them too, or the change stays pending.
 */
#include "game/meta/pvp/UpdatePvpDataController.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/meta/pvp/OwnPvpLeaderboardRecord.h"

namespace Halberd {

namespace {

// Also raised locally: NetworkActivitySuccess passes it to SoftErrorCatched when the season's data
// is not valid.
constexpr int FEATURE_IN_MAINTENANCE = 112;

} // namespace

void UpdatePvpDataController::CreationComplete()
{
    Super::CreationComplete();
    _pvpModel = GetModel<PvpModel>();
    _storeModel = GetTesselModel<StoreModel>(this);
    _lootTablesModel = GetModel<LootTablesConfigModel>();
    _playerModel = GetModel<PlayerModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _guildModel = GetModel<GuildModel>();
    _leaderboardModel = GetTesselModel<SoloPvpLeaderboardModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _battlesModel = GetModel<BattlesConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
}

void UpdatePvpDataController::Execute()
{
    Super::Execute();
    const bool isReady = _pvpModel->State() == Tessel::ModelState::READY;
    // Both conditions count: a ready model whose cycle has ended, by the clock of the player's
    // time zone, is fetched again.
    if (isReady && !_pvpModel->IsCycleOver(_dateModel->CurrentPlayerTimeZoneDateTime())) {
        _pvpModel->infoUpdated.Execute(false);
        // No answer will arrive on this path, so the waiting change is released at once. The
        // signal above carries false here, and true after a fetch.
        ProcessNetworkResponse();
        return;
    }
    // The shared model itself is handed over to be filled, which is why the success handler reads
    // _pvpModel and not a separate response.
    PullModel(Ref<PvpModel>(_pvpModel.Get()));
}

void UpdatePvpDataController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    PvpModel& pvp = *_pvpModel;
    if (!pvp.IsFeatureDataValid()) {
        // A season without dates is closed: the maintenance soft error tells the player, and its handling cancels the
        // change to the season's screen.
        SoftErrorCatched(FEATURE_IN_MAINTENANCE);
        return;
    }
    pvp.UpdateDates();
    pvp.UpdateRanks();
    UpdateGachaSale();
    // Set once the derived data and the sale are done, and before the signal, so listeners find
    // the model ready. It also lets the next Execute skip the fetch.
    pvp.SetState(Tessel::ModelState::READY);
    pvp.infoUpdated.Execute(true);
    UpdateOwnLeaderboardRecord();
    UpdateBattle();
    // Released last, so the next screen finds the leaderboard row and the battle already set.
    ProcessNetworkResponse();
}

void UpdatePvpDataController::UpdateGachaSale()
{
    // Offers are touched only when the store model is ready; otherwise the sale is left out of
    // this update.
    if (_storeModel->State() != Tessel::ModelState::READY) {
        return;
    }
    const Ref<StoreOffer>& gachaSale = _pvpModel->gachaSaleRewardInfos;
    if (!gachaSale) {
        LiveLogger::LogError("Null gachaSaleRewardInfos in UpdatePvpDataController. Contact server team.");
        _storeModel->UpdateOffers(*GetModel<IAPModel>(), *_lootTablesModel);
    } else if (!_storeModel->FindOfferByReference(gachaSale->reference)) {
        // Reached only if the store does not know the reference, so a repeated fetch does not list
        // the same sale twice. UpdateOffers runs after the insertion to take the new entry in.
        _storeModel->offers.push_back(gachaSale);
        _storeModel->UpdateOffers(*GetModel<IAPModel>(), *_lootTablesModel);
    }
}

void UpdatePvpDataController::UpdateOwnLeaderboardRecord()
{
    UpdateOwnPvpLeaderboardRecord(*_leaderboardModel, *_pvpModel, *_playerProgressionModel, *_playerModel,
                                  _guildModel.Get());
}

void UpdatePvpDataController::UpdateBattle()
{
    BattleModel& battle = *_battleModel;
    // The first battle whose scene name equals the season's template wins, and the search stops
    // there.
    for (const auto& [id, config] : _battlesModel->battlesById) {
        if (config->templateSceneName == _pvpModel->templateId) {
            battle.SetCurrentConfig(config);
            battle.waveCount = std::ssize(config->waves);
            return;
        }
    }
    // Without a match the config is cleared, so the battle set before does not linger. The wave
    // count falls back to 1, not 0.
    battle.SetCurrentConfig(nullptr);
    battle.waveCount = 1;
}

// Unlike the early exit in Execute, a failed fetch leaves no season to show, so the change is
// given up.
void UpdatePvpDataController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    CancelStateChange();
}

void UpdatePvpDataController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    CancelStateChange();
}

void UpdatePvpDataController::ProcessNetworkResponse()
{
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void UpdatePvpDataController::CancelStateChange()
{
    if (_stateProxyService) {
        _stateProxyService->CancelStateChange();
    }
}

} // namespace Halberd
