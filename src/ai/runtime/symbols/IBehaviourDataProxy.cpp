/*
 * Resolves a piece's parameters and outputs by index and takes the piece down. Both index lookups
 * end in SymbolAt, which returns a symbol even when the file gave none, so callers need no check
 * of their own.
 */
#include "ai/runtime/symbols/IBehaviourDataProxy.h"

#include "ai/runtime/symbols/PerAgent.h"
#include "base/log/Console.h"

#include <fmt/format.h>

namespace Quillon {

void IBehaviourDataProxy::ThrowNoCurrentAgent() const
{
    throw NullError(TypeName() + " has no current agent");
}

const Symbol& IBehaviourDataProxy::GetParametersSymbol(int index)
{
    return SymbolAt(dataProxy->parameters, index, "parameter");
}

const Symbol& IBehaviourDataProxy::GetOutputSymbol(int index)
{
    return SymbolAt(dataProxy->outputs, index, "output");
}

float IBehaviourDataProxy::NumberParameter(int index)
{
    // An int 3 comes back as 3.0f. An index past the list takes the int branch, so it warns once.
    return HasParameter<float>(index) ? Parameter<float>(index) : static_cast<float>(Parameter<int>(index));
}

void IBehaviourDataProxy::Dispose()
{
    // Comes first, while the tables still hold the timers and the like that the hook may need.
    OnDispose();
    for (PerAgentBase* table : _agentTables) {
        table->ForgetAll();
    }
    if (dataProxy) {
        dataProxy->Dispose();
    }
}

void IBehaviourDataProxy::ForgetAgent(const Agent& agent)
{
    for (PerAgentBase* table : _agentTables) {
        table->Forget(agent);
    }
}

const Symbol& IBehaviourDataProxy::SymbolAt(const SymbolList& symbols, int index, std::string_view kind)
{
    if (HasIndex(symbols, index)) [[likely]] {
        return *symbols[index];
    }
    Console::Warning(fmt::format("{} was not given its {} {}.", TypeName(), kind, index));
    OnMissingSymbol();
    // Its empty name makes HasData false.
    static const Symbol BLANK;
    return BLANK;
}

} // namespace Quillon
