#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

/// "Combat/Action/Status/Add Status". Parameter 0: the status; 1: seconds; 2: the soldier or the set (its whole
/// list). The status comes from the running agent, and goes when the tree is interrupted or ends, even when another
/// source has extended it since.
class AddStatusTargetActionNode final : public AbstractGenericActionNode<StatusModule, StatModule>
{
    DECLARE_TYPE(AddStatusTargetActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { RemoveGivenStatus(); }
    void Terminate() override { RemoveGivenStatus(); }

private:
    void RemoveGivenStatus();
};

/// "Combat/Action/Status/Remove Status". Parameter 0: the status; 1: the soldier or the set (its whole list).
class RemoveStatusTargetActionNode final : public AbstractGenericActionNode<StatusModule>
{
    DECLARE_TYPE(RemoveStatusTargetActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Action/Status/Wait End Status". Parameter 0: the status. Lasts until the running agent no longer has it.
class WaitEndStatusActionNode final : public AbstractGenericActionNode<StatusModule>
{
    DECLARE_TYPE(WaitEndStatusActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void OnDispose() override;

private:
    void StatusEnded(StatusModule& statusModule, StatusKind status);

    Quillon::PerAgent<bool> _agentIdToActionComplete{this};
    Quillon::PerAgent<StatusKind> _agentIdToWaitingStatus{this};

    /// The modules that the handler listens to, to leave them when the node is disposed.
    std::vector<Handle<StatusModule>> _listenedModules;
};

/// Parameter 0: the soldier or the set (its matched agents). Takes away the statuses that the node accepts, and the
/// health effects of the same sign.
class AbstractRemoveAllStatusesActionNode : public AbstractGenericActionNode<StatusModule, HealthModule>
{
    DECLARE_TYPE(AbstractRemoveAllStatusesActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
    virtual void RemoveStatuses(Quillon::Agent& agent);
    virtual bool IsValidStatus(StatusKind status) const = 0;
};

/// "Combat/Action/Status/Remove All Negative Statuses", and the damage over time.
class RemoveAllNegativeStatusesActionNode final : public AbstractRemoveAllStatusesActionNode
{
    DECLARE_TYPE(RemoveAllNegativeStatusesActionNode, AbstractRemoveAllStatusesActionNode);

protected:
    void RemoveStatuses(Quillon::Agent& agent) override;
    bool IsValidStatus(StatusKind status) const override;
};

/// "Combat/Action/Status/Remove All Positive Statuses", and the heals over time.
class RemoveAllPositiveStatusesActionNode final : public AbstractRemoveAllStatusesActionNode
{
    DECLARE_TYPE(RemoveAllPositiveStatusesActionNode, AbstractRemoveAllStatusesActionNode);

protected:
    void RemoveStatuses(Quillon::Agent& agent) override;
    bool IsValidStatus(StatusKind status) const override;
};

} // namespace Halberd
