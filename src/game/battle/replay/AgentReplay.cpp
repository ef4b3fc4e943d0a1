/*
 * Builds the recording of a battle from its agents and keeps its timeline in step with the AI
 * world. The replay supplies a timeline and a factory for agents; the factory turns an agent into
 * an entity and lets one module factory per known module class add tracks to it. Modules that
 * arrive later find their entity again through the id hashed from the agent's id. The timeline
 * waits for the world of layer 0, then follows its pauses and the battle's state.
 */
#include "game/battle/replay/AgentReplay.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/types/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/replay/AgentReplayTracks.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"

namespace Halberd {

namespace {

/// Binds the track to the module and hands it to the entity, which keeps the first track of each id.
template <class Track, class Module>
void AddTrack(IReplayableEntity& entity, Module& module, Ref<Track> track)
{
    // Binding comes before the check, so a track that reads its module's present values while
    // binding has them recorded by the time the entity gets it.
    track->BindModule(module);
    // A second module of a class already recorded ends up here. The new track is bound by now, so
    // it is disposed and not merely dropped.
    if (entity.Exist(track->id())) {
        track->Dispose();
        return;
    }
    entity.AddData(track);
}

} // namespace

void HB_Replay::Reset()
{
    if (_timeline) {
        _timeline->Reset();
    }
    // The list is moved to a local first, so that a disposal that reaches back into the replay
    // cannot disturb the loop.
    const std::vector<Ref<IReplayableEntity>> entities = std::move(_entities);
    for (const Ref<IReplayableEntity>& entity : entities) {
        entity->Dispose();
    }
    // The list and the ids are emptied together, so that neither speaks of an entity the other no
    // longer has.
    _entities.clear();
    _entitiesIds.clear();
}

Ref<IReplayTimeline> HB_Replay::NewTimeline() const
{
    return New<HB_ReplayTimeline>();
}

void HB_Replay::InitialiseFactoryCollection()
{
    // The factory gets the replay itself, because it must look up entities when an agent gains a
    // module later.
    _entityFactories.Add(&TypeOf<Quillon::Agent>(), New<AgentReplayableEntityFactory>(*this));
}

void HB_ReplayTimeline::Initialize()
{
    // Repeated calls do nothing while the flag is set, so the world's events are not bound again
    // from here.
    if (IsInited) {
        return;
    }
    Reset();
    // The handler is called by hand because the world may already exist, in which case no event
    // would announce it.
    OnEnvironmentAdded(0);
    IsInited = true;
}

// The layer passed in is ignored and layer 0 is asked for each time. If another layer's world was
// added, there is still nothing at 0 and the timeline goes on waiting.
void HB_ReplayTimeline::OnEnvironmentAdded(int)
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    const Ref<Quillon::Environment> world = worlds.GetEnvironment(0);
    if (!world) {
        worlds.environmentAdded.SetBound({this, &HB_ReplayTimeline::OnEnvironmentAdded}, true);
        return;
    }
    worlds.environmentAdded.Unbind({this, &HB_ReplayTimeline::OnEnvironmentAdded});
    worlds.environmentRemoved.SetBound({this, &HB_ReplayTimeline::OnEnvironmentRemoved}, true);
    _environment = world;
    world->paused.SetBound({this, &HB_ReplayTimeline::OnEnvironmentPaused}, true);
    world->resumed.SetBound({this, &HB_ReplayTimeline::OnEnvironmentResumed}, true);
    // A world without a battle model is accepted: pausing and resuming still work, but no battle
    // state starts or resets the timeline.
    _battleModel = GetTesselModel<BattleModel>(world.Get());
    if (_battleModel) {
        _battleModel->battleStateChanged.SetBound({this, &HB_ReplayTimeline::OnBattleStateChanged}, true);
    }
}

// Swaps the subscriptions back, so that the next world is picked up through OnEnvironmentAdded.
void HB_ReplayTimeline::OnEnvironmentRemoved(int)
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentRemoved.Unbind({this, &HB_ReplayTimeline::OnEnvironmentRemoved});
    worlds.environmentAdded.SetBound({this, &HB_ReplayTimeline::OnEnvironmentAdded}, true);
    if (_environment) {
        _environment->paused.Unbind({this, &HB_ReplayTimeline::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &HB_ReplayTimeline::OnEnvironmentResumed});
    }
    _environment = nullptr;
}

void HB_ReplayTimeline::OnEnvironmentPaused(Quillon::Environment&)
{
    isRunning(false);
}

void HB_ReplayTimeline::OnEnvironmentResumed(Quillon::Environment&)
{
    isRunning(true);
}

// Only these two states matter, and the others leave the timeline as it is. The Reset here is the
// timeline's own, not the replay's, so it does not dispose the entities itself.
void HB_ReplayTimeline::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::OUT_OF_BATTLE) {
        Reset();
    } else if (state == BattleStateType::ARENA_SETUP) {
        Start();
    }
}

void HB_ReplayTimeline::Dispose()
{
    AbstractReplayTimeline::Dispose();
    // This must come before the world is forgotten, since unbinding pause and resume needs it.
    UnbindEnvironment();
    _environment = nullptr;
}

// Either of the manager's two events may be the bound one, depending on whether a world was found,
// so both are unbound. The world and the model are checked because either may never have been
// found.
void HB_ReplayTimeline::UnbindEnvironment()
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentRemoved.Unbind({this, &HB_ReplayTimeline::OnEnvironmentRemoved});
    worlds.environmentAdded.Unbind({this, &HB_ReplayTimeline::OnEnvironmentAdded});
    if (_environment) {
        _environment->paused.Unbind({this, &HB_ReplayTimeline::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &HB_ReplayTimeline::OnEnvironmentResumed});
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &HB_ReplayTimeline::OnBattleStateChanged});
    }
}

