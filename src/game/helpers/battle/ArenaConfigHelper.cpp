/*
 * Derives an arena's number from its name, which must match an ArenaType enumerator once
 * upper-cased and underscored.
 */
#include "game/helpers/battle/ArenaConfigHelper.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/data/arenas/ArenaType.h"

namespace Halberd::ArenaConfigHelper {

int ConvertNameReferenceToId(std::string_view name)
{
    return static_cast<int>(ParseEnum<ArenaType>(Strings::Replace(Unicode::ToUpper(name), " ", "_")));
}

} // namespace Halberd::ArenaConfigHelper
