/*
 * Reads fire types and weapon stats from JSON sheets and checks weapons for combinations that the
 * design rules out. Weapon data comes from two tables of one document: the stat rows give the
 * firing numbers, and a soldier table gives the maximum range. ParseFromGameData indexes the
 * ranges by soldier, converts each stat row with ParseWeapon, adds the range and groups the
 * weapons under their soldier's id. The combination check is a separate step that the parsing
 * methods do not call.
 */
#include "game/data/weapons/WeaponConfigParser.h"

#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "game/helpers/sheets/SoldierProgressionSheets.h"
#include "game/helpers/sheets/SoldierSheets.h"
#include "game/helpers/sheets/WeaponSheets.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using namespace WeaponConfigHelper;

// Adds only the column mapping to WeaponFireTypeConfig and no data of its own, so handling a row
// as its base type loses nothing.
struct FireTypeDefine : WeaponFireTypeConfig
{
    static void Describe(TypeBuilder<FireTypeDefine>& type)
    {
        type.Field(FIRE_TYPE_ID, &FireTypeDefine::id);
        type.Field(FIRE_TYPE_ID_REFERENCE, &FireTypeDefine::referenceId);
        type.Field("loc_name", &FireTypeDefine::name);
        type.Field(FIRE_TYPE_DESC, &FireTypeDefine::description);
        type.Field(FURE_TYPE_ICON, &FireTypeDefine::icon);
    }
};

struct FireTypeRoot
{
    static void Describe(TypeBuilder<FireTypeRoot>& type) { type.Field(FIRE_TYPE_DEFINE, &FireTypeRoot::fireTypes); }

    std::vector<FireTypeDefine> fireTypes;
};

// Only the two columns needed here are mapped: whose range it is and how far it goes.
struct SoldierRangeRow
{
    static void Describe(TypeBuilder<SoldierRangeRow>& type)
    {
        type.Field(SoldierDataHelper::SOLDIER_KEY_CRC, &SoldierRangeRow::soldierId);
        type.Field("MAX_RANGE", &SoldierRangeRow::maxRange);
    }

    uint32_t soldierId = 0;
    float maxRange = 0;
};

// Picks both tables out of the same document in one read, so ranges and weapons come from the same
// data.
struct WeaponTableRoot
{
    static void Describe(TypeBuilder<WeaponTableRoot>& type)
    {
        type.Field(SoldierStatHelper::SOLDIER_STAT_MISC_ROOT, &WeaponTableRoot::ranges);
        type.Field(WEAPON_STAT_ROOT, &WeaponTableRoot::weapons);
    }

    std::vector<SoldierRangeRow> ranges;
    std::vector<WeaponStatCalc> weapons;
};

// A pair that must not occur together, with the explanation that ends up in the log.
struct ForbiddenFireType
{
    WeaponFamily family;
    WeaponFireType fireType;
    std::string_view reason;
};

// Pairs that are not listed pass the check, so a new family or fire type is unrestricted until it
// gets entries here.
constexpr ForbiddenFireType FORBIDDEN_FIRE_TYPES[] = {
    {WeaponFamily::LMG, WeaponFireType::MANUAL, "LMG cannot be Manual"},
    {WeaponFamily::LMG, WeaponFireType::SEMI, "LMG cannot be Semi-Auto"},
    {WeaponFamily::SNP, WeaponFireType::AUTO, "SNIPER cannot be Auto"},
    {WeaponFamily::SNP, WeaponFireType::BURST, "SNIPER cannot be Burst"},
    {WeaponFamily::GUN, WeaponFireType::AUTO, "PISTOL cannot be Auto"},
    {WeaponFamily::GUN, WeaponFireType::MANUAL, "PISTOL cannot be Manual"},
    {WeaponFamily::AR, WeaponFireType::MANUAL, "AR cannot be Manual."},
    {WeaponFamily::SMG, WeaponFireType::MANUAL, "SMG cannot be Manual."},
};

} // namespace

// Ties each stat column to its member. The soldier's id is part of the row because the numbers
// belong to a weapon in one soldier's hands; ParseFromGameData uses it to find the range and the
// group.
void WeaponStatCalc::Describe(TypeBuilder<WeaponStatCalc>& type)
{
    type.Field(WS_KEY, &WeaponStatCalc::weaponId);
    type.Field(WS_FAMILY, &WeaponStatCalc::familyId);
    type.Field(WS_FIRETYPE, &WeaponStatCalc::fireTypeId);
    type.Field(WS_WEAPON_DMG, &WeaponStatCalc::damage);
    type.Field(WS_RELOAD, &WeaponStatCalc::reload);
    type.Field(WS_RATE_OF_FIRE, &WeaponStatCalc::rateOfFire);
    type.Field(WS_ACCURACY, &WeaponStatCalc::accuracy);
    type.Field(WS_BURST_LIMIT, &WeaponStatCalc::burstLimit);
    type.Field(WS_BREAK_TIME, &WeaponStatCalc::breakTime);
    type.Field(WS_AMMO, &WeaponStatCalc::ammo);
    type.Field(WS_CRIT_BULLETS_COUNT, &WeaponStatCalc::critBullets);
    type.Field(WS_CRIT_CHANCE, &WeaponStatCalc::critChance);
    type.Field(WS_CRIT_POWER, &WeaponStatCalc::critPower);
    type.Field(WS_ARMOR_PEN, &WeaponStatCalc::armorPen);
    type.Field(SoldierDataHelper::SOLDIER_KEY_CRC, &WeaponStatCalc::soldierId);
}

