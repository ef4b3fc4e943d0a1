/*
 * Holds the rows of the item and weapon sheets as they are read, before they become configs. The
 * structs do no checking: flags, enum names and some numbers stay text, and links between rows are
 * bare ids that the reader of the rows has to resolve. Each Describe names the columns that fill
 * its struct, so a new field stays at its default until it is added there too.
 */
#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// The columns that most sheets of the items file share. Here and below, a text that holds "true" or "false" is left
/// for the parser to check.
struct ItemRow
{
    static void Describe(TypeBuilder<ItemRow>& type);

    uint32_t id = 0;
    std::string referenceId;
    // Matches the `id` of an ItemTypeRow, which gives the type's enum name.
    uint32_t typeId = 0;
    std::string name;
    std::string nameKey;
    std::string descriptionKey;
    std::string icon;
};

struct ItemTypeRow
{
    static void Describe(TypeBuilder<ItemTypeRow>& type);

    uint32_t id = 0;
    std::string enumName;
};

struct EventItemRow : ItemRow
{
    using Super = ItemRow;
    static void Describe(TypeBuilder<EventItemRow>& type);

    std::string description;
    std::string giftable;
    std::string recharge;
};

struct TokenRow : ItemRow
{
    using Super = ItemRow;
    static void Describe(TypeBuilder<TokenRow>& type);

    uint32_t soldierId = 0;
    int soldierReferenceId = 0;
};

struct WeaponFamilyRow
{
    static void Describe(TypeBuilder<WeaponFamilyRow>& type);

    uint32_t id = 0;
    std::string referenceId;
    std::string name;
    std::string nameKey;
    std::string description;
    std::string descriptionKey;
    std::string icon;
};

struct WeaponItemRow : ItemRow
{
    using Super = ItemRow;
    static void Describe(TypeBuilder<WeaponItemRow>& type);

    uint32_t soldierId = 0;
    // Matches the `id` of a WeaponFamilyRow.
    uint32_t familyId = 0;
    int tier = 0;
    uint32_t previousWeaponId = 0;
    std::string smallIcon;
    std::string model;
    std::string readable;
    std::string primaryBundle;
};

// One material of a weapon's unlock cost. A weapon that takes two materials needs two rows with
// the same `weaponId`.
struct WeaponUnlockRow
{
    static void Describe(TypeBuilder<WeaponUnlockRow>& type);

    uint32_t weaponId = 0;
    uint32_t materialId = 0;
    int price = 0;
};

struct ItemRefreshRow
{
    static void Describe(TypeBuilder<ItemRefreshRow>& type);

    uint32_t itemId = 0;
    std::string capping;
    // Still text, though ItemRefreshConfig keeps an int, so it must be converted; `capping` and
    // `frequence` likewise have to be turned into enum values.
    std::string maxValue;
    std::string frequence;
    int interval = 0;
    int amount = 0;
};

struct GachaOddsItemRow
{
    static void Describe(TypeBuilder<GachaOddsItemRow>& type);

    uint32_t itemId = 0;
    uint32_t categoryId = 0;
};

/// The sheets of the plain items.
struct ItemInfoRoot
{
    static void Describe(TypeBuilder<ItemInfoRoot>& type);

    std::vector<ItemTypeRow> types;
    std::vector<ItemRow> items;
    std::vector<EventItemRow> eventItems;
};

/// The sheets of the weapons.
struct WeaponInfoRoot
{
    static void Describe(TypeBuilder<WeaponInfoRoot>& type);

    std::vector<WeaponFamilyRow> families;
    std::vector<WeaponItemRow> weapons;
    std::vector<WeaponUnlockRow> unlocks;
};

} // namespace Halberd
