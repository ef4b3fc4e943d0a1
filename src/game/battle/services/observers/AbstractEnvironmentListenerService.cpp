/*
 * Follows one AI world at a time and turns its signals into the virtual hooks that derived
 * services implement. Start tries layer 0 and otherwise waits on EnvironmentManager;
 * OnEnvironmentAdded takes a world and stops waiting, and OnEnvironmentRemoved lets it go and
 * waits again. The _environment handle tells which of these two states the service is in.
 */
#include "game/battle/services/observers/AbstractEnvironmentListenerService.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void AbstractEnvironmentListenerService::Start()
{
    VantorComplientService::Start();
    // This call is virtual, so a derived override runs from here and needs its own state ready
    // before it calls this Start.
    OnEnvironmentAdded(0);
    if (!_environment) {
        WaitForEnvironment();
    }
}

void AbstractEnvironmentListenerService::Destroy()
{
    if (_environment) {
        OnEnvironmentRemoved(_environment->layer);
    }
    // OnEnvironmentRemoved ends by waiting for the next world, so the unbinding has to follow it,
    // or the destroyed service would still be subscribed.
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &AbstractEnvironmentListenerService::OnEnvironmentAdded});
    worlds.environmentRemoved.Unbind({this, &AbstractEnvironmentListenerService::OnEnvironmentRemoved});
    VantorComplientService::Destroy();
}

void AbstractEnvironmentListenerService::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    _environment = worlds.GetEnvironment(layerId);
    // With no world on that layer the environmentAdded binding stays as it was, so a waiting
    // service goes on waiting.
    if (!_environment) {
        return;
    }
    worlds.environmentAdded.Unbind({this, &AbstractEnvironmentListenerService::OnEnvironmentAdded});
    worlds.environmentRemoved.Bind({this, &AbstractEnvironmentListenerService::OnEnvironmentRemoved});
    _environment->smartObjectAdded.Bind({this, &AbstractEnvironmentListenerService::OnSmartObjectAdded});
    _environment->smartObjectRemoved.Bind({this, &AbstractEnvironmentListenerService::OnSmartObjectRemoved});
    BindAgents();
}

void AbstractEnvironmentListenerService::OnEnvironmentRemoved(int)
{
    if (_environment) {
        _environment->smartObjectAdded.Unbind({this, &AbstractEnvironmentListenerService::OnSmartObjectAdded});
        _environment->smartObjectRemoved.Unbind({this, &AbstractEnvironmentListenerService::OnSmartObjectRemoved});
        UnbindAgents();
    }
    // Cleared after UnbindAgents, which reaches the teams through this handle.
    _environment = nullptr;
    EnvironmentManager::Instance().environmentRemoved.Unbind(
        {this, &AbstractEnvironmentListenerService::OnEnvironmentRemoved});
    WaitForEnvironment();
}

void AbstractEnvironmentListenerService::BindAgents()
{
    // A listener may dispose the world: walk copies, and look the world up again after each call out.
    const std::vector<Ref<Quillon::Team>> teams = _environment->Teams();
    for (const Ref<Quillon::Team>& team : teams) {
        const Quillon::AgentList agents = team->Agents();
        for (const Ref<Quillon::Agent>& agent : agents) {
            OnAgentAdded(*agent);
        }
        team->agentAdded.Bind({this, &AbstractEnvironmentListenerService::OnAgentAdded});
    }
    if (_environment) {
        _environment->agentRemoved.SetBound({this, &AbstractEnvironmentListenerService::OnAgentRemoved}, true);
    }
}

// Drops the subscriptions only: agents still in the world are not passed to OnAgentRemoved from
// here.
void AbstractEnvironmentListenerService::UnbindAgents()
{
    for (const Ref<Quillon::Team>& team : _environment->Teams()) {
        team->agentAdded.Unbind({this, &AbstractEnvironmentListenerService::OnAgentAdded});
    }
    _environment->agentRemoved.Unbind({this, &AbstractEnvironmentListenerService::OnAgentRemoved});
}

void AbstractEnvironmentListenerService::WaitForEnvironment()
{
    EnvironmentManager::Instance().environmentAdded.SetBound(
        {this, &AbstractEnvironmentListenerService::OnEnvironmentAdded}, true);
}

} // namespace Halberd
