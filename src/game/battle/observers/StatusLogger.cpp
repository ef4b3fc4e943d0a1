/*
 * Records each status under the id of the agent credited with it; the receiving soldier supplies
 * only the team classifiers.
 */
#include "game/battle/observers/StatusLogger.h"

#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/effects/Status.h"

namespace Halberd {

void StatusLogger::BindT1Signals(StatusModule& module)
{
    module.statusAdded.SetBound({this, &StatusLogger::OnStatusAdded}, true);
}

void StatusLogger::UnbindT1Signals(StatusModule& module)
{
    module.statusAdded.Unbind({this, &StatusLogger::OnStatusAdded});
}

void StatusLogger::OnStatusAdded(StatusModule& module, StatusKind kind, float duration)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    // The signal carries no origin, so the status is looked up in the module and must already be
    // there when the signal fires.
    const Ref<Status>* status = module.Statuses().Find(kind);
    if (!soldier || !status) {
        return;
    }
    const Ref<Quillon::Agent> origin = (*status)->OriginAgent().Lock();
    // An origin that is gone cannot be asked for its parent, so the id stored in the status is
    // used as it is.
    const Quillon::AgentId source = origin ? CreditedAgentId(*origin) : (*status)->OriginAgentId();
    const Ref<StatusLog> log = New<StatusLog>(TeamClassifiers(LoggerClassifierMask::STATUS, soldier.Get()), source);
    log->status = kind;
    log->duration = duration;
    AddLog(log);
}

Quillon::AgentId StatusLogger::CreditedAgentId(const Quillon::Agent& origin)
{
    const Ref<FamilyModule> family = GetModuleFromAgent<FamilyModule>(origin, _agentIdToFamilyModule);
    // Climbs one level only: the parent's own parent is not sought.
    if (family && family->HasParent()) {
        return family->ParentId();
    }
    return origin.id;
}

} // namespace Halberd
