/*
 * Reads the active and the passive sheet into `AbilityCalc` rows and turns them into
 * `AbilityConfig` objects grouped by soldier. The `Describe` functions tie columns to members,
 * `ToAbilityConfig` does the shared conversion, and `ImportAbility` adds the reference and
 * corrects rows without a type. Type and label both rest on `GetAbilityType`, so they agree.
 */
#include "game/data/abilities/AbilityConfigParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/sheets/AbilitySheets.h"
#include "game/helpers/sheets/SoldierSheets.h"

namespace Halberd {
namespace {

using namespace AbilityConfigHelper;

// Adds the soldier, the reference and the two translation keys to the shared columns. `nameKey`
// and `descriptionKey` belong to `AbilityRow`, but its own `Describe` does not bind them.
struct AbilityCalc : AbilityRow
{
    using Super = AbilityRow;

    static void Describe(TypeBuilder<AbilityCalc>& type)
    {
        type.Field(SoldierDataHelper::SOLDIER_KEY_CRC, &AbilityCalc::soldierId);
        type.Field(ABILITY_KEY, &AbilityCalc::referenceId);
        type.Field("loc_ability_name", &AbilityCalc::nameKey);
        type.Field("loc_ability_description", &AbilityCalc::descriptionKey);
    }

    uint32_t soldierId = 0;
    std::string referenceId;
};

struct AbilityTableRoot
{
    static void Describe(TypeBuilder<AbilityTableRoot>& type)
    {
        type.Field(ACTIVE_ABILITY_ROOT, &AbilityTableRoot::actives);
        type.Field(PASSIVE_ABILITY_ROOT, &AbilityTableRoot::passives);
    }

    std::vector<AbilityCalc> actives;
    std::vector<AbilityCalc> passives;
};

Ref<AbilityConfig> ImportAbility(const AbilityCalc& row, AbilityMode mode)
{
    const Ref<AbilityConfig> ability = row.ToAbilityConfig(mode);
    ability->referenceId = row.referenceId;
    // `GetAbilityType` answers `HEAL` for an empty text, so type and label are taken back here;
    // otherwise an ability without a type would be coloured and labelled as a heal.
    if (row.abilityType.empty()) {
        ability->type = {};
        ability->typeName.clear();
    }
    return ability;
}

} // namespace

void AbilityRow::Describe(TypeBuilder<AbilityRow>& type)
{
    type.Field(ABILITY_KEY_CRC, &AbilityRow::abilityId);
    type.Field(ABILITY_COOLDOWN, &AbilityRow::cooldown);
    type.Field(ABILITY_DURATION, &AbilityRow::duration);
    type.Field(ABILITY_NAME, &AbilityRow::name);
    type.Field(ABILITY_DESCRIPTION, &AbilityRow::description);
    type.Field(ABILITY_ICON, &AbilityRow::icon);
    type.Field(DEPLOYED_AGENT_NAME, &AbilityRow::deployedAgentName);
    type.Field(ABILITY_TYPE, &AbilityRow::abilityType);
    type.Field(ABILITY_RUN_ON_TRANSITION, &AbilityRow::transitionUse);
}

// Leaves `channelDuration` and `referenceId` at their defaults; `ImportAbility` fills the second.
Ref<AbilityConfig> AbilityRow::ToAbilityConfig(AbilityMode mode) const
{
    const Ref<AbilityConfig> ability = New<AbilityConfig>();
    ability->abilityId = abilityId;
    ability->name = name;
    ability->description = description;
    // The build switch decides between key and designers' text here, while `name` keeps the latter
    // either way.
    ability->loc_name = KeyOrDesignText(nameKey, name);
    ability->loc_description = KeyOrDesignText(descriptionKey, description);
    ability->mode = mode;
    ability->type = AbilityConfigParser::GetAbilityType(abilityType);
    ability->typeName = AbilityConfigParser::GetAbilityTypeName(abilityType);
    ability->spritePath = icon;
    ability->cooldownDuration = cooldown;
    ability->abilityDuration = duration;
    ability->runOnTransition = transitionUse;
    ability->deployedAgentName = deployedAgentName;
    return ability;
}

// Both loops add to the same lists, actives first: a soldier with one active and two passive rows
// gets three entries, the active one in front. A soldier without rows has no entry in the map.
OrderedMap<uint32_t, std::vector<Ref<AbilityConfig>>> AbilityConfigParser::ParseFromGameData(std::string_view json)
{
    const auto root = ConvertingReader().Read<AbilityTableRoot>(Json::Parse(json));

    OrderedMap<uint32_t, std::vector<Ref<AbilityConfig>>> abilitiesBySoldierId;
    for (const AbilityCalc& row : root.actives) {
        abilitiesBySoldierId.GetOrAdd(row.soldierId).push_back(ImportAbility(row, AbilityMode::ACTIVE));
    }
    for (const AbilityCalc& row : root.passives) {
        abilitiesBySoldierId.GetOrAdd(row.soldierId).push_back(ImportAbility(row, AbilityMode::PASSIVE));
    }
    return abilitiesBySoldierId;
}

// Only two texts are compared. Whatever else arrives, unknown or empty, counts as `HEAL`, so a
// caller that must tell a missing type apart has to check the text itself.
AbilityType AbilityConfigParser::GetAbilityType(std::string_view text)
{
    if (text == AB_OFF) {
        return AbilityType::OFFENSIVE;
    }
    return text == AB_DEF ? AbilityType::DEFENSIVE : AbilityType::HEAL;
}

std::string AbilityConfigParser::GetAbilityTypeName(std::string_view text)
{
    // Switches on the parsed type, not on the text, so an unknown text gets the heal label along
    // with the heal type.
    switch (GetAbilityType(text)) {
    case AbilityType::OFFENSIVE:
        return "SOLDIER_ABILITY_TYPE_OFFENSIVE"_key.Key();
    case AbilityType::DEFENSIVE:
        return "SOLDIER_ABILITY_TYPE_DEFENSIVE"_key.Key();
    default:
        return "SOLDIER_ABILITY_TYPE_HEAL"_key.Key();
    }
}

} // namespace Halberd
