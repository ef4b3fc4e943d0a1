/*
 * Gives each kind of parameter value an id computed from a fixed type name, and sizes a new
 * command's parameter slots from its configuration.
 */
#include "game/data/debug/BattleDebugCommand.h"

#include "base/text/Crc32.h"
#include "game/data/debug/CommandConfig.h"

namespace Halberd {

namespace {

int HashOf(std::string_view shortTypeName)
{
    // The cast may give a negative number, which does no harm where ids are only compared for
    // equality.
    return static_cast<int>(Crc32::Compute(shortTypeName));
}

} // namespace

template <>
int CommandParameterHash<bool>()
{
    return HashOf("Boolean");
}

template <>
int CommandParameterHash<int>()
{
    return HashOf("Int32");
}

template <>
int CommandParameterHash<float>()
{
    return HashOf("Single");
}

template <>
int CommandParameterHash<Ref<Quillon::Agent>>()
{
    return HashOf("Agent");
}

namespace Debug {

Command::Command(Ref<CommandConfig> commandConfig) : config(std::move(commandConfig))
{
    // Reads the member, because the argument has already been moved from.
    parameters.resize(config->parameters.size());
}

} // namespace Debug

} // namespace Halberd
