/*
 * Spawns one soldier once environment 0 exists, parses the behaviour tree at _btPath when that
 * soldier's agent is created, and then steps the tree from the environment's updated signal.
 * Control passes from OnCustomGameInitialized through EnvironmentReady to OnAgentCreated, and on
 * to Launch by a direct call or through AutoStart. Launch and EndScenario announce the start and
 * the stop as events, while _locked changes only in the handlers of the sandbox model's signals.
 * _end gates OnWorldUpdated, so ticks between two runs do nothing until Launch or Rearm clears it.
 */
#include "game/ui/sandbox/SandboxScenarioLauncherView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/trees/BehaviourParser.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/log/Console.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/debug/SandboxModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/battle/SandboxHelper.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"

namespace Halberd {

using Quillon::BehaviourState;

// Only btPath is required. The other fields may stay at their defaults, and the code tests both
// handles before it uses them.
void SandboxScenarioLauncherView::Describe(TypeBuilder<SandboxScenarioLauncherView>& type)
{
    type.Field("btPath", &Self::_btPath).Required();
    type.Field("loop", &Self::_loop);
    type.Field("delay", &Self::_delay);
    type.Field("autoStart", &Self::_autoStart);
    type.Field("agentController", &Self::_agentController);
    type.Field("agentSource", &Self::_agentSource);
    type.Method("Launch", &Self::Launch);
}

void SandboxScenarioLauncherView::OnCustomGameInitialized()
{
    Super::OnCustomGameInitialized();
    _sandboxModel = GetTesselModel<SandboxModel>(this);
    _archetypeModel = GetModel<ArchetypesConfigModel>();
    // The lock follows the model's signals, not this view's own calls, so any start that the model
    // reports blocks Launch here until the model reports a stop.
    _sandboxModel->scenarioStarted().Bind({this, [this] { _locked = true; }});
    _sandboxModel->scenarioLooped().Bind({this, [] {}});
    _sandboxModel->scenarioStopped().Bind({this, [this] { _locked = false; }});
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    // If environment 0 is already there, its arrival may never be signalled again, so the set-up
    // runs at once.
    if (worlds.GetEnvironment(0)) {
        EnvironmentReady();
    } else {
        worlds.environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
    }
}

void SandboxScenarioLauncherView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    if (_sandboxModel) {
        _sandboxModel->scenarioStarted().UnbindAll(this);
        _sandboxModel->scenarioLooped().UnbindAll(this);
        _sandboxModel->scenarioStopped().UnbindAll(this);
    }
    // Empty when no launch ever bound the tick.
    if (_tickedWorld) {
        _tickedWorld->updated.Unbind({this, &Self::OnWorldUpdated});
    }
    if (_sourceController) {
        _sourceController->agentCreated.Unbind({this, &Self::OnAgentCreated});
    }
}

// Accepts the first environment added, whatever its layer id. Unbinding before the set-up keeps a
// later environment from spawning a second source soldier.
void SandboxScenarioLauncherView::OnEnvironmentAdded(int)
{
    Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    EnvironmentReady();
}

// Builds the default config on the first call and keeps it under its template path, so later calls
// return the same object. The caller must still test it for null.
Ref<SoldierConfig> SandboxScenarioLauncherView::SourceConfig()
{
    if (const Ref<SoldierConfig>* known = _resourcePathToSoldierConfig.Find(DEFAULT_SOURCE_TEMPLATE_PATH)) {
        return *known;
    }
    return _resourcePathToSoldierConfig.Set(
        DEFAULT_SOURCE_TEMPLATE_PATH,
        InstantiateSandboxSoldierHelper::GetSoldierConfigFromTemplatePath(DEFAULT_SOURCE_TEMPLATE_PATH));
}

// Picks the source in order: the config of _agentSource if that object has the creation
// controller, otherwise the default template. A controller that yields no config does not fall
// back to the template; the method then warns and stops.
void SandboxScenarioLauncherView::EnvironmentReady()
{
    using Helper = InstantiateSandboxSoldierHelper;
    const Ref<Quillon::Archetype> archetype =
        _archetypeModel->archetypesByPath.At(SandboxHelper::SANDBOX_ARCHETYPE_PATH);
    SceneObject* soldier = nullptr;
    const auto* source = _agentSource ? _agentSource->GetComponent<SoldierPostAgentCreationController>() : nullptr;
    if (source) {
        const Ref<SoldierConfig> config = Helper::GetSoldierConfigFromAgentController(*source);
        if (config) {
            soldier =
                &Global<Helper>().Spawn(*_agentSource, config, StandaloneSoldierSpawnerView::BLUE_TEAM, Math::ZERO,
                                        archetype, Helper::DEFAULT_SOLDIER_LEVEL, Helper::DEFAULT_SOLDIER_RANK,
                                        Helper::DEFAULT_SOLDIER_GEAR_LEVEL, Helper::DEFAULT_SOLDIER_EQUIPPED);
        }
    } else if (const Ref<SoldierConfig> config = SourceConfig()) {
        soldier = &Global<Helper>().Spawn(config, StandaloneSoldierSpawnerView::BLUE_TEAM, Math::ZERO, archetype, false,
                                          Helper::DEFAULT_SOLDIER_LEVEL, Helper::DEFAULT_SOLDIER_RANK,
                                          Helper::DEFAULT_SOLDIER_GEAR_LEVEL, Helper::DEFAULT_SOLDIER_EQUIPPED);
    }
    // Both Spawn calls return a reference, so this is null only when no config was found.
    if (!soldier) {
        LiveLogger::LogWarning("[Sandbox] No soldier is configured for the scenario's source");
        return;
    }
    if (Engine::Scene* sandbox = Owner().GetScene()) {
        // Out of the arena's light preset, which new objects join and which goes with the arena.
        soldier->MoveToScene(*sandbox);
    }
    // The binding comes after Spawn, so it relies on the agent being created later than that call.
    _sourceController = soldier->GetComponent<Quillon::AgentController>();
    _sourceController->agentCreated.Bind({this, &Self::OnAgentCreated});
}

