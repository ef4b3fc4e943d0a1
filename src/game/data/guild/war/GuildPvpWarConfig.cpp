/*
 * Registers the fields of a war with its assignments, battles and shards, and holds the small
 * operations on them. Members that GuildModel works out later, such as the missions and the lookup
 * maps, are not registered. After new data arrives they must therefore be built again from the
 * lists.
 */
#include "game/data/guild/war/GuildPvpWarConfig.h"

#include "base/containers/Lists.h"
#include "engine/loop/Time.h"
#include "game/data/SyncMarks.h"
#include "game/helpers/ids/OrderIdHelper.h"

namespace Halberd {

void GuildPvpAssignmentConfig::Describe(TypeBuilder<GuildPvpAssignmentConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("tableRef", &GuildPvpAssignmentConfig::tableRef);
    type.Field("assignmentRef", &GuildPvpAssignmentConfig::assignmentRef);
    type.Field("unlocked", &GuildPvpAssignmentConfig::unlocked);
}

void GuildPvpBattleConfig::Describe(TypeBuilder<GuildPvpBattleConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("orders", &GuildPvpBattleConfig::orders);
    type.Field("ordersHidden", &GuildPvpBattleConfig::ordersHidden);
    type.Field("pointsPerWin", &GuildPvpBattleConfig::pointsPerWin);
    type.Field("pointsPerLose", &GuildPvpBattleConfig::pointsPerLose);
    type.Field("winRewardReference", &GuildPvpBattleConfig::winRewardReference);
    type.Field("loseRewardReference", &GuildPvpBattleConfig::loseRewardReference);
}

// Gives one id per reference in the same order, so positions still match `orders`. With 5 orders
// and `ordersHidden` at 2, the secret ones are at indexes 3 and 4 in both lists. There is no
// fallback here for a reference that the table lacks.
std::vector<uint32_t> GuildPvpBattleConfig::OrderIds() const
{
    std::vector<uint32_t> ids;
    for (const uint32_t reference : orders) {
        ids.push_back(static_cast<uint32_t>(OrderIdHelper::OrderCRCToId().At(reference)));
    }
    return ids;
}

void GuildPvpShardConfig::Describe(TypeBuilder<GuildPvpShardConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("value", &GuildPvpShardConfig::value);
    type.Field("reference", &GuildPvpShardConfig::reference);
}

void GuildPvpWarConfig::Describe(TypeBuilder<GuildPvpWarConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("_id", &GuildPvpWarConfig::id);
    type.Field("groupId", &GuildPvpWarConfig::groupId);
    type.Field("state", &GuildPvpWarConfig::state);
    type.Field("matchmakingValid", &GuildPvpWarConfig::matchmakingValid);
    type.Field("averagePower", &GuildPvpWarConfig::averagePower);
    type.Field("activePlayerCount", &GuildPvpWarConfig::activePlayerCount);
    type.Field("playerCount", &GuildPvpWarConfig::playerCount);
    type.Field("warRank", &GuildPvpWarConfig::warRank);
    type.Field("matchmakingDate", &GuildPvpWarConfig::matchmakingDate);
    type.Field("battleDate", &GuildPvpWarConfig::battleDate);
    type.Field("endDate", &GuildPvpWarConfig::endDate);
    type.Field("assignments", &GuildPvpWarConfig::assignments);
    type.Field("unlocks", &GuildPvpWarConfig::unlocks);
    type.Field("shards", &GuildPvpWarConfig::shards);
    type.Field("enlistmentProgression", &GuildPvpWarConfig::enlistmentProgression);
    type.Field("unlockedSoldiers", &GuildPvpWarConfig::unlockedSoldiers);
    type.Field("battles", &GuildPvpWarConfig::battles);
    type.Field("teamProgression", &GuildPvpWarConfig::teamProgression);
}

// Both outcomes are in local time, so callers can compare them with the local clock. For an
// unreadable text the result moves on with each call, so it should not be kept as a fixed date.
DateTime GuildPvpWarConfig::ParsedMatchmakingDate() const
{
    return DateTime::TryParse(matchmakingDate, ZonedText::TO_LOCAL).value_or(Time::LocalNow());
}

// Call it on the older record and pass the newer: it changes the argument, not this object. If
// this one has 30 players, 12 of them active, the newer leaves with 30 and 12 whatever it held.
// Null comes back as null.
Ref<GuildPvpWarConfig> GuildPvpWarConfig::Merge(Ref<GuildPvpWarConfig> war) const
{
    if (war) {
        war->playerCount = playerCount;
        war->activePlayerCount = activePlayerCount;
    }
    return war;
}

// Members with equal scores keep their order: 5, 9, 5 becomes 9, 5, 5 with the first 5 still
// ahead. Scores must be filled in before the call, since the war's record does not bring them.
void GuildPvpWarConfig::SortGuildPvpTeamProgression()
{
    StableSortByDescending(teamProgression, &GuildPvpPlayerProgressionConfig::score);
}

} // namespace Halberd
