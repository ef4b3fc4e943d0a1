#pragma once

#include "game/data/deployment/DeploymentGridData.h"

namespace Halberd {

class BattleModel;
class GridsConfigModel;
class SoldiersConfigModel;

/// Chooses a slot for a soldier whom the player has not placed. The caller then puts the soldier there.
namespace DeployHelper {

/// A role's liking for each slot, from 0 to 2.
using GridPriority = std::array<int, GridHelper::SLOT_COUNT>;

/// Throws for an unknown role.
const GridPriority& GetPriorityArrayByRoleId(uint32_t roleId);

/// The free slot of the highest priority. Among equals one with a bonus wins, and then the first. 0 on a full grid.
int GetGridPointIndexForSoldier(const GridPriority& placePriority, const SelectedGrid& occupied,
                                std::string_view teamName, const GridsConfigModel& gridsConfigModel,
                                const BattleModel& battleModel);

/// The same by the soldier's role. Logs an error and gives 0 for an unknown soldier.
int GetOptimalGridPosition(const SoldierProgression& soldierProgression, const SelectedGrid& gridData,
                           std::string_view teamName, const SoldiersConfigModel& soldiersConfigModel,
                           const GridsConfigModel& gridsConfigModel, const BattleModel& battleModel);

} // namespace DeployHelper

} // namespace Halberd
