/*
 * Assembles soldiers in a test world, places them on a grid and lets them fight, as often as a
 * test asks. The constructor installs the assets and node libraries, sets up a context with the
 * battle's models and gives the world its jobs. A test then enlists soldiers, deploys them to
 * covers and starts the fight, which is done by changing their tags. The list `soldiers` joins
 * these steps: Enlist fills it, StartFight and HoldFire walk through it, and RestartFight empties
 * it. So a soldier must be enlisted before the fight starts, and again after a restart.
 */
#include "support/game/FightTest.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/controllers/ExtraLifeControllers.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierDeathService.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/battle/registry/ProtoFSMLibrary.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/flow/events/BattleEvents.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/engine/TestContent.h"
#include "support/game/BuiltInAssets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace Testing {

using Halberd::HealthModule;

namespace {

constexpr char BATTLE_RUNNING[] = "BATTLE_RUNNING";
// The blackboard key under which DeployTo leaves the soldier's cover.
constexpr char DEPLOY_COVER[] = "DeployCover";
// Has to suffice for the slowest assembly, since Enlist checks for completeness once, after these
// frames, and does not wait longer.
constexpr int ASSEMBLY_FRAMES = 10;

} // namespace

void FightContext::Bind()
{
    // RestartFight and UseGrid fetch the pool and the battle model through GetTesselModel, so both
    // must be bound here.
    BindModel<Halberd::BattleModel>();
    BindModel<Halberd::GameLoggerModel>();
    BindModel<Halberd::DeployedAgentModel>();
    BindController<Halberd::RegisterExtraLifeController>(Halberd::ExtraLifeEvent::REGISTER_EXTRALIFE);
    BindController<Halberd::RemoveExtraLifeController>(Halberd::ExtraLifeEvent::REMOVE_EXTRALIFE);
}

FightTest::FightTest()
{
    // Deployed agents come from the mounted templates.
    Halberd::BuiltInAssets::Install();
    Halberd::ProtoBehaviourNodeLibrary().Load();
    Halberd::ProtoFSMLibrary().Load();
    MountGameContent();
    Vantor::Game::Instance().models.CreateModels(TypesOf<Halberd::AbilityModel>());
    Vantor::Game::Instance().services.CreateService<Halberd::SoldierDeathService>();
    _context = New<FightContext>();
    _context->Setup();
    _context->ContextInitializationComplete();
    AddJobs();
}

FightTest::~FightTest()
{
    _context->Destroy();
}

void FightTest::RestartFight()
{
    // As the battle's disposal does: the last fight's bodies go after their world.
    std::vector<Handle<SceneObject>> bodies;
    // The bodies are gathered first because they are reached through the soldiers, whose list is
    // cleared before the world is replaced. A soldier without a body is passed over, as its actor
    // is read for the scene object.
    for (const Ref<Quillon::Agent>& soldier : soldiers) {
        if (soldier->HasBody()) {
            bodies.push_back(soldier->actor->sceneObject);
        }
    }
    soldiers.clear();
    // Its pooled turrets and the like belong to the old world and go before it, or the next fight deploys a dead one.
    GetTesselModel<Halberd::DeployedAgentModel>(nullptr)->Reset();
    RestartWorld();
    for (const Handle<SceneObject>& body : bodies) {
        // A handle can have lost its object while the world was replaced, so it is tested before
        // use.
        if (body) {
            body->Destroy();
        }
    }
    // The new world's clock counts from its first tick, as the first world's did.
    WorldTime();
    // Jobs are added to a world and not to the test, so the new world needs its own.
    AddJobs();
}

void FightTest::AddJobs()
{
    // In the order of the battle's world: a template names its job by place.
    for (const char* job : {Halberd::JobHelper::SOLDIER, Halberd::JobHelper::REFEREE, Halberd::JobHelper::DEPLOYED}) {
        world->AddJob(New<Quillon::Job>(job));
    }
}

