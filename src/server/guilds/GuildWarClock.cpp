/*
 * Brings a guild's war and season up to one fixed moment whenever a request asks, working from the
 * dates stored in the war. Advance is the entry: it changes the season if the month has turned,
 * repeats Step until the war stays in its phase, moves the asker's rewards to their inbox and
 * saves the guild. Rewards travel in two stages: settling a war or ending a season queues mails in
 * the guild's unclaimedRewards, and each player's own later Advance collects theirs. Sample
 * members are played by a schedule just before the phase that depends on their results ends.
 */
#include "server/guilds/GuildWarClock.h"

#include "base/Error.h"
#include "base/containers/Lists.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarGroup.h"
#include "server/guilds/SampleWarSchedule.h"
#include "server/players/PlayerRecord.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

using namespace ConstantsIdHelper;
using Halberd::GuildPvpState;
using enum Halberd::GuildPvpState;

/// How long a war's rewards wait in the inbox.
constexpr int REWARD_MAIL_DAYS = 14;

/// The members who are not players, in the guild's order, with their place among them.
template <class Visit>
void ForEachSampleMember(const GuildRecord& guild, Visit visit)
{
    // The total is counted in a pass of its own because the visitor needs it from the first call.
    // With members player, sample, sample, the visits get index 0 of 2, then 1 of 2.
    int count = 0;
    for (const auto& [playerId, member] : guild.members) {
        count += member.isSample ? 1 : 0;
    }
    int index = 0;
    for (const auto& [playerId, member] : guild.members) {
        if (member.isSample) {
            visit(playerId, member, index++, count);
        }
    }
}

} // namespace

GuildWarClock::GuildWarClock(const Rules& rules, GuildStore& guilds, DateTime now)
    : _rules(rules), _guilds(guilds), _now(now)
{
}

void GuildWarClock::Advance(GuildRecord& guild, PlayerRecord& asker)
{
    // The old season is closed first, so trophies from a war settled further down count for the
    // season of the request's time, even if the war ended in the month before.
    MoveToCurrentSeason(guild);
    for (const auto& [playerId, member] : guild.members) {
        if (guild.war.IsAtWar()) {
            // Members who joined after the enlistment began get an empty record here; the others
            // keep theirs.
            guild.war.members.GetOrAdd(playerId);
        }
    }
    // One request may have several phases to catch up on: a war left alone since its enlistment
    // can pass through matchmaking, battle and settlement in this loop.
    while (Step(guild)) {
    }
    // Comes after the steps, so that a war settled just now already pays the asker, and before the
    // save, so that the collected rewards leave the stored guild too. The asker's record is
    // changed but not saved here.
    HandOverRewards(guild, asker);
    _guilds.Save(guild);
}

bool GuildWarClock::Step(GuildRecord& guild)
{
    GuildWarRecord& war = guild.war;
    switch (war.state) {
    case ENLISTMENT:
        // Capped at the phase's end, so a late request gives the sample members no attempts beyond
        // it. It must precede Matchmake, which counts the participants and the unlocked soldiers.
        PlaySampleEnlistment(guild, std::min(_now, war.matchmakingDate));
        if (!IsOver(war, war.matchmakingDate)) {
            return false;
        }
        Matchmake(guild);
        return true;
    case MATCHMAKING:
        if (!IsOver(war, war.matchmakingDate)) {
            return false;
        }
        Matchmake(guild);
        return true;
    case MATCHMAKING_OK:
        if (!IsOver(war, war.battleDate)) {
            return false;
        }
        war.state = WAR;
        return true;
    case WAR:
        // The scores have to be final before Settle ranks the group by them.
        PlaySampleWar(guild, std::min(_now, war.endDate));
        if (!IsOver(war, war.endDate)) {
            return false;
        }
        Settle(guild);
        return true;
    // No date leads out of these states; the record stays until another replaces it, as Enlist
    // does.
    case ENLISTMENT_FAILED:
    case MATCHMAKING_FAILED:
    case NONE:
        return false;
    }
    return false;
}

