#pragma once

#include "game/battle/modules/TargetModule.h"
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"

#include <limits>

namespace Quillon {
class Timer;
} // namespace Quillon

namespace Halberd {

class HealthModule;

/// Gives its agent "HAS_TARGET" while it has a target, and "HAS_TARGET_IN_RANGE" while that target is within the
/// weapon's range, which it measures again every 0.1 s of the world's time.
class HasTargetWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(HasTargetWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    static constexpr char TIMER_NAME[] = "HasTargetWatcher";

    /// Seconds of the world's time between two measures of the range.
    static constexpr float CHECK_PERIOD = 0.1f;

    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ReleaseAgent(Quillon::Agent& agent) override;

    /// The weapon's range, lengthened by the soldier's range stat; 0 without a weapon.
    static float WeaponRange(const Quillon::Agent& agent);

private:
    void OnDispose() override;
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void TargetAgentChangedHandler(TargetModule& targetModule);
    void TimerTickedHandler(Quillon::Timer& timer);
    void CheckRange(Quillon::Agent& agent);
    void AgentRemovedHandler(Quillon::Agent& agent);

    Quillon::AgentTable<Handle<Quillon::Agent>> _monitoredAgents;
    Ref<Quillon::Timer> _timer;
    /// The two tags are given or taken at each measure, for every agent.
    Quillon::TagIdLookup _hasTargetId;
    Quillon::TagIdLookup _inRangeId;
};

/// Gives its agent "TagName" while the number of agents that target it lies within "Min" and "Max".
class IsTargetedWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(IsTargetedWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindHealth(HealthModule& health);
    void TargetedByAgentSetChangedHandler(HealthModule& health);

    std::string _tagName;
    int _min = 1;
    int _max = std::numeric_limits<int>::max();
    const Quillon::Symbol _tagNameSymbol = DeclareParameter("TagName");
    const Quillon::Symbol _minSymbol = DeclareParameter("Min");
    const Quillon::Symbol _maxSymbol = DeclareParameter("Max");
};

/// Tags every watching agent whenever a soldier that it watches changes target, also to none.
class AllTargetWatcher final : public AbstractAllSoldierWatcher<TargetModule>
{
    DECLARE_TYPE(AllTargetWatcher, AbstractAllSoldierWatcher<TargetModule>);

private:
    void BindSignals(TargetModule& module) override;
    void UnbindSignals(TargetModule& module) override;
    void OnTargetChanged(TargetModule& module);
};

} // namespace Halberd
