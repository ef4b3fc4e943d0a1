/*
 * Keeps _lastMatchId up to date for the trackers that derive from it. Two paths write it: the
 * battle model's missionPrepared signal gives the PvE id, and entering a battle state in a PvP
 * context gives the PvP id. The later write wins, so a derived tracker reads the id of whichever
 * path ran last.
 */
#include "game/tracking/events/BattleMatchTracker.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/tracking/events/BattleTracking.h"

namespace Halberd {

BattleMatchTracker::BattleMatchTracker()
    : _teamDeploymentModel(GetModel<TeamDeploymentModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _guildsConfigModel(GetModel<GuildsConfigModel>()),
      _pvpModel(GetModel<PvpModel>()),
      _guildModel(GetModel<GuildModel>()),
      _battleModel(GetMowdel<BattleModel>()),
      _eventModel(GetMowdel<EventModel>())
{
    _battleModel->missionPrepared.Bind({this, &BattleMatchTracker::MissionPreparedHandler});
}

void BattleMatchTracker::Dispose()
{
    if (_battleModel) {
        _battleModel->missionPrepared.Unbind({this, &BattleMatchTracker::MissionPreparedHandler});
    }
}

void BattleMatchTracker::OnStateChanged(StateController*, StateController& newState)
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    // The cast gives null for a state that is not a BattleState, and a missing context is ruled
    // out before IsPvp is called on it.
    if (!dynamic_cast<BattleState*>(&newState) || !context || !context->IsPvp()) {
        return;
    }
    // Without an opponent match the former id stays.
    if (const Ref<PvpMatch> match = BattleTracking::OpponentMatch(*context, *_pvpModel, *_guildModel)) {
        _lastMatchId = BattleTracking::PvpMatchId(*match);
    }
}

void BattleMatchTracker::MissionPreparedHandler()
{
    // The context can be null here, so it is passed on as a pointer and not dereferenced.
    _lastMatchId = BattleTracking::PveMatchId(_teamDeploymentModel->CurrentBattleContext().Get(), *_battleModel,
                                              *_campaignsModel, *_eventModel, *_guildsConfigModel);
}

} // namespace Halberd
