/*
 * Holds a soldier as the config document writes it, before the game's own SoldierConfig is made.
 * The nested types extend the shared ability, weapon and stat types with the keys and fields of
 * this document. A reader fills the members by way of Describe, and ToSoldierConfig then turns the
 * row into a soldier. A new field therefore needs a member, a key in Describe and a copy in the
 * conversion.
 */
#pragma once

#include "game/data/abilities/AbilityConfigParser.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfigParser.h"

namespace Halberd {

/// One row of "JSON/Config/SoldiersConfig".
struct SoldierConfigV2
{
    struct Ability : AbilityRow
    {
        using Super = AbilityRow;
        static void Describe(TypeBuilder<Ability>& type);

        // Picks between ACTIVE and PASSIVE when the ability is converted.
        bool isActive = false;
    };

    struct Weapon : WeaponStatCalc
    {
        using Super = WeaponStatCalc;
        static void Describe(TypeBuilder<Weapon>& type);

        std::string bundleName;
        std::string prefabPath;
        std::string prefabLowPath;
        float maxRange = 0;

        Ref<WeaponConfig> ToWeaponConfig() const;
    };

    /// One gear level.
    struct Mod
    {
        static void Describe(TypeBuilder<Mod>& type);

        std::vector<GearSlotConfig> slots;
    };

    struct Stats : Stat
    {
        static void Describe(TypeBuilder<Stats>& type);
    };

    static void Describe(TypeBuilder<SoldierConfigV2>& type);

    uint32_t id = 0;
    std::string soldierKey;
    std::string firstName;
    std::string secondName;
    std::string bioName;
    std::string firstNameKey;
    std::string secondNameKey;
    std::string bioNameKey;

    std::string bio;
    uint32_t genderId = 0;
    std::string nationality;
    std::string nationalityFlag;
    int age = 0;
    std::string weight;
    std::string height;

    std::string portrait;
    uint32_t tierId = 0;
    // Suppresses the biography: bio, gender, nationality, flag, age, height and weight are not
    // copied for an NPC.
    bool npc = false;
    uint32_t alignmentId = 0;
    uint32_t expertiseId = 0;
    uint32_t factionId = 0;
    uint32_t roleId = 0;
    uint32_t subRoleId = 0;
    uint32_t weaponFamilyId = 0;
    // The enum's name as text. It alone decides the soldier's weapon family.
    std::string weaponFamily;

    std::string bundleName;
    float maxSpeed = 0;
    float strafSpeed = 0;
    float sprintSpeed = 0;
    std::string morphology;
    std::string prefabPath;
    std::string prefabLowPath;
    std::string prefabMdPath;
    std::string archetypePath;

    std::vector<Ability> abilities;
    std::vector<Weapon> weapons;
    // Ordered by gear level, with level 0 first.
    std::vector<Mod> mods;
    Stats stat;

    /// Throws for an unknown weapon family and for a weapon that is listed twice.
    Ref<SoldierConfig> ToSoldierConfig() const;

private:
    void FillBody(SoldierConfig& soldier) const;
    void FillCombat(SoldierConfig& soldier) const;
    void FillLayers(SoldierConfig& soldier) const;
    void FillBiography(SoldierConfig& soldier) const;
};

} // namespace Halberd