void GuildWarClock::Enlist(GuildRecord& guild) const
{
    GuildWarRecord war;
    war.id = fmt::format("{}-war-{}", guild.id, _now.ToUnixSeconds());
    war.state = ENLISTMENT;
    war.enlistmentDate = _now;
    // Each date builds on the one before. With lengths of 24, 2 and 48 hours, a war enlisted at
    // hour 0 is matched at 24, begins at 26 and ends at 74.
    war.matchmakingDate = _now.AddHours(_rules.IntConstant(GPVP_ENLIST_LENGTH));
    war.battleDate = war.matchmakingDate.AddHours(_rules.IntConstant(GPVP_WAR_STARTTIMER));
    war.endDate = war.battleDate.AddHours(_rules.IntConstant(GPVP_WAR_LENGTH));
    const uint32_t templateId = _rules.guildWar.enlistmentTemplateId;
    for (const uint32_t tableId : _rules.guilds.tableIdsByEnlistmentTemplateId.At(templateId)) {
        for (const uint32_t assignmentId : _rules.guilds.assignmentTablesById.At(tableId).assignmentIds) {
            war.assignments.push_back({.tableRef = tableId, .assignmentRef = assignmentId});
        }
    }
    for (const auto& [playerId, member] : guild.members) {
        war.members.Add(playerId, {});
    }
    guild.war = std::move(war);
}

void GuildWarClock::MoveTo(GuildWarRecord& war, GuildPvpState phase, DateTime at)
{
    if (!war.IsAtWar()) {
        throw InvalidOperationError("The guild is not at war");
    }
    // In the order of the phases; `moved` is the index of the date at which the requested phase
    // begins.
    std::vector<DateTime*> dates = {&war.matchmakingDate, &war.battleDate, &war.endDate};
    size_t moved = 0;
    switch (phase) {
    case ENLISTMENT_FAILED:
    case MATCHMAKING_FAILED:
        // Only noted here: MatchmakingOutcome returns it ahead of its own checks once the
        // matchmaking date is reached.
        war.forcedOutcome = phase;
        moved = 0;
        break;
    case MATCHMAKING_OK:
        moved = 0;
        break;
    case WAR:
        moved = 1;
        break;
    case NONE:
        moved = 2;
        break;
    default:
        throw InvalidOperationError("A war cannot be moved to that phase");
    }
    // Taken before the loop, which overwrites the date it is measured from. With dates 10, 12 and
    // 20, WAR at 5 gives a shift of -7 and the dates 5, 5 and 13; WAR at 15 gives 10, 15 and 23.
    const TimeSpan shift = at - *dates[moved];
    for (size_t index = 0; index < dates.size(); ++index) {
        *dates[index] = index < moved ? std::min(*dates[index], at) : *dates[index] + shift;
    }
}

DateTime GuildWarClock::StateEnd(const GuildWarRecord& war)
{
    switch (war.state) {
    case ENLISTMENT:
        return war.matchmakingDate;
    case MATCHMAKING:
    case MATCHMAKING_OK:
        return war.battleDate;
    case WAR:
        return war.endDate;
    default:
        return {};
    }
}

std::string GuildWarClock::SeasonIdAt(DateTime time)
{
    // The month is padded to two digits, as in GUILD_SEASON_2000_03. Seasons are compared by this
    // text, so a change of format would end every running season.
    return fmt::format("GUILD_SEASON_{}_{:02}", time.Year(), time.Month());
}

void GuildWarClock::AddSoldiers(GuildWarRecord& war, const PlayerRecord& player) const
{
    for (const auto& [soldierId, soldier] : player.soldierIdToSoldierProgression) {
        // A soldier already in the company keeps the rank it has earned, whoever else brings it
        // in.
        if (soldier->unlocked && !war.unlockedSoldiers.Contains(soldierId)) {
            war.unlockedSoldiers.Add(soldierId, _rules.soldiers.GetSoldierTier(soldierId).startRank);
        }
    }
}

