#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/containers/OrderedMap.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/abilities/Ability.h"
#include "game/data/stats/StatusKind.h"

#include <deque>

namespace Quillon {
class AgentSet;
class ArchetypeModule;
class ArchetypeRule;
class BehaviourModule;
class Timer;
} // namespace Quillon

namespace Halberd {

class AbilityModel;
class Buff;
class FeedbackModule;
class HealthModule;
class StatusModule;

/// Runs the life of a soldier's active and passive abilities: the cooldown, the wait for mana and for the team's
/// queue, the channel, the run and the cooldown again, and what disturbs it: crowd control, rules of high priority,
/// the ends and starts of waves, cooldown buffs and death. Every step is announced by a signal, with the module and
/// the ability's configuration. An ability is named by its tree, "ActiveAbility" or "PassiveAbility".
class AbilityModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(AbilityModule, AbstractModule);

public:
    using AbilitySignal = Signal<AbilityModule&, const AbilityConfig&>;
    using Constants = OrderedMap<uint32_t, float>;

    AbilitySignal abilityCooldownStarted;
    AbilitySignal abilityCooldownUpdated;
    AbilitySignal abilityCurrentTimeUpdated;
    AbilitySignal abilityCooldownPaused;
    AbilitySignal abilityCooldownResumed;
    AbilitySignal abilityCooldownEnded;
    AbilitySignal abilityWaitingForQueue;

    /// The ability may be channelled, or a passive ability may start.
    AbilitySignal abilityReady;
    AbilitySignal abilityChannelStarted;

    /// An active ability has been channelled and waits to start.
    AbilitySignal abilityChannelEnded;
    AbilitySignal abilityInterrupted;

    /// A channel was cut off while no wave pause was on.
    AbilitySignal abilityCancelled;
    AbilitySignal abilityStarted;
    AbilitySignal abilityEnded;

    /// A distribution of buffs is to be shown travelling to these soldiers.
    Signal<const StatModule::DistributionRequest&, Quillon::AgentSet*> buffDistributionRequired;

    /// Read by the battle interface and the pause node.
    bool modulePaused = false;
    bool passiveAbilityEnable = false;

    /// The constants are those of the ability module's table. The configurations' channel duration is set here.
    AbilityModule(const std::vector<Ref<AbilityConfig>>& abilityConfigs, Constants abilityConstants,
                  bool activeAbilityEnabled, bool passiveAbilityEnabled);

    // Trees and nodes
    void ChannelByBTName(std::string_view btName);
    void Start(std::string_view btName);
    void RestartCooldown(std::string_view btName);
    void Cancel(std::string_view btName);
    void Interrupt(std::string_view btName);
    void EndCooldown(std::string_view btName, bool forceQueue);
    void ForceWaitForChannel();
    void ChangeActiveAbilityCurrentTime(float deltaPercent, float delta);

    // The battle's interface and services
    /// The player's cast, or the end of a wait for mana.
    void WaitForQueue(std::string_view btName);
    void ChannelByMode(AbilityMode mode);

    /// The team's queue lets the ability through. False unless it was waiting for it.
    bool WaitForChannel(std::string_view btName);
    void OnWaveEnded();
    void OnWaveStart();
    void ApplyPassiveAbilityTag();
    void StartAbilitiesCooldowns();
    void StartCooldown(std::string_view btName);
    void OnAgentDeployed();

    // Buffs of ability effects, and their presentation
    void AddBuff(int requestId, Quillon::Agent& agent, int buffId, int buffStatIndex, bool isRemovable,
                 bool isDuplicable, bool isBuff, float statFlatValue, float statPercentValue, float duration,
                 bool bypassFeedback, bool hideInHealthbar);
    void AddBuffRequest(Quillon::Agent& agent, int buffId, int buffStatIndex, bool isRemovable, bool isDuplicable,
                        bool isBuff, float statFlatValue, float statPercentValue, float duration, bool bypassFeedback,
                        bool hideInHealthbar);
    void DistributeBuffDebuff(const StatModule::DistributionRequest& request, Quillon::AgentSet* agentSet);
    void BuffDebuffDistributionEnded(int requestId);

