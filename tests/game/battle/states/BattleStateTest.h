#pragma once

#include "framework/game/Service.h"
#include "framework/states/SubStateController.h"
#include "framework/tessel/AbstractContextProxy.h"
#include "support/game/BattleAgentTest.h"

namespace Engine {
class Scene;
}

namespace Halberd {
enum class BattleStateType;
class SoldierAgent;
class BattleModel;
class BattleSoldiersModel;
class ConstantsConfigModel;
class SceneModel;
class TeamDeploymentModel;
struct ChangeAliveSoldiersStateCommand;
struct ChangeAliveSoldiersVisibilityCommand;
struct DisposeBattleCommand;
struct PreloadDeployedAgentsCommand;
struct SpawnBattleWaveCommand;
} // namespace Halberd

namespace Testing {

/// The models that the battle's states use, in a context of their own that the engine drives.
class BattleStatesProxy final : public Tessel::AbstractContextProxy
{
    DECLARE_TYPE(BattleStatesProxy, AbstractContextProxy);

private:
    Ref<Tessel::AbstractContext> CreateContext() override;
};

/// Notes the commands that the states send to the battle's services, and disposes of the battle as asked.
class BattleCommandsProbe final : public Vantor::Service
{
    DECLARE_TYPE(BattleCommandsProbe, Service);

public:
    BattleCommandsProbe();

    /// What was handled since the last call, with spaces between.
    std::string Take() { return std::exchange(_heard, {}); }

private:
    void Note(std::string_view entry);
    void OnDispose(const DisposeBattleCommand& command);
    void OnSpawn(const SpawnBattleWaveCommand& command);
    void OnPreload(const PreloadDeployedAgentsCommand& command);
    void OnState(const ChangeAliveSoldiersStateCommand& command);
    void OnVisibility(const ChangeAliveSoldiersVisibilityCommand& command);

    std::string _heard;
};

/// A battle's machine of phases with the states that a test names, over a world of layer 0 and the sample game's
/// soldiers. The constants that the states read are set.
class BattleStateTest : public BattleAgentTest
{
protected:
    BattleStateTest();
    ~BattleStateTest() override;

    template <class... States>
    void CreateStates()
    {
        machine->CreateStates(Vantor::TypesOf<States...>());
    }

    template <class State>
    void Enter()
    {
        machine->SetState<State>();
    }

    template <class State>
    bool IsIn() const
    {
        return machine->IsCurrentState<State>();
    }

    /// Loads an empty scene of that name into the scene model's books.
    void LoadScene(const std::string& name);

    void SetConstant(uint32_t id, float value);

    /// A battle of `waveCount` waves, as the battle model holds it.
    void StartBattle(int waveCount);

    /// A soldier of the sample game in the world, whom the battle soldiers model knows.
    Ref<SoldierAgent> Enlist(std::string_view name, std::string_view team);

    /// The supervisor that deployments start, by its tag "DEPLOY"; nothing runs on it. Call it on the first wave.
    Ref<Quillon::Agent> AddDeployer();

    /// What the deployer's tree does once it has sent everybody.
    static void EndDeployment(Quillon::Agent& deployer);

    /// Makes the battle model report a state that no state of the machine stands for.
    void ReportState(BattleStateType state);

    Ref<Vantor::NestedStateMachine> machine = New<Vantor::NestedStateMachine>();
    Handle<BattleModel> battle;
    BattleSoldiersModel& soldiers;
    SceneModel& scenes;
    TeamDeploymentModel& deployment;
    BattleCommandsProbe& commands;

private:
    std::vector<Ref<Engine::Scene>> _scenes;
    std::vector<Ref<Object>> _reported;
};

} // namespace Testing
