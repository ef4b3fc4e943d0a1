/*
 * Sends the start event when a battle state is entered in a PvP context. It finds the opponent's
 * match, stores the match id in the shared TrackingModel for the end event, and then describes
 * both teams with their soldiers, power and orders, and the player's grid places. Without a match
 * it logs an error, and nothing is stored or sent. Smaller gaps, such as an unknown soldier or a
 * missing guild, are logged and leave out their attributes, and the event still goes out.
 */
#include "game/tracking/events/BattlePVPStartTracker.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/tracking/events/BattleTracking.h"

#include <fmt/format.h>

namespace Halberd {

BattlePVPStartTracker::BattlePVPStartTracker()
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _soldiersModel(GetModel<SoldiersConfigModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _trackingModel(GetModel<TrackingModel>()),
      _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _pvpModel(GetModel<PvpModel>()),
      _guildModel(GetModel<GuildModel>()),
      _tacticalDeployModel(GetMowdel<TacticalDeployModel>())
{
}

void BattlePVPStartTracker::OnStateChanged(StateController*, StateController& newState)
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!dynamic_cast<BattleState*>(&newState) || !context || !context->IsPvp()) {
        return;
    }
    const Ref<PvpMatch> match = BattleTracking::OpponentMatch(*context, *_pvpModel, *_guildModel);
    if (!match) {
        LiveLogger::LogError("Cannot track battle Pvp start as there are no matches.");
        return;
    }
    const uint32_t referenceId = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaignsModel);
    const std::vector<uint32_t> soldierIds = _playerProgressionModel->GetSoldierIDs(context->mode, referenceId);
    // Set before the attributes, which read it back, and kept in the model because
    // BattlePVPEndTracker reports the same id.
    _trackingModel->lastPvpMatchId = BattleTracking::PvpMatchId(*match);
    _lastBlueOrders = BattleTracking::SelectedOrders(*_playerProgressionModel, *context, *_campaignsModel);

    // A PvP context in any mode other than PVP is reported as "guild".
    Json attributes = Json::Members{
        {"battle_pvp_type", context->mode == GameMode::PVP ? "solo" : "guild"},
        {"battle_pvp_id", std::to_string(_trackingModel->lastPvpMatchId)},
    };
    if (context->mode == GameMode::GUILD_PVP) {
        // A guild without a war gives an empty war id, and a missing playerInfo gives battle 0.
        if (const Ref<GuildConfig>& guild = _guildModel->ownGuild) {
            attributes.Set("battle_pvp_war_id", guild->war ? guild->war->groupId : std::string());
            attributes.Set("battle_pvp_guild_id", guild->id);
            attributes.Set("battle_pvp_warbattle", _guildModel->playerInfo ? _guildModel->playerInfo->battle : 0);
        } else {
            LiveLogger::LogError("Cannot add guild track data due to null ownguild.");
        }
    }
    // Config and progression are looked up separately, so a soldier can lack its id and still
    // report its power. The number follows the index and not the hits: if the second of three
    // soldiers is unknown, the third is still number 3.
    for (size_t index = 0; index < soldierIds.size(); ++index) {
        const uint32_t soldierId = soldierIds[index];
        if (const Ref<SoldierConfig>* soldier = _soldiersModel->soldiersById.Find(soldierId)) {
            attributes.Set(fmt::format("battle_player_soldier_{}_id", index + 1), (*soldier)->referenceId);
        } else {
            LiveLogger::LogError(fmt::format("Can't find soldier {}, so cannot add tracking data for it.", soldierId));
        }
        if (const auto* progression = _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId)) {
            attributes.Set(fmt::format("battle_player_soldier_{}_power", index + 1), (*progression)->power);
        } else {
            LiveLogger::LogError(
                fmt::format("Can't find soldier progression of {}, so cannot add tracking data for it.", soldierId));
        }
    }
    attributes.Set("battle_enemy_id", match->username);

    int n = 1;
    for (const auto& [soldierId, progression] : match->soldiers) {
        if (const Ref<SoldierConfig>* soldier = _soldiersModel->soldiersById.Find(progression->soldierId)) {
            // The opponent's power is worked out here from its level, rank and gear.
            Stat stat = (*soldier)->rawStat;
            // Works on a local copy of the config's raw stats, so the config shared by other users
            // of the model keeps its values. The call must come before progression->power is read
            // below.
            progression->UpdateStat(stat, **soldier, {}, true);
            attributes.Set(fmt::format("battle_enemy_soldier_{}_id", n), (*soldier)->referenceId);
            attributes.Set(fmt::format("battle_enemy_soldier_{}_power", n), progression->power);
        } else {
            LiveLogger::LogError(
                fmt::format("Can't find soldier from progression id {}, so cannot add tracking data for it.",
                            progression->soldierId));
        }
        // Counted for unknown soldiers too, so that the numbers agree with the places
        // BattlePVPEndTracker takes from the same map.
        ++n;
    }
    // Needs _lastBlueOrders as set above for this battle, or the orders of an earlier one would be
    // reported.
    BattleTracking::AddPlayerOrders(attributes, *_playerProgressionModel, *context, *_campaignsModel, _lastBlueOrders);
    BattleTracking::AddGridPlacement(attributes, *_tacticalDeployModel);

    for (size_t index = 0; index < match->orders.size(); ++index) {
        attributes.Set(fmt::format("battle_enemy_order_{}_base", index + 1), std::to_string(match->orders[index]));
    }
    for (size_t index = 0; index < match->selectedOrderIds.size(); ++index) {
        // An order that has no tactics gives null, which ends the inner loop at once and adds no
        // ranks.
        const auto* tactics = match->orderIdToTactics.Find(match->selectedOrderIds[index]);
        for (size_t rank = 0; tactics && rank < tactics->size(); ++rank) {
            // Numbers in the name count from 1, and the value is sent one higher than it is
            // stored: {0, 2} for the first order gives battle_enemy_order_1_rank1 as 1 and
            // battle_enemy_order_1_rank2 as 3.
            attributes.Set(fmt::format("battle_enemy_order_{}_rank{}", index + 1, rank + 1), (*tactics)[rank] + 1);
        }
    }
    // The attributes are moved away here, so anything to be reported has to be set before this
    // step.
    SetAttributes(std::move(attributes));
    Send();
}

} // namespace Halberd
