/*
 * Ties a gear bonus to its two data columns and writes it as text, in which the stat appears as
 * its number.
 */
#include "game/data/stats/StatBonus.h"

#include "base/text/Numbers.h"

#include <fmt/format.h>

namespace Halberd {

void StatBonus::Describe(TypeBuilder<StatBonus>& type)
{
    type.Field("Stat_ID", &StatBonus::statId);
    type.Field("Stat_Value", &StatBonus::bonusValue);
}

std::string StatBonus::ToString() const
{
    return fmt::format("StatBonus [id {}. value {}", static_cast<int>(statId), Numbers::ToText(bonusValue));
}

} // namespace Halberd
