/*
 * Carries out scenario steps of a behaviour tree on the battle scene, such as spawning a soldier,
 * hiding agents or placing scenery. Steps that are done in one pass do their work in Complete and
 * return true even when a parameter is invalid, so they do not hold up the tree. Steps that wait
 * prepare in Start and let Complete read a flag, which is raised either by a polling Step or by a
 * signal of the caster's ability module. State is kept for each agent where several may run the
 * node, except for the ability wait, whose flag belongs to the node.
 */
#include "game/battle/nodes/ScenarioNodes.h"

#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/SandboxHelper.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;
using Vantor::GameAccessor;

} // namespace

void CreateStandaloneSoldierAgentActionNode::Start()
{
    if (!RequireValidAgent()) {
        return;
    }
    // Both are cleared before anything below can return early. Otherwise a second run by the same
    // agent would find the previous soldier's controller in Step and complete with that soldier.
    _agentIdToAgentController.Current() = nullptr;
    _agentToComplete.Current() = false;
    const std::string templatePath = Parameter<std::string>(0);
    const std::string team = Parameter<std::string>(1);
    const std::optional<Vector3> position = SpawnPosition();
    if (!position) {
        return;
    }
    const Ref<SoldierConfig> soldierConfig = SoldierConfigOf(templatePath);
    if (!soldierConfig) {
        // Nothing would ever come of the wait: say which path names no soldier.
        FailInvalidParameter(0);
        return;
    }
    using Helper = InstantiateSandboxSoldierHelper;
    // The archetype is the sandbox's own whichever template is named; the template decides only
    // the soldier's config.
    const Ref<Quillon::Archetype> archetype =
        GameAccessor::GetModel<ArchetypesConfigModel>()->archetypesByPath.At(SandboxHelper::SANDBOX_ARCHETYPE_PATH);
    Engine::SceneObject& soldier = Global<Helper>().Spawn(
        soldierConfig, team, *position, archetype, false, Helper::DEFAULT_SOLDIER_LEVEL, Helper::DEFAULT_SOLDIER_RANK,
        Helper::DEFAULT_SOLDIER_GEAR_LEVEL, Helper::DEFAULT_SOLDIER_EQUIPPED);
    // Only the controller is kept here. Its agent may not be in the world yet, so Step looks again
    // on each pass instead of writing the output now.
    _agentIdToAgentController.Current() = soldier.GetComponent<Quillon::AgentController>();
}

// Parameter 2 is tried as a position, then as an agent, then as a smart object, and the first type
// that fits decides. The zero position is just a starting value, which the check at the end keeps
// from standing in for an actor that is gone.
std::optional<Vector3> CreateStandaloneSoldierAgentActionNode::SpawnPosition()
{
    Vector3 position = Math::ZERO;
    if (HasParameter<Vector3>(2)) {
        position = Parameter<Vector3>(2);
    } else if (HasParameter<Quillon::Agent>(2)) {
        const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(2);
        if (agent && agent->actor) {
            position = agent->actor->position;
        }
    } else if (HasParameter<Quillon::SmartObject>(2)) {
        const Ref<Quillon::SmartObject> smartObject = Parameter<Quillon::SmartObject>(2);
        if (smartObject && smartObject->actor) {
            position = smartObject->Position();
        }
    }
    if (!RequireValidParameter(2)) {
        return std::nullopt;
    }
    return position;
}

Ref<SoldierConfig> CreateStandaloneSoldierAgentActionNode::SoldierConfigOf(const std::string& templatePath)
{
    // The test is on the pointer to the entry, not on the config in it. A path once found to name
    // no soldier therefore returns its stored null without a second lookup.
    if (const Ref<SoldierConfig>* known = _resourcePathToSoldierConfig.Find(templatePath)) {
        return *known;
    }
    return _resourcePathToSoldierConfig.Set(
        templatePath, InstantiateSandboxSoldierHelper::GetSoldierConfigFromTemplatePath(templatePath));
}

void CreateStandaloneSoldierAgentActionNode::Step()
{
    const Handle<Quillon::AgentController> controller = _agentIdToAgentController.Current();
    // The controller, its agent and the agent's environment have to be there, in this order,
    // before the soldier counts as created. Until then the flag stays false and Complete keeps the
    // node waiting.
    if (!controller || !controller->agent || !controller->agent->GetEnvironment()) {
        return;
    }
    // Tree files declare an agent output by its type, which holds nothing until written: write it whenever it is
    // given.
    if (OutputExist(0)) {
        SetOutput<Quillon::Agent>(0, controller->agent);
    }
    _agentToComplete.Current() = true;
}

void CreateStandaloneSoldierAgentActionNode::OnDispose()
{
    _agentToComplete.ForgetAll();
    _agentIdToAgentController.ForgetAll();
    _resourcePathToSoldierConfig.Clear();
}

// Both agents are read first but dereferenced only after the parameter check, which covers the two
// at once.
bool AttachTransformAgentToAgentActionNode::Complete()
{
    const Ref<Quillon::Agent> attached = Parameter<Quillon::Agent>(0);
    const Ref<Quillon::Agent> holder = Parameter<Quillon::Agent>(1);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return true;
    }
    // Keeping the world place means that the attached object does not jump when its parent
    // changes; from then on it moves with the holder.
    attached->actor->sceneObject->SetParent(holder->actor->sceneObject.Get(), Engine::Keep::WORLD_PLACE);
    return true;
}