AgentReplayableEntity::AgentReplayableEntity(Quillon::Agent& agent)
{
    _source = &agent;
    // The scene object's name is preferred; an agent without an actor or a scene object gives its
    // own name.
    _name = agent.actor && agent.actor->sceneObject ? agent.actor->sceneObject->Name() : agent.Name();
    _id = GetAgentReplayId(agent.id);
}

int AgentReplayableEntity::GetAgentReplayId(uint32_t agentId)
{
    // Agent 12 gives the hash of "Agent12". The constructor and OnModuleAdded must both go through
    // here, or late modules would not find their entity.
    return ReplayTextHash("Agent" + std::to_string(agentId));
}

void AgentReplayableEntity::UnbindModules()
{
    for (const Ref<IReplayableData>& track : data()) {
        // Tracks that are not tied to a module have nothing to unbind and are passed over.
        if (auto* moduleTrack = dynamic_cast<IReplayableModuleData*>(track.Get())) {
            moduleTrack->Unbind();
        }
    }
}

// The keys are exact types: Mount and OnModuleAdded look up the type a module reports and do not
// try its base classes, so a derived module needs an entry of its own.
AgentReplayableEntityFactory::AgentReplayableEntityFactory(IReplay& replay) : _replay(&replay)
{
    _factoryPatterns.Add(&TypeOf<StatModule>(), New<ReplayableStatFactory>());
    _factoryPatterns.Add(&TypeOf<Quillon::LocomotionModule>(), New<ReplayablePositionFactory>());
    _factoryPatterns.Add(&TypeOf<Quillon::ArchetypeModule>(), New<ReplayTagFactory>());
    _factoryPatterns.Add(&TypeOf<WeaponModule>(), New<ReplayWeaponFactory>());
}

Ref<IReplayableEntity> AgentReplayableEntityFactory::Mount(Object& source)
{
    auto* agent = Cast<Quillon::Agent>(&source);
    if (!agent) {
        return nullptr;
    }
    const Ref<AgentReplayableEntity> entity = New<AgentReplayableEntity>(*agent);
    const std::vector<Ref<Quillon::AbstractModule>> modules = agent->Modules();
    for (const Ref<Quillon::AbstractModule>& module : modules) {
        if (const Ref<IModuleFactory> factory = _factoryPatterns.GetOr(&module->GetType(), nullptr)) {
            factory->Mount(*entity, *module);
        }
    }
    // Bound after the loop, which has dealt with the modules already present; the event covers
    // those that come later.
    agent->moduleAdded.SetBound({this, &AgentReplayableEntityFactory::OnModuleAdded}, true);
    return entity;
}

void AgentReplayableEntityFactory::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    const Ref<IModuleFactory> factory = _factoryPatterns.GetOr(&module.GetType(), nullptr);
    // Most module classes need not have a factory. After Dispose the patterns are empty and the
    // replay is null, so a late event also stops here.
    if (!factory || !_replay) {
        return;
    }
    // An agent whose entity the replay does not hold, for instance after a reset, is left alone.
    if (const Ref<IReplayableEntity> entity =
            _replay->EntityWithId(AgentReplayableEntity::GetAgentReplayId(agent.id))) {
        factory->Mount(*entity, module);
    }
}

void AgentReplayableEntityFactory::Dispose()
{
    _factoryPatterns.Clear();
    _replay = nullptr;
}

void ReplayableStatFactory::Mount(IReplayableEntity& entity, Quillon::AbstractModule& module)
{
    auto* stats = Cast<StatModule>(&module);
    if (!stats) {
        return;
    }
    // Each stat gets its own track, starting from the value the module has at this moment; later
    // buffs are added to it as deltas. The enumerator's number serves as the index into the stats.
    for (const StatType stat : EnumValues<StatType>()) {
        const int statIndex = static_cast<int>(stat);
        AddTrack(entity, *stats, New<ReplayableStat>(statIndex, stats->Stat()[statIndex]));
    }
}

void ReplayablePositionFactory::Mount(IReplayableEntity& entity, Quillon::AbstractModule& module)
{
    if (auto* locomotion = Cast<Quillon::LocomotionModule>(&module)) {
        AddTrack(entity, *locomotion, New<ReplayablePosition>());
    }
}

void ReplayTagFactory::Mount(IReplayableEntity& entity, Quillon::AbstractModule& module)
{
    if (auto* archetype = Cast<Quillon::ArchetypeModule>(&module)) {
        AddTrack(entity, *archetype, New<ReplayableTag>());
    }
}

void ReplayWeaponFactory::Mount(IReplayableEntity& entity, Quillon::AbstractModule& module)
{
    auto* weapon = Cast<WeaponModule>(&module);
    if (!weapon) {
        return;
    }
    // One weapon module feeds five separate tracks, each of which binds to the events it needs.
    AddTrack(entity, *weapon, New<ReplayableWeaponState>());
    AddTrack(entity, *weapon, New<ReplayableWeaponBlockState>());
    AddTrack(entity, *weapon, New<ReplayableWeaponMagazine>());
    AddTrack(entity, *weapon, New<ReplayableWeaponCritBullets>());
    AddTrack(entity, *weapon, New<ReplayableWeaponCritFirstIndex>());
}

} // namespace Halberd
