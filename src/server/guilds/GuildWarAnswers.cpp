/*
 * Builds the JSON answers about guild wars and their seasons: the rules and rewards from the
 * configuration, and the state of a guild's war, group and season from the records. It changes
 * nothing, and works from the rules, the guild store and one moment given at construction, from
 * which GuildWarClock finds the current season. OwnGuild brings most of it together, setting the
 * results of GuildSeason and War on the guild's plain client JSON. Season places and standings are
 * read from the store, so answers that need them must be built inside a transaction.
 */
#include "server/guilds/GuildWarAnswers.h"

#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "server/guilds/GuildWarGroup.h"
#include "server/http/UtcText.h"
#include "server/players/Arena.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

using namespace ConstantsIdHelper;

/// An unset date is sent as none.
Json DateText(DateTime date)
{
    return date == DateTime() ? Json() : Json(ToUtcText(date));
}

// Serves war and best-player places alike. Season places give no trophies, so Season writes those
// in a form of its own.
Json PlaceRewards(const std::vector<GuildWarPlaceRule>& places)
{
    Json::Array lines;
    for (const GuildWarPlaceRule& place : places) {
        lines.push_back(Json::Members{
            {"position", place.position}, {"trophyReward", place.trophies}, {"rewardReference", place.reward}});
    }
    return lines;
}

} // namespace

// Keeps references to the rules and the store, which must both outlive this object. The time is
// fixed once, so that all parts of an answer agree on the season even if it ends while they are
// being built.
GuildWarAnswers::GuildWarAnswers(const Rules& rules, const GuildStore& guilds, DateTime now)
    : _rules(rules), _guilds(guilds), _now(now)
{
}

Json GuildWarAnswers::Season() const
{
    const GuildWarRules& season = _rules.guildWar;
    // Start, end and id all come from the same moment. The end is the start plus one calendar
    // month: a season that starts on 1 March ends on 1 April, whatever the number of days.
    const DateTime start = GuildWarClock::SeasonStartAt(_now);
    Json::Array ranks;
    for (const GuildSeasonRankRule& rank : season.ranks) {
        // The leaderboard code belongs to the season as a whole, and is repeated in each rank as
        // well as at the top level of the answer.
        ranks.push_back(Json::Members{{"name", rank.name},
                                      {"icon", rank.icon},
                                      {"points", rank.points},
                                      {"seasonReward", rank.seasonReward},
                                      {"leaderboardCode", season.leaderboardCode}});
    }
    Json::Array brackets;
    for (const GuildWarPlaceRule& place : season.seasonPlaces) {
        brackets.push_back(Json::Members{{"position", place.position}, {"seasonReward", place.reward}});
    }
    return Json::Members{
        {"_id", GuildWarClock::SeasonIdAt(_now)},
        {"startDate", ToUtcText(start)},
        {"endDate", ToUtcText(start.AddMonths(1))},
        {"screenBackground", season.background},
        {"ranks", std::move(ranks)},
        {"leaderboards", std::move(brackets)},
        {"leaderboardCode", season.leaderboardCode},
        {"unlockCostRef", season.unlockCostId},
        {"enlistmentPrefabRef", season.enlistmentTemplateId},
        {"arenaId", season.arenaId},
        {"templateId", season.battleTemplate},
        {"gachaRewardReference", season.gachaLootTableId},
        {"gachaCurrencyReference", season.gachaCurrencyId},
        {"gachaPrice", season.gachaPrice},
    };
}

// Lists the loot tables from which wars and seasons reward, gathered from the battles, the three
// kinds of places and the season ranks. A new source of rewards has to be passed to `add` here, or
// its table will be missing from the cycles.
Json GuildWarAnswers::RewardCycles() const
{
    const GuildWarRules& war = _rules.guildWar;
    std::vector<uint32_t> lootTables;
    const auto add = [&](uint32_t lootTable) {
        // 0 stands for no reward, and several rules may share a table. Rewards 7, 0, 7, 9 leave
        // the list 7, 9, in the order in which they were first met.
        if (lootTable != 0 && !Contains(lootTables, lootTable)) {
            lootTables.push_back(lootTable);
        }
    };
    for (const GuildWarBattleRule& battle : war.battles) {
        add(battle.winReward);
        add(battle.loseReward);
    }
    // Pointers, so that the three lists are walked without being copied.
    for (const std::vector<GuildWarPlaceRule>* places : {&war.warPlaces, &war.mvpPlaces, &war.seasonPlaces}) {
        for (const GuildWarPlaceRule& place : *places) {
            add(place.reward);
        }
    }
    for (const GuildSeasonRankRule& rank : war.ranks) {
        add(rank.seasonReward);
    }
    // Every season rewards alike; only the end differs.
    const DateTime start = GuildWarClock::SeasonStartAt(_now);
    Json::Array cycles;
    // One cycle for the current season and one for the next, with the same tables. From a start of
    // 1 March they end on 1 April and 1 May.
    for (const int months : {1, 2}) {
        cycles.push_back(Json::Members{{"lootTables", JsonWriter().Write(lootTables)},
                                       {"endDate", ToUtcText(start.AddMonths(months))}});
    }
    return cycles;
}

