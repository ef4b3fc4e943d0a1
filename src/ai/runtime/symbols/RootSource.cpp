/*
 * Holds the symbols of one behaviour and finds the containers for their values. AddSymbol stores
 * the initial values of SHARED and GLOBAL symbols at once, while BEHAVIOUR and BLACKBOARD symbols
 * wait for InitializeAgent, because their containers depend on the agent. Both ways lead through
 * RegisterSymbol, which keeps a value that is already there, so initializing an agent twice does
 * not reset it. A symbol added after InitializeAgent reaches that agent only with another call.
 */
#include "ai/runtime/symbols/RootSource.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/symbols/ReferenceSymbol.h"
#include "base/object/Global.h"

namespace Quillon {

namespace {

struct GlobalBlackboard
{
    DataContainer data;
};

// Objects may be none or must cast to T. Other values must be held as exactly T, with no
// conversion: an int 1 is refused for a FLOAT symbol. Only strings and curves may be none.
template <class T>
bool CanHold(const DataValue& content)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return IsNone(content) || Cast<T>(ObjectOf(content));
    } else {
        const bool isNullable = std::is_same_v<T, std::string> || std::is_same_v<T, Curve>;
        return std::holds_alternative<T>(content) || (isNullable && IsNone(content));
    }
}

template <class T>
void Register(DataContainer& container, const std::string& name, const DataValue& content)
{
    // Checked before the content, so a value written at run time survives, and content of a wrong
    // type throws only when it would be stored.
    if (container.ContainKey<T>(name)) {
        return;
    }
    if (!CanHold<T>(content)) {
        throw CastError("The value of symbol " + name + " is not a " + std::string(QualifiedNameOf<T>()));
    }
    container.Store(DataTypeOf<T>(), name, content);
}

} // namespace

// The agent tables are copied with their references. An agent known before the copy has one
// container in both roots, while an agent first seen later gets a separate BEHAVIOUR container in
// each.
RootSource::RootSource(const RootSource& copy)
    : Object(),
      sharedData(New<DataContainer>(*copy.sharedData)),
      _agentIdToBlackboard(copy._agentIdToBlackboard),
      _agentIdToData(copy._agentIdToData),
      _symbolNameToSymbol(copy._symbolNameToSymbol),
      _symbols(copy._symbols)
{
}

DataContainer& RootSource::GlobalData()
{
    return Global<GlobalBlackboard>().data;
}

void RootSource::RegisterSymbol(DataContainer& dataContainer, const Symbol& symbol)
{
    const std::string& name = symbol.name;
    switch (symbol.type) {
    case SymbolType::UNDEFINED:
        return;
    case SymbolType::BOOL:
        return Register<bool>(dataContainer, name, symbol.content);
    case SymbolType::INT:
        return Register<int>(dataContainer, name, symbol.content);
    case SymbolType::FLOAT:
        return Register<float>(dataContainer, name, symbol.content);
    case SymbolType::STRING:
        return Register<std::string>(dataContainer, name, symbol.content);
    case SymbolType::VECTOR2:
        return Register<Vector2>(dataContainer, name, symbol.content);
    case SymbolType::VECTOR3:
        return Register<Vector3>(dataContainer, name, symbol.content);
    case SymbolType::COLOR:
        return Register<Color>(dataContainer, name, symbol.content);
    case SymbolType::QUATERNION:
        return Register<Quaternion>(dataContainer, name, symbol.content);
    case SymbolType::CURVE:
        return Register<Curve>(dataContainer, name, symbol.content);
    case SymbolType::ENUM:
        return Register<AbstractEnumSymbol>(dataContainer, name, symbol.content);
    case SymbolType::REFERENCE:
        return Register<ReferenceSymbol>(dataContainer, name, symbol.content);
    case SymbolType::AGENT:
        // The symbol's own content is ignored for agents and smart objects: the entry starts as
        // none and is filled at run time.
        return Register<Agent>(dataContainer, name, {});
    case SymbolType::SMART_OBJECT:
        return Register<SmartObject>(dataContainer, name, {});
    case SymbolType::AGENT_SET:
        // Makes a new set for this container. Storing the symbol's content instead would have all
        // agents share one set.
        if (!dataContainer.ContainKey<AgentSet>(name)) {
            dataContainer.Set<AgentSet>(name, New<AgentSet>());
        }
        return;
    }
}

