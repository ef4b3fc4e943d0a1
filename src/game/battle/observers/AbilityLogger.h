#pragma once

#include "game/battle/modules/AbilityModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"
#include "game/data/battle-logs/BattleLogs.h"

namespace Halberd {

/// Logs every change of the soldiers' abilities, and runs each team's queue: an active ability is queued when its
/// cooldown ends, and its team's earliest-queued ability that waits for the queue is let through to its channel.
class AbilityLogger final : public AbstractLogger<AbilityModule>
{
    DECLARE_TYPE(AbilityLogger, AbstractLogger<AbilityModule>);

public:
    bool isMandatory() const override { return true; }
    std::vector<int> masks() const override { return {LoggerClassifierMask::ABILITY}; }
    void UnbindEnvironment() override;

    /// The team's queue, in arrival order.
    std::vector<Ref<AbilityLog>> QueueOf(const std::string& team) const { return _teamQueues.GetOr(team, {}); }
    Ref<AbilityLog> CurrentAbilityOf(const std::string& team) const { return _teamCurrentAbility.GetOr(team, nullptr); }

    /// A soldier's current ability no longer holds once it is interrupted or leaves.
    void CheckCurrentAbilityValidity(AbilityModule* module);
    void RemoveAgentFromQueue(AbilityModule* module);

protected:
    void BindT1Signals(AbilityModule& module) override;
    void UnbindT1Signals(AbilityModule& module) override;
    void OnDispose() override;

private:
    void OnCooldownEnded(AbilityModule& module, const AbilityConfig& config);
    void OnWaitingForQueue(AbilityModule& module, const AbilityConfig& config);
    void OnChannelStarted(AbilityModule& module, const AbilityConfig& config);
    void OnInterrupted(AbilityModule& module, const AbilityConfig& config);
    void OnChannelEnded(AbilityModule& module, const AbilityConfig& config);
    void OnStarted(AbilityModule& module, const AbilityConfig& config);
    void OnEnded(AbilityModule& module, const AbilityConfig& config);

    Ref<AbilityLog> Log(AbilityModule& module, const AbilityConfig& config, AbilityState state);
    void EnqueueAbility(const std::string& team, const Ref<AbilityLog>& log);
    void DequeueAbility(const std::string& team);
    void PlayNextAbility(const std::string& team);

    OrderedMap<std::string, std::vector<Ref<AbilityLog>>> _teamQueues;
    OrderedMap<std::string, Ref<AbilityLog>> _teamCurrentAbility;
};

} // namespace Halberd
