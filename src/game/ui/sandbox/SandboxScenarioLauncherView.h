#pragma once

#include "base/containers/OrderedMap.h"
#include "base/tasks/Task.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Agent;
class AgentController;
class BehaviourTree;
class Environment;
} // namespace Quillon

namespace Halberd {

class ArchetypesConfigModel;
class SandboxModel;
class SoldierConfig;

/// Runs a scenario of the sandbox: it makes one source soldier, reads the scenario's behaviour tree and, once
/// launched, runs the tree on that soldier, or on another agent of the scene, one update per tick of the world until
/// the tree ends. While it runs the sandbox is locked.
class SandboxScenarioLauncherView final : public VantorComplientView
{
    DECLARE_TYPE(SandboxScenarioLauncherView, VantorComplientView);

public:
    /// Any configured soldier serves as the source.
    static constexpr char DEFAULT_SOURCE_TEMPLATE_PATH[] = "Templates/Agents/Soldiers/Okoro";

    /// Frames between the tree's reading and an automatic launch.
    static constexpr int AUTO_START_FRAMES = 2;

    static void Describe(TypeBuilder<SandboxScenarioLauncherView>& type);

    /// Does nothing while a scenario runs, or without a tree or an agent.
    void Launch();

    /// Makes the source soldier.
    void EnvironmentReady();

    bool locked() const { return _locked; }

private:
    /// The archetypes that the source soldier needs are read with the configuration.
    void OnCustomGameInitialized() override;
    void OnCustomDestroy() override;
    void OnEnvironmentAdded(int layerId);
    void OnAgentCreated(Quillon::Agent& agent);
    void LoadTree();
    Task<> AutoStart();
    void OnWorldUpdated(Quillon::Environment& world);
    void EndScenario();
    Task<> Rearm();
    Ref<SoldierConfig> SourceConfig();

    std::string _btPath;
    bool _loop = false;
    float _delay = 0;
    bool _autoStart = false;
    Handle<Quillon::AgentController> _agentController;
    Handle<SceneObject> _agentSource;
    Ref<Quillon::BehaviourTree> _btTree;
    Handle<Quillon::Agent> _agent;
    bool _end = true;
    Handle<SandboxModel> _sandboxModel;
    Handle<ArchetypesConfigModel> _archetypeModel;
    bool _locked = false;
    OrderedMap<std::string, Ref<SoldierConfig>> _resourcePathToSoldierConfig;
    Handle<Quillon::AgentController> _sourceController;
    Handle<Quillon::Environment> _tickedWorld;
};

} // namespace Halberd
