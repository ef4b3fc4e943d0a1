/*
 * Builds the standings of a guild war once, in the constructor, and answers lookups from them
 * afterwards. The own guild's line comes from what its members have done in the war record, while
 * the sample guilds' lines are worked out from SampleWarSchedule for the moment `now`. Both feed
 * the same two lists, which Place sorts at the end. The lookups search those finished lists, so a
 * later change to a guild shows only in a newly built group.
 */
#include "server/guilds/GuildWarGroup.h"

#include "base/containers/Lists.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/SampleWarSchedule.h"

namespace GameServer {
namespace {

using namespace ConstantsIdHelper;
using Halberd::GuildPvpState;

bool IsGrouped(GuildPvpState state)
{
    return state == GuildPvpState::MATCHMAKING_OK || state == GuildPvpState::WAR;
}

} // namespace

GuildWarGroup::GuildWarGroup(const GuildRecord& own, const GuildStore& guilds, const Rules& rules, DateTime now)
{
    AddOwnGuild(own, rules);
    // In any other state the own guild stays alone and takes rank 1.
    if (IsGrouped(own.war.state)) {
        const int others = rules.IntConstant(GPVP_GUILD_COUNT) - 1;
        // One more, in case the own guild is one of them.
        for (const GuildRecord& guild : guilds.Samples(others + 1)) {
            // With a GPVP_GUILD_COUNT of 5, five samples are asked for and four are wanted. If the
            // own guild is among them the id check drops it, otherwise the count check drops the
            // fifth.
            if (Count(_opponents) < others && guild.id != own.id && guild.IsSample()) {
                AddSampleGuild(guild, own.war, rules, now);
            }
        }
    }
    // This comes last, since ranks are positions among all the lines.
    Place();
}

int GuildWarGroup::PlaceOf(std::string_view guildId) const
{
    const auto found = std::ranges::find(_lines, guildId, &GuildWarLine::guildId);
    return found == _lines.end() ? 0 : found->rank;
}

int GuildWarGroup::FighterPlaceOf(std::string_view playerId) const
{
    const auto found = std::ranges::find(_fighters, playerId, &GuildWarFighterLine::playerId);
    // Fighters store no rank, so the place is the position in the sorted list: the third element
    // gives 2 + 1 = 3.
    return found == _fighters.end() ? 0 : static_cast<int>(found - _fighters.begin()) + 1;
}

void GuildWarGroup::AddOwnGuild(const GuildRecord& own, const Rules& rules)
{
    const int lives = rules.IntConstant(GPVP_WAR_LIVES);
    GuildWarLine line{.guildId = own.id, .name = own.name, .icon = own.icon, .trophies = own.season.trophies};
    for (const auto& [playerId, fought] : own.war.members) {
        const GuildMemberRecord* member = own.members.Find(playerId);
        // One who has left the guild or never enlisted adds neither points nor lives.
        if (!member || fought.enlistmentAttempts == 0) {
            continue;
        }
        line.points += fought.score;
        // Clamped per member, so that one with more losses than lives does not eat into the
        // others' lives: 3 lives and 4 losses add 0, not -1.
        line.lives += std::max(0, lives - fought.warLost);
        if (fought.warBattles > 0) {
            _fighters.push_back({playerId, own.name, *member, fought.score});
        }
    }
    _lines.push_back(std::move(line));
}

void GuildWarGroup::AddSampleGuild(const GuildRecord& guild, const GuildWarRecord& war, const Rules& rules,
                                   DateTime now)
{
    const int lives = rules.IntConstant(GPVP_WAR_LIVES);
    const SampleWarSchedule schedule(rules, war);
    GuildWarLine line{.guildId = guild.id, .name = guild.name, .icon = guild.icon, .trophies = guild.season.trophies};
    int index = 0;
    for (const auto& [playerId, member] : guild.members) {
        // The index advances for every member, fighter or not, because it sets the member's turn
        // in the schedule.
        const GuildWarMemberRecord fought = schedule.WarBy(member, index++, guild.members.Size(), now);
        line.points += fought.score;
        // No clamp is needed here, as WarBy stops at `lives` losses.
        line.lives += lives - fought.warLost;
        if (fought.warBattles > 0) {
            _fighters.push_back({playerId, guild.name, member, fought.score});
        }
    }
    _lines.push_back(std::move(line));
    // The constructor counts these to know when the group is full.
    _opponents.push_back(guild);
}

void GuildWarGroup::Place()
{
    // The negated key puts the most points first. The sort is stable and the own guild was added
    // first, so it wins a tie: at 300 points each it gets rank 1 and the sample guild rank 2.
    StableSortBy(_lines, [](const GuildWarLine& line) { return -line.points; });
    for (size_t index = 0; index < _lines.size(); ++index) {
        _lines[index].rank = static_cast<int>(index) + 1;
    }
    StableSortBy(_fighters, [](const GuildWarFighterLine& line) { return -line.points; });
}

} // namespace GameServer
