#pragma once

#include "ai/foundation/graph/IEdgeConnection.h"
#include "ai/runtime/symbols/PerAgent.h"

namespace Quillon {

/// The condition on a transition. Of those that answer more than 0, one is drawn, with its answer as its weight.
class AbstractFSMConnection : public IBehaviourDataProxy, public IEdgeConnection
{
    DECLARE_TYPE(AbstractFSMConnection, IBehaviourDataProxy);

public:
    Handle<Agent> currentAgent;

    /// Seconds, summed over the ticks of this visit in which the connection was evaluated, the present one included.
    PerAgent<float> timeSpent{this};

    Agent* FindCurrentAgent() const override { return currentAgent.Get(); }
    Ref<AbstractFSMConnection> Clone() const { return GetType().Create<AbstractFSMConnection>(); }

    /// Takes the symbols of the placeholder that this connection replaces.
    void Extract(const AbstractFSMConnection& copy) { dataProxy = copy.dataProxy; }

    /// At each entry into the state that the transition leaves.
    virtual void Initialize() {}

    virtual float Evaluate() = 0;

    /// When that state is left, or the machine is stopped in it.
    virtual void Terminate() {}

    void Dispose() override
    {
        IBehaviourDataProxy::Dispose();
        currentAgent.Reset();
    }
};

/// A connection that is either met or not.
class ConditionFSMConnection : public AbstractFSMConnection
{
    DECLARE_TYPE(ConditionFSMConnection, AbstractFSMConnection);

public:
    float Evaluate() final { return IsMet() ? 1.0f : 0.0f; }

protected:
    virtual bool IsMet() = 0;
};

/// Stands in for a connection whose name is not registered yet.
class EmptyFSMEdge final : public AbstractFSMConnection
{
    DECLARE_TYPE(EmptyFSMEdge, AbstractFSMConnection);

public:
    float Evaluate() override { return 0.0f; }
};

} // namespace Quillon
