/*
 * Makes soldiers for battle tests in two ways. SpawnSoldier builds an agent module by module and
 * gives it a PresentationProbe in place of the real presentation. AssembleSoldier instantiates
 * body and weapon templates and fills in the real controller, which finishes over later frames.
 * Both read the same sample configuration and share the world's soldier job, which whichever comes
 * first adds. The clock and the assembly's surroundings belong to one world, so both are set up
 * again when the test has a new one.
 */
#include "support/game/BattleAgentTest.h"

#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/rooms/EnvironmentRoom.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "base/math/Rotation.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectTypes.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/game/Game.h"
#include "game/battle/assembly/AssemblyTypes.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/ThreatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/registry/ProtoSymbolLibrary.h"
#include "game/battle/registry/ProtoWatcherLibrary.h"
#include "game/data/animation/AnimationDataTypes.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/symbols/EnumSymbols.h"
#include "game/data/threat/ThreatConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/cinematics/CinematicViewTypes.h"
#include "game/ui/settings/SettingsTypes.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/engine/TestContent.h"

namespace Testing {
namespace {

// The constructor does the mounting, so asking Global for this type is enough to have the folder.
struct MountedContent
{
    MountedContent() { MountTestContent("battle-soldier"); }
};

/// The game's content, with the soldier's body and weapon on top.
struct AssemblyContent
{
    AssemblyContent()
    {
        // The types are registered before anything is mounted, because the content names classes
        // that must be known by then.
        TypeRegistry& types = Global<TypeRegistry>();
        RegisterEffectTypes(types);
        RegisterFxTypes(types);
        RegisterBattleHudTypes(types);
        RegisterBattleEffectTypes(types);
        // The order set pieces and the activation burst.
        RegisterCinematicViewTypes(types);
        RegisterSettingsTypes(types);
        RegisterAnimationDataTypes(types);
        RegisterAssemblyTypes(types);
        types.Add<ThreatConfig>();
        MountGameContent();
        MountTestContent("battle-assembly");
    }
};

// Builds a rig below the agent's own scene object, with the test graph as its controller, and
// wraps its animator for the animation module. The agent must already have its actor.
Ref<Quillon::AnimationModule> MakeAnimation(Quillon::Agent& agent)
{
    Global<MountedContent>();
    auto& animator = SceneObject::Create("Rig", agent.actor->sceneObject.Get()).AddComponent<Animator>();
    animator.SetController(Resources::Require<AnimatorController>("BattleSoldier"));
    const auto collection = New<Quillon::AnimationCollection>();
    collection->animatorWrappers.push_back({.listenChangedStates = true, .animator = &animator});
    return New<Quillon::AnimationModule>(collection);
}

} // namespace

void PresentationProbe::SetWaitingTurnOnSpot(bool isWaiting)
{
    // Setting the same value again raises nothing: true, true, false runs the handler twice, not
    // three times. The new value is stored first, so a handler that asks IsWaitingTurnOnSpot gets
    // it.
    if (isWaiting != _isWaitingTurnOnSpot) {
        _isWaitingTurnOnSpot = isWaiting;
        soldierTurnOnSpotChangedHandler.Execute(*this);
    }
}

void PresentationProbe::ActivateShootingFX(bool, bool hasMissed)
{
    ++shootingFxCount;
    // A missed shot counts in both totals: three shots with one miss give shootingFxCount 3 and
    // missedFxCount 1.
    missedFxCount += hasMissed ? 1 : 0;
}

void PresentationProbe::PlayInGameFxBehaviour(FxType fxType, Quillon::Agent&, float, std::optional<Vector3>,
                                              const FxParameters&)
{
    // Effects of other types are accepted and not counted.
    flashCount += fxType == FxType::FLASH ? 1 : 0;
}

BattleAgentTest::BattleAgentTest()
{
    // The watchers have to be registered before the archetype below is mounted, as it lists one of
    // them.
    ProtoWatcherLibrary().Load();
    ProtoSymbolLibrary().Load();
    content.Mount({{"Mortal.archetype.yaml", "watchers: {healthWatcher: }"}});
    // Called for its side effect, which is to start the clock on the first world.
    WorldTime();
}

// Adds up the update steps of the current world. A change of world is noticed here and not when it
// happens, so time that a new world runs before the next call is not counted. After 2 seconds in
// one world, the first call in another returns 0.
float BattleAgentTest::WorldTime()
{
    // A restarted world counts from 0 again.
    if (_timedWorld != world.Get()) {
        _timedWorld = world.Get();
        _worldTime = 0;
        // The handler captures this test, so the test must be there for as long as the world
        // raises updates.
        world->updated.Bind(
            {world.Get(), [this](Quillon::Environment& environment) { _worldTime += environment.UpdateDeltaTime(); }});
    }
    return _worldTime;
}

// The order of the steps matters: the modules that describe the agent go on first, then it enters
// the world, takes its job and joins its team, and the battle modules follow. An unknown name,
// weapon or team is not handled here.
Ref<Quillon::Agent> BattleAgentTest::SpawnSoldier(const SoldierSetup& setup)
{
    const Ref<SoldierConfig> soldierConfig = config.soldiers->soldiersById.At(config.Soldier(setup.name).id);
    const SoldierConfig& soldier = *soldierConfig;
    const auto progression = New<SoldierProgression>(soldier);
    progression->soldierLevel = setup.level;
    progression->rank = setup.rank;
    // The tier picks the weapon's id for this soldier, and the same id then finds the weapon's
    // configuration, so progression and weapon cannot differ.
    progression->selectedWeaponId = config.items->GetWeaponId(soldier, setup.weaponTier);
    const Ref<WeaponConfig> weapon = soldier.idToWeapons.At(progression->selectedWeaponId);

    // Moves the clock to the present world in case the test has restarted it since the last call.
    WorldTime();
    const Ref<Quillon::Agent> agent = MakeAgent(std::string(setup.name), setup.position);
    const auto blackboard = New<Quillon::BlackboardModule>();
    // The configuration is on the blackboard before the agent enters the world, so whatever looks
    // at the agent from then on can find it.
    blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, soldierConfig);
    agent->AddModule(blackboard);
    agent->AddModule(MakeAnimation(*agent));
    agent->AddModule(New<Quillon::LocomotionModule>(New<Quillon::Engine>()));
    world->AddAgent(agent);
    // The first soldier in a world adds the job and later ones share it.
    if (!world->HasJob(JobHelper::SOLDIER)) {
        world->AddJob(New<Quillon::Job>(JobHelper::SOLDIER));
    }
    // A soldier has its job when it joins its team, which is when the watchers of the others bind it.
    world->GetJobByName(JobHelper::SOLDIER)->Apply(*agent);
    world->GetTeamByName(setup.team)->Add(*agent);

