/*
 * Joins the tables about soldiers into one complete record for each. The parsed tables are looked
 * up by soldier id, while some columns are read straight from the raw rows of "Soldier_Define",
 * which also set the order of the records. A row whose soldier the parser did not import is
 * skipped, but an imported soldier missing from the stats, abilities, weapons or gear table stops
 * the bake with an error.
 */
#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "content-tool/game/tables/TableBaking.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/catalogue/ItemParser.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearPiecesParser.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/gear/SoldierGearSlotConfigParser.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/soldiers/parsers/SoldierConfigParser.h"
#include "game/data/soldiers/parsers/SoldierConfigV2.h"
#include "game/data/stats/SoldierStatParser.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/sheets/AbilitySheets.h"
#include "game/helpers/sheets/SoldierSheets.h"

#include <fmt/format.h>

namespace ContentTool::TableBaking {
namespace {

using namespace Halberd;

constexpr char WEAPON_TEMPLATE_FOLDER[] = "Templates/Weapons/";

/// The columns of "Soldier_Define" that only the baked file carries.
struct BodyColumns : SoldierConfigV2
{
    // Maps column names to fields inherited from the record. It serves for reading the rows only:
    // Complete takes the base type, so the result is written as a plain SoldierConfigV2.
    static void Describe(TypeBuilder<BodyColumns>& type)
    {
        type.Field(SoldierDataHelper::SOLDIER_KEY_CRC, &BodyColumns::id);
        // The battle's body, and the menus' model made from it.
        type.Field("Template", &BodyColumns::prefabLowPath);
        type.Field("Menu_Template", &BodyColumns::prefabPath);
        type.Field("Archetype", &BodyColumns::archetypePath);
        type.Field("Run_Speed", &BodyColumns::maxSpeed);
        type.Field("Strafe_Speed", &BodyColumns::strafSpeed);
        type.Field("Sprint_Speed", &BodyColumns::sprintSpeed);
    }
};

// Copies who the soldier is. Names are stored both as text and as localization keys. This must run
// before ShareOf, whose error message names the soldier by first name.
void FillIdentity(const SoldierConfig& soldier, SoldierConfigV2& record)
{
    record.soldierKey = soldier.referenceId;
    record.firstName = soldier.FirstNameSystem();
    record.secondName = soldier.SecondNameSystem();
    record.bioName = soldier.BioNameSystem();
    record.firstNameKey = soldier.firstNameLocalizationKey;
    record.secondNameKey = soldier.secondNameLocalizationKey;
    record.bioNameKey = soldier.bioNameLocalizedKey;
    record.bio = soldier.bio;
    record.nationality = soldier.nationality;
    record.nationalityFlag = soldier.nationFlag;
    record.age = soldier.age;
    record.weight = soldier.weight;
    record.height = soldier.height;
    record.portrait = soldier.portrait;
    record.morphology = soldier.morphology;
    record.bundleName = soldier.bundleName;
    record.npc = soldier.isNpc;
}

void FillLayers(const SoldierConfig& soldier, SoldierConfigV2& record)
{
    record.tierId = soldier.tierId;
    record.genderId = soldier.genderId;
    record.alignmentId = soldier.alignmentId;
    record.expertiseId = soldier.expertiseId;
    record.factionId = soldier.factionId;
    record.roleId = soldier.roleId;
    record.subRoleId = soldier.subRoleId;
    record.weaponFamilyId = soldier.weaponFamilyId;
    // The family is kept in two forms, as the id above and here as the name of the enum value.
    record.weaponFamily = EnumName(soldier.weaponFamily);
}

SoldierConfigV2::Ability ToRecord(const AbilityConfig& ability)
{
    using namespace AbilityConfigHelper;
    // A type that is not listed here gets an empty tag and no error.
    const OrderedMap<AbilityType, std::string> typeTags{
        {AbilityType::OFFENSIVE, AB_OFF}, {AbilityType::DEFENSIVE, AB_DEF}, {AbilityType::HEAL, AB_HEAL}};

    SoldierConfigV2::Ability record;
    record.abilityId = ability.abilityId;
    // Every mode other than ACTIVE is written as not active.
    record.isActive = ability.mode == AbilityMode::ACTIVE;
    record.name = ability.name;
    record.description = ability.description;
    record.nameKey = ability.loc_name;
    record.descriptionKey = ability.loc_description;
    record.abilityType = typeTags.GetOr(ability.type, "");
    record.icon = ability.spritePath;
    record.cooldown = ability.cooldownDuration;
    record.duration = ability.abilityDuration;
    record.transitionUse = ability.runOnTransition;
    record.deployedAgentName = ability.deployedAgentName;
    return record;
}

/// The item's bundle holds its icon. The model is in the primary bundle too, or else in a bundle of its own.
std::string ModelBundleOf(const WeaponItemConfig& item, const std::string& templatePath)
{
    // A throwaway config is made just to ask it for the bundle, so the rule for naming bundles
    // stays in AssignToBundle alone.
    const Ref<WeaponConfig> model = New<WeaponConfig>();
    model->templatePath = templatePath;
    model->AssignToBundle(item.bundleName == AssetBundlesHelper::PRIMARY_WEAPON_ASSETS);
    return model->bundleName;
}

// Combines two sources for one weapon: the numbers come from the weapon's stats, the model's name
// from its item.
SoldierConfigV2::Weapon ToRecord(const WeaponConfig& weapon, const WeaponItemConfig& item)
{
    SoldierConfigV2::Weapon record;
    record.weaponId = weapon.weaponId;
    record.familyId = weapon.weaponFamilyId;
    record.fireTypeId = weapon.fireTypeId;
    record.damage = weapon.damage;
    record.reload = weapon.reloadDuration;
    record.rateOfFire = weapon.shootPerSecond;
    record.accuracy = weapon.accuracy;
    record.burstLimit = weapon.bulletLimit;
    record.breakTime = weapon.breakDuration;
    record.ammo = weapon.magazineSize;
    record.critBullets = weapon.criticalBulletsCount;
    record.critChance = weapon.criticalChance;
    record.critPower = weapon.criticalPower;
    record.armorPen = weapon.armorPenetration;
    record.maxRange = weapon.maxRange;
    // A model "Rifle" gives "Templates/Weapons/Rifle". The low variant is the same path, and the
    // bundle is worked out from it, so this has to be set before both.
    record.prefabPath = WEAPON_TEMPLATE_FOLDER + item.modelName;
    record.prefabLowPath = record.prefabPath;
    record.bundleName = ModelBundleOf(item, record.prefabPath);
    return record;
}

/// Imports each table once, and picks a soldier's share of them.
class SoldierBaker
{
public:
    // Two of the texts are parsed twice, as each feeds two tables: the items give the catalogue
    // and the gear pieces, the stats give weapons and soldier stats. The gear pieces must be read
    // before the slots, whose parser takes them, and are not kept afterwards.
    explicit SoldierBaker(const Files& files)
    {
        using namespace ConfigHelper;
        const std::string items = files.At(ITEM_CONFIG_RESOURCES_PATH).ToText();
        const std::string stats = files.At(STAT_DEFINE_RESOURCES_PATH).ToText();
        OrderedMap<uint32_t, Ref<ItemConfig>> gear;
        ItemParser::Parse(items, *_items);
        GearPiecesParser::Parse(items, gear);

        _soldiers = SoldierConfigParser::ParseFromGameData(files.At(SOLDIER_INFO_RESOURCES_PATH).ToText());
        _abilities = AbilityConfigParser::ParseFromGameData(files.At(SOLDIER_ABILITIES_RESOURCES_PATH).ToText());
        _weapons = WeaponConfigParser::ParseFromGameData(stats);
        _stats = SoldierStatParser::ParseFromGameData(stats);
        _slots =
            SoldierGearSlotConfigParser::ParseFromGameData(files.At(SOLDIER_ECO_INFO_RESOURCES_PATH).ToText(), gear);
    }

