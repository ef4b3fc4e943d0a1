/*
 * Builds the ordered lists of soldier ids that screens show, either from orders already kept in
 * the session or from a fresh stable sort. UpdatePlayerSoldiersSorting picks a starting list,
 * narrows it with Filter, puts dummies first, stores the result in the session and then signals.
 * SortSoldierSelection looks up the progression behind each id and hands pairs of them to the
 * comparison for the requested sorting. Several comparisons fall back on the name when their own
 * measure ties.
 */
#include "game/helpers/soldiers/FilterSoldierHelper.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

namespace Halberd::FilterSoldierHelper {
namespace {

/// In the order in which they are listed.
enum class Availability
{
    // SortSoldierProgressionByPower compares these values with <, so moving an enumerator changes
    // the order on screen.
    UNLOCKABLE,
    OWNED,
    LOCKED
};

// Comparing instead of subtracting keeps this right for unsigned and float values: 5 against 3
// gives -1, so 5 goes first. A NaN would give 1 both ways round, which no sort can use.
template <class T>
int LargerFirst(T a, T b)
{
    if (a == b) {
        return 0;
    }
    return a > b ? -1 : 1;
}

int CompareByName(const SoldierProgression& a, const SoldierProgression& b, const SoldiersConfigModel& soldiersModel)
{
    return Unicode::Compare(soldiersModel.GetSoldierConfigById(a.soldierId)->FirstNameSystem(),
                            soldiersModel.GetSoldierConfigById(b.soldierId)->FirstNameSystem());
}

Availability GetAvailability(const SoldierProgression& soldier, const PlayerSessionModel& session)
{
    // Ownership is tested first, so an owned soldier who is still in the unlockable list counts as
    // owned.
    if (soldier.unlocked) {
        return Availability::OWNED;
    }
    return Contains(session.unlockableSoldierIds, soldier.soldierId) ? Availability::UNLOCKABLE : Availability::LOCKED;
}

/// Infinite when the next rank is free, except that no tokens are always a share of 0: a NaN could not be sorted.
float ShareOfNextRank(int tokenCount, const SoldierProgression& soldier, const SoldiersConfigModel& soldiersModel)
{
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(soldiersModel, soldier, GameMode::CAMPAIGN);
    // The casts come before the division, so 30 tokens towards a cost of 120 give 0.25 and not 0.
    // GetShardShare uses this too, which measures shards against the campaign cost.
    return tokenCount == 0 ? 0 : static_cast<float>(tokenCount) / static_cast<float>(cost);
}

float GetTokenShare(const SoldierProgression& soldier, const SoldiersConfigModel& soldiersModel,
                    const ItemsConfigModel& itemsModel, const PlayerProgressionModel& playerModel)
{
    try {
        const int tokenCount = playerModel.GetItemQuantity(itemsModel.tokenIdsBySoldierId.At(soldier.soldierId));
        return ShareOfNextRank(tokenCount, soldier, soldiersModel);
    } catch (const Error& error) {
        LiveLogger::LogError("Cannot count the tokens of soldier " + std::to_string(soldier.soldierId), error);
        // The lowest float is below any real share, even 0, and equals itself, so two soldiers who
        // both fail here are still ordered by name.
        return std::numeric_limits<float>::lowest();
    }
}

float GetShardShare(const SoldierProgression& soldier, const SoldiersConfigModel& soldiersModel,
                    const GuildModel* guildModel)
{
    // Without a guild or a war everyone's share is 0, which leaves SortByGuildRank to order such
    // soldiers by name.
    const Ref<GuildPvpWarConfig> war = guildModel ? guildModel->OwnWar() : nullptr;
    return war ? ShareOfNextRank(war->shardCountBySoldierId.GetOr(soldier.soldierId, 0), soldier, soldiersModel) : 0;
}

const Ids& GetIdsByPower(const PlayerSessionModel& session, bool filterLock)
{
    return filterLock ? session.unlockedSoldiersIdsSortByPower : session.allSoldiersIdsSortByPower;
}

const Ids& GetIdsByWeaponRarity(const PlayerSessionModel& session, bool filterLock)
{
    return filterLock ? session.unlockSoldiersIdsSortByWeaponRarity : session.allSoldiersIdsSortByWeaponRarity;
}

} // namespace

void UpdatePlayerSoldiersSorting(std::span<const uint32_t> layerIds, Roster roster, bool filterLock,
                                 SoldierSorting soldierSorting, const SoldiersConfigModel& soldiersModel,
                                 const PlayerProgressionModel& playerModel, PlayerSessionModel& playerSessionModel,
                                 const ItemsConfigModel& itemsModel, const GuildModel* guildModel)
{
    // The list is taken by value, so filtering works on a copy and the lists of the session and
    // the configuration stay whole.
    const auto filter = [&](Ids ids) { return Filter(std::move(ids), layerIds, soldiersModel, itemsModel); };
    const auto isHidden = [&](uint32_t id) {
        return filterLock && !playerModel.soldierIdToSoldierProgression.At(id)->unlocked;
    };

    const bool isCollection = roster == Roster::COLLECTION;
    // The current list is the starting point so that a sorting without a case below keeps its
    // order; only the dummies are then moved.
    Ids ids = isCollection ? playerSessionModel.SortedSoldierIds() : playerSessionModel.pickTeamSortedSoldierIds;
    switch (soldierSorting) {
    // The session keeps separate lists for owned and for all soldiers here, so the lock filter is
    // met by choosing one. The name list holds everyone, which is why the other two cases erase
    // hidden soldiers afterwards.
    case SoldierSorting::POWER:
        ids = filter(GetIdsByPower(playerSessionModel, filterLock));
        break;
    case SoldierSorting::WEAPON_RARITY:
        ids = filter(GetIdsByWeaponRarity(playerSessionModel, filterLock));
        break;
    case SoldierSorting::NAME:
        ids = filter(soldiersModel.soldierIdsSortByName);
        std::erase_if(ids, isHidden);
        break;
    case SoldierSorting::GUILD_RANK:
        // The sort starts from the name order and is stable, so soldiers with equal guild ranks
        // stay sorted by name.
        ids = filter(SortSoldierSelection(soldiersModel.soldierIdsSortByName, soldierSorting, soldiersModel, itemsModel,
                                          playerSessionModel, playerModel, guildModel));
        std::erase_if(ids, isHidden);
        break;
    }

    // True counts as larger than false, so dummies move to the front and the order within both
    // groups survives. This has to follow the switch, which replaces the list.
    StableSortByDescending(ids, SoldierConfigHelper::IsDummyConfig);
    if (isCollection) {
        playerSessionModel.SetSortedSoldierIds(std::move(ids));
    } else {
        playerSessionModel.pickTeamSortedSoldierIds = std::move(ids);
    }
    // The signal comes after the list is stored, so that whoever reacts to it reads the new order.
    playerSessionModel.soldierIdsSorted.Execute();
}

Ids SortSoldierSelection(std::span<const uint32_t> soldierSelection, SoldierSorting soldierSorting,
                         const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                         const PlayerSessionModel& playerSessionModel, const PlayerProgressionModel& playerModel,
                         const GuildModel* guildModel)
{
    const auto compare = [&](const SoldierProgression& a, const SoldierProgression& b) {
        switch (soldierSorting) {
        case SoldierSorting::POWER:
            return SortSoldierProgressionByPower(a, b, soldiersModel, itemsModel, playerSessionModel, playerModel);
        case SoldierSorting::NAME:
            return CompareByName(a, b, soldiersModel);
        case SoldierSorting::WEAPON_RARITY:
            return SortSoldierProgressionByWeaponRarity(a, b);
        case SoldierSorting::GUILD_RANK:
            return SortByGuildRank(a, b, soldiersModel, guildModel);
        }
        return 0;
    };

    const auto& progressions = playerModel.soldierIdToSoldierProgression;
    Ids ids(soldierSelection.begin(), soldierSelection.end());
    // Only a negative result means "before". Returning true for 0 as well would break the strict
    // order that the sort requires.
    std::ranges::stable_sort(
        ids, [&](uint32_t a, uint32_t b) { return compare(*progressions.At(a), *progressions.At(b)) < 0; });
    return ids;
}

Ids Filter(Ids sortedIds, std::span<const uint32_t> layerIds, const SoldiersConfigModel& soldiersModel,
           const ItemsConfigModel& itemsModel)
{
    // No layers means no restriction, so the list comes back unchanged.
    if (!layerIds.empty()) {
        std::erase_if(sortedIds, [&](uint32_t id) {
            const SoldierConfig& soldier = *soldiersModel.soldiersById.At(id);
            return !SoldierLayerHelper::IsSoldierFittingLayers(soldiersModel, itemsModel, soldier, layerIds);
        });
    }
    return sortedIds;
}

int GetSoldierCountByFilters(std::span<const uint32_t> layerIds, bool filterLock,
                             const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                             const PlayerSessionModel& playerSessionModel)
{
    // The order does not matter for a count; this list is used because it comes in an owned and a
    // complete version.
    return Count(Filter(GetIdsByPower(playerSessionModel, filterLock), layerIds, soldiersModel, itemsModel));
}

int SortSoldierProgressionByPower(const SoldierProgression& a, const SoldierProgression& b,
                                  const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                                  const PlayerSessionModel& playerSessionModel,
                                  const PlayerProgressionModel& playerModel)
{
    const Availability first = GetAvailability(a, playerSessionModel);
    const Availability second = GetAvailability(b, playerSessionModel);
    if (first != second) {
        return first < second ? -1 : 1;
    }
    // Both soldiers have the same availability by now, so the flag of the first speaks for the
    // second as well.
    return a.unlocked ? LargerFirst(a.power, b.power) : CompareByTokens(a, b, soldiersModel, itemsModel, playerModel);
}

int CompareByTokens(const SoldierProgression& a, const SoldierProgression& b, const SoldiersConfigModel& soldiersModel,
                    const ItemsConfigModel& itemsModel, const PlayerProgressionModel& playerModel)
{
    const float first = GetTokenShare(a, soldiersModel, itemsModel, playerModel);
    const float second = GetTokenShare(b, soldiersModel, itemsModel, playerModel);
    // Two infinite shares compare equal, so soldiers whose next rank is free are ordered by name.
    return first != second ? LargerFirst(first, second) : CompareByName(a, b, soldiersModel);
}

// The key is how far the weapon's id lies above the soldier's, so the result depends on how the
// ids are numbered. With 32-bit ids, weapon 5 on soldier 7 gives 4294967294 and goes ahead of
// small differences.
int SortSoldierProgressionByWeaponRarity(const SoldierProgression& a, const SoldierProgression& b)
{
    // The unsigned differences are meant to wrap.
    return LargerFirst(a.selectedWeaponId - a.soldierId, b.selectedWeaponId - b.soldierId);
}

int SortByGuildRank(const SoldierProgression& a, const SoldierProgression& b, const SoldiersConfigModel& soldiersModel,
                    const GuildModel* guildModel)
{
    // One soldier unlocked in the guild is enough for ranks alone to decide, and equal ranks give
    // 0 without a look at names. A consistent order relies on soldiers who are not unlocked having
    // lower ranks than those who are.
    if (a.IsGuildUnlocked() || b.IsGuildUnlocked()) {
        return LargerFirst(a.guildRank, b.guildRank);
    }

    const float first = GetShardShare(a, soldiersModel, guildModel);
    const float second = GetShardShare(b, soldiersModel, guildModel);
    return first != second ? LargerFirst(first, second) : CompareByName(a, b, soldiersModel);
}

int SortByDummiesFirst(const SoldierConfig& a, const SoldierConfig& b)
{
    if (!SoldierConfigHelper::IsDummyConfig(a.id) && !SoldierConfigHelper::IsDummyConfig(b.id)) {
        return 0;
    }
    // The minus sign puts the smaller id first: ids 3 and 900 give -1. It applies even when just
    // one of the two is a dummy, so dummies lead as long as their ids are the smaller ones.
    return -LargerFirst(a.id, b.id);
}

int SortByEditorName(const SoldierConfig& a, const SoldierConfig& b, bool descending)
{
    const int order = Unicode::Compare(a.EditorName(), b.EditorName());
    return descending ? -order : order;
}

} // namespace Halberd::FilterSoldierHelper
