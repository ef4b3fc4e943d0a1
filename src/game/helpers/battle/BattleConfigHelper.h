#pragma once

#include "base/Namespaces.h"

#include <string_view>

/// The keys of the battles file, and how other files name a battle.
namespace Halberd::BattleConfigHelper {

inline constexpr char ROOT[] = "battles";
inline constexpr char ID[] = "id";
inline constexpr char NAME[] = "name";
inline constexpr char TEMPLATE_SCENE_NAME[] = "template";
inline constexpr char GRID_ID[] = "gridId";
inline constexpr char WAVES[] = "waves";
inline constexpr char POWER[] = "power";
inline constexpr char PRESELECTED_SOLDIERS[] = "preselectedSoldiers";
inline constexpr char PRESELECTED_LOADOUTS[] = "preselectedLoadouts";
inline constexpr char IS_BOSS_BATTLE[] = "isBossBattle";
inline constexpr char BATTLE_TECH_IDS[] = "battleTechIds";
inline constexpr char USE_BATTLE_TECH_AFTER_UNLOCK[] = "useBattleTechAfterUnlock";

/// The name's leading digits: "12_boss" is battle 12, and no name is 0. Throws FormatError when there are none.
int ConvertNameReferenceToId(std::string_view name);

} // namespace Halberd::BattleConfigHelper
