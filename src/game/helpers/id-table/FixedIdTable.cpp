/*
 * Builds one table from readable names to numeric ids out of constants, enumerations and lookup
 * maps. Collect starts with the soldier ids, then adds the other sources under a group prefix. All
 * builds the table on its first call and hands out the same one afterwards.
 */
#include "game/helpers/id-table/FixedIdTable.h"

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/data/tutorial/TutorialEnums.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/data/weapons/WeaponFireType.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/GachaHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/LinkIdHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/helpers/ids/RarityIdHelper.h"
#include "game/helpers/ids/StatIdHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd::FixedIds {
namespace {

Table SoldierIds()
{
    // These names already include their group, so Collect takes the rows as they are.
    return {
        {"Role.TANK", SoldierLayerHelper::ROLE_TANK},
        {"Role.SUPPORT", SoldierLayerHelper::ROLE_SUPPORT},
        {"Role.DPS", SoldierLayerHelper::ROLE_DPS},
        {"SubRole.POINTMAN", SoldierLayerHelper::SUBROLE_POINTMAN},
        {"SubRole.STRIKER", SoldierLayerHelper::SUBROLE_STRIKER},
        {"SubRole.GUARDIAN", SoldierLayerHelper::SUBROLE_GUARDIAN},
        {"SubRole.ENFORCER", SoldierLayerHelper::SUBROLE_ENFORCER},
        {"SubRole.SUPPORT", SoldierLayerHelper::SUBROLE_SUPPORT},
        {"SubRole.TECHNICIAN", SoldierLayerHelper::SUBROLE_TECHNICIAN},
        {"Faction.NONE", SoldierLayerHelper::FACTION_NONE},
        {"Gender.F", SoldierConfigHelper::GENDER_F},
        {"Gender.M", SoldierConfigHelper::GENDER_M},
        {"Soldier.BOSS", SoldierConfigHelper::BOSS_ID},
    };
}

Table Collect()
{
    Table table = SoldierIds();
    const auto add = [&](std::string_view group, const auto& name, std::uint32_t id) {
        // The group keeps equal names apart, as with Item.PLATINUM_PRESTIGE and
        // ItemType.PLATINUM_PRESTIGE, which have different ids.
        table.Add(fmt::format("{}.{}", group, name), id);
    };
    const auto addAll = [&](std::string_view group, const Table& ids) {
        for (const auto& [name, id] : ids) {
            add(group, name, id);
        }
    };

    // The campaign ids are separate constants, not an enumeration, so each needs its own line.
    // Another campaign would have to be added by hand.
    add("Campaign", "NORMAL", CampaignsConfigModel::NORMAL_CAMPAIGN_ID);
    add("Campaign", "HARD", CampaignsConfigModel::HARD_CAMPAIGN_ID);
    addAll("Constant", ConstantsIdHelper::ConstantToCRC());
    // The value passed to DescribeEnum only selects the enumeration. CASH, for instance, becomes
    // Item.CASH with 2525254800, and a new enumerator listed in the description appears without a
    // change here.
    addAll("Item", ByName(DescribeEnum(ItemIdHelper::Id())));
    addAll("WeaponFamily", ByName(DescribeEnum(WeaponFamily())));
    addAll("FireType", ByName(DescribeEnum(WeaponFireType())));
    addAll("GachaAsset", ByName(DescribeEnum(GachaHelper::AssetType())));
    addAll("Unlockable", ByName(DescribeEnum(UnlockableType())));
    addAll("TutorialTrigger", ByName(DescribeEnum(TutorialTriggerType())));
    addAll("TutorialComparison", ByName(DescribeEnum(TutorialTriggerCondition())));
    addAll("TutorialAction", ByName(DescribeEnum(TutorialActionType())));
    addAll("TutorialCondition", ByName(DescribeEnum(TutorialConditionType())));
    addAll("TutorialPosition", ByName(DescribeEnum(TutorialPosition())));
    // This map runs from id to type, so the pair is turned round: 741486923 with ENERGY becomes
    // ItemType.ENERGY with that id.
    for (const auto& [id, type] : ItemIdHelper::ItemTypeIdToItemTypeEnum()) {
        add("ItemType", EnumName(type), id);
    }
    // The state name is used as it comes, without EnumName.
    for (const auto& [id, stateName] : LinkIdHelper::IdToApplicationStateEnum()) {
        add("Link", stateName, id);
    }
    for (const auto& [id, stat] : StatIdHelper::IdToStatEnum()) {
        add("Stat", EnumName(stat), id);
    }
    // Here the key is the order's number and the value its id, the reverse of the maps around it.
    // Swapping the two would still compile if both are integers.
    for (const auto& [number, id] : OrderIdHelper::OrderIdToCRC()) {
        add("Order", number, id);
    }
    // The index becomes the name, as in Rarity.0, so names stay distinct only while no two ids
    // share an index.
    for (const auto& [id, index] : RarityIdHelper::RarityIdToIndex()) {
        add("Rarity", index, id);
    }
    return table;
}

} // namespace

const Table& All()
{
    // A local static is initialised once, even when several threads make the first call, and the
    // returned reference stays valid until the program ends.
    static const Table TABLE = Collect();
    return TABLE;
}

} // namespace Halberd::FixedIds
