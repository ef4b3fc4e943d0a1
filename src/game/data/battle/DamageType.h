#pragma once

#include "base/Namespaces.h"
#include "base/types/Enum.h"

namespace Halberd {

/// What changed a soldier's health. Tree files use the numbers.
enum class DamageType
{
    NORMAL,
    ABILITY,
    NORMAL_CRITICAL,
    HEAL,
    TRUE_DAMAGE,
    ABILITY_CRITICAL,
    NONE,
};
ENUM_NAMES(DamageType, NORMAL, ABILITY, NORMAL_CRITICAL, HEAL, TRUE_DAMAGE, ABILITY_CRITICAL, NONE)

} // namespace Halberd
