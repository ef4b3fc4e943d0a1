/*
 * Keeps the agents of an archetype in one table and tags them all when the battle model announces
 * the configured state. A single listener on the model serves the whole table: the first
 * registration binds it and the release of the last agent unbinds it.
 */
#include "game/battle/watchers/BattleStateWatcher.h"

#include "ai/runtime/agents/Agent.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

void BattleStateWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    tagName = HasData<std::string>(tagNameSymbol) ? AccessData<std::string>(tagNameSymbol) : "";
    const std::string stateName =
        HasData<std::string>(battleStateSymbol) ? AccessData<std::string>(battleStateSymbol) : "";
    battleState = ParseEnum<BattleStateType>(stateName);
    // Stored before the state is checked below, so that the direct call to BattleStateChanged
    // reaches this agent too.
    watchingAgents.Set(agent.id, &agent);
    battleModel = GetTesselModel<BattleModel>(this);
    const Ref<BattleModel> model = battleModel.Lock();
    if (!model) {
        return;
    }
    const Signal<BattleStateType>::Listener listener = {this, &BattleStateWatcher::BattleStateChanged};
    // Later registrations find the listener bound and only join the table; they get the tag at the
    // next entry into the state.
    if (!model->battleStateChanged.HasCallback(listener)) {
        model->battleStateChanged.Bind(listener);
        BattleStateChanged(model->BattleState());
    }
}

void BattleStateWatcher::BattleStateChanged(BattleStateType state)
{
    if (state != battleState) {
        return;
    }
    for (const auto& [id, watchingAgent] : watchingAgents) {
        // An agent that is gone but still listed is skipped.
        if (const Ref<Quillon::Agent> agent = watchingAgent.Lock()) {
            AddTag(*agent, tagName);
        }
    }
}

void BattleStateWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    const Ref<BattleModel> model = battleModel.Lock();
    if (!model) {
        return;
    }
    watchingAgents.Remove(agent.id);
    if (watchingAgents.IsEmpty()) {
        model->battleStateChanged.Unbind({this, &BattleStateWatcher::BattleStateChanged});
    }
}

void BattleStateWatcher::OnDispose()
{
    watchingAgents.Clear();
    battleModel.Reset();
}

} // namespace Halberd
