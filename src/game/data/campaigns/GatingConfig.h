#pragma once

#include "base/types/Type.h"
#include "game/data/Unset.h"

namespace Halberd {

/// A hard gating restricts who may be deployed; a soft one rewards the soldiers that fit it.
enum class GatingType
{
    SOFT,
    HARD,
    NONE
};
ENUM_NAMES(GatingType, SOFT, HARD, NONE)

/// What a gating asks of a soldier.
enum class GatingParamType
{
    RANK,
    EXPERTISE,
    FACTION,
    WEAPON,
    ALIGNMENT,
    ROLE,
    LEVEL,
    GEAR_MOD_LEVEL,
    GENDER,
    COUNT,
    SUBROLE,
    SOLDIER,
    NONE,
};
ENUM_NAMES(GatingParamType, RANK, EXPERTISE, FACTION, WEAPON, ALIGNMENT, ROLE, LEVEL, GEAR_MOD_LEVEL, GENDER, COUNT,
           SUBROLE, SOLDIER, NONE)

/// By the name that the configuration uses, such as "Weapon_Family". Any other text gives NONE.
GatingParamType ToGatingParamType(std::string_view name);

enum class GatingObediance
{
    OBEY_ALL = 1,
    OBEY_ME = 2,
    OBEY_ONE = 3
};
ENUM_NAMES(GatingObediance, OBEY_ALL, OBEY_ME, OBEY_ONE)

/// One condition of a chapter, an event mission or a guild assignment on the soldiers sent into it.
struct GatingConfig
{
    static void Describe(TypeBuilder<GatingConfig>& type);

    bool operator==(const GatingConfig&) const = default;

    GatingType type = GatingType::SOFT;
    GatingParamType paramType = GatingParamType::RANK;

    /// The id of an attribute or a soldier; a plain number for a rank, a level or a grade.
    uint32_t paramValue = 0;

    /// The id of the stat that a soft gating raises.
    uint32_t bonusStatIndex = 0;
    float bonusStatPercent = UNSET_FLOAT;

    /// Above 0, the gating gives event points in place of a stat.
    float bonusPointsPercent = UNSET_FLOAT;

    GatingObediance obediance = GatingObediance::OBEY_ALL;
    bool isStacking = false;
};

} // namespace Halberd