    // To be asked before Complete, which looks the soldier up without a check of its own.
    bool IsImported(uint32_t soldierId) const { return _soldiers.Contains(soldierId); }

    // Takes the record by value, with its id and body columns already read, and fills in the rest
    // from the tables. The caller's row is left unchanged.
    SoldierConfigV2 Complete(SoldierConfigV2 record) const
    {
        // The table has no column for the medium model, so it uses the same path as the low one.
        record.prefabMdPath = record.prefabLowPath;
        FillIdentity(*_soldiers.At(record.id), record);
        FillLayers(*_soldiers.At(record.id), record);
        record.stat = {ShareOf(record, _stats, "stats")};

        for (const Ref<AbilityConfig>& ability : ShareOf(record, _abilities, "abilities")) {
            record.abilities.push_back(ToRecord(*ability));
        }
        for (const Ref<WeaponConfig>& weapon : ShareOf(record, _weapons, "weapons")) {
            WeaponConfigParser::CheckWeaponFamilyWithFireType(*weapon);
            // The weapon's stats and its item are matched by the weapon's id.
            record.weapons.push_back(ToRecord(*weapon, _items->GetWeapon(weapon->weaponId)));
        }
        for (const GearSlotConfig& slot : ShareOf(record, _slots, "gear")) {
            // Slots come as one flat list and are cut into mods of GEAR_SLOT_COUNT each. A new mod
            // begins at the first slot and whenever the last mod is full: if the count were 4,
            // nine slots would give mods of 4, 4 and 1.
            if (record.mods.empty() || Count(record.mods.back().slots) == GearsConfigModel::GEAR_SLOT_COUNT) {
                record.mods.emplace_back();
            }
            record.mods.back().slots.push_back(slot);
        }
        return record;
    }

private:
    // Returns a reference into the baker's own table, so nothing is copied. `what` only names the
    // table in the error.
    template <class T>
    static const T& ShareOf(const SoldierConfigV2& record, const OrderedMap<uint32_t, T>& table, std::string_view what)
    {
        // Only a missing entry is an error. A soldier whose list is there but empty passes, and
        // gets none of that kind.
        if (!table.Contains(record.id)) {
            throw FormatError(fmt::format("The soldier {} has no {}", record.firstName, what));
        }
        return table.At(record.id);
    }

