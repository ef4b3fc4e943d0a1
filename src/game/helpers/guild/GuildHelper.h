#pragma once

namespace Halberd {
class GuildModel;
class GuildsConfigModel;
class PlayerProgressionModel;
} // namespace Halberd

/// What the player may do in their guild, and whether they and it are fit for a war.
namespace Halberd::GuildHelper {

inline constexpr int MINIMUM_SOLDIER_LEVEL_FOR_WAR = 20;
inline constexpr int MINIMUM_SOLDIER_COUNT_FOR_WAR = 5;
inline constexpr int MINIMUM_ENLISTMENT_COUNT_FOR_WAR = 5;
inline constexpr int MINIMUM_UNLOCKED_SOLDIERS_FOR_WAR = 5;

bool IsLeaderOfGuild(const GuildModel& guild, const PlayerProgressionModel& player);

/// The leader or an officer.
bool IsManagerOfGuild(const GuildModel& guild, const PlayerProgressionModel& player);

/// Soldiers whom the guild lends do not count.
bool HasEnoughSoldierForEnlistment(const PlayerProgressionModel& player);
bool IsEligibleForEnlistment(const GuildModel& guild, const PlayerProgressionModel& player);

/// Only those who took part in the enlistment go to war.
bool IsEligibleForWar(const GuildModel& guild, const PlayerProgressionModel& player);

/// The passes that the war's next assignment unlock costs: the season's price list at the unlocks so far, then its last
/// price. 0 without a war, a season or a price list.
int GetAssignmentUnlockPrice(const GuildModel& guild, const GuildsConfigModel& guilds);

bool HasMinimumWarParticipant(const GuildModel& guild);
bool HasMinimumUnlockedSoldiers(const GuildModel& guild);

} // namespace Halberd::GuildHelper
