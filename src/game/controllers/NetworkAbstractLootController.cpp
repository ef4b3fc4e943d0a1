/*
 * Spreads the loot of an accepted answer over the session, reward, progression and store models.
 * `InitializeResponseModel` supplies the type to which `NetworkActivitySuccess` later casts the
 * answer. The old level and experience are saved before the gains are booked, and a new level is
 * announced at the end.
 */
#include "game/controllers/NetworkAbstractLootController.h"

#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/loot/NetworkLootResponseModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd {

void NetworkAbstractLootController::CreationComplete()
{
    Super::CreationComplete();
    _rewardModel = GetTesselModel<RewardModel>(this);
}

Ref<NetworkCommonResponseModel> NetworkAbstractLootController::InitializeResponseModel() const
{
    return New<NetworkLootResponseModel>();
}

void NetworkAbstractLootController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& response = Response<NetworkLootResponseModel>();
    PlayerProgressionModel& player = *_playerProgressionModel;
    _playerSessionModel->oldPlayerXpAmount = player.playerXp;
    _playerSessionModel->oldPlayerLevel = player.playerLevel;
    ListFullSoldiers(response.loots);

    // The client never levels itself: the server says when, and how much experience is left over.
    const bool hasLevelledUp = player.playerLevel < response.levelup.level;
    const int gainedXp = response.loots.GetOr(ItemIdHelper::COMMANDER_XP, 0);
    // At level 4 with 950 experience, a loot of 100 gives 1050 if the answer names level 4. If it
    // names level 5 with 50 left over, the result is 50, and the 100 is not added on top.
    const int newXp = hasLevelledUp ? response.levelup.playerXp : player.playerXp + gainedXp;
    const int newLevel = hasLevelledUp ? response.levelup.level : player.playerLevel;

    _rewardModel->battleRewards = response.loots;
    // Emptied when there is no new level, so the rewards of an earlier one are not gained again
    // below.
    _rewardModel->playerRewards = hasLevelledUp ? response.levelup.loots : ItemAmounts();
    for (const auto& [itemId, amount] : _rewardModel->playerRewards) {
        _rewardModel->playerRewardsTotal.Set(itemId, amount);
    }

    player.GainRewards(_rewardModel->battleRewards);
    player.GainRewards(_rewardModel->playerRewards);
    player.GainXp(newXp, newLevel);
    _playerSessionModel->recievedXpRecently = true;
    _storeModel->gachaSequence = response.sequence;
    if (hasLevelledUp) {
        // Raised last, so listeners find the models above already updated.
        player.playerLevelChanged.Execute(newLevel);
    }
}

// Rebuilt for each answer. The map leads from soldier to token, so it is scanned by value, and
// soldiers that share a token are all listed.
void NetworkAbstractLootController::ListFullSoldiers(const ItemAmounts& loots)
{
    _playerSessionModel->fullSoldierIds.clear();
    for (const uint32_t itemId : loots.Keys()) {
        for (const auto& [soldierId, fullTokenId] : _itemsModel->fulltokenIdsBySoldierId) {
            if (fullTokenId == itemId) {
                _playerSessionModel->fullSoldierIds.push_back(soldierId);
            }
        }
    }
}

} // namespace Halberd