void WeaponConfigParser::ParseFireTypeDefine(std::string_view json,
                                             OrderedMap<uint32_t, WeaponFireTypeConfig>& weaponFireTypeConfigs)
{
    ParseFireTypeDocument(Json::Parse(json), weaponFireTypeConfigs);
}

// Adds to the caller's map without clearing it, with each fire type under its own id.
void WeaponConfigParser::ParseFireTypeDocument(const Json& document,
                                               OrderedMap<uint32_t, WeaponFireTypeConfig>& weaponFireTypeConfigs)
{
    const auto root = ConvertingReader().Read<FireTypeRoot>(document);
    for (const WeaponFireTypeConfig& fireType : root.fireTypes) {
        weaponFireTypeConfigs.Add(fireType.id, fireType);
    }
}

// Builds a new weapon from the stat row alone. The maximum range is not in that row and stays 0
// until ParseFromGameData sets it; the animation rates also keep their defaults here.
Ref<WeaponConfig> WeaponConfigParser::ParseWeapon(const WeaponStatCalc& row)
{
    const Ref<WeaponConfig> weapon = New<WeaponConfig>();
    weapon->weaponId = row.weaponId;
    weapon->weaponFamilyId = row.familyId;
    weapon->fireTypeId = row.fireTypeId;
    weapon->damage = row.damage;
    weapon->reloadDuration = row.reload;
    weapon->shootPerSecond = row.rateOfFire;
    // Turns shots per second into seconds per shot: a rate of 4 gives 0.25.
    weapon->fireTick = 1 / row.rateOfFire;
    weapon->accuracy = row.accuracy;
    // An automatic weapon fires its whole magazine as one burst: with 30 rounds and a burst limit
    // of 3 in the sheet, it gets 30. FireType() reads `fireTypeId`, so that must be assigned
    // before this line.
    weapon->bulletLimit = weapon->FireType() == WeaponFireType::AUTO ? row.ammo : row.burstLimit;
    weapon->breakDuration = row.breakTime;
    weapon->magazineSize = row.ammo;
    weapon->criticalBulletsCount = row.critBullets;
    weapon->criticalChance = row.critChance;
    weapon->criticalPower = row.critPower;
    weapon->armorPenetration = row.armorPen;
    return weapon;
}

// Returns the weapons by soldier id, with each soldier's list in the order of the stat table.
OrderedMap<uint32_t, std::vector<Ref<WeaponConfig>>> WeaponConfigParser::ParseFromGameData(std::string_view json)
{
    const auto root = ConvertingReader().Read<WeaponTableRoot>(Json::Parse(json));

    // Indexed first, so that each weapon finds its range by id, wherever the soldier stands in the
    // range table.
    OrderedMap<uint32_t, float> maxRangeBySoldierId;
    for (const SoldierRangeRow& row : root.ranges) {
        // If a soldier has several range rows, the last one holds.
        maxRangeBySoldierId.Set(row.soldierId, row.maxRange);
    }

    OrderedMap<uint32_t, std::vector<Ref<WeaponConfig>>> weaponsBySoldierId;
    for (const WeaponStatCalc& row : root.weapons) {
        const Ref<WeaponConfig> weapon = ParseWeapon(row);
        // Every soldier with a weapon needs a row in the range table, as this lookup names no
        // fallback.
        weapon->maxRange = maxRangeBySoldierId.At(row.soldierId);
        // A soldier's first weapon creates the list and later ones join it.
        weaponsBySoldierId.GetOrAdd(row.soldierId).push_back(weapon);
    }
    return weaponsBySoldierId;
}

// Reports problems to the log only; the weapon is neither changed nor rejected.
void WeaponConfigParser::CheckWeaponFamilyWithFireType(const WeaponConfig& weapon)
{
    // Each pair stands in the table once, so this loop logs at most one message for a weapon.
    for (const ForbiddenFireType& forbidden : FORBIDDEN_FIRE_TYPES) {
        if (weapon.Family() == forbidden.family && weapon.FireType() == forbidden.fireType) {
            LiveLogger::LogError(fmt::format("Wrong firetype for weapon id {}. {}", weapon.weaponId, forbidden.reason));
        }
    }
    // A limit of 0 means no bursts, which contradicts the BURST type. This test is independent of
    // the table: a sniper rifle set to BURST with a limit of 0 logs two messages.
    if (weapon.FireType() == WeaponFireType::BURST && weapon.bulletLimit < 1) {
        LiveLogger::LogError(fmt::format(
            "Wrong burst limit for weapon id {}. Burst weapon must have more than 0 bulletLimit", weapon.weaponId));
    }
}

} // namespace Halberd