// The caller decides `withApplications`; nothing here checks whether the viewer may answer them.
Json GuildWarAnswers::OwnGuild(const GuildRecord& guild, bool withApplications, std::string_view viewerId) const
{
    Json answer = guild.ToClientJson(withApplications, viewerId);
    answer.Set("season", GuildSeason(guild));
    answer.Set("war", War(guild));
    // Counts every member, whether or not they have enlisted, sample members included.
    answer.Set("warReady", guild.members.Size() >= _rules.IntConstant(GPVP_ENLIST_PREREQ_MEMBERS));
    answer.Set("warState", static_cast<int>(guild.war.state));
    // Null when the war's state has no end date, through DateText.
    answer.Set("warStateEnd", DateText(GuildWarClock::StateEnd(guild.war)));
    answer.Set("warRank", guild.warRank);
    return answer;
}

Json GuildWarAnswers::ListedSeason(const GuildRecord& guild) const
{
    // The record of a guild that has made no request this season is still that of the one before.
    const std::string current = GuildWarClock::SeasonIdAt(_now);
    // TrophiesIn makes the same check for the trophies, but victories have no such method, so the
    // season is compared here. A guild whose record is still on the last season is listed with 0
    // victories, however many that record holds.
    const int victories = guild.season.seasonId == current ? guild.season.victories : 0;
    return Json::Members{{"trophies", guild.TrophiesIn(current)}, {"victories", victories}};
}

