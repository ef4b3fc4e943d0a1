/*
 * Gives network controllers their shared models, sends activities with a response object of their
 * own, and stores the refill dates an answer brings. Helpers for derived classes reset the state
 * after a lost guild and exchange full soldier tokens in loot. The handles declared here are
 * filled in CreationComplete, so an override must call it before using them.
 */
#include "game/controllers/NetworkAbstractCommonController.h"

#include "base/containers/Lists.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/network/NetworkCommonResponseModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"

namespace Halberd {

void NetworkAbstractCommonController::CreationComplete()
{
    Super::CreationComplete();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _playerModel = GetModel<PlayerModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _lootTableModel = GetModel<LootTablesConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _guildModel = GetModel<GuildModel>();
}

Ref<NetworkCommonResponseModel> NetworkAbstractCommonController::InitializeResponseModel() const
{
    return New<NetworkCommonResponseModel>();
}

void NetworkAbstractCommonController::PushActivity(std::string name)
{
    PushActivity(Activity{.name = std::move(name), .parameters = _params, .model = InitializeResponseModel()});
}

void NetworkAbstractCommonController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto* response = Cast<NetworkCommonResponseModel>(_response.Get());
    // An answer without refill dates leaves the stored ones alone. One that has some replaces the
    // whole map, so dates it does not mention are dropped.
    if (response && !response->itemIdToRefillDate.IsEmpty()) {
        _playerProgressionModel->itemIdToRefillDate = response->itemIdToRefillDate;
    }
}

void NetworkAbstractCommonController::ManageGuildLost()
{
    _playerProgressionModel->ClearPlayerLoadout(GameMode::GUILD_PVP, 0);
    _teamDeploymentModel->SetCurrentGameMode(GameMode::DEFAULT);
    _playerSessionModel->soldierCollectionSortingType = SoldierSorting::POWER;
    // Without a state service the model changes above still apply, and only the move to the hub is
    // skipped.
    if (_stateProxyService) {
        // A pending state change is cancelled first, so that it does not compete with the move to
        // the hub.
        _stateProxyService->CancelStateChange();
        _stateProxyService->ChangeState<HUBState>();
    }
}

void NetworkAbstractCommonController::ReplaceFullSoldierTokensByTokens(ItemAmounts& loot,
                                                                       const ItemAmounts& bonusItems) const
{
    for (const uint32_t soldierId : _playerSessionModel->fullSoldierIds) {
        if (!Contains(_playerSessionModel->newUnlockableSoldierIds, soldierId)) {
            ReplaceFullSoldierTokenByTokens(loot, soldierId, bonusItems);
        }
    }
}

void NetworkAbstractCommonController::ReplaceFullSoldierTokenByTokens(ItemAmounts& loot, uint32_t soldierId,
                                                                      const ItemAmounts& bonusItems) const
{
    // The ordinary tokens are added only if a full token was really removed. Loot of one full
    // token and 5 ordinary ones, with a bonus of 30, ends as 35 ordinary ones; with no bonus entry
    // it ends as 5.
    if (loot.Remove(_itemsModel->fulltokenIdsBySoldierId.At(soldierId))) {
        const uint32_t tokenId = _itemsModel->tokenIdsBySoldierId.At(soldierId);
        loot.GetOrAdd(tokenId) += bonusItems.GetOr(tokenId, 0);
    }
}

} // namespace Halberd
