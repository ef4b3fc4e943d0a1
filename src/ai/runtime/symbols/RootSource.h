#pragma once

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/symbols/Symbol.h"

namespace Quillon {

/// The symbols and data of one whole tree, state machine or archetype, which the proxies of all its pieces share.
class RootSource final : public Object
{
public:
    Ref<DataContainer> sharedData = New<DataContainer>();

    RootSource() = default;

    /// Copies the shared data, and shares the symbols and the agents' containers.
    RootSource(const RootSource& copy);

    /// The container of GLOBAL symbols. It outlives every world.
    static DataContainer& GlobalData();

    /// Writes the symbol's initial value, unless the container has a value of that name and type already.
    static void RegisterSymbol(DataContainer& dataContainer, const Symbol& symbol);

    const SymbolList& Symbols() const { return _symbols; }
    Ref<Symbol> FindSymbol(std::string_view name) const { return _symbolNameToSymbol.GetOr(name, nullptr); }
    void SetSymbols(const SymbolList& symbols);
    void AddSymbol(const Ref<Symbol>& symbol);

    /// The symbol named "ME", which is added if there is none.
    Ref<Symbol> DeclareMe();

    /// Gives the agent the initial values of the BEHAVIOUR and BLACKBOARD symbols that it lacks.
    void InitializeAgent(Agent& agent);

    /// Forgets the agent's data.
    void ReleaseAgent(const Agent& agent);

    DataContainer& GetAgentData(const Agent& agent);

    /// An agent without a blackboard module is given one.
    DataContainer& GetAgentBlackboard(Agent& agent);

    /// Forgets all agents. The symbols and the shared data stay usable.
    void Dispose();

private:
    AgentTable<Ref<DataContainer>> _agentIdToBlackboard;
    AgentTable<Ref<DataContainer>> _agentIdToData;
    OrderedMap<std::string, Ref<Symbol>> _symbolNameToSymbol;
    SymbolList _symbols;
};

} // namespace Quillon
