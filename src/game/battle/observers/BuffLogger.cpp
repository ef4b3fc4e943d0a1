#include "game/battle/observers/BuffLogger.h"

#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/effects/Buff.h"
#include "game/helpers/battle/TeamHelper.h"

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
    const bool blue = soldier && soldier->teamName == TeamHelper::BLUE;
    const int team = blue ? LoggerClassifierMask::BLUE : LoggerClassifierMask::RED;
    const int anyBuff = LoggerClassifierMask::ANY_BUFF;
    const Ref<BuffLog> log = New<BuffLog>(std::vector{anyBuff, team, anyBuff + team}, soldier ? soldier->id : 0);
    log->buffId = buff.Id();
    AddLog(log);
}

} // namespace Halberd
