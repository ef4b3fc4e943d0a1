/*
 * Builds and sends the end event for battles outside PvP. Preparation resets the counts and maps
 * the picked soldiers, entering the battle state takes the orders and the soldiers anew, and
 * SendBattleEnd turns the battle model's result into attributes with the helpers of the base
 * class. The match id, the orders, the soldier places and the counts are kept between these calls,
 * so preparation must come before the battle and the battle before its end.
 */
#include "game/tracking/events/BattlePVEEndTracker.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/tracking/events/BattleTracking.h"

namespace Halberd {

BattlePVEEndTracker::BattlePVEEndTracker()
    : BattleEndTracker(EVENT_NAME),
      _guildsConfigModel(GetModel<GuildsConfigModel>()),
      _eventModel(GetMowdel<EventModel>())
{
}

void BattlePVEEndTracker::OnStateChanged(StateController*, StateController& newState)
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!IsBattleState(newState) || !context || context->IsPvp()) {
        return;
    }
    // Entering the battle keeps the counts of its preparation.
    _lastPlayerSoldierIdToIndex.Clear();
    _lastBlueOrders = BattleTracking::SelectedOrders(*_playerProgressionModel, *context, *_campaignsModel);
    const int battleId = BattleId(*context);
    // Every negative id is reported as the one value NO_BATTLE, while 42 stays 42.
    _lastMatchId = static_cast<uint32_t>(battleId < 0 ? BattleTracking::NO_BATTLE : battleId);
    MapPickedSoldiers();
}

void BattlePVEEndTracker::MissionPreparedHandler()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        return;
    }
    ResetForBattle(*context);
    _lastMatchId =
        BattleTracking::PveMatchId(context.Get(), *_battleModel, *_campaignsModel, *_eventModel, *_guildsConfigModel);
    // Must follow ResetForBattle, which forgets the soldiers of the last battle and would wipe
    // this mapping.
    MapPickedSoldiers();
}

void BattlePVEEndTracker::SendBattleEnd()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context || context->IsPvp()) {
        return;
    }
    const BattleModel& battle = *_battleModel;
    Json attributes = Json::Members{{"battle_pve_match", std::to_string(_lastMatchId)}};
    AddOutcome(attributes);
    // A win is tested first, then giving up, so a battle that is neither counts as lost and looks
    // for the most valuable soldier among the enemies.
    if (battle.BattleWon()) {
        for (const Ref<CharacterRecap>& recap : battle.alliesCharacterRecaps) {
            AddAllyState(attributes, *recap);
        }
        AddMvp(attributes, battle.alliesCharacterRecaps);
    } else if (battle.giveUp) {
        AddGivenUpStates(attributes);
    } else {
        AddMvp(attributes, battle.enemiesCharacterRecaps);
    }
    AddPlayerOrderCounts(attributes);
    // The objective is added for a win alone.
    if (battle.BattleWon()) {
        attributes.Set("battle_result", battle.missionObjective);
    }
    AddSoldierOrders(attributes);
    SetAttributes(std::move(attributes));
    Send();
}

int BattlePVEEndTracker::BattleId(const BattleContext& context) const
{
    return BattleHelper::GetBattleIdFromMode(&context, *_campaignsModel, *_eventModel, *_guildsConfigModel);
}

} // namespace Halberd
