/*
 * Turns each buffAdded signal of a bound stat module into one BuffLog that holds the buff's id.
 */
#include "game/battle/observers/BuffLogger.h"

#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/effects/Buff.h"

namespace Halberd {

void BuffLogger::BindT1Signals(StatModule& module)
{
    module.buffAdded.SetBound({this, &BuffLogger::OnBuffAdded}, true);
}

void BuffLogger::UnbindT1Signals(StatModule& module)
{
    module.buffAdded.Unbind({this, &BuffLogger::OnBuffAdded});
}

void BuffLogger::OnBuffAdded(StatModule& module, Buff& buff)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    // A module whose owner is gone still gets its record, under agent id 0.
    const Ref<BuffLog> log =
        New<BuffLog>(TeamClassifiers(LoggerClassifierMask::ANY_BUFF, soldier.Get()), soldier ? soldier->id : 0);
    log->buffId = buff.Id();
    AddLog(log);
}

} // namespace Halberd
