/*
 * Status and buff signals are filtered here, and those that pass mark the agents watching the
 * soldier concerned. AllCCStatusWatcher binds a single virtual handler to both status signals, so
 * AllStatusWatcher can change the filter without any binding of its own. A status that passes goes
 * to the inherited Apply, and WriteAdditionalDataInBlackboard adds who caused it.
 * BuffAttachmentWatcher writes no data and tags the watching agents directly.
 */
#include "game/battle/watchers/StatusWatchers.h"

#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/helpers/battle/StatusHelper.h"

namespace Halberd {

void AllCCStatusWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // Both defaults are set before the base's Initialize, so that parameters read from then on can
    // replace them. The origin key has to be set on each Initialize, because OnDispose empties it.
    _blackboardKey = KEY_CC;
    _blackboardKeyOrigin = KEY_ORIGIN;
    AbstractAllSoldierBlackboardWatcher::Initialize(environment, agent);
}

void AllCCStatusWatcher::OnDispose()
{
    AbstractAllSoldierBlackboardWatcher::OnDispose();
    _blackboardKeyOrigin.clear();
}

void AllCCStatusWatcher::SetParams()
{
    AbstractAllSoldierBlackboardWatcher::SetParams();
    if (HasData<std::string>(_blackboardSymbolOrigin)) {
        _blackboardKeyOrigin = AccessData<std::string>(_blackboardSymbolOrigin);
    }
}

void AllCCStatusWatcher::BindSignals(StatusModule& module)
{
    // A call through this member pointer is dispatched virtually, so in an AllStatusWatcher the
    // signal reaches the override. Both signals share the handler, which makes a renewed status
    // count like a new one.
    module.statusAdded.Bind({this, &AllCCStatusWatcher::OnStatusAddedOrUpdated});
    module.statusUpdated.Bind({this, &AllCCStatusWatcher::OnStatusAddedOrUpdated});
}

void AllCCStatusWatcher::UnbindSignals(StatusModule& module)
{
    module.statusAdded.Unbind({this, &AllCCStatusWatcher::OnStatusAddedOrUpdated});
    module.statusUpdated.Unbind({this, &AllCCStatusWatcher::OnStatusAddedOrUpdated});
}

bool AllCCStatusWatcher::IsSelfInflicted(const StatusModule& module)
{
    // A status without a known origin is not self-inflicted. The first test also keeps an empty
    // origin from comparing equal to an empty owner.
    return module.LastOriginAgent() && module.LastOriginAgent() == module.owner;
}

void AllCCStatusWatcher::OnStatusAddedOrUpdated(StatusModule& module, StatusKind status, float)
{
    if (MatchStatus(status) && !IsSelfInflicted(module)) {
        Apply(module);
    }
}

bool AllCCStatusWatcher::MatchStatus(StatusKind status) const
{
    return StatusHelper::IsControlStatus(status);
}

void AllCCStatusWatcher::WriteAdditionalDataInBlackboard(Quillon::Agent& watchingAgent, StatusModule& targetModule)
{
    AbstractAllSoldierBlackboardWatcher::WriteAdditionalDataInBlackboard(watchingAgent, targetModule);
    const Ref<Quillon::BlackboardModule> blackboard = watchingAgent.GetModule<Quillon::BlackboardModule>();
    Ref<Quillon::Agent> origin = targetModule.LastOriginAgent().Lock();
    // Without an origin nothing is written under the origin key, though the base has already
    // written its own data above.
    if (!blackboard || !origin) {
        return;
    }
    // A turret's status is the work of the soldier that deployed it.
    const Ref<FamilyModule> family = origin->GetModule<FamilyModule>();
    if (family && family->Parent()) {
        origin = family->Parent().Lock();
    }
    blackboard->data->Set<Quillon::Agent>(_blackboardKeyOrigin, origin);
}

void AllStatusWatcher::SetParams()
{
    // The parent class reads its parameters first, so the early returns below skip only the choice
    // of status, not the origin key.
    AllCCStatusWatcher::SetParams();
    if (!HasData<Quillon::AbstractEnumSymbol>(_statusSymbol)) {
        return;
    }
    const Ref<Quillon::AbstractEnumSymbol> symbol = AccessData<Quillon::AbstractEnumSymbol>(_statusSymbol);
    // The name table is compared by address to make sure that the symbol belongs to StatusKind. An
    // index from another enumeration could happen to be a valid status number too.
    if (!symbol || symbol->Names() != &DescribeEnum(StatusKind())) {
        return;
    }
    // The index is cast only if StatusKind has a name for it. When any of these checks fails,
    // _status keeps its value, which is BLIND at the start.
    if (!DescribeEnum(StatusKind()).FindName(symbol->currentIndexEnum).empty()) {
        _status = static_cast<StatusKind>(symbol->currentIndexEnum);
    }
}

void AllStatusWatcher::OnStatusAddedOrUpdated(StatusModule& module, StatusKind status, float)
{
    // Self-infliction matters only for a status that is not positive. A positive one that the
    // soldier gave itself passes, a negative one from itself stops, and either kind from another
    // agent passes.
    if (MatchStatus(status) && (StatusHelper::IsPositiveStatus(status) || !IsSelfInflicted(module))) {
        Apply(module);
    }
}

void BuffAttachmentWatcher::SetParams()
{
    AbstractAllSoldierWatcher::SetParams();
    // Back to ALL on each call, so that a missing "WatchBuff" lets buffs and debuffs through
    // alike, while false means debuffs only.
    _buffsWatched = BuffKind::ALL;
    if (HasData<bool>(_watchBuffSymbol)) {
        _buffsWatched = AccessData<bool>(_watchBuffSymbol) ? BuffKind::BUFF : BuffKind::DEBUFF;
    }
    if (HasData<bool>(_watchDuplicableSymbol)) {
        _duplicableWatched =
            AccessData<bool>(_watchDuplicableSymbol) ? DuplicableEnum::DUPLICABLE : DuplicableEnum::NOT_DUPLICABLE;
    }
}

void BuffAttachmentWatcher::BindSignals(StatModule& module)
{
    module.buffAdded.Bind({this, &BuffAttachmentWatcher::OnBuffAdded});
}

void BuffAttachmentWatcher::UnbindSignals(StatModule& module)
{
    module.buffAdded.Unbind({this, &BuffAttachmentWatcher::OnBuffAdded});
}

void BuffAttachmentWatcher::OnBuffAdded(StatModule& module, Buff& buff)
{
    const bool isDebuff = buff.IsDebuff();
    // ALL matches neither half of the condition and lets everything pass. With BUFF watched a
    // debuff stops here, and with DEBUFF watched a buff does.
    if ((_buffsWatched == BuffKind::BUFF && isDebuff) || (_buffsWatched == BuffKind::DEBUFF && !isDebuff)) {
        return;
    }
    if ((_duplicableWatched == DuplicableEnum::DUPLICABLE && !buff.isDuplicable) ||
        (_duplicableWatched == DuplicableEnum::NOT_DUPLICABLE && buff.isDuplicable)) {
        return;
    }
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    // Only the agents watching this very soldier are tagged. The ids are resolved one by one, and
    // an id that no longer leads to an agent is passed over.
    for (const Quillon::AgentId watchingId : WatchingAgentsOf(soldier->id)) {
        if (const Ref<Quillon::Agent> watchingAgent = GetAgentById(watchingId)) {
            AddTag(*watchingAgent, _tagName);
        }
    }
}

} // namespace Halberd