    // In the order of the soldier's assembly. The presentation's stand-in comes last, as the weapon's effects do.
    agent->AddModule(New<TargetModule>());
    agent->AddModule(New<StatusModule>());
    const auto stats =
        New<StatModule>(soldier, progression, soldier.rawStat, setup.preBattleBuffs, OrderedMap<uint32_t, float>());
    agent->AddModule(stats);
    // The health module takes its hit points from the stat module, which is why the stats are made
    // and added before it.
    agent->AddModule(New<SoldierHealthModule>(stats->Stat().bsHp, config.constants->healthModuleById));
    agent->AddModule(New<ExtraLifeModule>());
    agent->AddModule(New<ShieldModule>(config.constants->shieldModuleById));
    agent->AddModule(New<FamilyModule>());
    agent->AddModule(New<ThreatModule>(New<ThreatConfig>()));
    agent->AddModule(New<StuffModule>());
    if (setup.archetype.empty()) {
        // Without an archetype file the soldier still gets an archetype module, so
        // KillAtZeroHealth can switch it later. The SLEEP tag is added through the module once the
        // agent has it.
        const auto archetype = New<Quillon::ArchetypeModule>(New<Quillon::Archetype>());
        agent->AddModule(archetype);
        archetype->AddTag(TagHelper::SLEEP);
    } else {
        // The state machine and the behaviour module come before the archetype, and
        // KillAtZeroHealth keeps to the same order.
        agent->AddModule(New<Quillon::FsmModule>());
        agent->AddModule(New<Quillon::BehaviourModule>());
        agent->AddModule(New<Quillon::ArchetypeModule>(Quillon::BrainFiles::LoadArchetype(setup.archetype)));
    }
    agent->AddModule(New<WeaponModule>(weapon));
    agent->AddModule(New<PresentationProbe>());
    return agent;
}

// May be called for every soldier. The content and the constants are set up once, and the rest
// once for each world.
void BattleAgentTest::PrepareAssembly()
{
    Global<AssemblyContent>();
    Vantor::Models& models = Vantor::Game::Instance().models;
    // The real assembly looks up its constants in the game's models rather than in this test's
    // config, so they get a copy unless the model is there already.
    if (!models.GetModel<ConstantsConfigModel>()) {
        models.CreateModel<ConstantsConfigModel>() = *config.constants;
    }
    // A second soldier in the same world stops here, and so adds no second effects service or
    // room.
    if (_assemblyWorld == world.Get()) {
        return;
    }
    _assemblyWorld = world.Get();
    // As the battle's soldiers service does, so that the shots play the effects that the game plays.
    const Ref<HB_FxService> effects = New<HB_FxService>();
    effects->InitLibraries();
    EnvironmentExtension::AddService(*world, effects);
    if (!world->HasJob(JobHelper::SOLDIER)) {
        world->AddJob(New<Quillon::Job>(JobHelper::SOLDIER));
    }
    const auto room = New<Quillon::EnvironmentRoom>(Vector3(-20, -1, -20), Vector3(40, 4, 40), world);
    room->roomName = "Arena";
    const Ref<Quillon::NavigationMesh> floor = MakeSquareNavmesh({"........", "........", "........", "........"}, 5);
    floor->name = "Arena";
    // The room gets its floor before the room manager gets the room, so the manager never holds
    // this room without navigation.
    room->AddNavigationSupport(floor);
    world->roomManager->AddRoom(room);
}

