/*
 * Maps one soldier row of the config document to a SoldierConfig. The Describe functions tie the
 * keys of the file to members, and ToSoldierConfig then copies the filled row into a new soldier,
 * with four helpers for body, combat, layers and biography. NPCs skip the biography. The
 * conversion is const, so a row can be converted again and gives a separate soldier.
 */
#include "game/data/soldiers/parsers/SoldierConfigV2.h"

#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/sheets/AbilitySheets.h"
#include "game/helpers/sheets/WeaponSheets.h"

namespace Halberd {

void SoldierConfigV2::Ability::Describe(TypeBuilder<Ability>& type)
{
    // nameKey and descriptionKey are inherited from AbilityRow; here they are given the keys that
    // this document uses for them.
    type.Field(AbilityConfigHelper::ABILITY_NAME_LOCALIZED, &Ability::nameKey);
    type.Field(AbilityConfigHelper::ABILITY_DESCRIPTION_LOCALIZED, &Ability::descriptionKey);
    type.Field(AbilityConfigHelper::MODE, &Ability::isActive);
}

void SoldierConfigV2::Weapon::Describe(TypeBuilder<Weapon>& type)
{
    type.Field(WeaponConfigHelper::BUNDLE_NAME, &Weapon::bundleName);
    type.Field(WeaponConfigHelper::TEMPLATE_PATH, &Weapon::prefabPath);
    type.Field(WeaponConfigHelper::TEMPLATE_LOW_PATH, &Weapon::prefabLowPath);
    type.Field(WeaponConfigHelper::MAX_RANGE, &Weapon::maxRange);
}

Ref<WeaponConfig> SoldierConfigV2::Weapon::ToWeaponConfig() const
{
    // ParseWeapon makes the config out of the row, and the four fields that Weapon declares beyond
    // WeaponStatCalc are then written onto it. A new field of Weapon needs a line both here and in
    // Describe.
    const Ref<WeaponConfig> weapon = WeaponConfigParser::ParseWeapon(*this);
    weapon->bundleName = bundleName;
    weapon->templatePath = prefabPath;
    weapon->templateLowPath = prefabLowPath;
    weapon->maxRange = maxRange;
    return weapon;
}

void SoldierConfigV2::Mod::Describe(TypeBuilder<Mod>& type)
{
    type.Field("slots", &Mod::slots);
}

void SoldierConfigV2::Stats::Describe(TypeBuilder<Stats>& type)
{
    // The members belong to the base Stat: Stats adds no data, only these key names.
    type.Field("BS_HP_BASE", &Stat::bsHpBase);
    type.Field("BS_HP_MOD", &Stat::bsHpMod);
    type.Field("BS_DMG_BASE", &Stat::bsDmgBase);
    type.Field("BS_DMG_MOD", &Stat::bsDmgMod);
    type.Field("BS_ARMOR_BASE", &Stat::bsArmorBase);
    type.Field("BS_ARMOR_MOD", &Stat::bsArmorMod);
    type.Field("BS_SKILL_DMG_BASE", &Stat::bsSkillDmgBase);
    type.Field("BS_SKILL_DMG_MOD", &Stat::bsSkillDmgMod);
    type.Field("BS_SKILL_ARMOR_BASE", &Stat::bsSkillArmorBase);
    type.Field("BS_SKILL_ARMOR_MOD", &Stat::bsSkillArmorMod);
    type.Field("THREAT", &Stat::threat);
    type.Field("TENACITY", &Stat::tenacity);
    type.Field("POTENCY", &Stat::potency);
    type.Field("FOCUS_MIN", &Stat::focusMin);
    type.Field("FOCUS_MAX", &Stat::focusMax);
}

void SoldierConfigV2::Describe(TypeBuilder<SoldierConfigV2>& type)
{
    using Row = SoldierConfigV2;
    // The keys follow the document's own spelling, uneven as it is, as in first_Name, Age and
    // strafSpeed. Renaming a member does not change what is read, but changing a key does.
    type.Field("id", &Row::id);
    type.Field("soldierKey", &Row::soldierKey);
    type.Field("first_Name", &Row::firstName);
    type.Field("second_Name", &Row::secondName);
    type.Field("first_Name_Localized", &Row::firstNameKey);
    type.Field("second_Name_Localized", &Row::secondNameKey);
    type.Field("bio_Name", &Row::bioName);
    type.Field("bio_Name_Localized", &Row::bioNameKey);
    type.Field("bio", &Row::bio);
    type.Field("genderId", &Row::genderId);
    type.Field("nationality", &Row::nationality);
    type.Field("nationalityFlag", &Row::nationalityFlag);
    type.Field("Age", &Row::age);
    type.Field("Weight", &Row::weight);
    type.Field("Height", &Row::height);
    type.Field("portrait", &Row::portrait);
    type.Field("tierId", &Row::tierId);
    type.Field("npc", &Row::npc);
    type.Field("alignmentId", &Row::alignmentId);
    type.Field("expertiseId", &Row::expertiseId);
    type.Field("factionId", &Row::factionId);
    type.Field("roleId", &Row::roleId);
    type.Field("weaponFamilyId", &Row::weaponFamilyId);
    type.Field("subRoleId", &Row::subRoleId);
    type.Field("bundleName", &Row::bundleName);
    type.Field("maxSpeed", &Row::maxSpeed);
    type.Field("strafSpeed", &Row::strafSpeed);
    type.Field("sprintSpeed", &Row::sprintSpeed);
    type.Field("weaponFamily", &Row::weaponFamily);
    type.Field("morphology", &Row::morphology);
    type.Field("prefabPath", &Row::prefabPath);
    type.Field("prefabLowPath", &Row::prefabLowPath);
    type.Field("prefabMdPath", &Row::prefabMdPath);
    type.Field("archetypePath", &Row::archetypePath);
    type.Field("abilities", &Row::abilities);
    type.Field("weapons", &Row::weapons);
    type.Field("mods", &Row::mods);
    type.Field("stat", &Row::stat);
}

Ref<SoldierConfig> SoldierConfigV2::ToSoldierConfig() const
{
    const Ref<SoldierConfig> soldier = New<SoldierConfig>();
    soldier->id = id;
    soldier->referenceId = soldierKey;

    // Before the NPC flag and the faction: the assets of this file's grunts are not named after their bio name.
    soldier->SetSystemNames(firstName, secondName, bioName);
    soldier->firstNameLocalizationKey = firstNameKey;
    soldier->secondNameLocalizationKey = secondNameKey;
    soldier->bioNameLocalizedKey = bioNameKey;
    soldier->tierId = tierId;
    soldier->isNpc = npc;

    FillBody(*soldier);
    FillCombat(*soldier);
    FillLayers(*soldier);
    // An NPC keeps the defaults of a new SoldierConfig for everything that FillBiography sets,
    // including genderId.
    if (!npc) {
        FillBiography(*soldier);
    }
    return soldier;
}

void SoldierConfigV2::FillBody(SoldierConfig& soldier) const
{
    soldier.bundleName = bundleName;
    soldier.morphology = morphology;
    soldier.portrait = portrait;
    soldier.templatePath = prefabPath;
    soldier.templateLowPath = prefabLowPath;
    soldier.templateMdPath = prefabMdPath;
    soldier.moveSpeed = maxSpeed;
    soldier.strafSpeed = strafSpeed;
    soldier.sprintSpeed = sprintSpeed;
}

void SoldierConfigV2::FillCombat(SoldierConfig& soldier) const
{
    soldier.archetypePath = archetypePath;
    // The score has no key in the row; it is derived from the archetype path.
    soldier.coverPriorityScore = ArchetypeHelper::GetCoverPriority(archetypePath);
    soldier.rawStat = stat;
    // The family comes from its name, not from weaponFamilyId, and an unknown name throws. The id
    // is copied separately and the two are not compared.
    soldier.weaponFamily = ParseEnum<WeaponFamily>(weaponFamily);
    soldier.weaponFamilyId = weaponFamilyId;

    for (const Ability& ability : abilities) {
        // A row whose mode flag is false gives a passive ability. The list keeps the order of the
        // row.
        soldier.abilityConfigs.push_back(
            ability.ToAbilityConfig(ability.isActive ? AbilityMode::ACTIVE : AbilityMode::PASSIVE));
    }
    for (const Weapon& weapon : weapons) {
        // weaponId is inherited from WeaponStatCalc and serves as the key, so a second weapon with
        // the same id makes Add throw.
        soldier.idToWeapons.Add(weapon.weaponId, weapon.ToWeaponConfig());
    }

    // The level is a mod's position in the list, counted from 0: the slots of mods[2] are stored
    // under 2 and each gets gearLevel 2. Reordering mods therefore changes the levels. The level
    // is written to the slots that Add returns, because the row itself is const here.
    int gearLevel = 0;
    for (const Mod& mod : mods) {
        for (GearSlotConfig& slot : soldier.soldierGearLevelToSoldierGearSlotConfig.Add(gearLevel, mod.slots)) {
            slot.gearLevel = gearLevel;
        }
        ++gearLevel;
    }
}

void SoldierConfigV2::FillLayers(SoldierConfig& soldier) const
{
    soldier.alignmentId = alignmentId;
    // The faction is set here, so this helper has to run after SetSystemNames.
    soldier.factionId = factionId;
    soldier.roleId = roleId;
    soldier.expertiseId = expertiseId;
    soldier.subRoleId = subRoleId;
}

void SoldierConfigV2::FillBiography(SoldierConfig& soldier) const
{
    soldier.bio = bio;
    soldier.genderId = genderId;
    soldier.nationality = nationality;
    soldier.nationFlag = nationalityFlag;
    soldier.height = height;
    soldier.age = age;
    soldier.weight = weight;
}

} // namespace Halberd