// Joins three sources: the guild's war record, the battle rules, which are the same for every
// guild, and the current member records for names and power.
Json GuildWarAnswers::War(const GuildRecord& guild) const
{
    const GuildWarRecord& war = guild.war;
    Json::Array assignments;
    for (const GuildWarAssignmentRecord& assignment : war.assignments) {
        assignments.push_back(Json::Members{{"tableRef", assignment.tableRef},
                                            {"assignmentRef", assignment.assignmentRef},
                                            {"unlocked", assignment.unlocked}});
    }
    Json::Array shards;
    // Shards go out as a list of pairs, while the unlocked soldiers below go out as an object
    // keyed by soldier.
    for (const auto& [soldierId, value] : war.shards) {
        shards.push_back(Json::Members{{"reference", soldierId}, {"value", value}});
    }
    Json::Members soldiers;
    for (const auto& [soldierId, rank] : war.unlockedSoldiers) {
        // The id becomes text because the keys of a JSON object are strings.
        soldiers.Add(std::to_string(soldierId), rank);
    }
    Json::Array battles;
    for (const GuildWarBattleRule& battle : _rules.guildWar.battles) {
        Json::Array orders;
        for (const uint32_t order : battle.orders) {
            orders.push_back(order);
        }
        battles.push_back(Json::Members{{"orders", std::move(orders)},
                                        {"ordersHidden", battle.ordersHidden},
                                        {"pointsPerWin", battle.pointsPerWin},
                                        {"pointsPerLose", battle.pointsPerLose},
                                        {"winRewardReference", battle.winReward},
                                        {"loseRewardReference", battle.loseReward}});
    }

    // While the group fights, the rank is the guild's place in it; otherwise that of its last war.
    const bool isGrouped =
        war.state == Halberd::GuildPvpState::MATCHMAKING_OK || war.state == Halberd::GuildPvpState::WAR;

    // Only members of the guild have lines: the client draws them from the members' records.
    Json::Array enlistment;
    Json::Array team;
    int participants = 0;
    int power = 0;
    // Fills two lists in one pass: `enlistment` gets every fighter who is still a member, and
    // `team` only those who have enlisted at least once.
    for (const auto& [playerId, fought] : war.members) {
        const GuildMemberRecord* member = guild.members.Find(playerId);
        // A war record can outlast its player's membership. Such a player gets no line and adds
        // nothing to the participants or their power.
        if (!member) {
            continue;
        }
        enlistment.push_back(Json::Members{{"id", playerId},
                                           {"name", member->username},
                                           {"enlistmentAttempts", fought.enlistmentAttempts},
                                           {"collectedShards", fought.collectedShards}});
        // Comes after the enlistment line, so a member without attempts shows there with 0, but is
        // neither in the team nor in the average.
        if (fought.enlistmentAttempts == 0) {
            continue;
        }
        ++participants;
        // The member's power as the guild has it now, not as it was when they enlisted.
        power += member->power;
        team.push_back(Json::Members{{"id", playerId},
                                     {"name", member->username},
                                     {"warLost", fought.warLost},
                                     {"battle", fought.battle},
                                     {"totalDamage", fought.totalDamage}});
    }
    // The average is a whole number, rounded down: powers 100 and 101 give 100. With no
    // participants it is 0, which also avoids a division by zero. `activePlayerCount` counts those
    // who enlisted, `playerCount` all members. The group is worked out only when `isGrouped`
    // holds, as just the chosen side of the condition is evaluated.
    return Json::Members{
        {"_id", war.id},
        {"groupId", war.IsAtWar() ? war.id : std::string()},
        {"state", static_cast<int>(war.state)},
        {"matchmakingValid", isGrouped ? 1 : 0},
        {"averagePower", participants == 0 ? 0 : power / participants},
        {"activePlayerCount", participants},
        {"playerCount", guild.members.Size()},
        {"warRank", isGrouped ? GuildWarGroup(guild, _guilds, _rules, _now).PlaceOf(guild.id) : guild.warRank},
        {"matchmakingDate", DateText(war.matchmakingDate)},
        {"battleDate", DateText(war.battleDate)},
        {"endDate", DateText(war.endDate)},
        {"assignments", std::move(assignments)},
        {"unlocks", war.unlocks},
        {"shards", std::move(shards)},
        {"enlistmentProgression", std::move(enlistment)},
        {"unlockedSoldiers", std::move(soldiers)},
        {"battles", std::move(battles)},
        {"teamProgression", std::move(team)},
    };
}

Json GuildWarAnswers::PlayerWar(const GuildRecord& guild, std::string_view playerId) const
{
    // A member who has taken no part has no war record. A default one stands in, so the client
    // gets the same fields either way.
    const GuildWarMemberRecord* found = guild.war.members.Find(playerId);
    const GuildWarMemberRecord fought = found ? *found : GuildWarMemberRecord();
    return Json::Members{{"enlistmentAttempts", fought.enlistmentAttempts},
                         {"totalDamage", fought.totalDamage},
                         {"warBattles", fought.warBattles},
                         {"warLost", fought.warLost},
                         {"battle", fought.battle}};
}

Json GuildWarAnswers::Leaderboards(const GuildRecord& guild, const GuildWarGroup& group,
                                   std::string_view playerId) const
{
    // The lines keep the order in which the group gives them, and each brings its own rank.
    Json::Array guilds;
    for (const GuildWarLine& line : group.Lines()) {
        guilds.push_back(Json::Members{{"id", line.guildId},
                                       {"points", line.points},
                                       {"name", line.name},
                                       {"icon", line.icon},
                                       {"rank", line.rank},
                                       {"lives", line.lives},
                                       {"trophies", line.trophies}});
    }
    // As many best players as there are rewards for them.
    Json::Array fighters;
    // The rewarded places set the length of the board: with 3 places and 5 fighters, the first 3
    // are sent. A group with fewer fighters gives a shorter list.
    const auto& places = _rules.guildWar.mvpPlaces;
    for (const GuildWarFighterLine& line : group.Fighters()) {
        if (std::ssize(fighters) < std::ssize(places)) {
            fighters.push_back(FighterLine(line.playerId, line.member, line.guildName, line.points));
        }
    }
    // Held to the same limit as the board. With 3 places, a player in third place reads 3 and one
    // in fourth reads 0, the value for no bonus place.
    const int bonusRank = group.FighterPlaceOf(playerId);
    return Json::Members{
        {"guildLeaderboard", std::move(guilds)},
        {"guildRank", group.PlaceOf(guild.id)},
        {"bonusLeaderboard", std::move(fighters)},
        {"bonusRank", bonusRank <= std::ssize(places) ? bonusRank : 0},
    };
}