void RootSource::SetSymbols(const SymbolList& symbols)
{
    _symbols.clear();
    for (const Ref<Symbol>& symbol : symbols) {
        AddSymbol(symbol);
    }
}

void RootSource::AddSymbol(const Ref<Symbol>& symbol)
{
    _symbolNameToSymbol.Set(symbol->name, symbol);
    _symbols.push_back(symbol);
    // Symbols with source NODE or NONE get no initial value from the root, neither here nor in
    // InitializeAgent.
    if (symbol->source == SymbolSource::SHARED) {
        RegisterSymbol(*sharedData, *symbol);
    } else if (symbol->source == SymbolSource::GLOBAL) {
        RegisterSymbol(GlobalData(), *symbol);
    }
}

Ref<Symbol> RootSource::DeclareMe()
{
    // An ME that is already declared is returned as it stands, whatever its source and type.
    if (!_symbolNameToSymbol.Contains(Symbol::ME)) {
        AddSymbol(New<Symbol>(Symbol::ME, SymbolSource::BEHAVIOUR, SymbolType::AGENT));
    }
    return FindSymbol(Symbol::ME);
}

void RootSource::InitializeAgent(Agent& agent)
{
    // Counting by index and holding a Ref keeps the loop valid even if a call inside it adds
    // symbols, which could move the list's storage.
    for (size_t index = 0; index < _symbols.size(); ++index) {
        const Ref<Symbol> symbol = _symbols[index];
        if (symbol->source == SymbolSource::BEHAVIOUR) {
            RegisterSymbol(GetAgentData(agent), *symbol);
        } else if (symbol->source == SymbolSource::BLACKBOARD) {
            RegisterSymbol(GetAgentBlackboard(agent), *symbol);
        }
    }
}

void RootSource::ReleaseAgent(const Agent& agent)
{
    // The BEHAVIOUR values go with this entry, so the agent needs InitializeAgent before it runs
    // here again. For the blackboard only the reference is dropped, as the agent's module holds
    // the container.
    _agentIdToData.Remove(agent.id);
    _agentIdToBlackboard.Remove(agent.id);
}

DataContainer& RootSource::GetAgentData(const Agent& agent)
{
    // A new entry starts as an empty Ref. Since this is a reference into the table, the assignment
    // below also fills the table.
    Ref<DataContainer>& data = _agentIdToData.GetOrAdd(agent.id);
    if (!data) {
        data = New<DataContainer>();
    }
    return *data;
}

DataContainer& RootSource::GetAgentBlackboard(Agent& agent)
{
    if (const Ref<DataContainer>* blackboard = _agentIdToBlackboard.Find(agent.id)) {
        return **blackboard;
    }
    // The container comes from the agent's module, so BLACKBOARD symbols of the same name and type
    // in different roots meet in one value. The table saves looking up the module on later calls.
    const Ref<DataContainer> blackboard = agent.GetOrAddModule<BlackboardModule>()->data;
    return *_agentIdToBlackboard.Set(agent.id, blackboard);
}

void RootSource::Dispose()
{
    // Blackboards are only let go and not cleared, since they belong to the agents' modules and
    // other roots may be using them.
    _agentIdToBlackboard.Clear();
    for (const auto& [id, data] : _agentIdToData) {
        // Emptied before the table drops it, so that another holder of the Ref does not keep the
        // values alive.
        data->Clear();
    }
    _agentIdToData.Clear();
    for (const Ref<Symbol>& symbol : _symbols) {
        symbol->Dispose();
    }
}

} // namespace Quillon
