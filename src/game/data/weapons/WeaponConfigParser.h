#pragma once

#include "game/data/weapons/WeaponConfig.h"
#include "game/data/weapons/WeaponsConfigModel.h"

namespace Base {
class Json;
} // namespace Base

namespace Halberd {

/// A weapon as the files give it. The design table and the soldier file share the columns of the firing numbers.
struct WeaponStatCalc
{
    static void Describe(TypeBuilder<WeaponStatCalc>& type);

    uint32_t weaponId = 0;
    uint32_t familyId = 0;
    uint32_t fireTypeId = 0;
    float damage = 0;
    float reload = 0;
    float rateOfFire = 0;
    float accuracy = 0;
    int burstLimit = 0;
    float breakTime = 0;
    int ammo = 0;
    int critBullets = 0;
    float critChance = 0;
    float critPower = 0;
    float armorPen = 0;

    /// Only in the design table.
    uint32_t soldierId = 0;
};

} // namespace Halberd

namespace Halberd::WeaponConfigParser {

/// Adds the fire types of the combat stat file. Throws for an id that is there already.
void ParseFireTypeDefine(std::string_view json, OrderedMap<uint32_t, WeaponFireTypeConfig>& weaponFireTypeConfigs);
void ParseFireTypeDocument(const Json& document, OrderedMap<uint32_t, WeaponFireTypeConfig>& weaponFireTypeConfigs);

Ref<WeaponConfig> ParseWeapon(const WeaponStatCalc& row);

/// Imports the design tables: each soldier's weapons, by soldier id.
OrderedMap<uint32_t, std::vector<Ref<WeaponConfig>>> ParseFromGameData(std::string_view json);

/// Logs an error for a fire type that the family has no animation for, and for bursts without bullets.
void CheckWeaponFamilyWithFireType(const WeaponConfig& weapon);

} // namespace Halberd::WeaponConfigParser
