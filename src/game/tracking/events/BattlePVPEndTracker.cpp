/*
 * Builds and sends the end event for PvP battles. Entering the battle state stores both sides'
 * orders and maps soldier ids to their places, and SendBattleEnd later uses them to name and count
 * what it reports from the battle model. The match id comes from TrackingModel, where
 * BattlePVPStartTracker puts it when the battle begins. The rank and points are kept from one
 * ranked report to the next, so that a report can tell the difference.
 */
#include "game/tracking/events/BattlePVPEndTracker.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/tracking/events/BattleTracking.h"

#include <fmt/format.h>

namespace Halberd {

// The rank and points are read through _pvpModel, so that member must stay declared before them.
// currentRank is dereferenced, so it must be set before the tracker is built.
BattlePVPEndTracker::BattlePVPEndTracker()
    : BattleEndTracker(EVENT_NAME),
      _trackingModel(GetModel<TrackingModel>()),
      _pvpModel(GetModel<PvpModel>()),
      _guildModel(GetModel<GuildModel>()),
      _pvpCurrentRank(_pvpModel->currentRank->name),
      _pvpRankingPoints(_pvpModel->rankingPoints)
{
}

void BattlePVPEndTracker::OnStateChanged(StateController*, StateController& newState)
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!IsBattleState(newState) || !context || !context->IsPvp()) {
        return;
    }
    _lastPlayerSoldierIdToIndex.Clear();
    _lastEnemySoldierIdToIndex.Clear();
    _lastBlueOrders = BattleTracking::SelectedOrders(*_playerProgressionModel, *context, *_campaignsModel);
    const uint32_t referenceId = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignsModel);
    const std::vector<uint32_t> soldierIds = _playerProgressionModel->GetSoldierIDs(context->mode, referenceId);
    for (size_t index = 0; index < soldierIds.size(); ++index) {
        // The player's places count from 0, in the order of the loadout.
        _lastPlayerSoldierIdToIndex.Set(soldierIds[index], static_cast<int>(index));
    }
    const Ref<PvpMatch> match = BattleTracking::OpponentMatch(*context, *_pvpModel, *_guildModel);
    if (!match) {
        // Keeps the last opponent's orders from being counted for this battle; the enemy places
        // were cleared above.
        _lastRedOrders.clear();
        return;
    }
    _lastRedOrders.assign(match->orders.begin(), match->orders.end());
    // Enemy places count from 1 because they go straight into attribute names: three soldiers get
    // 1, 2 and 3. BattlePVPStartTracker numbers match->soldiers the same way, so a soldier has the
    // same number in both events.
    int position = 1;
    for (const auto& [key, progression] : match->soldiers) {
        _lastEnemySoldierIdToIndex.Set(progression->soldierId, position);
        ++position;
    }
}

void BattlePVPEndTracker::MissionPreparedHandler()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context || !context->IsPvp()) {
        return;
    }
    ResetForBattle(*context);
    MapPickedSoldiers();
}

void BattlePVPEndTracker::SendBattleEnd()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context || !context->IsPvp()) {
        return;
    }
    const BattleModel& battle = *_battleModel;
    Json attributes = Json::Members{{"battle_pve_match", std::to_string(_trackingModel->lastPvpMatchId)}};
    AddOutcome(attributes);
    // After giving up, the allies are reported as not standing without reading their recaps.
    if (battle.giveUp) {
        AddGivenUpStates(attributes);
        AddEnemyMvp(attributes);
    } else {
        for (const Ref<CharacterRecap>& recap : battle.alliesCharacterRecaps) {
            AddAllyState(attributes, *recap);
        }
        // AddMvp runs here for a win alone. A loss, or a win in which no ally is the most valuable
        // soldier, goes on to the enemies.
        const bool hasAllyMvp = battle.BattleWon() && AddMvp(attributes, battle.alliesCharacterRecaps);
        if (!hasAllyMvp) {
            AddEnemyMvp(attributes);
        }
    }
    AddPlayerOrderCounts(attributes);
    if (battle.BattleWon()) {
        attributes.Set("battle_result", battle.missionObjective);
    }
    if (!battle.giveUp) {
        for (const Ref<CharacterRecap>& recap : battle.enemiesCharacterRecaps) {
            // A recap without a config looks up 0, and an id that is not in the map adds no state.
            const uint32_t soldierId = recap->soldierConfig ? recap->soldierConfig->id : 0;
            if (const int* index = _lastEnemySoldierIdToIndex.Find(soldierId)) {
                attributes.Set(fmt::format("battle_enemy_soldier_{}_state", *index), !recap->isDead);
            }
        }
    }
    // Both order slots are reported even if the opponent brought fewer: with one order, the second
    // slot is counted under NO_ORDER.
    for (size_t index = 0; index < 2; ++index) {
        const uint32_t orderId = index < _lastRedOrders.size() ? _lastRedOrders[index] : OrdersModel::NO_ORDER;
        attributes.Set(fmt::format("battle_enemy_order_{}_count", index + 1),
                       BattleTracking::OrderCount(*_ordersModel, TeamHelper::RED, orderId, &Order::initCount));
    }
    // The rank sent is the one stored before this result, and the points are the change since
    // then: 1215 stored and 1240 now give 25. The stored values must be replaced after they are
    // used, or the change would come out as 0. Other PvP modes leave them alone.
    if (context->mode == GameMode::PVP) {
        attributes.Set("battle_pvp_rank", _pvpCurrentRank);
        attributes.Set("battle_pvp_points", _pvpModel->rankingPoints - _pvpRankingPoints);
        _pvpCurrentRank = _pvpModel->currentRank->name;
        _pvpRankingPoints = _pvpModel->rankingPoints;
    }
    AddSoldierOrders(attributes);
    SetAttributes(std::move(attributes));
    Send();
}

void BattlePVPEndTracker::AddEnemyMvp(Json& attributes) const
{
    AddMvp(attributes, _battleModel->enemiesCharacterRecaps);
}

} // namespace Halberd