void SandboxScenarioLauncherView::OnAgentCreated(Quillon::Agent& agent)
{
    // One agent is enough: a second one from the same controller would replace _agent and read the
    // tree again.
    _sourceController->agentCreated.Unbind({this, &Self::OnAgentCreated});
    _agent = &agent;
    LoadTree();
    if (_btTree && _autoStart) {
        StartRoutine(AutoStart());
    }
}

// A parse failure is logged and leaves _btTree null, and that null is what later stops the
// automatic start, Launch and the ticks.
void SandboxScenarioLauncherView::LoadTree()
{
    try {
        _btTree = Quillon::BehaviourParser::Parse(_btPath);
    } catch (const std::exception& exception) {
        LiveLogger::LogWarning("[Sandbox] No scenario at '" + _btPath + "': " + Console::Describe(exception));
        _btTree = nullptr;
    }
}

// With AUTO_START_FRAMES at 2 the loop waits twice, for frame 0 and 1. Launch then applies its own
// checks, so a lock taken meanwhile cancels the start, and it is not tried again.
Task<> SandboxScenarioLauncherView::AutoStart()
{
    for (int frame = 0; frame < AUTO_START_FRAMES; ++frame) {
        co_await NextFrame();
    }
    Launch();
}

void SandboxScenarioLauncherView::Launch()
{
    if (_locked) {
        return;
    }
    // An agent set in the scene takes the place of the spawned one, and stays in _agent for the
    // ticks and for Rearm.
    if (_agentController && _agentController->agent) {
        _agent = _agentController->agent.Get();
    }
    // Tested before the start event goes out, so a launch that cannot run does not announce a
    // scenario.
    if (!_btTree || !_agent || !_agent->GetEnvironment()) {
        return;
    }
    // The sandbox locks its spawner while the scenario runs, and the stop at its end unlocks it.
    Dispatch(New<SandboxScenarioEvent>(SandboxScenarioEvent::START_SCENARIO, _btPath));
    Quillon::Agent& agent = *_agent;
    _btTree->InitializeAgent(agent);
    _btTree->Update(agent);
    // Cleared only after the tree has been initialised and updated once, so a tick meets a
    // prepared tree.
    _end = false;
    Quillon::Environment& world = *agent.GetEnvironment();
    // EndScenario leaves the callback bound. Without this test a second launch in the same world
    // would step the tree twice per tick.
    if (!world.updated.HasCallback({this, &Self::OnWorldUpdated})) {
        world.updated.Bind({this, &Self::OnWorldUpdated});
        _tickedWorld = &world;
    }
}

void SandboxScenarioLauncherView::OnWorldUpdated(Quillon::Environment&)
{
    if (_end || !_agent || !_btTree) {
        return;
    }
    Quillon::Agent& agent = *_agent;
    const Ref<Quillon::AbstractBehaviourNode> node = _btTree->GetCurrentNode(agent);
    if (!node) {
        EndScenario();
        return;
    }
    // State() takes no agent, so the node must first be told which agent it answers for.
    node->SetCurrentAgent(&agent);
    switch (node->State()) {
    case BehaviourState::IN_PROGRESS:
        _btTree->Update(agent);
        break;
    case BehaviourState::SUCCESS:
        _btTree->Update(agent);
        // The update may have moved past the last node. Asking again ends the scenario in this
        // tick instead of the next.
        if (!_btTree->GetCurrentNode(agent)) {
            EndScenario();
        }
        break;
    case BehaviourState::FAILURE:
        // A failed node would leave the scenario, and the sandbox's lock, waiting for ever.
        EndScenario();
        break;
    default:
        break;
    }
}

// Sets _end first, so ticks during the loop's delay are ignored. A looping scenario sends no stop
// event.
void SandboxScenarioLauncherView::EndScenario()
{
    _end = true;
    if (_loop) {
        StartRoutine(Rearm());
        return;
    }
    Dispatch(New<SandboxScenarioEvent>(SandboxScenarioEvent::STOP_SCENARIO, _btPath));
}

// Repeats the preparation done in Launch without a new start event or binding. The agent can
// vanish during the wait, so it is tested after it.
Task<> SandboxScenarioLauncherView::Rearm()
{
    co_await WaitSeconds(_delay);
    // A looping scenario runs its tree again; the sandbox stays locked meanwhile.
    if (!_agent || !_btTree || !_agent->GetEnvironment()) {
        co_return;
    }
    _btTree->InitializeAgent(*_agent);
    _btTree->Update(*_agent);
    _end = false;
}

} // namespace Halberd
