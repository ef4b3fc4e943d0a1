/*
 * Sets up the surroundings in which single battle states can run: the game's models, a context
 * with the battle's own models and services, and a probe that handles the commands the states
 * send. The order in the constructor matters: the game's models come first, then the context's
 * proxy and a frame, and only then is the battle model fetched. Tests move the machine from state
 * to state and read the commands from the probe. Objects handed over by reference, such as scenes
 * and reported states, are kept by the fixture.
 */
#include "BattleStateTest.h"

#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/Scene.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/deploy/BattleDeployService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "support/framework/Journal.h"
#include "support/game/FixedBattleState.h"

#include <fmt/format.h>

namespace Testing {
namespace {

/// Notes each fade into the battle, with its length.
class FadeProbe final : public Tessel::AbstractController
{
    DECLARE_TYPE(FadeProbe, AbstractController);

    // The fade goes to the journal and not to the command probe, for example as "fade:2" for a
    // duration of 2.
    void Execute() override { Journal::Note(fmt::format("fade:{}", GetEvent<BattleFadeEvent>()->duration)); }
};

class BattleStatesContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(BattleStatesContext, AbstractContext);

    void Bind() override
    {
        BindModel<BattleModel>();
        BindModel<GameLoggerModel>();
        BindModel<DeployedAgentModel>();
        BindModel<ArenaModel>();
        BindModel<BattleCinematicModel>();
        BindModel<EventModel>();
        BindModel<PlayerSessionModel>();
        BindModel<LightingModel>();
        BindModel<UIModel>();
        BindModel<TacticalDeployModel>();
        BindService<KPITrackingService>();
        // The deploy service is the real one, since AddDeployer starts its supervisor.
        BindService<BattleDeployService>();
        BindService<BattleCinematicService>();
        BindController<FadeProbe>(BattleFadeEvent::FADE_IN);
    }
};

// Returns the game's model of this type and creates it only if there is none, so a model that
// already exists keeps its identity. The reference lets the caller overwrite the contents in
// place.
template <class T>
T& EnsureModel()
{
    Vantor::Models& models = Vantor::Game::Instance().models;
    if (const Handle<T> model = models.GetModel<T>()) {
        return *model;
    }
    return models.CreateModel<T>();
}

} // namespace

Ref<Tessel::AbstractContext> BattleStatesProxy::CreateContext()
{
    return New<BattleStatesContext>();
}

// No command is named here: the parameter type of each handler tells which command it receives, so
// changing a signature changes the binding.
BattleCommandsProbe::BattleCommandsProbe()
{
    BindCommand(&BattleCommandsProbe::OnDispose);
    BindCommand(&BattleCommandsProbe::OnSpawn);
    BindCommand(&BattleCommandsProbe::OnPreload);
    BindCommand(&BattleCommandsProbe::OnState);
    BindCommand(&BattleCommandsProbe::OnVisibility);
}

// Entries are joined with single spaces, so a spawn followed by a disposal reads "spawn dispose".
void BattleCommandsProbe::Note(std::string_view entry)
{
    _heard.append(_heard.empty() ? "" : " ").append(entry);
}

// Besides noting the command it takes the world of layer 0 away, which is what a state waiting for
// the disposal looks for. Without a world the command is only noted.
void BattleCommandsProbe::OnDispose(const DisposeBattleCommand& /*command*/)
{
    Note("dispose");
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    if (const Ref<Quillon::Environment> world = worlds.GetEnvironment(0)) {
        worlds.RemoveEnvironment(*world);
    }
}

void BattleCommandsProbe::OnSpawn(const SpawnBattleWaveCommand& /*command*/)
{
    Note("spawn");
}

void BattleCommandsProbe::OnPreload(const PreloadDeployedAgentsCommand& /*command*/)
{
    Note("preload");
}

void BattleCommandsProbe::OnState(const ChangeAliveSoldiersStateCommand& command)
{
    Note(command.isIdle ? "idle" : "awake");
}

void BattleCommandsProbe::OnVisibility(const ChangeAliveSoldiersVisibilityCommand& command)
{
    Note(fmt::format("{}:{}", command.isVisible ? "show" : "hide", EnumName(command.impact)));
}

