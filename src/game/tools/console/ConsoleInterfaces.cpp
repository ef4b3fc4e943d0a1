/*
 * Gives a command the name from its class's own mark, or an empty string when the class has no
 * such mark.
 */
#include "game/tools/console/ConsoleInterfaces.h"

#include "game/tools/console/ConsoleMarks.h"

namespace Halberd::Pellam {

std::string ICommand::Name() const
{
    return TypeExtension::GetDisplayName(GetType()).value_or("");
}

} // namespace Halberd::Pellam
