/*
 * Decides when to lend and take back by a set of agent ids: the results of Add and Remove make a
 * repeated activation or deactivation do nothing.
 */
#include "ai/runtime/smart-objects/StockSmartObjectComponent.h"

namespace Quillon {

bool StockSmartObjectComponent::Initialize(Agent& agent)
{
    const bool isReady = HasModules(agent);
    // Listens only while modules are missing, so initialized is raised once they are complete and
    // not for each later module.
    agent.moduleAdded.SetBound({this, &StockSmartObjectComponent::AgentModuleAddedHandler}, !isReady);
    return isReady;
}

void StockSmartObjectComponent::Activate(Agent& agent)
{
    if (HasModules(agent) && _users.Add(agent.id)) {
        Lend(agent);
    }
}

void StockSmartObjectComponent::Deactivate(Agent& agent)
{
    // The id is removed first, even if the modules have gone, so that a later activation can lend
    // again.
    if (_users.Remove(agent.id) && HasModules(agent)) {
        TakeBack(agent);
    }
}

void StockSmartObjectComponent::AgentModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    if (Initialize(agent)) {
        initialized.Execute(*this, agent);
    }
}

} // namespace Quillon
