/*
 * Builds symbols and, on disposal, disposes an agent set held as content and drops the content of
 * UNDEFINED, AGENT and SMART_OBJECT symbols, leaving plain initial values for another run.
 */
#include "ai/runtime/symbols/Symbol.h"

#include "ai/runtime/agents/AgentSet.h"

namespace Quillon {

Symbol::Symbol(std::string symbolName, SymbolSource symbolSource, SymbolType symbolType, DataValue initialValue)
    : name(std::move(symbolName)), source(symbolSource), type(symbolType), content(std::move(initialValue))
{
}

void Symbol::Dispose()
{
    if (auto* agents = Cast<AgentSet>(ObjectOf(content))) {
        agents->Dispose();
    }
    if (type == SymbolType::UNDEFINED || type == SymbolType::AGENT || type == SymbolType::SMART_OBJECT) {
        content = {};
    }
}

} // namespace Quillon