void GuildWarClock::CollectTokens(GuildWarRecord& war, GuildWarMemberRecord& member, const Items& loot) const
{
    for (const auto& [soldierId, tokenId] : _rules.items.guildTokenIdsBySoldierId) {
        // Skipping here also keeps soldiers without tokens from getting an empty entry in the
        // shards.
        const int tokens = loot.GetOr(tokenId, 0);
        if (tokens == 0) {
            continue;
        }
        // The member's total only grows, while the guild's shards below are spent on promotions.
        member.collectedShards += tokens;
        int& shards = war.shards.GetOrAdd(soldierId);
        shards += tokens;

        // The shards count toward the next rank only, as the client's gauge shows them.
        const std::vector<int>& costs = _rules.soldiers.GetSoldierTier(soldierId).tokens;
        const int startRank = _rules.soldiers.GetSoldierTier(soldierId).startRank;
        int rank = war.unlockedSoldiers.GetOr(soldierId, 0);
        // costs[next] is the price of reaching rank `next`, and rank 0 means not in the company
        // yet, so the start rank has to be paid for too. With costs 0, 10, 20, 50, start rank 1
        // and 35 shards, a new soldier reaches rank 2 and 5 shards remain. At the last rank the
        // shards simply pile up.
        for (int next = rank == 0 ? startRank : rank + 1; next < Count(costs) && shards >= costs[next]; ++next) {
            shards -= costs[next];
            rank = next;
        }
        // A soldier still short of its first rank is left out, since matchmaking counts the
        // entries of unlockedSoldiers.
        if (rank > 0) {
            war.unlockedSoldiers.Set(soldierId, rank);
        }
    }
}

void GuildWarClock::PlaySampleEnlistment(GuildRecord& guild, DateTime until) const
{
    GuildWarRecord& war = guild.war;
    const SampleWarSchedule schedule(_rules, war);
    const GuildWarAssignmentRecord* assignment = war.assignments.empty() ? nullptr : &war.assignments.front();
    ForEachSampleMember(guild, [&](const std::string& playerId, const GuildMemberRecord&, int index, int count) {
        GuildWarMemberRecord& fought = war.members.GetOrAdd(playerId);
        // The schedule gives the total due by `until`, and only the difference is played: with 2
        // attempts recorded and 5 due, 3 more follow. Repeating the call for the same time adds
        // nothing.
        const int due = schedule.EnlistmentAttemptsBy(index, count, until);
        for (; fought.enlistmentAttempts < due; ++fought.enlistmentAttempts) {
            // They win the first mission of the first assignment, whether or not it has been unlocked.
            if (const auto* missions =
                    assignment ? _rules.guilds.assignmentMissionsByAssignmentId.Find(assignment->assignmentRef)
                               : nullptr) {
                CollectTokens(war, fought, _rules.OpenTable(missions->front()->rewardId));
            }
        }
    });
}

void GuildWarClock::PlaySampleWar(GuildRecord& guild, DateTime until) const
{
    GuildWarRecord& war = guild.war;
    const SampleWarSchedule schedule(_rules, war);
    ForEachSampleMember(guild, [&](const std::string& playerId, const GuildMemberRecord& member, int index, int count) {
        GuildWarMemberRecord& fought = war.members.GetOrAdd(playerId);
        // As with the reward for enlisting, taking part has a condition: a sample member without
        // an enlistment attempt does not fight.
        if (fought.enlistmentAttempts == 0) {
            return;
        }
        // The schedule returns the whole war up to `until`, so the results are overwritten, not
        // added. They are copied one by one to keep the member's enlistment attempts and shards.
        const GuildWarMemberRecord done = schedule.WarBy(member, index, count, until);
        fought.warBattles = done.warBattles;
        fought.warLost = done.warLost;
        fought.battle = done.battle;
        fought.score = done.score;
        fought.totalDamage = done.totalDamage;
    });
}

void GuildWarClock::Matchmake(GuildRecord& guild) const
{
    GuildWarRecord& war = guild.war;
    war.state = MatchmakingOutcome(guild);
    if (war.state != MATCHMAKING_OK) {
        // Counted from the matchmaking date, so a guild that looks in late is not locked for
        // longer.
        war.lockedUntil = war.matchmakingDate.AddHours(_rules.IntConstant(GPVP_ENLIST_LOCKOUT));
    }
}

