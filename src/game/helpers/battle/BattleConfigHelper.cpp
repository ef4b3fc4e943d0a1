#include "game/helpers/battle/BattleConfigHelper.h"

#include "base/text/Numbers.h"

namespace Halberd::BattleConfigHelper {

int ConvertNameReferenceToId(std::string_view name)
{
    if (name.empty()) {
        return 0;
    }
    return Numbers::Parse<int>(name.substr(0, name.find_first_not_of("0123456789")));
}

} // namespace Halberd::BattleConfigHelper
