#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/AbstractSmartObjectComponent.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

/// A component that lends something to some of its user's modules, and waits for them when they are not there yet.
/// Lend and TakeBack come in pairs for each agent, and only while it has those modules.
class StockSmartObjectComponent : public AbstractSmartObjectComponent
{
    DECLARE_TYPE(StockSmartObjectComponent, AbstractSmartObjectComponent);

public:
    bool Initialize(Agent& agent) final;
    void Activate(Agent& agent) final;
    void Deactivate(Agent& agent) final;

protected:
    virtual bool HasModules(const Agent& agent) const = 0;
    virtual void Lend(Agent& agent) = 0;
    virtual void TakeBack(Agent& agent) = 0;

    void OnDispose() override { _users.Clear(); }

private:
    void AgentModuleAddedHandler(Agent& agent, AbstractModule& module);

    OrderedSet<AgentId> _users;
};

} // namespace Quillon
