/*
 * Copies an ability's description and derives its tag, behaviour tree and colour from mode and
 * type.
 */
#include "game/data/abilities/AbilityConfig.h"

#include "game/data/abilities/AbilityHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

// Members are listed by hand, so a new field keeps its default in copies until it is added here.
AbilityConfig::AbilityConfig(const AbilityConfig& other)
    : Object(other),
      abilityId(other.abilityId),
      name(other.name),
      description(other.description),
      loc_name(other.loc_name),
      loc_description(other.loc_description),
      mode(other.mode),
      type(other.type),
      typeName(other.typeName),
      spritePath(other.spritePath),
      channelDuration(other.channelDuration),
      cooldownDuration(other.cooldownDuration),
      abilityDuration(other.abilityDuration)
{
}

std::string AbilityConfig::Tag() const
{
    return mode == AbilityMode::ACTIVE ? AbilityHelper::ACTIVE_ABILITY_TAG : AbilityHelper::PASSIVE_ABILITY_TAG;
}

std::string AbilityConfig::BtName() const
{
    return mode == AbilityMode::ACTIVE ? AbilityHelper::ACTIVE_ABILITY_BTNAME : AbilityHelper::PASSIVE_ABILITY_BTNAME;
}

// Compares whole values, not single bits: no type (0), `ALL` (7) or a mix such as offensive with
// heal (5) ends in the default, with all three components zero.
Color AbilityConfig::GetColor() const
{
    switch (type) {
    case AbilityType::OFFENSIVE:
        return CustomColorHelper::COLOR_OFFENSIVE;
    case AbilityType::DEFENSIVE:
        return CustomColorHelper::COLOR_DEFENSIVE;
    case AbilityType::HEAL:
        return CustomColorHelper::COLOR_HEAL;
    default:
        return {0, 0, 0};
    }
}

} // namespace Halberd
