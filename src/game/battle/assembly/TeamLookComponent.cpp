/*
 * Gives a body its team's material and its field size once its agent is known. An agent may come
 * before or after this component is ready, so signals bound at creation report a later one and a
 * check at start picks up one that exists already. Both paths end in the same handler, which may
 * run repeatedly because it sets values outright.
 */
#include "game/battle/assembly/TeamLookComponent.h"

#include "ai/runtime/controllers/AgentController.h"
#include "engine/render/scene/Renderer.h"
#include "game/battle/assembly/DeployedAgentPostAgentCreationController.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

void TeamLookComponent::Describe(TypeBuilder<TeamLookComponent>& type)
{
    type.Field("renderer", &Self::renderer).Required();
    type.Field("blue", &Self::blue).Required();
    type.Field("red", &Self::red).Required();
    type.Field("fieldScale", &Self::fieldScale);
}

void TeamLookComponent::Dress(std::string_view teamName)
{
    if (!renderer || teamName.empty()) {
        return;
    }
    // The comparison is exact, so a name such as "blue" in another case gets the red material.
    renderer->sharedMaterial = teamName == TeamHelper::BLUE ? blue : red;
}

void TeamLookComponent::OnCreate()
{
    if (auto* controller = GetComponent<Quillon::AgentController>()) {
        controller->agentCreated.Bind({this, &Self::OnAgentReady});
    }
    if (auto* deployed = GetComponent<DeployedAgentPostAgentCreationController>()) {
        deployed->agentInitialized.Bind({this, &Self::OnAgentReady});
    }
}

void TeamLookComponent::OnStart()
{
    const auto* controller = GetComponent<Quillon::AgentController>();
    if (controller && controller->agent) {
        OnAgentReady(*controller->agent);
    }
}

void TeamLookComponent::OnAgentReady(Quillon::Agent& agent)
{
    Dress(agent.teamName);
    if (renderer) {
        // The scale is absolute, not a factor on the current one: with a `fieldScale` of 1.5, a
        // second call still leaves 1.5, not 2.25.
        renderer->Owner().transform.SetLocalScale(Vector3(fieldScale));
    }
}

} // namespace Halberd
