/*
 * Binds one command handler that looks up the battle model and passes the agent's id to its
 * RemoveExtraLife; without a model or an agent, the command does nothing.
 */
#include "game/battle/modules/SoldierDeathService.h"

#include "ai/runtime/agents/Agent.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

SoldierDeathService::SoldierDeathService()
{
    BindCommand(&SoldierDeathService::RemoveAgentExtraLives);
}

void SoldierDeathService::RemoveAgentExtraLives(const RemoveAgentExtraLivesCommand& command)
{
    const Handle<BattleModel> battle = GetTesselModel<BattleModel>(this);
    if (battle && command.agent) {
        battle->RemoveExtraLife(command.agent->id);
    }
}

} // namespace Halberd
