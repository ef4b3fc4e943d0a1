#pragma once

#include "game/data/abilities/AbilityConfig.h"

namespace Halberd {

/// The columns of an ability that the design table and the soldier file share. Each names the text keys its own way.
struct AbilityRow
{
    static void Describe(TypeBuilder<AbilityRow>& type);

    uint32_t abilityId = 0;
    float cooldown = 0;
    float duration = 0;
    std::string name;
    std::string description;
    std::string nameKey;
    std::string descriptionKey;
    std::string icon;
    std::string deployedAgentName;
    std::string abilityType;
    bool transitionUse = false;

    Ref<AbilityConfig> ToAbilityConfig(AbilityMode mode) const;
};

} // namespace Halberd

namespace Halberd::AbilityConfigParser {

/// Imports the design tables: each soldier's active and then passive abilities, by soldier id.
OrderedMap<uint32_t, std::vector<Ref<AbilityConfig>>> ParseFromGameData(std::string_view json);

/// Any text but "ab_off" and "ab_def" is a heal.
AbilityType GetAbilityType(std::string_view text);
std::string GetAbilityTypeName(std::string_view text);

} // namespace Halberd::AbilityConfigParser
