/*
 * Recruits, trains and promotes a player's soldiers, and crafts and assigns their weapons. A route
 * finds the soldier that the form names, checks the request against the rules and the player's
 * record, and takes the price from the player. Recruiting and promotion share PayForRank, and both
 * weapon routes share WeaponFor. Train can still refuse after it has spent and changed things, and
 * relies on a route's changes being dropped when it throws.
 */
#include "server/routes/SoldierRoutes.h"

#include "base/containers/Lists.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "server/players/Objectives.h"

namespace GameServer {

using enum RuleCode;

void SoldierRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::SOLDIER_UNLOCK, &SoldierRoutes::Unlock);
    table.Activity(RouteHelper::SOLDIER_LEVELUP, &SoldierRoutes::Train);
    table.Activity(RouteHelper::SOLDIER_RANKUP, &SoldierRoutes::RankUp);
    table.Activity(RouteHelper::WEAPON_CRAFT, &SoldierRoutes::CraftWeapon);
    table.Activity(RouteHelper::WEAPON_ASSIGN, &SoldierRoutes::AssignWeapon);
}

void SoldierRoutes::Unlock()
{
    Recruit(Reference());
}

void SoldierRoutes::Recruit(uint32_t soldierId)
{
    const SoldierConfig& soldier = *Referenced(_rules.soldiers.soldiersById, soldierId);
    Require(!soldier.isNpc, UNKNOWN_REFERENCE, "The soldier cannot be recruited");
    Require(!_record.soldierIdToSoldierProgression.Contains(soldier.id), ALREADY_DONE, "The soldier is recruited");
    // A soldier may start above the lowest rank; only the price of the start rank itself is paid,
    // not those of the ranks below it.
    PayForRank(soldier.id, _rules.soldiers.GetSoldierTier(soldier.id).startRank);
    _player.Recruit(soldier.id);
}

void SoldierRoutes::Train()
{
    SoldierProgression& soldier = _player.Soldier(Reference());
    const int level = _form.Get<int>(RouteHelper::LEVEL);
    const std::vector<int>& thresholds = _rules.soldiers.levelThresholds;
    Require(level > soldier.soldierLevel, ALREADY_DONE, "The soldier has reached that level");
    // The loop below reads thresholds up to index level - 1, so the level may equal their count
    // but not pass it.
    Require(level <= _record.playerLevel && level <= Count(thresholds), LOCKED, "That level is out of reach");

    // As in the client's plan, what the last training left over does not count.
    int64_t experience = SpendTrainingMaterials();
    for (; soldier.soldierLevel < level; ++soldier.soldierLevel) {
        // The entry at a level is the price of leaving it. From level 3 to 5 the entries 3 and 4
        // are paid: if they are 100 and 150, materials worth 300 leave 50, which replaces the
        // soldier's old xp.
        experience -= At(thresholds, soldier.soldierLevel);
    }
    Require(experience >= 0, NOT_EARNED, "The materials do not reach that level");
    soldier.xp = Numbers::Narrow<int>(experience);
    Objectives(_player).Advance(Objectives::TRAIN_SOLDIER, 1);
}

void SoldierRoutes::RankUp()
{
    SoldierProgression& soldier = _player.Soldier(Reference());
    const int rank = SoldierConfigHelper::GetNextRank(_rules.soldiers, soldier, GameMode::CAMPAIGN);
    // A next rank that is not above the present one is refused, so that nobody pays to stay where
    // they are.
    Require(rank > soldier.rank && rank <= _rules.IntConstant(ConstantsIdHelper::SOLDIER_RANK_MAX), ALREADY_DONE,
            "The soldier has the highest rank");
    PayForRank(soldier.soldierId, rank);
    soldier.rank = rank;
}

void SoldierRoutes::CraftWeapon()
{
    SoldierProgression& soldier = _player.Soldier(_form.Get<uint32_t>(RouteHelper::SOLDIER_REFERENCE));
    const WeaponItemConfig& weapon = WeaponFor(soldier);
    Require(_player.Quantity(weapon.id) == 0, ALREADY_DONE, "The weapon is owned");
    // Weapons come in a chain, and each can be crafted only while the one before it is owned.
    Require(_player.Quantity(weapon.previousWeaponId) > 0, LOCKED, "The weapon before it is missing");

    for (const auto& [materialId, cost] : weapon.materialCostByMaterialId) {
        _player.Spend(materialId, cost);
    }
    _player.Give(weapon.id, 1);
    // The new weapon is also selected, so no separate request to assign it is needed.
    soldier.selectedWeaponId = weapon.id;
}

void SoldierRoutes::AssignWeapon()
{
    SoldierProgression& soldier = _player.Soldier(_form.Get<uint32_t>(RouteHelper::SOLDIER_REFERENCE));
    const WeaponItemConfig& weapon = WeaponFor(soldier);
    Require(_player.Quantity(weapon.id) > 0, NOT_ENOUGH_ITEMS, "The weapon is not owned");
    soldier.selectedWeaponId = weapon.id;
}

void SoldierRoutes::PayForRank(uint32_t soldierId, int rank)
{
    const TierConfig& tier = _rules.soldiers.GetSoldierTier(soldierId);
    // Both price lists are indexed by the rank to be reached, counted from 0: going from rank 2 to
    // 3 pays entry 3 of each.
    _player.Spend(_rules.items.tokenIdsBySoldierId.At(soldierId), At(tier.tokens, rank));
    _player.Spend(ItemIdHelper::CASH, At(tier.currency, rank));
}

int64_t SoldierRoutes::SpendTrainingMaterials()
{
    const Items quantities = _form.Map<uint32_t, int>(RouteHelper::TRAINING_ITEMS);
    int64_t experience = 0;
    // Goes through the materials of the rules, not those of the form, so an id that is no training
    // material is passed over and one that the form leaves out counts as 0.
    for (const Ref<TrainingMaterialItemConfig>& material : _rules.trainingMaterials) {
        // Held in 64 bits so that the products below are too: 3,000,000 items worth 1,000 each
        // make 3,000,000,000, more than a 32-bit int holds.
        const int64_t quantity = quantities.GetOr(material->itemIdCRC, 0);
        _player.Spend(material->itemIdCRC, quantity);
        _player.Spend(ItemIdHelper::CASH, quantity * material->scCost);
        experience += quantity * material->xpValue;
    }
    return experience;
}

const WeaponItemConfig& SoldierRoutes::WeaponFor(const SoldierProgression& soldier) const
{
    const auto weaponId = _form.Get<uint32_t>(RouteHelper::WEAPON_REFERENCE);
    // The id comes from the form, so it is looked for among this soldier's weapons before the
    // rules are asked for its configuration.
    Require(Contains(_rules.items.orderedWeaponIdsBySoldierId.At(soldier.soldierId), weaponId), UNKNOWN_REFERENCE,
            "The weapon is not this soldier's");
    return _rules.items.GetWeapon(weaponId);
}

} // namespace GameServer