    // Queries. Those by mode expect an ability of that mode: ask GetAbilityConfigByMode first.
    const std::vector<Ref<Ability>>& abilities() const { return _abilities; }
    int abilityCount() const { return static_cast<int>(_abilities.size()); }
    bool wavePaused() const { return _wavePaused; }
    bool AutocastDelayTimerRunning() const;

    /// Null, with an error, for a tree that has no ability.
    Ability* GetAbilityByBtName(std::string_view btName) const;
    Ability* GetAbilityByMode(AbilityMode mode) const { return _modeToAbility.GetOr(mode, nullptr).Get(); }
    const AbilityConfig* GetAbilityConfigByMode(AbilityMode mode) const;
    AbilityState GetAbilityState(AbilityMode mode) const;
    std::optional<AbilityMode> GetAbilityModeByBtName(std::string_view btName) const;
    float GetAbilityTimerDuration(std::string_view btName) const;
    float GetAbilityTimerDuration(AbilityMode mode) const;
    float GetAbilityCurrentTime(std::string_view btName) const;
    float GetAbilityCurrentTime(AbilityMode mode) const;
    float GetAbilityTimeLeft(AbilityMode mode) const;
    float GetAbilityDuration(std::string_view btName) const;
    float GetAbilityDuration(AbilityMode mode) const;

    /// The first that is channelling or running, or null.
    const AbilityConfig* GetRunningAbilityConfig() const;
    bool AnyAbilityRunning() const { return GetRunningAbilityConfig() != nullptr; }
    bool ActiveRunning() const;

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnDispose() override;

private:
    float Constant(uint32_t id) const { return _constants.At(id); }
    float CooldownStat() const;
    bool IsBlue() const;
    bool IsPassiveDisabled(std::string_view btName, std::string_view action) const;

    bool HasAllModules() const;
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindModules();
    void UnbindModules();

    void StartCooldown(Ability& ability);
    void Channel(Ability& ability);
    void WaitForStart(std::string_view btName);
    void ForceStop(Ability& ability);
    void TryUsingAbility(std::string_view btName, AbilityState state);
    void TryUsingAbilityAutomatically();
    void StopAutoCastDelay();
    void PauseCooldown(Ability& ability);
    void ResumeCooldown(Ability& ability);

    void OnTimerElapsed(Ability& ability, AbilityState state);
    void OnAutoCastDelayEnded(Quillon::Timer& timer);
    void OnManaUpdated(bool isGain, std::string_view team);
    void OnRuleChanged(Quillon::ArchetypeModule& module, Quillon::ArchetypeRule* rule);
    void OnStatusAdded(StatusModule& module, StatusKind status, float duration);
    void OnStatusEnded(StatusModule& module, StatusKind status);
    void OnBuffChanged(StatModule& module, Buff& buff);
    void OnBuffRemoved(StatModule& module, Buff& buff, bool endedNaturally);
    void OnKilled(HealthModule& health);

    Constants _constants;
    std::vector<Ref<Ability>> _abilities;
    OrderedMap<std::string, Ref<Ability>> _btNameToAbility;
    OrderedMap<AbilityMode, Ref<Ability>> _modeToAbility;
    std::deque<Ref<Ability>> _interruptedAbilities;
    Handle<StatModule> _statModule;
    Handle<StatusModule> _statusModule;
    Handle<Quillon::ArchetypeModule> _archetypeModule;
    Handle<Quillon::BehaviourModule> _behaviourModule;
    Handle<FeedbackModule> _feedbackModule;
    Handle<HealthModule> _healthModule;
    Handle<Quillon::Environment> _environment;
    Handle<AbilityModel> _abilityModel;
    bool _wavePaused = false;
    bool _isBound = false;
    Ref<Quillon::Timer> _autoCastDelayTimer;
    OrderedMap<int, std::vector<StatModule::BuffRequest>> _trackedBuffDebuffs;
};

} // namespace Halberd
