/*
 * Resolves a symbol's source to the container that holds its value, and finds symbols by name for
 * one node. The node's own values lie in internalData, while those of an agent, of the machine or
 * of the whole game are reached through rootData or RootSource.
 */
#include "ai/runtime/symbols/BehaviourDataProxy.h"

namespace Quillon {

namespace {

Agent& RequireAgent(Agent* agent, const Symbol& symbol)
{
    if (!agent) {
        throw NullError("Symbol " + symbol.name + " was used without an agent");
    }
    return *agent;
}

} // namespace

// Shares no root with the copied proxy, but takes the one given. The list of internal symbols is
// not taken over.
BehaviourDataProxy::BehaviourDataProxy(Ref<RootSource> source, const BehaviourDataProxy& copy)
    : rootData(std::move(source)), internalData(copy.internalData), parameters(copy.parameters), outputs(copy.outputs)
{
}

// Takes the list by value, so that a proxy's own list can be passed in and survives the clear.
void BehaviourDataProxy::SetInternalSymbols(SymbolList internalSymbols)
{
    _internalSymbols.clear();
    for (const Ref<Symbol>& symbol : internalSymbols) {
        SetInternalSymbol(symbol);
    }
}

void BehaviourDataProxy::SetInternalSymbol(const Ref<Symbol>& symbol)
{
    // Symbols of other sources get no place in internalData, but can still be found by name.
    if (symbol->source == SymbolSource::NODE) {
        RootSource::RegisterSymbol(internalData, *symbol);
    }
    _internalSymbols.push_back(symbol);
}

void BehaviourDataProxy::CopySymbolsFrom(const BehaviourDataProxy& other)
{
    parameters = other.parameters;
    outputs = other.outputs;
    SetInternalSymbols(other._internalSymbols);
}

Ref<Symbol> BehaviourDataProxy::GetSymbolFrom(std::string_view symbolName) const
{
    // The root's symbols hide internal ones of the same name. Among internal ones the last added
    // wins: of two called "speed", the second is found.
    if (Ref<Symbol> symbol = rootData->FindSymbol(symbolName)) {
        return symbol;
    }
    const auto latest = std::find_if(_internalSymbols.rbegin(), _internalSymbols.rend(),
                                     [symbolName](const Ref<Symbol>& symbol) { return symbol->name == symbolName; });
    return latest != _internalSymbols.rend() ? *latest : nullptr;
}

void BehaviourDataProxy::Dispose()
{
    for (const SymbolList* symbols : {&parameters, &outputs, &_internalSymbols}) {
        for (const Ref<Symbol>& symbol : *symbols) {
            symbol->Dispose();
        }
    }
    if (rootData) {
        rootData->Dispose();
    }
}

DataContainer& BehaviourDataProxy::ContainerToRead(Agent* agent, const Symbol& symbol)
{
    switch (symbol.source) {
    case SymbolSource::BEHAVIOUR:
    case SymbolSource::BLACKBOARD:
    case SymbolSource::GLOBAL:
    case SymbolSource::SHARED:
        return ContainerToWrite(agent, symbol);
    // NODE ends here too, in the same container as for writing.
    default:
        return internalData;
    }
}

// BLACKBOARD, and whatever falls to the default such as BEHAVIOUR, belongs to an agent and throws
// NullError without one. GLOBAL, NODE and SHARED accept a null agent.
DataContainer& BehaviourDataProxy::ContainerToWrite(Agent* agent, const Symbol& symbol)
{
    switch (symbol.source) {
    case SymbolSource::BLACKBOARD:
        return rootData->GetAgentBlackboard(RequireAgent(agent, symbol));
    case SymbolSource::GLOBAL:
        return RootSource::GlobalData();
    case SymbolSource::NODE:
        return internalData;
    case SymbolSource::SHARED:
        return *rootData->sharedData;
    default:
        return rootData->GetAgentData(RequireAgent(agent, symbol));
    }
}

} // namespace Quillon