Json GuildWarAnswers::Rewards() const
{
    // The season's place rewards are not among these; they go out with Season.
    return Json::Members{{"wars", PlaceRewards(_rules.guildWar.warPlaces)},
                         {"bonuses", PlaceRewards(_rules.guildWar.mvpPlaces)}};
}

Json GuildWarAnswers::Progress(const GuildRecord& guild) const
{
    Json::Members progress;
    for (const auto& [playerId, fought] : guild.war.members) {
        // The same test as for the team in War: still a member, and enlisted at least once. The
        // two have to agree, or the client would get scores for players who are not in the team.
        if (guild.members.Contains(playerId) && fought.enlistmentAttempts != 0) {
            progress.Add(playerId, fought.score);
        }
    }
    return Json::Members{{"progress", std::move(progress)}};
}

int GuildWarAnswers::SeasonPlace(const GuildRecord& guild) const
{
    // Asks about the current season, so a guild without trophies in it gets 0 even if it had a
    // place in the one before.
    return _guilds.SeasonPlace(guild, GuildWarClock::SeasonIdAt(_now));
}

/// The board is the season's standings from their top, as many lines as the top of a leaderboard holds.
Json GuildWarAnswers::SeasonBoard() const
{
    Json::Array lines;
    // Raised before use, so the first line is 1. Guilds with equal trophies get successive
    // positions, not a shared one, which matches how SeasonPlace counts the guilds ahead.
    int position = 0;
    for (const GuildStanding& guild : _guilds.SeasonStandings(GuildWarClock::SeasonIdAt(_now), Arena::PAGE_SIZE)) {
        // The guild's icon goes out under both "portrait" and "icon". All values come from the
        // standings, so no guild record is loaded for the board.
        lines.push_back(Json::Members{{"_id", guild.guildId},
                                      {"name", guild.name},
                                      {"portrait", guild.icon},
                                      {"icon", guild.icon},
                                      {"position", ++position},
                                      {"rankingPoints", guild.trophies},
                                      {"collectionPower", guild.collectionPower},
                                      {"numberOfMembers", guild.members}});
    }
    return Json::Members{{"lb", std::move(lines)}};
}

// The points are passed in because the boards count different things: Leaderboards gives those of
// the group's fighter line, GuildSeason the member's totalWarPoints. The hashtag is sent as text
// here, but as a number in the guild's member list.
Json GuildWarAnswers::FighterLine(std::string_view playerId, const GuildMemberRecord& member,
                                  std::string_view guildName, int points)
{
    return Json::Members{{"id", playerId},
                         {"points", points},
                         {"username", member.username},
                         {"guildName", guildName},
                         {"hashtag", std::to_string(member.hashtag)},
                         {"portrait", member.portrait},
                         {"level", member.level},
                         {"pvpPoints", member.pvpPoints},
                         {"donations", member.totalDonation}};
}

Json GuildWarAnswers::GuildSeason(const GuildRecord& guild) const
{
    // Points into `guild.members` to save copying the records, so the guild must not change while
    // this list is in use.
    std::vector<std::pair<std::string, const GuildMemberRecord*>> contributors;
    for (const auto& [playerId, member] : guild.members) {
        // Members without war points are no contributors and get no line, so the list may be
        // empty.
        if (member.totalWarPoints > 0) {
            contributors.emplace_back(playerId, &member);
        }
    }
    // The negated key puts the highest first, and the stable sort leaves equals in member order:
    // points 5, 9, 5 become 9, 5, 5, with the first of the two fives still ahead.
    StableSortBy(contributors, [](const auto& entry) { return -entry.second->totalWarPoints; });
    Json::Array lines;
    for (const auto& [playerId, member] : contributors) {
        lines.push_back(FighterLine(playerId, *member, guild.name, member->totalWarPoints));
    }
    // All contributors are sent, not just the first few, so the list can grow to the size of the
    // guild.
    return Json::Members{{"trophies", guild.season.trophies},
                         {"victories", guild.season.victories},
                         {"leaderboardPlace", SeasonPlace(guild)},
                         {"topContributors", std::move(lines)}};
}

} // namespace GameServer
