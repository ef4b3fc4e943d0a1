/*
 * Turns the ability signals of the soldiers' modules into log records and uses the same signals to
 * order active abilities within a team. A cooldown end adds its record to the team's queue and
 * retires the current entry; a waiting signal picks again without retiring it. Picking asks the
 * queued soldiers' modules in turn through WaitForChannel, and the first that accepts becomes the
 * team's current ability. Queue and current entry are keyed by team name and share the same
 * records, so both are cleaned when a soldier leaves.
 */
#include "game/battle/observers/AbilityLogger.h"

#include "base/log/Console.h"

#include <algorithm>

namespace Halberd {

void AbilityLogger::BindT1Signals(AbilityModule& module)
{
    module.abilityCooldownEnded.SetBound({this, &AbilityLogger::OnCooldownEnded}, true);
    module.abilityWaitingForQueue.SetBound({this, &AbilityLogger::OnWaitingForQueue}, true);
    module.abilityChannelStarted.SetBound({this, &AbilityLogger::OnChannelStarted}, true);
    module.abilityInterrupted.SetBound({this, &AbilityLogger::OnInterrupted}, true);
    module.abilityChannelEnded.SetBound({this, &AbilityLogger::OnChannelEnded}, true);
    module.abilityStarted.SetBound({this, &AbilityLogger::OnStarted}, true);
    module.abilityEnded.SetBound({this, &AbilityLogger::OnEnded}, true);
}

void AbilityLogger::UnbindT1Signals(AbilityModule& module)
{
    module.abilityCooldownEnded.Unbind({this, &AbilityLogger::OnCooldownEnded});
    module.abilityWaitingForQueue.Unbind({this, &AbilityLogger::OnWaitingForQueue});
    module.abilityChannelStarted.Unbind({this, &AbilityLogger::OnChannelStarted});
    module.abilityInterrupted.Unbind({this, &AbilityLogger::OnInterrupted});
    module.abilityChannelEnded.Unbind({this, &AbilityLogger::OnChannelEnded});
    module.abilityStarted.Unbind({this, &AbilityLogger::OnStarted});
    module.abilityEnded.Unbind({this, &AbilityLogger::OnEnded});
    // The signals are unbound first, so nothing the module raises afterwards can queue the soldier
    // again. Both cleanups reach the team through the module's owner; without a living owner they
    // warn and leave the entries in place.
    CheckCurrentAbilityValidity(&module);
    RemoveAgentFromQueue(&module);
}

Ref<AbilityLog> AbilityLogger::Log(AbilityModule& module, const AbilityConfig& config, AbilityState state)
{
    // A module whose owner is gone still gets its record, with source id 0 and the classifiers of
    // a null soldier.
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    const Ref<AbilityLog> log =
        New<AbilityLog>(TeamClassifiers(LoggerClassifierMask::ABILITY, soldier.Get()), soldier ? soldier->id : 0);
    log->btName = config.BtName();
    log->state = state;
    AddLog(log);
    return log;
}

void AbilityLogger::OnCooldownEnded(AbilityModule& module, const AbilityConfig& config)
{
    const Ref<AbilityLog> log = Log(module, config, AbilityState::COOLDOWN_ENDED);
    if (config.mode == AbilityMode::ACTIVE) {
        EnqueueAbility(log->teamName, log);
    }
}

void AbilityLogger::OnWaitingForQueue(AbilityModule& module, const AbilityConfig& config)
{
    const Ref<AbilityLog> log = Log(module, config, AbilityState::WAITING_FOR_QUEUE);
    if (config.mode == AbilityMode::ACTIVE) {
        // The pick follows queue order, so the soldier let through may not be the one that raised
        // the signal.
        PlayNextAbility(log->teamName);
    }
}

void AbilityLogger::OnChannelStarted(AbilityModule& module, const AbilityConfig& config)
{
    Log(module, config, AbilityState::CHANNELING);
}

void AbilityLogger::OnInterrupted(AbilityModule& module, const AbilityConfig& config)
{
    Log(module, config, AbilityState::INTERRUPTED);
    CheckCurrentAbilityValidity(&module);
}

void AbilityLogger::OnChannelEnded(AbilityModule& module, const AbilityConfig& config)
{
    Log(module, config, AbilityState::WAITING_FOR_START);
}

void AbilityLogger::OnStarted(AbilityModule& module, const AbilityConfig& config)
{
    Log(module, config, AbilityState::RUNNING);
}

void AbilityLogger::OnEnded(AbilityModule& module, const AbilityConfig& config)
{
    Log(module, config, AbilityState::STOPPED);
}

void AbilityLogger::EnqueueAbility(const std::string& team, const Ref<AbilityLog>& log)
{
    std::vector<Ref<AbilityLog>>& queue = _teamQueues.GetOrAdd(team);
    if (std::ranges::find(queue, log) != queue.end()) {
        return;
    }
    queue.push_back(log);
    DequeueAbility(team);
}

void AbilityLogger::DequeueAbility(const std::string& team)
{
    // Retires the current record before the next pick, or it would stay ahead in the queue and be
    // asked again. With queue A, B and current A, adding C gives A, B, C; A is erased, and B is
    // asked before C.
    if (const Ref<AbilityLog> current = _teamCurrentAbility.GetOr(team, nullptr)) {
        std::erase(_teamQueues.GetOrAdd(team), current);
        _teamCurrentAbility.Remove(team);
    }
    PlayNextAbility(team);
}

void AbilityLogger::PlayNextAbility(const std::string& team)
{
    // The loop runs over a copy, so a queue change made during WaitForChannel cannot invalidate
    // it. When no module accepts, the current entry stays as it was.
    const std::vector<Ref<AbilityLog>> queue = _teamQueues.GetOr(team, {});
    for (const Ref<AbilityLog>& log : queue) {
        const Ref<AbilityModule> module = RecordedT1(log->sourceId);
        if (module && module->WaitForChannel(log->btName)) {
            _teamCurrentAbility.Set(team, log);
            return;
        }
    }
}

void AbilityLogger::CheckCurrentAbilityValidity(AbilityModule* module)
{
    if (!module) {
        Console::Warning("Cannot check current ability validity on null abilitymodule");
        return;
    }
    const Ref<Quillon::Agent> soldier = module->owner.Lock();
    if (!soldier) {
        Console::Warning("Cannot check current ability validity on null agent");
        return;
    }
    if (soldier->teamName.empty()) {
        Console::Warning("Cannot check current ability validity on a null team");
        return;
    }
    const Ref<AbilityLog> current = _teamCurrentAbility.GetOr(soldier->teamName, nullptr);
    // The current entry is shared by the team, so another soldier's interruption or departure must
    // leave it alone.
    if (current && current->sourceId == soldier->id) {
        _teamCurrentAbility.Remove(soldier->teamName);
    }
}

void AbilityLogger::RemoveAgentFromQueue(AbilityModule* module)
{
    if (!module) {
        Console::Warning("Cannot RemoveAgentFromQueue on null abilitymodule");
        return;
    }
    const Ref<Quillon::Agent> soldier = module->owner.Lock();
    if (!soldier) {
        Console::Warning("Cannot RemoveAgentFromQueue on null agent");
        return;
    }
    if (soldier->teamName.empty()) {
        Console::Warning("Cannot RemoveAgentFromQueue on a null team");
        return;
    }
    // Find adds no empty queue for a team that has none. Several records of one soldier may be
    // queued, one for each active cooldown end, and they all go.
    if (std::vector<Ref<AbilityLog>>* queue = _teamQueues.Find(soldier->teamName)) {
        std::erase_if(*queue, [&soldier](const Ref<AbilityLog>& log) { return log->sourceId == soldier->id; });
    }
}

void AbilityLogger::UnbindEnvironment()
{
    _teamQueues.Clear();
    _teamCurrentAbility.Clear();
}

void AbilityLogger::OnDispose()
{
    _teamQueues.Clear();
    _teamCurrentAbility.Clear();
}

} // namespace Halberd
