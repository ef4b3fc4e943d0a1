#pragma once

#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"

namespace Quillon {
class SmartObject;
class Timer;
} // namespace Quillon

namespace Halberd {

class AbstractCoverSmartObjectComponent;

/// Gives its agent "HAS_SMART_COVER" while a free cover lies near it on the side of its target, within its weapon's
/// reach of the target; it looks again every 0.1 s of the world's time. It also frees the covers of agents that have
/// left the world.
class HasSmartCoverNearbyWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(HasSmartCoverNearbyWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    static constexpr char TIMER_NAME[] = "HasSmartCoverNearby";
    static constexpr char SMART_OBJECT_COVER[] = "Cover";

    /// Seconds of the world's time between two searches.
    static constexpr float SEARCH_PERIOD = 0.1f;

    /// A cover this near the agent needs no other test.
    static constexpr float NEAR_DISTANCE = 1.0f;

    /// A cover nearer to the target than this is too close to shoot from.
    static constexpr float MIN_DISTANCE_TO_TARGET = 7.5f;

    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ReleaseAgent(Quillon::Agent& agent) override;

    static bool IsCoverInFrontOfTarget(const Quillon::SmartObject& cover, const Quillon::Agent& target);
    static bool IsCoverInSight(Vector3 direction, const Quillon::SmartObject& cover, const Quillon::Agent& target);
    static bool IsCoverInRange(const Quillon::SmartObject& cover, const Quillon::Agent& target, float range);

private:
    void OnDispose() override;
    void SmartObjectAddedHandler(Quillon::SmartObject& smartObject);
    void SmartObjectRemovedHandler(Quillon::SmartObject& smartObject);
    void TimerLoopedHandler(Quillon::Timer& timer);
    void ReleaseCoversOfGoneAgents(Quillon::Environment& environment);
    bool HasCoverNearby(Quillon::Agent& agent, Quillon::Agent& target) const;
    void AgentRemovedHandler(Quillon::Agent& agent);

    Ref<Quillon::Timer> _timer;
    Quillon::AgentTable<Handle<Quillon::Agent>> _agents;
    OrderedMap<uint32_t, Handle<Quillon::SmartObject>> _covers;
    Handle<Quillon::Environment> _environment;
};

/// Gives its agent "AT_COVER" while it uses a smart object of the layer "Cover".
class HasCoverWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(HasCoverWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// The smart-object listeners stay bound.
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void BindSmartObjectModule(Quillon::SmartObjectModule& module);
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void SmartObjectUsedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject);
    void SmartObjectCeasedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject);
};

/// Reports a soldier that has reached a cover, or has left one.
class AllCoverWatcher final : public AbstractAllSoldierBlackboardWatcher<Quillon::SmartObjectModule>
{
    DECLARE_TYPE(AllCoverWatcher, AbstractAllSoldierBlackboardWatcher<Quillon::SmartObjectModule>);

public:
    static constexpr char KEY[] = "CoverToggledSoldiers";

private:
    void OnDispose() override;
    void SetParams() override;
    void BindSignals(Quillon::SmartObjectModule& module) override;
    void UnbindSignals(Quillon::SmartObjectModule& module) override;
    void SmartObjectUsedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject);
    void SmartObjectCeasedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject);
    void CoverReachHandler(Quillon::SmartObjectModule& module, AbstractCoverSmartObjectComponent& cover);
    Ref<AbstractCoverSmartObjectComponent> GetCoverComponentFromSmartObject(const Quillon::SmartObject& smartObject);

    OrderedMap<uint32_t, Handle<AbstractCoverSmartObjectComponent>> _smartObjectIdToAbstractCoverComponent;
};

/// Copies the grid row and line of the spot that its agent uses into the agent's blackboard.
class HasGridPointWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(HasGridPointWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// The smart-object listener stays bound.
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void BindSmartObjectModule(Quillon::SmartObjectModule& module);
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void SmartObjectUsedHandler(Quillon::SmartObjectModule& module, Quillon::SmartObject& smartObject);
};

} // namespace Halberd