/// The client's own rule, so that its requirement widgets foretell the outcome; a group needs another guild.
GuildPvpState GuildWarClock::MatchmakingOutcome(const GuildRecord& guild) const
{
    const GuildWarRecord& war = guild.war;
    if (war.forcedOutcome != NONE) {
        return war.forcedOutcome;
    }
    const auto hasEnlisted = [&](const auto& entry) {
        // The war keeps records of members who have since left the guild; they do not count as
        // participants.
        return guild.members.Contains(entry.key) && entry.value.enlistmentAttempts != 0;
    };
    const bool isReady =
        std::ranges::count_if(war.members, hasEnlisted) >= Halberd::GuildHelper::MINIMUM_ENLISTMENT_COUNT_FOR_WAR &&
        war.unlockedSoldiers.Size() >= Halberd::GuildHelper::MINIMUM_UNLOCKED_SOLDIERS_FOR_WAR;
    if (!isReady) {
        return ENLISTMENT_FAILED;
    }
    // The group is tried out on a copy already marked as matched, which leaves the real war's
    // state alone until the outcome is known.
    GuildRecord grouped = guild;
    grouped.war.state = MATCHMAKING_OK;
    return GuildWarGroup(grouped, _guilds, _rules, _now).Opponents().empty() ? MATCHMAKING_FAILED : MATCHMAKING_OK;
}

void GuildWarClock::MoveToCurrentSeason(GuildRecord& guild) const
{
    const std::string current = SeasonIdAt(_now);
    if (guild.season.seasonId == current) {
        return;
    }
    // A guild without a season's record has nothing to end.
    if (guild.season.seasonId.empty()) {
        guild.season = {.seasonId = current};
        return;
    }
    // The place is looked up under the old season's id, before EndSeason replaces the record.
    // Months without a request are skipped: a record from January met in April ends January and
    // starts April.
    EndSeason(guild, _guilds.SeasonPlace(guild, guild.season.seasonId), current);
}

void GuildWarClock::EndSeason(GuildRecord& guild, int place, const std::string& nextSeasonId) const
{
    const GuildSeasonRecord ended = guild.season;
    guild.lastSeason = ended;
    guild.season = {.seasonId = nextSeasonId};
    // The season has already changed over at this point; without a victory only the rewards are
    // dropped.
    if (ended.victories < 1) {
        return;
    }
    Items gift;
    // The tables are opened once for the whole guild, so each player receives the same gift. An
    // item found in both tables is summed: 5 and 3 make 8.
    for (const uint32_t tableId : SeasonRewardTables(place, ended.trophies)) {
        for (const auto& [itemId, quantity] : _rules.OpenTable(tableId)) {
            gift.GetOrAdd(itemId) += quantity;
        }
    }
    if (gift.IsEmpty()) {
        return;
    }
    const std::string mailId = fmt::format("season-reward-{}-{}", ended.seasonId, _now.ToUnixSeconds());
    for (const auto& [playerId, member] : guild.members) {
        if (member.isSample) {
            continue;
        }
        InboxMail mail{.id = mailId,
                       .title = "GUILD_SEASON_REWARD_MAIL_TITLE",
                       .subtitle = "GUILD_SEASON_REWARD_MAIL_SUBTITLE",
                       .body = "GUILD_SEASON_REWARD_MAIL_BODY",
                       .expiry = REWARD_MAIL_DAYS,
                       .gift = gift};
        guild.unclaimedRewards.push_back({playerId, std::move(mail), _now});
    }
}

std::vector<uint32_t> GuildWarClock::SeasonRewardTables(int place, int trophies) const
{
    std::vector<uint32_t> tables;
    // Place 0 means no standing and must be kept out, or it would match the first bracket. The
    // search takes the first position not below the place, so the brackets have to be in ascending
    // order: with 1, 10 and 100, place 7 falls in the bracket of 10 and place 101 in none.
    if (place != 0) {
        const auto& brackets = _rules.guildWar.seasonPlaces;
        if (const GuildWarPlaceRule* bracket =
                FindFirst(brackets, [&](const GuildWarPlaceRule& each) { return each.position >= place; })) {
            tables.push_back(bracket->reward);
        }
    }
    const GuildSeasonRankRule* reached = nullptr;
    for (const GuildSeasonRankRule& rank : _rules.guildWar.ranks) {
        // Finds the highest rank within the trophies whatever the order of the rules: with ranks
        // at 0, 100 and 300, 250 trophies reach the one at 100.
        if (rank.points <= trophies && (!reached || rank.points >= reached->points)) {
            reached = &rank;
        }
    }
    if (reached && reached->seasonReward != 0) {
        tables.push_back(reached->seasonReward);
    }
    return tables;
}

