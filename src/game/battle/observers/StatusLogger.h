#pragma once

#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"

namespace Halberd {

/// Records every status that a soldier receives, credited to the soldier who gave it: a turret's statuses go to the
/// soldier that put the turret down.
class StatusLogger final : public AbstractLogger<StatusModule>
{
    DECLARE_TYPE(StatusLogger, AbstractLogger<StatusModule>);

public:
    bool isMandatory() const override { return true; }
    std::vector<int> masks() const override { return {LoggerClassifierMask::STATUS}; }

protected:
    void BindT1Signals(StatusModule& module) override;
    void UnbindT1Signals(StatusModule& module) override;
    void OnDispose() override { _agentIdToFamilyModule.Clear(); }

private:
    void OnStatusAdded(StatusModule& module, StatusKind kind, float duration);
    Quillon::AgentId CreditedAgentId(const Quillon::Agent& origin);

    Quillon::AgentTable<Handle<FamilyModule>> _agentIdToFamilyModule;
};

} // namespace Halberd
