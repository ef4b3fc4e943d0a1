#include "BattleStateTest.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/scene/Scene.h"
#include "framework/core/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/net/bridge/TesselBridge.h"
#include "game/tracking/KPITrackingService.h"

namespace Testing {
namespace {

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
        BindService<KPITrackingService>();
    }
};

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

BattleCommandsProbe::BattleCommandsProbe()
{
    BindCommand(&BattleCommandsProbe::OnDispose);
}

void BattleCommandsProbe::Note(std::string_view entry)
{
    _heard.append(_heard.empty() ? "" : " ").append(entry);
}

void BattleCommandsProbe::OnDispose(const DisposeBattleCommand& /*command*/)
{
    Note("dispose");
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    if (const Ref<Quillon::Environment> world = worlds.GetEnvironment(0)) {
        worlds.RemoveEnvironment(*world);
    }
}

BattleStateTest::BattleStateTest()
    : soldiers(EnsureModel<BattleSoldiersModel>()),
      scenes(EnsureModel<SceneModel>()),
      deployment(EnsureModel<TeamDeploymentModel>()),
      commands(Vantor::Game::Instance().services.CreateService<BattleCommandsProbe>())
{
    EnsureModel<ConstantsConfigModel>() = *config.constants;
    EnsureModel<CampaignsConfigModel>();
    EnsureModel<GuildsConfigModel>();
    EnsureModel<TutorialModel>();
    EnsureModel<TrackingModel>();
    EnsureModel<TesselStateModel>();
    EnsureModel<GameInitModel>();
    SceneObject::Create("Battle context").AddComponent<BattleStatesProxy>();
    RunFrames();
    battle = GetTesselModel<BattleModel>(nullptr);
}

BattleStateTest::~BattleStateTest()
{
    machine->Reset();
}

void BattleStateTest::LoadScene(const std::string& name)
{
    _scenes.push_back(New<Engine::Scene>(name));
    scenes.SceneLoaded(*_scenes.back());
}

void BattleStateTest::SetConstant(uint32_t id, float value)
{
    GameAccessor::GetModel<ConstantsConfigModel>()->constantsById.GetOrAdd(id) = value;
}

void BattleStateTest::StartBattle(int waveCount)
{
    auto config = New<BattleConfig>();
    config->templateSceneName = "Template";
    battle->SetCurrentConfig(config);
    battle->waveCount = waveCount;
    battle->ResetWave();
}

} // namespace Testing
