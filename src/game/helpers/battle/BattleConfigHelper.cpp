/*
 * Reads a battle's id from the digits that begin its name.
 */
#include "game/helpers/battle/BattleConfigHelper.h"

#include "game/helpers/text/StringExtension.h"

namespace Halberd::BattleConfigHelper {

int ConvertNameReferenceToId(std::string_view name)
{
    return StringExtension::ReadLeadingNumber(name);
}

} // namespace Halberd::BattleConfigHelper
