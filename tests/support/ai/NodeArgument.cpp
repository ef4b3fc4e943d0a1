/*
 * Makes a numbered global symbol for each argument, then files the value in the root source's
 * global data under that symbol's name.
 */
#include "support/ai/NodeArgument.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/foundation/symbols/RootSource.h"

namespace Quillon {

NodeArgument::NodeArgument(SymbolType declaredType, DataType box, DataValue value)
    : symbol(New<Symbol>("p" + std::to_string(IdCounter<NodeArgument>::Next()), SymbolSource::GLOBAL, declaredType))
{
    RootSource::GlobalData().Store(box, symbol->name, std::move(value));
}

} // namespace Quillon
