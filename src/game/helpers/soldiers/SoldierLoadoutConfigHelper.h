#pragma once

#include "game/data/soldiers/SoldierLoadoutConfig.h"

namespace Halberd {
class BattleConfig;
class BattleModel;
class BattlesConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class SoldiersConfigModel;
} // namespace Halberd

/// Turns the (loadout, soldier) pairs of a battle into loadout instances. Each is made on first use and then kept in
/// the battles' configuration for the rest of the run.
namespace Halberd::SoldierLoadoutConfigHelper {

/// A pair without an instance leaves an empty entry, so that places keep their meaning.
using Loadouts = std::vector<Ref<SoldierLoadoutConfig>>;

/// Nothing when the soldier or the template is unknown.
Ref<SoldierLoadoutConfig> GetOrCreateSoldierLoadout(int64_t loadoutId, uint32_t soldierId,
                                                    const SoldiersConfigModel& soldiersModel,
                                                    BattlesConfigModel& battlesModel,
                                                    const ItemsConfigModel& itemsModel);

/// The enemies of a wave of the current battle. The sandbox has none.
Loadouts GetWaveSoldierLoadout(int waveIndex, const BattleModel& battleModel, const SoldiersConfigModel& soldiersModel,
                               BattlesConfigModel& battlesModel, const ItemsConfigModel& itemsModel);
Loadouts GetCurrentWaveSoldierLoadout(const BattleModel& battleModel, const SoldiersConfigModel& soldiersModel,
                                      BattlesConfigModel& battlesModel, const ItemsConfigModel& itemsModel);
std::vector<Ref<SoldierProgression>> GetCurrentWaveSoldierProgressions(const BattleModel& battleModel,
                                                                       const SoldiersConfigModel& soldiersModel,
                                                                       BattlesConfigModel& battlesModel,
                                                                       const ItemsConfigModel& itemsModel);

/// Wave after wave.
Loadouts GetAllSoldierLoadouts(const BattleModel& battleModel, const SoldiersConfigModel& soldiersModel,
                               BattlesConfigModel& battlesModel, const ItemsConfigModel& itemsModel);

/// The number that a loadout's name starts with, read as a battle's name is: "12_elite" is 12, and no name is 0.
int ConvertNameReferenceToId(std::string_view name);

} // namespace Halberd::SoldierLoadoutConfigHelper

namespace Halberd::SoldierConfigHelper {

/// The weapon that a soldier is shown and spawned with. `battle` is the one being prepared, if any: a soldier whom it
/// preselects carries the weapon of its loadout, whose instance must exist by then.
uint32_t GetWeaponIdForSoldier(const PlayerProgressionModel& playerModel, const BattleConfig* battle,
                               const ItemsConfigModel& itemsModel, const BattlesConfigModel& battlesModel,
                               const SoldierConfig& soldier);

} // namespace Halberd::SoldierConfigHelper