    Ref<ItemsConfigModel> _items = New<ItemsConfigModel>();
    // This table and those below are keyed by soldier id, so one id finds all of a soldier's
    // shares.
    OrderedMap<uint32_t, Ref<SoldierConfig>> _soldiers;
    OrderedMap<uint32_t, std::vector<Ref<AbilityConfig>>> _abilities;
    OrderedMap<uint32_t, std::vector<Ref<WeaponConfig>>> _weapons;
    OrderedMap<uint32_t, std::vector<GearSlotConfig>> _slots;
    OrderedMap<uint32_t, Stat> _stats;
};

} // namespace

Json BakeSoldiers(const Files& files)
{
    const SoldierBaker baker(files);
    // The same table that the baker has parsed is read a second time here, for the columns in
    // BodyColumns.
    const Json& rows = files.At(ConfigHelper::SOLDIER_INFO_RESOURCES_PATH).At(SoldierDataHelper::SOLDIER_DEFINE_ROOT);

    Json::Array records;
    for (const BodyColumns& body : ConvertingReader().Read<std::vector<BodyColumns>>(rows)) {
        // Skips rows the parser left out, for which Complete would find no soldier.
        if (baker.IsImported(body.id)) {
            records.push_back(JsonWriter().Write(baker.Complete(body)));
        }
    }
    return Json::Members{{"soldiers", std::move(records)}};
}

} // namespace ContentTool::TableBaking