/// Each guild of the group takes the trophies of its place, the sample ones too, so that the season's standings move.
void GuildWarClock::Settle(GuildRecord& guild)
{
    // Built as of the war's end, not the request's time, so the result does not depend on when
    // somebody looks.
    const GuildWarGroup group(guild, _guilds, _rules, guild.war.endDate);
    // Each opponent is a copy, so its trophies last only through the save below. The guild itself
    // is saved by Advance.
    for (GuildRecord opponent : group.Opponents()) {
        AddSeasonTrophies(opponent, group.PlaceOf(opponent.id));
        _guilds.Save(opponent);
    }
    const int place = group.PlaceOf(guild.id);
    AddSeasonTrophies(guild, place);
    guild.warRank = place;
    SendRewards(guild, group);
    for (auto& [playerId, member] : guild.members) {
        if (const GuildWarMemberRecord* fought = guild.war.members.Find(playerId)) {
            member.totalWarPoints += fought->score;
        }
    }
    // Comes last, because the rewards and the members' totals are read from the war's records.
    guild.war = {};
}

void GuildWarClock::SendRewards(GuildRecord& guild, const GuildWarGroup& group) const
{
    const auto rewardOf = [](const std::vector<GuildWarPlaceRule>& places, int place) {
        // A place needs a rule for exactly that position here, unlike the season's brackets;
        // otherwise the table id is 0.
        const GuildWarPlaceRule* rule = FindFirst(places, [&](const auto& each) { return each.position == place; });
        return rule ? rule->reward : 0;
    };
    const uint32_t placeReward = rewardOf(_rules.guildWar.warPlaces, group.PlaceOf(guild.id));
    for (const auto& [playerId, fought] : guild.war.members) {
        const GuildMemberRecord* member = guild.members.Find(playerId);
        // Members who have left, sample members and those who fought no battle get nothing, even
        // if the guild came first.
        if (!member || member->isSample || fought.warBattles == 0) {
            continue;
        }
        // Opened anew for each player, unlike the season's shared gift.
        Items gift = _rules.OpenTable(placeReward);
        for (const auto& [itemId, quantity] :
             _rules.OpenTable(rewardOf(_rules.guildWar.mvpPlaces, group.FighterPlaceOf(playerId)))) {
            gift.GetOrAdd(itemId) += quantity;
        }
        InboxMail mail{.id = "reward-" + guild.war.id,
                       .title = "GUILD_WAR_REWARD_MAIL_TITLE",
                       .subtitle = "GUILD_WAR_REWARD_MAIL_SUBTITLE",
                       .body = "GUILD_WAR_REWARD_MAIL_BODY",
                       .expiry = REWARD_MAIL_DAYS,
                       .gift = std::move(gift)};
        guild.unclaimedRewards.push_back({playerId, std::move(mail), guild.war.endDate});
    }
}

void GuildWarClock::HandOverRewards(GuildRecord& guild, PlayerRecord& player) const
{
    for (size_t index = 0; index < guild.unclaimedRewards.size();) {
        // The index advances only past other players' rewards, as erasing shifts the next one into
        // this position. For player A, the list A, B, A becomes B, A and then B.
        GuildWarRewardRecord& reward = guild.unclaimedRewards[index];
        if (reward.playerId != player.id) {
            ++index;
            continue;
        }
        // The id has to be read before the next line moves the mail away.
        player.mails.Set(reward.mail.id, {.sentAt = reward.sentAt});
        player.personalMails.push_back(std::move(reward.mail));
        guild.unclaimedRewards.erase(guild.unclaimedRewards.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void GuildWarClock::AddSeasonTrophies(GuildRecord& guild, int place) const
{
    // An opponent's record may still be in an earlier season; that one is ended with its own
    // trophies before the new ones are added.
    MoveToCurrentSeason(guild);
    const auto& places = _rules.guildWar.warPlaces;
    if (const GuildWarPlaceRule* reward = FindFirst(places, [&](const auto& rule) { return rule.position == place; })) {
        guild.season.trophies += reward->trophies;
    }
    // A victory is a first place in the group, and counts even where no rule gives trophies for
    // it.
    guild.season.victories += place == 1 ? 1 : 0;
}

} // namespace GameServer
