/*
 * Answers questions about the player's rank and fitness for guild wars from the guild and
 * progression models, without changing either. The rank checks share FindRank, and both
 * eligibility checks start with IsKnownToWar. Missing data, such as no guild, no war or no player
 * info, gives false or a price of 0.
 */
#include "game/helpers/guild/GuildHelper.h"

#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"

namespace Halberd::GuildHelper {

namespace {

std::optional<GuildRank> FindRank(const GuildModel& guild, const PlayerProgressionModel& player)
{
    // Null both for a player without a guild and for one who is not in its member list.
    const Ref<GuildMemberConfig>* member = guild.ownGuild ? guild.ownGuild->members.Find(player.id) : nullptr;
    return member ? std::optional((*member)->rank) : std::nullopt;
}

bool IsKnownToWar(const GuildModel& guild, const PlayerProgressionModel& player)
{
    return guild.playerInfo && player.HasPlayerUnlockable(UnlockableType::GUILD_PVP);
}

} // namespace

bool IsLeaderOfGuild(const GuildModel& guild, const PlayerProgressionModel& player)
{
    // An empty rank equals no rank, so a player who is not a member gets false here and in
    // IsManagerOfGuild.
    return FindRank(guild, player) == GuildRank::LEADER;
}

bool IsManagerOfGuild(const GuildModel& guild, const PlayerProgressionModel& player)
{
    const std::optional<GuildRank> rank = FindRank(guild, player);
    return rank == GuildRank::LEADER || rank == GuildRank::OFFICER;
}

bool HasEnoughSoldierForEnlistment(const PlayerProgressionModel& player)
{
    int count = 0;
    for (const auto& [soldierId, soldier] : player.soldierIdToSoldierProgression) {
        // In the guild war mode, ownUnlocked is what tells the player's own soldiers from lent
        // ones; in other modes unlocked is enough.
        const bool isOwned =
            player.collectionGameMode == GameMode::GUILD_PVP ? soldier->ownUnlocked : soldier->unlocked;
        if (isOwned && soldier->soldierLevel >= MINIMUM_SOLDIER_LEVEL_FOR_WAR) {
            ++count;
        }
    }
    return count >= MINIMUM_SOLDIER_COUNT_FOR_WAR;
}

bool IsEligibleForEnlistment(const GuildModel& guild, const PlayerProgressionModel& player)
{
    return IsKnownToWar(guild, player) && HasEnoughSoldierForEnlistment(player);
}

bool IsEligibleForWar(const GuildModel& guild, const PlayerProgressionModel& player)
{
    // The order matters: IsKnownToWar has to confirm playerInfo before it is dereferenced.
    return IsKnownToWar(guild, player) && guild.playerInfo->enlistmentAttempts != 0;
}

int GetAssignmentUnlockPrice(const GuildModel& guild, const GuildsConfigModel& guilds)
{
    const Ref<GuildPvpWarConfig> war = guild.OwnWar();
    const std::vector<int>* prices =
        guild.seasonInfo ? guilds.unlockCostsById.Find(guild.seasonInfo->unlockCostRef) : nullptr;
    // The empty list must be ruled out here, since back() below needs at least one price.
    if (!war || !prices || prices->empty()) {
        return 0;
    }
    // With prices 10, 20 and 30, no unlocks cost 10, two cost 30, and five still cost 30. Relies
    // on unlocks not being negative.
    return war->unlocks < std::ssize(*prices) ? (*prices)[static_cast<size_t>(war->unlocks)] : prices->back();
}

bool HasMinimumWarParticipant(const GuildModel& guild)
{
    const Ref<GuildPvpWarConfig> war = guild.OwnWar();
    const auto hasEnlisted = [](const auto& member) { return member.enlistmentAttempts != 0; };
    // Counts members with a nonzero number of attempts, not the attempts themselves: one member
    // with five counts once.
    return war && std::ranges::count_if(war->enlistmentProgression, hasEnlisted) >= MINIMUM_ENLISTMENT_COUNT_FOR_WAR;
}

bool HasMinimumUnlockedSoldiers(const GuildModel& guild)
{
    const Ref<GuildPvpWarConfig> war = guild.OwnWar();
    return war && war->unlockedSoldiers.Size() >= MINIMUM_UNLOCKED_SOLDIERS_FOR_WAR;
}

} // namespace Halberd::GuildHelper
