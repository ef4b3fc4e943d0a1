/*
 * Turns the signals of a health module into battle records. A change of health reaches
 * OnHealthChanged, which adds a plain record and, with the debug switch on, a second one with more
 * detail; a death reaches OnKilled. The signals carry only the module, so both handlers read the
 * origin from it.
 */
#include "game/battle/observers/HealthLogger.h"

#include "game/data/battle-logs/BattleLogs.h"

namespace Halberd {

std::vector<int> HealthLogger::masks() const
{
    using namespace LoggerClassifierMask;
    return {HEALTH_CHANGE, DEBUG_HEALTH_CHANGE, KILL};
}

void HealthLogger::BindT1Signals(HealthModule& module)
{
    module.healthChanged.SetBound({this, &HealthLogger::OnHealthChanged}, true);
    module.killed.SetBound({this, &HealthLogger::OnKilled}, true);
}

void HealthLogger::UnbindT1Signals(HealthModule& module)
{
    module.healthChanged.Unbind({this, &HealthLogger::OnHealthChanged});
    module.killed.Unbind({this, &HealthLogger::OnKilled});
}

void HealthLogger::OnHealthChanged(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    const Quillon::AgentId origin = module.LastOriginAgentId();
    // Changes that no agent caused are dropped, and so are those of an owner that is gone or has
    // no team name.
    if (origin == HealthModule::NO_AGENT || !soldier || soldier->teamName.empty()) {
        return;
    }
    const Ref<HealthChangeLog> log =
        New<HealthChangeLog>(TeamClassifiers(LoggerClassifierMask::HEALTH_CHANGE, soldier.Get()), soldier->id, origin);
    log->healthChange = module.LastDamageDelta();
    AddLog(log);
    // The plain record is already in by now, so the switch governs only the debug one.
    if (!IS_DEBUG_LOGGER_ENABLED) {
        return;
    }
    const Ref<HealthChangeDebugLog> debug = New<HealthChangeDebugLog>(
        TeamClassifiers(LoggerClassifierMask::DEBUG_HEALTH_CHANGE, soldier.Get()), soldier->id, origin);
    debug->currentHealth = module.Health();
    debug->healthChange = module.LastDamageDelta();
    debug->damageType = module.LastDamageType();
    AddLog(debug);
}

void HealthLogger::OnKilled(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    const Quillon::AgentId origin = module.LastOriginAgentId();
    // Unlike a health change, a kill is recorded even when the soldier's team name is empty.
    if (origin == HealthModule::NO_AGENT || !soldier) {
        return;
    }
    AddLog(New<KillLog>(TeamClassifiers(LoggerClassifierMask::KILL, soldier.Get()), soldier->id, origin));
}

} // namespace Halberd
