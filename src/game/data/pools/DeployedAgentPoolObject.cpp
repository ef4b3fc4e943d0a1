/*
 * Joins a pooled scene object to the agent that an assembler component on its template builds.
 * Instantiate listens to the assembler: the first signal hands over the agent, and the second,
 * which comes in every use, shows the object and takes off the idle tag. Freeing puts that tag
 * back and takes an initialized agent off its team, but keeps the agent for the next use.
 */
#include "game/data/pools/DeployedAgentPoolObject.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/ConfigHelper.h"

namespace Halberd {

using Quillon::ArchetypeModule;

std::string DeployedAgentPoolObject::TemplatePath() const
{
    return ConfigHelper::DEPLOYED_AGENT_TEMPLATE_FOLDER + name;
}

std::string DeployedAgentPoolObject::BundleName() const
{
    return AssetBundlesHelper::DEPLOYED_AGENT_ASSETS;
}

void DeployedAgentPoolObject::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent)
{
    Super::Instantiate(position, rotation, parent);
    _creationController = &Instance()->RequireComponent<IDeployedAgentAssembler>();
    _creationController->agentCreated.Bind({this, &DeployedAgentPoolObject::OnAgentCreated});
    _creationController->agentInitialized.Bind({this, &DeployedAgentPoolObject::OnAgentInitialized});
}

void DeployedAgentPoolObject::Reposition(Vector3 position, Quaternion rotation, SceneObject* parent)
{
    Super::Reposition(position, rotation, parent);
    if (_agent) {
        _agent->actor->position = position;
        _agent->actor->SetOrientation(rotation);
    }
}

void DeployedAgentPoolObject::Dispose()
{
    Super::Dispose();
    // The exchange empties the member first, so a second call, or one before Instantiate, has
    // nothing to unbind.
    if (const Handle<IDeployedAgentAssembler> controller = std::exchange(_creationController, nullptr)) {
        controller->agentCreated.UnbindAll(this);
        controller->agentInitialized.UnbindAll(this);
    }
    _agent.Reset();
    agentCreated.Dispose();
    agentInitialized.Dispose();
}

// The agent must exist by now. The state stays as it is, so freeing the object later still
// withdraws an initialized agent.
void DeployedAgentPoolObject::DisableAgent()
{
    Instance()->SetActive(false);
    _agent->GetModule<ArchetypeModule>()->AddTag(TagHelper::IDLE);
}

void DeployedAgentPoolObject::OnUseStateChange(bool isFree)
{
    Super::OnUseStateChange(isFree);
    if (!isFree) {
        return;
    }
    // At the end of a battle the world, and the agent with it, goes before the pool is freed.
    if (_agent && !_agent->IsDisposed()) {
        _agent->GetModule<ArchetypeModule>()->AddTag(TagHelper::IDLE);
        // An agent freed between its creation and its initialization gets the idle tag alone.
        if (_state == DeployedAgentState::INITIALIZED) {
            Withdraw();
        }
    }
    _state = DeployedAgentState::NONE;
}

void DeployedAgentPoolObject::OnAgentCreated(Quillon::Agent& agent)
{
    // The agent is created once, so later uses go from NONE straight to INITIALIZED.
    _creationController->agentCreated.UnbindAll(this);
    _agent = &agent;
    _state = DeployedAgentState::CREATED;
    agentCreated.Execute(*this);
}

void DeployedAgentPoolObject::OnAgentInitialized(Quillon::Agent& agent)
{
    // Listeners run before this method shows the object, and while State() still gives the earlier
    // value.
    agentInitialized.Execute(*this);
    _state = DeployedAgentState::INITIALIZED;
    Instance()->SetActive(true);
    agent.GetModule<ArchetypeModule>()->RemoveTag(TagHelper::IDLE);
}

void DeployedAgentPoolObject::Withdraw()
{
    _agent->GetModule<ArchetypeModule>()->AddTag(TagHelper::FREE);
    if (_agent->team) {
        _agent->team->Remove(*_agent);
    }
}

} // namespace Halberd
