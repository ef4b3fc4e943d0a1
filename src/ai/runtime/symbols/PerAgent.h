#pragma once

#include "ai/runtime/symbols/IBehaviourDataProxy.h"

namespace Quillon {

/// The untyped part of PerAgent.
class PerAgentBase
{
public:
    PerAgentBase(const PerAgentBase&) = delete;
    PerAgentBase& operator=(const PerAgentBase&) = delete;

    virtual void Forget(const Agent& agent) = 0;
    virtual void ForgetAll() = 0;

protected:
    explicit PerAgentBase(IBehaviourDataProxy* piece) : _piece(*piece) { _piece._agentTables.push_back(this); }
    ~PerAgentBase() = default;

    IBehaviourDataProxy& _piece;
};

/// What a shared piece remembers for each agent. It is a member of the piece, and is emptied when that is disposed.
///
///     PerAgent<Ref<Timer>> _agentToTimer{this};
///
/// A reference to an entry is good only until another agent gets one, so keep none across a call out.
template <class T>
class PerAgent final : public PerAgentBase, public AgentTable<T>
{
public:
    explicit PerAgent(IBehaviourDataProxy* piece) : PerAgentBase(piece) {}

    /// Both give an agent without an entry a default one.
    T& Current() { return For(_piece.CurrentAgent()); }
    T& For(const Agent& agent) { return this->GetOrAdd(agent.id); }

    void Forget(const Agent& agent) override { this->Remove(agent.id); }
    void ForgetAll() override { this->Clear(); }
};

} // namespace Quillon
