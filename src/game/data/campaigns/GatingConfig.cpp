/*
 * Maps the configuration's parameter names to enum values, and registers the fields of a gating
 * with its type description.
 */
#include "game/data/campaigns/GatingConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

GatingParamType ToGatingParamType(std::string_view name)
{
    using enum GatingParamType;
    // Built once, on the first call. Some keys differ from their enumerators, so enumerator names
    // cannot replace them: "Grade" gives GEAR_MOD_LEVEL, "Weapon_Family" gives WEAPON, and
    // "WEAPON" itself falls through to NONE.
    static const OrderedMap<std::string, GatingParamType> TYPES_BY_NAME{
        {"Rank", RANK},           {"Expertise", EXPERTISE}, {"Faction", FACTION}, {"Weapon_Family", WEAPON},
        {"Alignment", ALIGNMENT}, {"Role", ROLE},           {"Level", LEVEL},     {"Grade", GEAR_MOD_LEVEL},
        {"Gender", GENDER},       {"Count", COUNT},         {"SubRole", SUBROLE}, {"Soldier", SOLDIER},
    };
    return TYPES_BY_NAME.GetOr(name, NONE);
}

void GatingConfig::Describe(TypeBuilder<GatingConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("type", &GatingConfig::type);
    type.Field("paramType", &GatingConfig::paramType);
    type.Field("paramValue", &GatingConfig::paramValue);
    type.Field("bonusStatIndex", &GatingConfig::bonusStatIndex);
    type.Field("bonusStatPercent", &GatingConfig::bonusStatPercent);
    type.Field("bonusPointsPercent", &GatingConfig::bonusPointsPercent);
}

} // namespace Halberd
