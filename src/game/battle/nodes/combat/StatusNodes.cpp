/*
 * Adds statuses to agents, removes them, and waits for them to end, through each agent's status
 * module. Adding and removing finish in one call of Complete, and the added status is taken back
 * when the tree is interrupted or ends. Waiting spans several calls: Start binds a handler to the
 * module's statusEnded signal, the handler sets a flag for that agent, and Complete reports the
 * flag. The removal of all statuses of one sign shares a base class, whose subclasses choose the
 * kinds and also clear the matching health effects.
 */
#include "game/battle/nodes/combat/StatusNodes.h"

#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/helpers/battle/StatusHelper.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;

/// The agent or the set's whole list of an optional parameter; empty, without failing, when it holds neither.
Quillon::AgentList AgentOrWholeSet(Quillon::TreePiece& piece, int index)
{
    if (!HoldsAgents(piece, index)) {
        return {};
    }
    return NodeParameters::WholeListParameter(piece, index);
}

} // namespace

void AddStatusTargetActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool AddStatusTargetActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    // AgentOrWholeSet gives an empty list without failing when the parameter holds no agents, so
    // that case must be failed here or the node would finish having done nothing.
    if (!HoldsAgents(*this, 2)) {
        FailInvalidParameter(2, WarnOn::CONSOLE);
        return true;
    }
    const Quillon::AgentList targets = AgentOrWholeSet(*this, 2);
    if (!RequireValidParameter(2, WarnOn::CONSOLE)) {
        return true;
    }
    const std::optional<StatusKind> status = NodeParameters::Enum<StatusKind>(*this, 0);
    const float duration = NumberParameter(1);
    if (!status) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<StatusModule> statuses = GetModuleFromAgent<StatusModule>(target.Get())) {
            statuses->AddStatus(*status, duration, CurrentAgent());
        }
    }
    return true;
}

// Reads the parameters again instead of remembering what Complete did, so it acts on the agents
// and the status they give at this moment. A failed node removes nothing.
void AddStatusTargetActionNode::RemoveGivenStatus()
{
    const Quillon::AgentList targets = AgentOrWholeSet(*this, 2);
    const std::optional<StatusKind> status = NodeParameters::Enum<StatusKind>(*this, 0);
    if (HasFailed() || !status) {
        return;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<StatusModule> statuses = GetModuleFromAgent<StatusModule>(target.Get())) {
            statuses->RemoveStatus(*status);
        }
    }
}

bool RemoveStatusTargetActionNode::Complete()
{
    const Quillon::AgentList targets = NodeParameters::WholeListParameter(*this, 1);
    if (!RequireValidParameter(1, WarnOn::LOGGER)) {
        return true;
    }
    const std::optional<StatusKind> status = NodeParameters::Enum<StatusKind>(*this, 0);
    if (!status) {
        FailInvalidParameter(0, WarnOn::LOGGER);
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<StatusModule> statuses = GetModuleFromAgent<StatusModule>(target.Get())) {
            statuses->RemoveStatus(*status);
        }
    }
    return true;
}

// Either the status is absent and the wait is over at once, or the handler is bound and
// StatusEnded finishes the wait later.
void WaitEndStatusActionNode::Start()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return;
    }
    const std::optional<StatusKind> status = NodeParameters::Enum<StatusKind>(*this, 0);
    if (!status) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return;
    }
    const Ref<StatusModule> statuses = GetModuleFromAgent<StatusModule>(&CurrentAgent());
    // Without statuses there is nothing to wait for.
    if (!statuses || !statuses->HasStatus(*status)) {
        _agentIdToActionComplete.Current() = true;
        return;
    }
    const Signal<StatusModule&, StatusKind>::Listener handler{this, &WaitEndStatusActionNode::StatusEnded};
    // An earlier start may still be listening to this module. Leaving here avoids a second binding
    // and a second entry in _listenedModules.
    if (statuses->statusEnded.HasCallback(handler)) {
        return;
    }
    // Both values are set before the handler is bound, because StatusEnded compares the ended
    // status with the awaited one.
    _agentIdToActionComplete.Current() = false;
    _agentIdToWaitingStatus.Current() = *status;
    statuses->statusEnded.Bind(handler);
    _listenedModules.emplace_back(statuses.Get());
}

bool WaitEndStatusActionNode::Complete()
{
    return _agentIdToActionComplete.Current();
}

// Runs from the module's signal, so it finds its agent through the module's owner and uses For
// instead of Current. One node can listen to several agents, each with its own awaited status. The
// end of another status is ignored and leaves the handler bound.
void WaitEndStatusActionNode::StatusEnded(StatusModule& statusModule, StatusKind status)
{
    const Ref<Quillon::Agent> owner = statusModule.owner.Get();
    if (!owner || _agentIdToWaitingStatus.For(*owner) != status) {
        return;
    }
    statusModule.statusEnded.Unbind({this, &WaitEndStatusActionNode::StatusEnded});
    _agentIdToActionComplete.For(*owner) = true;
}

// A handler left bound would call into a disposed node. The list still names modules that
// StatusEnded has already left, and a handle is empty once its module is gone, hence the test.
void WaitEndStatusActionNode::OnDispose()
{
    AbstractGenericActionNode::OnDispose();
    for (const Handle<StatusModule>& statuses : _listenedModules) {
        if (statuses) {
            statuses->statusEnded.Unbind({this, &WaitEndStatusActionNode::StatusEnded});
        }
    }
    _listenedModules.clear();
}

bool AbstractRemoveAllStatusesActionNode::Complete()
{
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        RemoveStatuses(*target);
    }
    return true;
}

// Goes through every kind and asks for the removal of those that IsValidStatus accepts, without
// testing first whether the agent has them.
void AbstractRemoveAllStatusesActionNode::RemoveStatuses(Quillon::Agent& agent)
{
    const Ref<StatusModule> statuses = GetModuleFromAgent<StatusModule>(&agent);
    if (!statuses) {
        return;
    }
    for (const StatusKind status : EnumValues<StatusKind>()) {
        if (IsValidStatus(status)) {
            statuses->RemoveStatus(status);
        }
    }
}

// The base method returns early for an agent without a status module, but that does not stop the
// health effects from being cleared here.
void RemoveAllNegativeStatusesActionNode::RemoveStatuses(Quillon::Agent& agent)
{
    AbstractRemoveAllStatusesActionNode::RemoveStatuses(agent);
    if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(&agent)) {
        health->RemoveAllNegativeHealthEffects();
    }
}

bool RemoveAllNegativeStatusesActionNode::IsValidStatus(StatusKind status) const
{
    return StatusHelper::IsNegativeStatus(status);
}

void RemoveAllPositiveStatusesActionNode::RemoveStatuses(Quillon::Agent& agent)
{
    AbstractRemoveAllStatusesActionNode::RemoveStatuses(agent);
    if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(&agent)) {
        health->RemoveAllPositiveHealthEffects();
    }
}

bool RemoveAllPositiveStatusesActionNode::IsValidStatus(StatusKind status) const
{
    return StatusHelper::IsPositiveStatus(status);
}

} // namespace Halberd
