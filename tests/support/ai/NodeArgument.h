/*
 * Turns plain C++ values into node parameters for tests: each overload picks a symbol type and a
 * data type for its argument and hands both, with the value, to the last constructor. The
 * constructors are implicit, so a braced list of mixed values can fill a NodeArguments.
 */
#pragma once

#include "ai/foundation/symbols/AbstractEnumSymbol.h"
#include "ai/foundation/symbols/Symbol.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"

#include <vector>

namespace Quillon {

/// The value of a node's parameter in a test. It is stored in the global data, under a symbol of its own type.
struct NodeArgument
{
    NodeArgument(bool value) : NodeArgument(SymbolType::BOOL, DataTypeOf<bool>(), value) {}
    NodeArgument(int value) : NodeArgument(SymbolType::INT, DataTypeOf<int>(), value) {}
    NodeArgument(float value) : NodeArgument(SymbolType::FLOAT, DataTypeOf<float>(), value) {}
    // Without this overload a string literal would decay to a pointer and convert to bool, and so
    // be stored as true.
    NodeArgument(const char* value) : NodeArgument(SymbolType::STRING, DataTypeOf<std::string>(), std::string(value))
    {
    }
    NodeArgument(Vector3 value) : NodeArgument(SymbolType::VECTOR3, DataTypeOf<Vector3>(), value) {}
    NodeArgument(Ref<Agent> value)
        : NodeArgument(SymbolType::AGENT, DataTypeOf<Agent>(), DataTraits<Agent>::Pack(value))
    {
    }
    NodeArgument(Ref<AgentSet> value)
        : NodeArgument(SymbolType::AGENT_SET, DataTypeOf<AgentSet>(), DataTraits<AgentSet>::Pack(value))
    {
    }
    NodeArgument(Ref<SmartObject> value)
        : NodeArgument(SymbolType::SMART_OBJECT, DataTypeOf<SmartObject>(), DataTraits<SmartObject>::Pack(value))
    {
    }
    NodeArgument(Ref<AbstractEnumSymbol> value)
        : NodeArgument(SymbolType::ENUM, DataTypeOf<AbstractEnumSymbol>(), DataTraits<AbstractEnumSymbol>::Pack(value))
    {
    }
    NodeArgument(Curve value) : NodeArgument(SymbolType::CURVE, DataTypeOf<Curve>(), std::move(value)) {}
    NodeArgument(SymbolType declaredType, DataType box, DataValue value);

    // The value is found by this symbol's name; nothing else here refers to it.
    Ref<Symbol> symbol;
};

using NodeArguments = std::vector<NodeArgument>;

} // namespace Quillon
