/*
 * Records soldier and target on each reported change, reading the target from the module because
 * the signal carries nothing else.
 */
#include "game/battle/observers/TargetLogger.h"

#include "game/data/battle-logs/BattleLogs.h"

namespace Halberd {

void TargetLogger::BindT1Signals(TargetModule& module)
{
    module.targetAgentChanged.SetBound({this, &TargetLogger::OnTargetChanged}, true);
}

void TargetLogger::UnbindT1Signals(TargetModule& module)
{
    module.targetAgentChanged.Unbind({this, &TargetLogger::OnTargetChanged});
}

void TargetLogger::OnTargetChanged(TargetModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    const Ref<Quillon::Agent> target = module.TargetAgent().Lock();
    // A change to no target, or to one that is already gone, leaves no record.
    if (!soldier || !target) {
        return;
    }
    AddLog(New<TargetLog>(TeamClassifiers(LoggerClassifierMask::TARGET, soldier.Get()), soldier->id, target->id));
}

} // namespace Halberd