// Fills in the controller and returns without waiting for it. The body template must carry an
// AgentController and a SoldierPostAgentCreationController, as both are used without a check.
SoldierPostAgentCreationController& BattleAgentTest::AssembleSoldier(const SoldierSetup& setup)
{
    PrepareAssembly();
    const Ref<SoldierConfig> soldierConfig = config.soldiers->soldiersById.At(config.Soldier(setup.name).id);
    const auto progression = New<SoldierProgression>(*soldierConfig);
    progression->soldierLevel = setup.level;
    progression->rank = setup.rank;
    progression->selectedWeaponId = config.items->GetWeaponId(*soldierConfig, setup.weaponTier);

    // As the battle's soldiers service does: the body and the weapon first, their data before they start.
    const Ref<WeaponConfig> weapon = soldierConfig->idToWeapons.At(progression->selectedWeaponId);
    const std::string bodyPath = setup.gameTemplates ? soldierConfig->templateLowPath : "Soldier";
    const std::string weaponPath = setup.gameTemplates ? weapon->templateLowPath : "Rifle";
    SceneObject& body =
        Instantiate(*Resources::Require<Template>(bodyPath), setup.position, Math::FromEuler(0, setup.heading, 0));
    body.SetName(std::string(setup.name));
    auto& agentController = *body.GetComponent<Quillon::AgentController>();
    // Any team name other than "Blue" gives index 2.
    agentController.teamIndex = setup.team == "Blue" ? 1 : 2;
    for (int index = 0; index < world->NumJobs(); ++index) {
        if (world->GetJobByIndex(index)->name == JobHelper::SOLDIER) {
            // The controller counts jobs from 1 while the world counts from 0: a soldier job at
            // index 0 is stored as 1.
            agentController.jobIndex = index + 1;
        }
    }
    SceneObject& rifle = Instantiate(*Resources::Require<Template>(weaponPath));

    auto& assembly = *body.GetComponent<SoldierPostAgentCreationController>();
    assembly.soldierConfig = soldierConfig;
    assembly.soldierProgression = progression;
    // The raw stats stand as the calculated ones, so level and rank reach the controller through
    // the progression alone.
    assembly.soldierCalculatedStat = soldierConfig->rawStat;
    assembly.preBattleBuffs = setup.preBattleBuffs;
    assembly.archetype = setup.gameTemplates ? Quillon::BrainFiles::LoadArchetype(soldierConfig->archetypePath)
                                             : New<Quillon::Archetype>();
    assembly.weapon = weapon;
    // The controller knows the weapon's object through this component, since the weapon is
    // instantiated apart from the body.
    assembly.weaponSmartObjectController = rifle.GetComponent<Quillon::SmartObjectController>();
    return assembly;
}

Ref<Quillon::SmartObject> BattleAgentTest::AddCover(std::string name, Vector3 position, Vector3 forward, int index)
{
    SceneObject& spot = SceneObject::Create(name);
    spot.transform.SetPosition(position);
    // The smart object is made on this scene object, so turning the object is what turns the
    // cover's front.
    spot.transform.SetRotation(Math::LookRotation(forward));
    const auto cover = New<Quillon::SmartObject>(name, SmartObjectHelper::COVER_LAYER, 0.5f, &spot);
    world->AddSmartObject(cover);
    // The component is built from the cover itself, and joins it after the cover is in the world.
    cover->AddComponent(New<CoverSmartObjectComponent>(*cover, CoverAnimationEnum::Default, index));
    return cover;
}

Ref<Quillon::SmartObject> BattleAgentTest::AddOutOfCover(std::string name, Vector3 position)
{
    // No rotation is set, as the point takes no direction, unlike a cover.
    SceneObject& spot = SceneObject::Create(name);
    spot.transform.SetPosition(position);
    const auto point = New<Quillon::SmartObject>(name, SmartObjectHelper::OUT_OF_COVER_LAYER, 0.5f, &spot);
    world->AddSmartObject(point);
    point->AddComponent(New<OutOfCoverSmartObjectComponent>(*point, true));
    return point;
}

void BattleAgentTest::KillAtZeroHealth(Quillon::Agent& soldier)
{
    // A soldier spawned without an archetype lacks these two modules, and one spawned with an
    // archetype keeps its own. The archetype module is not added here, so the soldier must already
    // have it, as those from SpawnSoldier do.
    soldier.GetOrAddModule<Quillon::FsmModule>();
    soldier.GetOrAddModule<Quillon::BehaviourModule>();
    soldier.GetModule<Quillon::ArchetypeModule>()->SwitchArchetype(Quillon::BrainFiles::LoadArchetype("Mortal"));
}

} // namespace Testing