void StartAbilityInSandboxActionNode::Start()
{
    const Ref<Quillon::Agent> caster = TargetOrSelf(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return;
    }
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(caster.Get());
    if (!abilities) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return;
    }
    // The cooldown is lifted before the node begins to listen, so the ability named by parameter 1
    // is free to be cast while the node waits. The node itself casts nothing.
    abilities->EndCooldown(Parameter<std::string>(1), false);
    const AbilityModule::AbilitySignal::Listener ended{this, &StartAbilityInSandboxActionNode::OnAbilityEnded};
    const AbilityModule::AbilitySignal::Listener cancelled{this, &StartAbilityInSandboxActionNode::OnAbilityCancelled};
    // A listener may still be bound from an earlier start on the same module. Binding it twice
    // would run the handler twice for one signal.
    if (!abilities->abilityEnded.HasCallback(ended)) {
        abilities->abilityEnded.Bind(ended);
    }
    if (!abilities->abilityCancelled.HasCallback(cancelled)) {
        abilities->abilityCancelled.Bind(cancelled);
    }
    _abilityStopped = false;
}

void StartAbilityInSandboxActionNode::OnAbilityEnded(AbilityModule& abilityModule, const AbilityConfig& config)
{
    // The end of a passive ability leaves both listeners bound and the flag down, so the wait goes
    // on until an active one ends.
    if (config.mode != AbilityMode::ACTIVE) {
        return;
    }
    abilityModule.abilityEnded.Unbind({this, &StartAbilityInSandboxActionNode::OnAbilityEnded});
    abilityModule.abilityCancelled.Unbind({this, &StartAbilityInSandboxActionNode::OnAbilityCancelled});
    _abilityStopped = true;
}

// Unlike an ended ability, a cancelled one stops the wait whatever its mode, so the config is not
// looked at.
void StartAbilityInSandboxActionNode::OnAbilityCancelled(AbilityModule& abilityModule, const AbilityConfig&)
{
    abilityModule.abilityCancelled.Unbind({this, &StartAbilityInSandboxActionNode::OnAbilityCancelled});
    _abilityStopped = true;
}

bool HideSoldiersActionNode::Complete()
{
    // Fetched before the loop because ChangeVisibilityOfAgent reads it for each agent. Whether
    // agents are hidden or shown is left to ApplyAction, which the showing node overrides.
    battleSoldiersModel = GameAccessor::GetModel<BattleSoldiersModel>();
    const Quillon::AgentList agents = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& agent : agents) {
        ApplyAction(*agent);
    }
    return true;
}

void HideSoldiersActionNode::ChangeVisibilityOfAgent(Quillon::Agent& agent, bool visible)
{
    // With no battle model at hand, each agent takes the path below, as one that is no soldier
    // does.
    if (const Ref<SoldierAgent> soldier =
            battleSoldiersModel ? battleSoldiersModel->GetSoldierAgent(agent.id) : nullptr) {
        soldier->SetVisibility(visible);
        return;
    }
    // An agent that is no soldier of the battle has no canvas: only what hangs under its body goes.
    const std::vector<Ref<Engine::SceneObject>> children = agent.actor->sceneObject->Children();
    for (const Ref<Engine::SceneObject>& child : children) {
        child->SetActive(visible);
    }
}

void CreateArenaObjectActionNode::Start()
{
    // The two bindings let the tree call Interrupt and Terminate, through which the created object
    // is removed.
    BindTreeInteruption();
    BindTreeTerminate();
}

bool CreateArenaObjectActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    const std::string path = Parameter<std::string>(0);
    const Ref<Quillon::SmartObject> anchor = Parameter<Quillon::SmartObject>(1);
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return true;
    }
    Engine::SceneObject& anchorObject = *anchor->actor;
    const bool isForced = HasParameter<bool>(2) && Parameter<bool>(2);
    // Any child of the anchor counts as an occupant, not just one that this node placed. With one
    // child present and parameter 2 absent or false, the node finishes without loading anything.
    if (!anchorObject.Children().empty() && !isForced) {
        return true;
    }
    const Ref<Engine::Template> original = GameAccessor::Assets().Load<Engine::Template>(path, FALLBACK_TEMPLATE_PATH);
    if (!original) {
        // An empty path names no object.
        return true;
    }
    // Remembered for the running agent, so that DestroyCreatedObject removes what this agent
    // placed and not another agent's object.
    _agentIdToSceneObject.Current() = &Engine::Instantiate(*original, &anchorObject);
    return true;
}

void CreateArenaObjectActionNode::DestroyCreatedObject()
{
    const Handle<Engine::SceneObject>* created = _agentIdToSceneObject.Find(CurrentAgent().id);
    // An agent that has placed nothing has no entry, and the handle itself may be empty; in both
    // cases there is nothing to destroy.
    if (created && *created) {
        (*created)->Destroy();
    }
}

} // namespace Halberd
