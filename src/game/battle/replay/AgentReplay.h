#pragma once

#include "game/battle/replay/Replay.h"
#include "game/data/battle/BattleStateType.h"

namespace Quillon {
class AbstractModule;
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class BattleModel;

/// The battle's replay: one entity per agent, recording its position, tags, buffed stats and weapon.
class HB_Replay final : public AbstractReplay
{
public:
    /// The entities are disposed and dropped, so that the modules they watched are let go of.
    void Reset() override;

protected:
    Ref<IReplayTimeline> NewTimeline() const override;
    void InitialiseFactoryCollection() override;
};

/// Runs with the battle's AI world: it starts when a battle sets up its arena, pauses and resumes with the world, and
/// resets when the battle is left.
class HB_ReplayTimeline final : public AbstractReplayTimeline
{
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnEnvironmentAdded(int layer);
    void OnEnvironmentRemoved(int layer);
    void OnEnvironmentPaused(Quillon::Environment& environment);
    void OnEnvironmentResumed(Quillon::Environment& environment);
    void OnBattleStateChanged(BattleStateType state);
    void UnbindEnvironment();

    Handle<Quillon::Environment> _environment;
    Handle<BattleModel> _battleModel;
};

/// What the replay records of one agent.
class AgentReplayableEntity final : public AbstractReplayableEntity
{
public:
    explicit AgentReplayableEntity(Quillon::Agent& agent);

    /// The hash of "Agent" and the id in decimal.
    static int GetAgentReplayId(uint32_t agentId);

    /// The agent is leaving: its tracks stop recording and keep what they have.
    void UnbindModules();
};

/// Adds the tracks of one module to an agent's entity.
class IModuleFactory : public Object
{
public:
    /// Nothing for a module of another class.
    virtual void Mount(IReplayableEntity& entity, Quillon::AbstractModule& module) = 0;
};

/// Makes the entity of an agent, with the tracks of each module that a module factory knows, and those of modules
/// that the agent gets later.
class AgentReplayableEntityFactory final : public IReplayableEntityFactory
{
public:
    explicit AgentReplayableEntityFactory(IReplay& replay);

    Ref<IReplayableEntity> Mount(Object& source) override;
    void Dispose() override;

private:
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);

    Handle<IReplay> _replay;
    OrderedMap<const TypeInfo*, Ref<IModuleFactory>> _factoryPatterns;
};

class ReplayableStatFactory final : public IModuleFactory
{
public:
    void Mount(IReplayableEntity& entity, Quillon::AbstractModule& module) override;
};

class ReplayablePositionFactory final : public IModuleFactory
{
public:
    void Mount(IReplayableEntity& entity, Quillon::AbstractModule& module) override;
};

class ReplayTagFactory final : public IModuleFactory
{
public:
    void Mount(IReplayableEntity& entity, Quillon::AbstractModule& module) override;
};

class ReplayWeaponFactory final : public IModuleFactory
{
public:
    void Mount(IReplayableEntity& entity, Quillon::AbstractModule& module) override;
};

} // namespace Halberd
