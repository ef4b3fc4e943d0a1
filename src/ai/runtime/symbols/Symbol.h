#pragma once

#include "ai/foundation/blackboard/DataValue.h"
#include "base/types/Enum.h"

#include <vector>

namespace Quillon {

/// Where a symbol's value lives.
enum class SymbolSource
{
    /// One container per agent in each tree, state machine or archetype.
    BEHAVIOUR,
    /// The agent's blackboard.
    BLACKBOARD,
    /// One container for the whole process.
    GLOBAL,
    /// The node's own container, shared by all agents.
    NODE,
    /// One container in each tree, state machine or archetype, shared by all agents.
    SHARED,
    /// Unbound: read as NODE but written as BEHAVIOUR, so what is written to it is never read back.
    NONE
};
ENUM_NAMES(SymbolSource, BEHAVIOUR, BLACKBOARD, GLOBAL, NODE, SHARED, NONE)

enum class SymbolType
{
    UNDEFINED,
    BOOL,
    INT,
    FLOAT,
    STRING,
    VECTOR2,
    VECTOR3,
    COLOR,
    AGENT,
    AGENT_SET,
    QUATERNION,
    SMART_OBJECT,
    CURVE,
    ENUM,
    REFERENCE
};
ENUM_NAMES(SymbolType, UNDEFINED, BOOL, INT, FLOAT, STRING, VECTOR2, VECTOR3, COLOR, AGENT, AGENT_SET, QUATERNION,
           SMART_OBJECT, CURVE, ENUM, REFERENCE)

/// A named, typed reference to a piece of data that nodes read and write.
class Symbol final : public Object
{
public:
    /// The symbol under which every tree and state machine keeps the agent that runs it.
    static constexpr const char* ME = "ME";

    std::string name;
    int symbolId = 0;
    SymbolSource source = SymbolSource::NONE;
    SymbolType type = SymbolType::UNDEFINED;
    /// The initial value.
    DataValue content;

    Symbol() = default;
    explicit Symbol(std::string symbolName, SymbolSource symbolSource = SymbolSource::NONE,
                    SymbolType symbolType = SymbolType::UNDEFINED, DataValue initialValue = {});

    /// Lets go of agents and smart objects. Other initial values stay, because a disposed tree may run again.
    void Dispose();
};

using SymbolList = std::vector<Ref<Symbol>>;

} // namespace Quillon
