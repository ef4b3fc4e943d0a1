/*
 * Names the fields of the battle command list for reading: a collection holds commands, and each
 * command holds its parameters. The strings are the keys of the data, so renaming one here means
 * renaming it there.
 */
#include "game/data/debug/CommandConfig.h"

namespace Halberd {

void CommandParameterConfig::Describe(TypeBuilder<CommandParameterConfig>& type)
{
    type.Field("description", &CommandParameterConfig::description);
    type.Field("targetTypeName", &CommandParameterConfig::targetTypeName);
    type.Field("multipleSelection", &CommandParameterConfig::multipleSelection);
}

void CommandConfig::Describe(TypeBuilder<CommandConfig>& type)
{
    type.Field("id", &CommandConfig::id);
    type.Field("name", &CommandConfig::name);
    type.Field("description", &CommandConfig::description);
    type.Field("commandTypeName", &CommandConfig::commandTypeName);
    type.Field("iconPath", &CommandConfig::iconPath);
    // The length of this list sets how many values a command waits for before it can be queued.
    type.Field("parameters", &CommandConfig::parameters);
}

void CommandCollection::Describe(TypeBuilder<CommandCollection>& type)
{
    type.Field("commands", &CommandCollection::commands);
}

} // namespace Halberd
