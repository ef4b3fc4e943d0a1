#pragma once

#include "base/types/Type.h"

#include <string>
#include <vector>

namespace Halberd {

/// One value that the tester picks for a battle command: booleans, integers, floats, agents of the battle or the
/// values of an enumeration, which are then picked by position.
class CommandParameterConfig final : public Object
{
    DECLARE_TYPE(CommandParameterConfig, Object);

public:
    static void Describe(TypeBuilder<CommandParameterConfig>& type);

    /// The prompt while the value is picked.
    std::string description;

    /// "System.Boolean", "System.Int32", "System.Single", "Quillon.AI.Core.Msa.Agent", or an enumeration's full name.
    std::string targetTypeName;
    bool multipleSelection = false;
};

/// A command of the QA tool's battle command panel, carried out by the processor that it names.
class CommandConfig final : public Object
{
    DECLARE_TYPE(CommandConfig, Object);

public:
    static void Describe(TypeBuilder<CommandConfig>& type);

    int id = 0;
    std::string name;
    std::string description;

    /// The full type name under which its processor is registered.
    std::string commandTypeName;
    std::string iconPath;

    /// In the order in which the tester picks them and the processor reads them.
    std::vector<Ref<CommandParameterConfig>> parameters;
};

/// The root of the command list, "JSON/Config/Commands".
struct CommandCollection
{
    static void Describe(TypeBuilder<CommandCollection>& type);

    std::vector<Ref<CommandConfig>> commands;
};

} // namespace Halberd
