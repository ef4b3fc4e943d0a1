/*
 * Waits for the soldier configuration to appear on an agent's blackboard, records it once, then
 * stops listening to that blackboard.
 */
#include "game/battle/observers/SoldierConfigLogger.h"

#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"

namespace Halberd {

void SoldierConfigLogger::BindAgent(Quillon::Agent& agent)
{
    // Agents of another job never reach the base class, which does the binding.
    if (agent.jobName == JobHelper::SOLDIER) {
        AbstractLogger::BindAgent(agent);
    }
}

void SoldierConfigLogger::BindT1Signals(Quillon::BlackboardModule& module)
{
    module.changed.SetBound({this, &SoldierConfigLogger::OnChanged}, true);
}

void SoldierConfigLogger::UnbindT1Signals(Quillon::BlackboardModule& module)
{
    module.changed.Unbind({this, &SoldierConfigLogger::OnChanged});
}

void SoldierConfigLogger::OnChanged(Quillon::BlackboardModule& module, const std::string& key)
{
    // Other keys leave the handler bound, so the configuration may come after any number of other
    // writes.
    if (key != BlackboardHelper::SOLDIER) {
        return;
    }
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    const Ref<SoldierConfigLog> log =
        New<SoldierConfigLog>(TeamClassifiers(LoggerClassifierMask::SOLDIER_CONFIG, soldier.Get()), soldier->id);
    log->config = module.data->Get<SoldierConfig>(BlackboardHelper::SOLDIER);
    AddLog(log);
    // Without this, each later write of the key would add another record. It comes last, so a
    // return above keeps the handler waiting.
    module.changed.Unbind({this, &SoldierConfigLogger::OnChanged});
}

} // namespace Halberd
