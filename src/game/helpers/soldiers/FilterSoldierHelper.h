#pragma once

#include "game/data/soldiers/SoldierSorting.h"

#include <span>

namespace Halberd {
class GuildModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldierProgression;
class SoldiersConfigModel;
} // namespace Halberd

/// Turns the player's roster into the lists of soldier ids that screens show. Every id needs a configuration and a
/// progression. `filterLock` hides the soldiers that the player does not own, and `guildModel` may be null.
namespace Halberd::FilterSoldierHelper {

using Ids = std::vector<uint32_t>;

/// The two lists that the session keeps for the screens.
enum class Roster
{
    COLLECTION,
    PICK_TEAM
};

/// Replaces one of them by the filtered soldiers, dummies first, and raises the session's `soldierIdsSorted`.
void UpdatePlayerSoldiersSorting(std::span<const uint32_t> layerIds, Roster roster, bool filterLock,
                                 SoldierSorting soldierSorting, const SoldiersConfigModel& soldiersModel,
                                 const PlayerProgressionModel& playerModel, PlayerSessionModel& playerSessionModel,
                                 const ItemsConfigModel& itemsModel, const GuildModel* guildModel);

Ids SortSoldierSelection(std::span<const uint32_t> soldierSelection, SoldierSorting soldierSorting,
                         const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                         const PlayerSessionModel& playerSessionModel, const PlayerProgressionModel& playerModel,
                         const GuildModel* guildModel);

/// The soldiers that fit the layers, in the same order.
Ids Filter(Ids sortedIds, std::span<const uint32_t> layerIds, const SoldiersConfigModel& soldiersModel,
           const ItemsConfigModel& itemsModel);

int GetSoldierCountByFilters(std::span<const uint32_t> layerIds, bool filterLock,
                             const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                             const PlayerSessionModel& playerSessionModel);

// The comparisons are negative when `a` goes first. Each is a strict weak order.

/// Those who can be unlocked now, then the owned ones by power, then the rest. Locked soldiers go by their tokens.
int SortSoldierProgressionByPower(const SoldierProgression& a, const SoldierProgression& b,
                                  const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                                  const PlayerSessionModel& playerSessionModel,
                                  const PlayerProgressionModel& playerModel);

/// Whoever holds the larger share of the next rank's tokens, then by name. A soldier whose share cannot be worked out
/// is logged and goes last.
int CompareByTokens(const SoldierProgression& a, const SoldierProgression& b, const SoldiersConfigModel& soldiersModel,
                    const ItemsConfigModel& itemsModel, const PlayerProgressionModel& playerModel);

int SortSoldierProgressionByWeaponRarity(const SoldierProgression& a, const SoldierProgression& b);

/// The higher guild rank; among those without one, the larger share of the war's shards, then by name.
int SortByGuildRank(const SoldierProgression& a, const SoldierProgression& b, const SoldiersConfigModel& soldiersModel,
                    const GuildModel* guildModel);

/// Dummies first, by id; any two other soldiers compare equal, so a stable sort keeps their order.
int SortByDummiesFirst(const SoldierConfig& a, const SoldierConfig& b);

/// By the editor names, in the order of the player's culture.
int SortByEditorName(const SoldierConfig& a, const SoldierConfig& b, bool descending);

} // namespace Halberd::FilterSoldierHelper
