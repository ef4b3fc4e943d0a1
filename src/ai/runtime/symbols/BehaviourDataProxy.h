#pragma once

#include "ai/runtime/symbols/RootSource.h"
#include "base/containers/Lists.h"

namespace Quillon {

/// One piece's view of data: its parameters, outputs and own symbols, and the way from each symbol to its container.
/// The agent may be null for symbols whose source needs none.
class BehaviourDataProxy final : public Object
{
public:
    const Ref<RootSource> rootData;
    DataContainer internalData;
    SymbolList parameters;
    SymbolList outputs;

    explicit BehaviourDataProxy(Ref<RootSource> source) : rootData(std::move(source)) {}

    /// Takes the parameters, outputs and own data of `copy`, but not its internal symbols.
    BehaviourDataProxy(Ref<RootSource> source, const BehaviourDataProxy& copy);

    const SymbolList& InternalSymbols() const { return _internalSymbols; }
    void SetInternalSymbols(SymbolList internalSymbols);
    void SetInternalSymbol(const Ref<Symbol>& symbol);

    /// Takes the three symbol lists of another proxy, with fresh initial values.
    void CopySymbolsFrom(const BehaviourDataProxy& other);

    /// The root's symbol of that name, or else the piece's own, or else empty.
    Ref<Symbol> GetSymbolFrom(std::string_view symbolName) const;

    /// False also for a parameter that was left without a name.
    bool ParametersExist(int index) const { return HasIndex(parameters, index) && !parameters[index]->name.empty(); }
    bool ParametersExist(const Symbol& symbol) const { return Contains(parameters, &symbol); }
    bool OutputExist(int index) const { return HasIndex(outputs, index); }
    bool OutputExist(const Symbol& symbol) const { return Contains(outputs, &symbol); }

    template <class T>
    Data<T> AccessData(Agent* agent, const Symbol& symbol)
    {
        return ContainerToRead(agent, symbol).Get<T>(symbol.name);
    }

    template <class T>
    void UpdateData(Agent* agent, const Symbol& symbol, Data<T> value)
    {
        ContainerToWrite(agent, symbol).Set<T>(symbol.name, std::move(value));
    }

    /// True when a T is stored for the symbol, and is not none.
    template <class T>
    bool HasData(Agent* agent, const Symbol& symbol)
    {
        return !symbol.name.empty() && !IsNone(ContainerToRead(agent, symbol).Read(DataTypeOf<T>(), symbol.name));
    }

    /// Disposes the symbols and the root source.
    void Dispose();

private:
    DataContainer& ContainerToRead(Agent* agent, const Symbol& symbol);
    DataContainer& ContainerToWrite(Agent* agent, const Symbol& symbol);

    SymbolList _internalSymbols;
};

} // namespace Quillon