Quillon::Agent& FightTest::Enlist(SoldierSetup setup)
{
    // Set here whatever the caller chose, since these fights use the game's own templates.
    setup.gameTemplates = true;
    Halberd::SoldierPostAgentCreationController& assembly = AssembleSoldier(setup);
    // Always as many frames, so that a fight repeats in the next world even when its assets are loaded already.
    Tick(ASSEMBLY_FRAMES);
    EXPECT_TRUE(assembly.initialize()) << setup.name << " was never complete";
    const Ref<Quillon::Agent> soldier = assembly.GetComponent<Quillon::AgentController>()->agent;
    Quillon::DataContainer& blackboard = *soldier->GetModule<Quillon::BlackboardModule>()->data;
    // The slot is written after the assembly, because the blackboard is reached through the
    // finished agent.
    blackboard.Set<int>(Halberd::BlackboardHelper::GRID_ROW, setup.row);
    blackboard.Set<int>(Halberd::BlackboardHelper::GRID_LINE, setup.line);
    // The list holds a Ref, which keeps the returned reference valid at least until RestartFight
    // clears the list.
    soldiers.push_back(soldier);
    return *soldier;
}

void FightTest::UseGrid(const std::string& gridId)
{
    Vantor::Game::Instance().models.CreateModel(TypeOf<Halberd::GridsConfigModel>());
    const Handle<Halberd::GridsConfigModel> grids = Vantor::GameAccessor::GetModel<Halberd::GridsConfigModel>();
    grids->idToGridConfig = config.grids->idToGridConfig;
    grids->idToBonus = config.grids->idToBonus;
    // The grid's id is the one field set; the rest of the battle's configuration keeps its
    // defaults.
    const auto battle = New<Halberd::BattleConfig>();
    battle->gridId = gridId;
    GetTesselModel<Halberd::BattleModel>(nullptr)->SetCurrentConfig(battle);
}

Ref<Quillon::SmartObject> FightTest::DeployTo(Quillon::Agent& soldier, Vector3 spot, Vector3 forward, int row, int line)
{
    // The cover takes its name from the soldier: the body "Scout" gets "ScoutCover".
    const Ref<Quillon::SmartObject> cover = AddCover(soldier.actor->sceneObject->Name() + "Cover", spot, forward);
    // These are the keys that Enlist writes on the soldier. Nothing here compares the two, so the
    // caller passes the same row and line to both.
    cover->data->Set<int>(Halberd::BlackboardHelper::GRID_ROW, row);
    cover->data->Set<int>(Halberd::BlackboardHelper::GRID_LINE, line);
    // The cover is stored before the tag is added, so that whatever reacts to the tag finds it in
    // the blackboard.
    soldier.GetModule<Quillon::BlackboardModule>()->data->Set<Quillon::SmartObject>(DEPLOY_COVER, cover);
    soldier.GetModule<Quillon::ArchetypeModule>()->AddTag(Halberd::TagHelper::DEPLOY);
    return cover;
}

void FightTest::StartFight()
{
    for (const Ref<Quillon::Agent>& soldier : soldiers) {
        // The dead keep the tags they had and do not get the running one.
        if (IsAlive(*soldier)) {
            const auto archetype = soldier->GetModule<Quillon::ArchetypeModule>();
            // The deploy and idle tags go, and the fire that the deploy held is free.
            archetype->RemoveTag(Halberd::TagHelper::SLEEP);
            archetype->RemoveTag(Halberd::TagHelper::DEPLOY);
            archetype->RemoveTag(Halberd::TagHelper::IDLE);
            archetype->AddTag(BATTLE_RUNNING);
        }
    }
}

void FightTest::HoldFire(bool isHeld)
{
    // Unlike StartFight this includes the dead. Holding and freeing pass the same STOP, so that
    // the release concerns the blocker which the hold set.
    for (const Ref<Quillon::Agent>& soldier : soldiers) {
        soldier->GetModule<Halberd::WeaponModule>()->UpdateShootBlockers(isHeld, Halberd::WeaponModule::STOP);
    }
}

bool FightTest::IsAlive(const Quillon::Agent& soldier)
{
    return soldier.GetModule<HealthModule>()->IsAlive();
}

} // namespace Testing
