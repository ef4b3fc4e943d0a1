#pragma once

#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/kinds/GameMode.h"
#include "game/helpers/soldiers/SoldierLayerHelper.h"

namespace Halberd {
class SoldierProgression;
struct Price;
} // namespace Halberd

/// The rules of a soldier's ranks and team bonuses, and the dummy soldiers.
namespace Halberd::SoldierConfigHelper {

inline constexpr uint32_t GRUNT_FACTION = SoldierLayerHelper::FACTION_NONE;
inline constexpr uint32_t GENDER_F = 0xE7FAFA7C;
inline constexpr uint32_t GENDER_M = 0x040E23B7;

/// The one boss that some screens treat apart.
inline constexpr uint32_t BOSS_ID = 0xA71883E5;
inline constexpr char DUMMY_NAME[] = "DUMMY";

/// The tier's first rank for a locked soldier, and the last rank again for one who has reached it.
int GetNextRank(const SoldiersConfigModel& model, const SoldierProgression& progression, GameMode mode);
int GetNextRankTokenCost(const SoldiersConfigModel& model, const SoldierProgression& progression, GameMode mode);
Price GetNextRankCurrencyCost(const SoldiersConfigModel& model, const SoldierProgression& progression);

int GetGuildPvpNextRank(const SoldiersConfigModel& model, const SoldierProgression& progression);

/// -1 when the tier lists no costs.
int GetGuildPvpNextRankTokenCost(const SoldiersConfigModel& model, const SoldierProgression& progression);

/// The bonuses that at least one soldier of the team counts for, in the order in which they are shown.
std::vector<TeamBonusResult> GetTeamBonusResults(const SoldiersConfigModel& model, std::span<const uint32_t> soldierIds,
                                                 bool activatedBonusesOnly);

/// Negative when `a` is shown first.
int CompareTeamBonuses(const TeamBonusResult& a, const TeamBonusResult& b);

/// The bonus of the soldier's faction or expertise. Logs an error and gives nothing when there is none.
Ref<TeamBonusConfig> GetTeamBonusConfig(const SoldierConfig& soldier, const SoldiersConfigModel& model,
                                        TeamBonusType type);
bool BonusMatchesType(const TeamBonusConfig& bonus, const SoldierConfig& soldier, TeamBonusType type);

/// The lowest ids are kept for the stand-ins of each morphology.
bool IsDummyConfig(uint32_t soldierId);
Ref<SoldierConfig> GetDummyConfig(int morphologyIndex);

/// Grunts dress for the arena: "a/b/c" becomes "a/b/<environment>c". Other factions keep their path.
std::string GetGruntPath(std::string_view environment, uint32_t factionId, std::string path);

} // namespace Halberd::SoldierConfigHelper
