/*
 * Ties the fields of the guild war and season records to the text names under which TypeBuilder
 * knows them. The records nest: a war holds its assignments and its members, and a member holds
 * the opponents last proposed to him, each described by its own Describe. Every data member of
 * these structs is registered, so a new one needs a line here as well as in the header. The text
 * is separate from the C++ name, so renaming a member does not by itself change the registered
 * name.
 */
#include "server/guilds/GuildWarRecord.h"

#include "base/types/TimeCodecs.h"

namespace GameServer {

void GuildWarOpponentRecord::Describe(TypeBuilder<GuildWarOpponentRecord>& type)
{
    type.Field("id", &GuildWarOpponentRecord::id);
    type.Field("teamPower", &GuildWarOpponentRecord::teamPower);
}

void GuildWarMemberRecord::Describe(TypeBuilder<GuildWarMemberRecord>& type)
{
    type.Field("enlistmentAttempts", &GuildWarMemberRecord::enlistmentAttempts);
    type.Field("collectedShards", &GuildWarMemberRecord::collectedShards);
    type.Field("preparedAssignment", &GuildWarMemberRecord::preparedAssignment);
    type.Field("preparedSlot", &GuildWarMemberRecord::preparedSlot);
    type.Field("totalDamage", &GuildWarMemberRecord::totalDamage);
    // Wins have no field of their own: 5 battles entered and 2 lost mean 3 reported as won.
    type.Field("warBattles", &GuildWarMemberRecord::warBattles);
    type.Field("warLost", &GuildWarMemberRecord::warLost);
    // Differs from warBattles, which counts entries: in SampleWarSchedule a loss leaves this index
    // where it is, so 5 entries with 2 losses bring it to 3.
    type.Field("battle", &GuildWarMemberRecord::battle);
    type.Field("score", &GuildWarMemberRecord::score);
    type.Field("opponents", &GuildWarMemberRecord::opponents);
}

void GuildWarAssignmentRecord::Describe(TypeBuilder<GuildWarAssignmentRecord>& type)
{
    type.Field("tableRef", &GuildWarAssignmentRecord::tableRef);
    type.Field("assignmentRef", &GuildWarAssignmentRecord::assignmentRef);
    type.Field("unlocked", &GuildWarAssignmentRecord::unlocked);
}

void GuildWarRecord::Describe(TypeBuilder<GuildWarRecord>& type)
{
    type.Field("id", &GuildWarRecord::id);
    type.Field("state", &GuildWarRecord::state);
    type.Field("enlistmentDate", &GuildWarRecord::enlistmentDate);
    type.Field("matchmakingDate", &GuildWarRecord::matchmakingDate);
    type.Field("battleDate", &GuildWarRecord::battleDate);
    type.Field("endDate", &GuildWarRecord::endDate);
    type.Field("lockedUntil", &GuildWarRecord::lockedUntil);
    type.Field("heldUntil", &GuildWarRecord::heldUntil);
    // Shares its type with `state`, but NONE here means that nothing is forced, not that there is
    // no war.
    type.Field("forcedOutcome", &GuildWarRecord::forcedOutcome);
    type.Field("assignments", &GuildWarRecord::assignments);
    type.Field("unlocks", &GuildWarRecord::unlocks);
    type.Field("shards", &GuildWarRecord::shards);
    type.Field("unlockedSoldiers", &GuildWarRecord::unlockedSoldiers);
    // The order of this map matters: GuildWarGroup walks it to list the fighters and then sorts
    // stably, so members with equal points stay in the order in which they joined.
    type.Field("members", &GuildWarRecord::members);
}

void GuildSeasonRecord::Describe(TypeBuilder<GuildSeasonRecord>& type)
{
    type.Field("seasonId", &GuildSeasonRecord::seasonId);
    type.Field("trophies", &GuildSeasonRecord::trophies);
    type.Field("victories", &GuildSeasonRecord::victories);
}

} // namespace GameServer
