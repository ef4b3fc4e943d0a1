/*
 * Gathers what a log-reading node needs before it completes: the world, the logger model, the
 * targeted team's name and the entries of the node's classifier. Each start refreshes the world,
 * while the model is looked up only until one is found. The timed variant runs the base start
 * first and then reads the battle's clock.
 */
#include "game/battle/nodes/AbstractLogActionNode.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

void AbstractLogActionNode::Start()
{
    GetLoggerModel();
    SetParams();
    if (!RequireValidParameters(Quillon::WarnOn::CONSOLE)) {
        return;
    }
    // The total count is tested first, so an empty log fails without a look at the classification.
    if (!_gameLoggerModel || _gameLoggerModel->data.Count() == 0 ||
        _gameLoggerModel->data.ClassedData(Classifier()).empty()) {
        Fail();
        return;
    }
    _logs = _gameLoggerModel->data.ClassedData(Classifier());
}

void AbstractLogActionNode::SetParams()
{
    if (!HasParameter<bool>(0)) {
        return;
    }
    const Quillon::Team* team = CurrentAgent().team.Get();
    const std::string ownTeam = team ? team->name : std::string();
    if (!Parameter<bool>(0)) {
        _targetedTeamName = ownTeam;
    } else {
        _targetedTeamName = ownTeam == TeamHelper::RED ? TeamHelper::BLUE : TeamHelper::RED;
    }
}

void AbstractLogActionNode::GetLoggerModel()
{
    _environment = Quillon::EnvironmentManager::Instance().GetEnvironment(0).Get();
    if (!_gameLoggerModel) {
        _gameLoggerModel = GetTesselModel<GameLoggerModel>(this);
    }
}

Ref<Quillon::Agent> AbstractLogActionNode::GetLogAgent(Quillon::AgentId agentId) const
{
    return _environment ? _environment->GetAgentById(agentId) : nullptr;
}

void AbstractTimedLogActionNode::Start()
{
    AbstractLogActionNode::Start();
    // The clock is read even when the base start has failed.
    _currentBattleTime = GetBattleTime();
}

float AbstractTimedLogActionNode::GetBattleTime() const
{
    const Handle<BattleModel> battle = GetTesselModel<BattleModel>(this);
    return battle ? battle->timeSpent : 0.0f;
}

} // namespace Halberd