BattleStateTest::BattleStateTest()
    : soldiers(EnsureModel<BattleSoldiersModel>()),
      scenes(EnsureModel<SceneModel>()),
      deployment(EnsureModel<TeamDeploymentModel>()),
      commands(Vantor::Game::Instance().services.CreateService<BattleCommandsProbe>())
{
    // The sample constants are copied into the game's model, so SetConstant changes the copy and
    // not the sample.
    EnsureModel<ConstantsConfigModel>() = *config.constants;
    EnsureModel<CampaignsConfigModel>();
    EnsureModel<GuildsConfigModel>();
    EnsureModel<TutorialModel>();
    EnsureModel<TrackingModel>();
    EnsureModel<TesselStateModel>();
    EnsureModel<GameInitModel>();
    EnsureModel<SoldiersConfigModel>() = *config.soldiers;
    EnsureModel<ArenaConfigModel>();
    EnsureModel<AudioConfigModel>();
    SceneObject::Create("Battle context").AddComponent<BattleStatesProxy>();
    // The proxy's context comes up while the engine runs, so a frame has to pass before the battle
    // model can be fetched from it below.
    RunFrames();
    GameAccessor::GetModel<TesselStateModel>()->FireTesselReady();
    battle = GetTesselModel<BattleModel>(nullptr);
}

BattleStateTest::~BattleStateTest()
{
    // Leaves the current state while the models, the world and the probe that its hooks may use
    // still exist.
    machine->Reset();
}

void BattleStateTest::LoadScene(const std::string& name)
{
    // The scene model receives the scene by reference, so the fixture owns it until the test is
    // over.
    _scenes.push_back(New<Engine::Scene>(name));
    scenes.SceneLoaded(*_scenes.back());
}

void BattleStateTest::SetConstant(uint32_t id, float value)
{
    // An id that the sample constants lack is added, so tests can set any constant.
    GameAccessor::GetModel<ConstantsConfigModel>()->constantsById.GetOrAdd(id) = value;
}

void BattleStateTest::StartBattle(int waveCount)
{
    // This local battle configuration hides the fixture's member of the same name, which holds the
    // sample game.
    auto config = New<BattleConfig>();
    config->templateSceneName = "Template";
    battle->SetCurrentConfig(config);
    battle->waveCount = waveCount;
    // The wave is reset after the configuration and the count are in place, so the battle begins
    // at its first wave.
    battle->ResetWave();
}

Ref<SoldierAgent> BattleStateTest::Enlist(std::string_view name, std::string_view team)
{
    // The agent must exist in the world before the soldiers model can take it in together with its
    // configuration.
    const Ref<Quillon::Agent> agent = SpawnSoldier({.name = name, .team = team});
    const Ref<SoldierConfig> soldier = config.soldiers->soldiersById.At(config.Soldier(name).id);
    return soldiers.AddAgent(*agent, soldier, *world);
}

Ref<Quillon::Agent> BattleStateTest::AddDeployer()
{
    const Ref<Quillon::Agent> deployer = SpawnArchetype(New<Quillon::Archetype>());
    // The tag has to be on the world before the supervisor starts, because that is how the
    // deployer is found.
    world->SetTag("Deployer", *deployer);

    // Later waves go on with the deployer that the first found.
    GetTesselService<BattleDeployService>()->StartDeployerSupervisor();
    EndDeployment(*deployer);
    RunFrames();
    // Throws away what the first deployment caused, so that the test's next Take begins empty.
    commands.Take();
    return deployer;
}

void BattleStateTest::EndDeployment(Quillon::Agent& deployer)
{
    // Removing the tag is the whole signal; no tree runs on this deployer to do it.
    deployer.GetModule<Quillon::ArchetypeModule>()->RemoveTag("DEPLOY");
}

void BattleStateTest::ReportState(BattleStateType state)
{
    const auto reported = New<FixedBattleState>(state);
    // The model is given a reference to the state, so the fixture keeps it alive for as long as
    // the model may look at it.
    _reported.push_back(reported);
    battle->ChangeBattleState(*reported);
}

} // namespace Testing
