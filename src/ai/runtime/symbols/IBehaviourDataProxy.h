#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/symbols/BehaviourDataProxy.h"
#include "base/types/Type.h"

namespace Quillon {

class PerAgentBase;

/// The base of every piece that a file can name and give symbols to: tree nodes, decorators, the pieces of state
/// machines, and watchers. One piece serves all agents; whoever drives it says which agent each call is for.
class IBehaviourDataProxy : public Object
{
    DECLARE_TYPE(IBehaviourDataProxy, Object);

public:
    Ref<BehaviourDataProxy> dataProxy;

    IBehaviourDataProxy() = default;
    IBehaviourDataProxy(const IBehaviourDataProxy&) = delete;
    IBehaviourDataProxy& operator=(const IBehaviourDataProxy&) = delete;

    /// The agent that the call in progress is for. Null in a piece that is always told its agent, as watchers are.
    virtual Agent* FindCurrentAgent() const { return nullptr; }

    /// Throws NullError when there is none.
    Agent& CurrentAgent() const
    {
        Agent* agent = FindCurrentAgent();
        if (!agent) [[unlikely]] {
            ThrowNoCurrentAgent();
        }
        return *agent;
    }

    int GetNumParameters() const { return Count(dataProxy->parameters); }
    int GetNumOutputs() const { return Count(dataProxy->outputs); }
    bool ParametersExist(int index) const { return dataProxy->ParametersExist(index); }
    bool ParametersExist(const Symbol& symbol) const { return dataProxy->ParametersExist(symbol); }
    bool OutputExist(int index) const { return dataProxy->OutputExist(index); }
    bool OutputExist(const Symbol& symbol) const { return dataProxy->OutputExist(symbol); }

    /// For an index that the file did not give, both warn, fail the piece and return a blank symbol.
    const Symbol& GetParametersSymbol(int index);
    const Symbol& GetOutputSymbol(int index);

    template <class T>
    Data<T> Parameter(int index)
    {
        return AccessData<T>(GetParametersSymbol(index));
    }

    /// True when the file gave that parameter and it holds a T.
    template <class T>
    bool HasParameter(int index)
    {
        return ParametersExist(index) && HasData<T>(GetParametersSymbol(index));
    }

    template <class T>
    Data<T> ParameterOr(int index, Data<T> fallback)
    {
        return HasParameter<T>(index) ? Parameter<T>(index) : fallback;
    }

    /// The parameter's float if it holds one, and otherwise its int.
    float NumberParameter(int index);

    template <class T>
    void SetOutput(int index, Data<T> value)
    {
        UpdateData<T>(GetOutputSymbol(index), std::move(value));
    }

    /// Reading an agent, an agent set or a smart object that is gone may fail the piece. The value is still returned.
    template <class T>
    Data<T> AccessData(Agent* agent, const Symbol& symbol)
    {
        Data<T> value = dataProxy->AccessData<T>(agent, symbol);
        if constexpr (std::is_base_of_v<Object, T>) {
            CheckRead(symbol.type, value.Get());
        } else {
            CheckRead(symbol.type, nullptr);
        }
        return value;
    }

    template <class T>
    Data<T> AccessData(const Symbol& symbol)
    {
        return AccessData<T>(FindCurrentAgent(), symbol);
    }

    template <class T>
    void UpdateData(Agent* agent, const Symbol& symbol, Data<T> value)
    {
        dataProxy->UpdateData<T>(agent, symbol, std::move(value));
    }

    template <class T>
    void UpdateData(const Symbol& symbol, Data<T> value)
    {
        UpdateData<T>(FindCurrentAgent(), symbol, std::move(value));
    }

    template <class T>
    bool HasData(Agent* agent, const Symbol& symbol)
    {
        return dataProxy->HasData<T>(agent, symbol);
    }

    template <class T>
    bool HasData(const Symbol& symbol)
    {
        return HasData<T>(FindCurrentAgent(), symbol);
    }

    /// Runs OnDispose, empties the PerAgent tables and disposes the proxy. The piece can run again afterwards.
    virtual void Dispose();

protected:
    /// Drops the agent from all PerAgent tables.
    void ForgetAgent(const Agent& agent);

    /// For what emptying the PerAgent tables does not release, such as bound signals and running timers.
    virtual void OnDispose() {}

    /// Called after each read with the symbol's declared type and the object that was read, if any.
    virtual void CheckRead(SymbolType declaredType, Object* value) {}

    /// Called when the piece asks for a parameter or an output that its file did not give.
    virtual void OnMissingSymbol() {}

private:
    friend class PerAgentBase;

    const Symbol& SymbolAt(const SymbolList& symbols, int index, std::string_view kind);
    [[noreturn]] void ThrowNoCurrentAgent() const;

    std::vector<PerAgentBase*> _agentTables;
};

} // namespace Quillon
