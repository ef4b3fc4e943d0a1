/*
 * Runs a guild's war for one player: enlisting, unlocking and fighting assignments, the war
 * battles and the season's crate. Guild() loads the player's guild once per request, brings its
 * war up to now and keeps it, and the other methods change that one record through references.
 * Changes to the war last only once Save has run. Fights take two requests: the first counts the
 * attempt and notes what is being fought, and the second is accepted only against that note, which
 * it clears.
 */
#include "server/routes/GuildWarRoutes.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/types/JsonWriter.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/gacha/GachaDraw.h"
#include "server/guilds/GuildWarAnswers.h"
#include "server/guilds/GuildWarClock.h"
#include "server/guilds/GuildWarGroup.h"
#include "server/players/Arena.h"

#include <cmath>
#include <fmt/format.h>

namespace GameServer {
namespace {

using enum RuleCode;
using enum Halberd::GuildPvpState;
using namespace ConstantsIdHelper;

constexpr const char* MATCHES = "matchs";

} // namespace

GuildWarRoutes::GuildWarRoutes(Player& player, const Form& form, GuildStore& guilds)
    : SquadRoutes(player, form), _guilds(guilds), _clock(std::make_unique<GuildWarClock>(_rules, guilds, player.now))
{
}

// Defined here, where GuildWarClock is a complete type, as the unique_ptr needs that to delete the
// clock.
GuildWarRoutes::~GuildWarRoutes() = default;

void GuildWarRoutes::Register(RouteTable& table, GuildStore& guilds, const std::string& seasonBoardCode)
{
    // Each request gets its own GuildWarRoutes, and with it a guild loaded afresh and a clock set
    // to the request's time. A route without a result answers an empty object.
    const auto bind = [&guilds]<class Result>(Result (GuildWarRoutes::*route)()) -> RouteTable::Route {
        return [&guilds, route](Player& player, const Form& form) -> Json {
            GuildWarRoutes group(player, form, guilds);
            if constexpr (std::is_void_v<Result>) {
                (group.*route)();
                return Json::Members();
            } else {
                return (group.*route)();
            }
        };
    };
    table.Pull(RouteHelper::GUILD_PVP_INFO, bind(&GuildWarRoutes::DescribeWar));
    table.Pull(RouteHelper::GUILD_WAR_PROGRESSION, bind(&GuildWarRoutes::DescribeProgression));
    table.Activity(RouteHelper::GUILD_PVP_ENLIST, bind(&GuildWarRoutes::Enlist));
    table.Activity(RouteHelper::GUILD_PVP_UNLOCK, bind(&GuildWarRoutes::Unlock));
    table.Activity(RouteHelper::GUILD_PVP_ASSIGNMENT_PREPARE, bind(&GuildWarRoutes::PrepareAssignment));
    table.Activity(RouteHelper::GUILD_PVP_ASSIGNMENT_PLAY, bind(&GuildWarRoutes::PlayAssignment));
    table.Activity(RouteHelper::GUILD_PVP_MATCHMAKING, bind(&GuildWarRoutes::CheckMatchmaking));
    table.Activity(RouteHelper::GUILD_PVP_ENTER, bind(&GuildWarRoutes::EnterBattle));
    table.Activity(RouteHelper::GUILD_PVP_PLAY, bind(&GuildWarRoutes::PlayBattle));
    table.Activity(RouteHelper::GUILD_PVP_GACHA_COLLECT, bind(&GuildWarRoutes::CollectGacha));
    // A prefix again: what follows the board's code is the identifier that DescribeSeasonBoard
    // checks.
    table.Pull(fmt::format("{}/{}/", RouteHelper::LEADERBOARD, seasonBoardCode),
               bind(&GuildWarRoutes::DescribeSeasonBoard));
}

/// Always the whole war, which replaces the client's, and the player's part in it.
Json GuildWarRoutes::DescribeWar()
{
    // Comes first because it advances the war, which the group and the answers then read.
    const GuildRecord& guild = Guild();
    const GuildWarAnswers answers(_rules, _guilds, _player.now);
    const GuildWarGroup group(guild, _guilds, _rules, _player.now);
    return Json::Members{
        {"guildWar", answers.War(guild)},
        {"playerWar", answers.PlayerWar(guild, _record.id)},
        {"leaderboards", answers.Leaderboards(guild, group, _record.id)},
        {"rewards", answers.Rewards()},
    };
}

Json GuildWarRoutes::DescribeProgression()
{
    return GuildWarAnswers(_rules, _guilds, _player.now).Progress(Guild());
}

/// "type/guild": the guilds of the season, which every player may see.
Json GuildWarRoutes::DescribeSeasonBoard()
{
    Require(_form.Text(RouteTable::IDENTIFIER) == "type/guild", INVALID_CHOICE, "The season's board holds guilds");
    // A player without a guild may see the board as well, and Guild() would refuse them. For a
    // member it brings their guild's war up to now before the board is put together.
    if (_guilds.FindOfMember(_record.id)) {
        Guild();
    }
    return GuildWarAnswers(_rules, _guilds, _player.now).SeasonBoard();
}

Json GuildWarRoutes::Enlist()
{
    // A reference to the kept record, so what the clock changes in it is what gets saved and
    // answered.
    GuildRecord& guild = Guild();
    Require(guild.members.At(_record.id).rank >= GuildRank::OFFICER, LOCKED,
            "Only the leader and the officers enlist the guild");
    Require(guild.members.Size() >= _rules.IntConstant(GPVP_ENLIST_PREREQ_MEMBERS), LOCKED,
            "The guild has too few members for a war");
    // A war can start from no war at all or after a failed enlistment or matchmaking; every other
    // state counts as being at war.
    const Halberd::GuildPvpState state = guild.war.state;
    Require(state == NONE || state == ENLISTMENT_FAILED || state == MATCHMAKING_FAILED, ALREADY_DONE,
            "The guild is already at war");
    Require(_player.now >= guild.war.lockedUntil, LOCKED, "The guild may not enlist again yet");
    _clock->Enlist(guild);
    Save();
    return Json::Members{{"guildWar", GuildWarAnswers(_rules, _guilds, _player.now).War(guild)}};
}

/// An assignment already unlocked is refused rather than answered false, as the client counts every answer as an
/// unlock.
Json GuildWarRoutes::Unlock()
{
    // Also advances the war, so an enlistment that has just run out is noticed before anything is
    // sold.
    RequireState(ENLISTMENT, "Assignments are unlocked during the enlistment");
    GuildWarRecord& war = Guild().war;
    const uint32_t assignmentId = _form.Get<uint32_t>(RouteHelper::ASSIGNMENT_REFERENCE);
    GuildWarAssignmentRecord* assignment = FindFirst(
        war.assignments, [&](const GuildWarAssignmentRecord& each) { return each.assignmentRef == assignmentId; });
    Require(assignment != nullptr, UNKNOWN_REFERENCE, "The war has no such assignment");
    Require(!assignment->unlocked, ALREADY_DONE, "The assignment is already unlocked");
    const std::vector<int>& prices = _rules.guilds.unlockCostsById.At(_rules.guildWar.unlockCostId);
    // Without a price the index below would be -1.
    Require(!prices.empty(), LOCKED, "The season sells no unlock");
    // The price follows the number of unlocks so far, and the last one holds from then on: with
    // prices of 1, 2 and 5, the first unlock costs 1, the second 2, the third and all later ones
    // 5. The count belongs to the guild's war, so one member's unlock moves the price for all of
    // them.
    _player.Spend(ItemIdHelper::ASSIGNMENT_PASS, prices[std::min(war.unlocks, Count(prices) - 1)]);
    assignment->unlocked = true;
    ++war.unlocks;
    Save();
    return Json::Members{{"result", true}};
}

/// The client counts the attempt as soon as this is answered.
void GuildWarRoutes::PrepareAssignment()
{
    RequireState(ENLISTMENT, "Assignments are fought during the enlistment");
    Require(_player.HasReached(UnlockableType::GUILD_PVP), LOCKED, "The guild war is not open to the player yet");
    GuildWarRecord& war = Guild().war;
    const uint32_t assignmentId = _form.Get<uint32_t>(RouteHelper::ASSIGNMENT_REFERENCE);
    const int missionSlot = _form.Get<int>(RouteHelper::MISSION_SLOT);
    const GuildWarAssignmentRecord* assignment = FindFirst(
        war.assignments, [&](const GuildWarAssignmentRecord& each) { return each.assignmentRef == assignmentId; });
    // An assignment that the war does not have is refused in the same way as a locked one.
    Require(assignment && assignment->unlocked, LOCKED, "The assignment is not unlocked");
    const auto& missions = _rules.guilds.assignmentMissionsByAssignmentId.At(assignmentId);
    Require(FindFirst(missions, [&](const auto& mission) { return mission->index == missionSlot; }) != nullptr,
            UNKNOWN_REFERENCE, "The assignment has no such mission");
    GuildWarMemberRecord& fought = MyWar();
    Require(fought.enlistmentAttempts < _rules.IntConstant(GPVP_ENLIST_BATTLEATTEMPTS), NO_ATTEMPTS_LEFT,
            "The player has fought all their enlistment battles");

    // Counted now and not with the result, so a battle that is never reported still uses up an
    // attempt.
    ++fought.enlistmentAttempts;
    // PlayAssignment accepts a result only for this pair. Preparing another mission overwrites it,
    // and the earlier one can then no longer be reported.
    fought.preparedAssignment = assignmentId;
    fought.preparedSlot = missionSlot;
    _clock->AddSoldiers(war, _record);
    SaveSquad(GameMode::GUILD_ENLIST, 0, assignmentId);
    Save();
}

/// A won mission's guild tokens go to the guild's war company, not to the player's stock.
Json GuildWarRoutes::PlayAssignment()
{
    GuildWarRecord& war = Guild().war;
    GuildWarMemberRecord& fought = MyWar();
    const uint32_t assignmentId = _form.Get<uint32_t>(RouteHelper::ASSIGNMENT_REFERENCE);
    const int missionSlot = _form.Get<int>(RouteHelper::MISSION_SLOT);
    // 0 stands for nothing prepared, so it is ruled out by itself; a form that names assignment 0
    // would match it otherwise.
    Require(fought.preparedAssignment != 0 && fought.preparedAssignment == assignmentId &&
                fought.preparedSlot == missionSlot,
            NOT_EARNED, "The mission was not prepared");
    // Cleared whether the mission was won or lost, so that one preparation pays out at most once.
    fought.preparedAssignment = 0;

    // Stays empty for a lost mission, which is still answered and saved.
    Items loot;
    if (_form.Get<bool>(RouteHelper::COMPLETED)) {
        const auto& missions = _rules.guilds.assignmentMissionsByAssignmentId.At(assignmentId);
        // Not checked for null: PrepareAssignment noted this pair only after finding the mission
        // in the same list.
        const auto* mission = FindFirst(missions, [&](const auto& each) { return each->index == missionSlot; });
        loot = _rules.OpenTable((*mission)->rewardId);
        _clock->CollectTokens(war, fought, loot);
    }
    Save();
    return Json::Members{{"loots", JsonWriter().Write(loot)}};
}

Json GuildWarRoutes::CheckMatchmaking()
{
    // Refuses a player without a guild and advances the war. The answer itself is fixed, with
    // nothing to wait for.
    Guild();
    return Json::Members{{"result", true}, {"timeout", 0}};
}

/// The entry counts as a lost battle until its win is reported, as the client counts it.
Json GuildWarRoutes::EnterBattle()
{
    RequireState(WAR, "War battles are fought during the war");
    GuildWarMemberRecord& fought = MyWar();
    // Attempts are counted by PrepareAssignment, so one prepared battle is enough to take part,
    // whether it was won or not.
    Require(fought.enlistmentAttempts != 0, LOCKED, "Only those who enlisted fight the war");
    // With 3 lives and 2 losses the player may enter, which makes it 3. A win brings it back to 2;
    // a defeat or an unreported battle leaves it at 3, and the next entry is refused.
    Require(fought.warLost < _rules.IntConstant(GPVP_WAR_LIVES), NO_ATTEMPTS_LEFT, "The player has no life left");
    Require(fought.battle < Count(_rules.guildWar.battles), ALREADY_DONE, "The player has won every battle");
    Require(!_form.Map<int, uint32_t>(RouteHelper::SOLDIERS).IsEmpty(), INVALID_CHOICE, "The squad is empty");
    SaveSoldiers(GameMode::GUILD_PVP, 0, 0);

    const GuildWarGroup group(Guild(), _guilds, _rules, _player.now);
    // Has to come before the counts go up, since warBattles decides which members are met.
    Json matches = ProposeOpponents(group, fought);
    ++fought.warLost;
    // Unlike the losses, this is not taken back by a win, so each entry moves on to other
    // opponents.
    ++fought.warBattles;
    Save();
    return Json::Members{{MATCHES, std::move(matches)}};
}

/// Points come from the war's own battle, and the damage is at most the opponent's power, whatever the form says.
Json GuildWarRoutes::PlayBattle()
{
    GuildWarMemberRecord& fought = MyWar();
    // The proposed opponents double as the mark of an open battle: EnterBattle fills the list, and
    // it is emptied below so that a battle is reported only once.
    Require(!fought.opponents.empty(), NOT_EARNED, "No war battle was entered");
    const int opponent = _form.Get<int>(RouteHelper::OPPONENT);
    Require(opponent >= 0 && opponent < Count(fought.opponents), INVALID_CHOICE, "No such opponent was proposed");
    // Read before the list is emptied, as it caps the damage further down.
    const int teamPower = fought.opponents[opponent].teamPower;
    fought.opponents.clear();

    const bool isWon = _form.Get<bool>(RouteHelper::COMPLETED);
    const auto& battles = _rules.guildWar.battles;
    // The battle number is the count of wins so far; the cap keeps it on the last rule at most.
    const GuildWarBattleRule& battle = battles[std::min(fought.battle, Count(battles) - 1)];
    const int points = isWon ? battle.pointsPerWin : battle.pointsPerLose;
    // A defeat scores as well, with the points that the battle's rule gives for it.
    fought.score += points;
    // Brought within the opponent's power before it is made whole: a float beyond an int's range does not convert.
    const float damage = _form.Get<float>(RouteHelper::DAMAGE);
    // Refuses NaN too, which clamp would let through. Nothing has been saved at this point, so the
    // points added above are not written either.
    Require(std::isfinite(damage), INVALID_CHOICE, "The damage is not a number");
    // Against a team power of 900, a claim of 5000 counts as 900 and one of -3 as 0.
    fought.totalDamage += static_cast<int>(std::clamp(damage, 0.0f, static_cast<float>(teamPower)));
    if (isWon) {
        // Takes back the loss that EnterBattle booked in advance.
        --fought.warLost;
        ++fought.battle;
    }
    const int score = fought.score;
    Save();

    // Built only now, so that the rank in the answer is worked out from the guild with its new
    // points.
    const GuildWarGroup group(Guild(), _guilds, _rules, _player.now);
    Json answer = _player.Reward(_rules.OpenTable(isWon ? battle.winReward : battle.loseReward));
    answer.Set("points", points);
    answer.Set("score", score);
    answer.Set("warRank", group.PlaceOf(Guild().id));
    return answer;
}

/// The client takes the price off itself, so exactly that is spent.
Json GuildWarRoutes::CollectGacha()
{
    // Only members of a guild may open the crate; the record itself is not needed here.
    Guild();
    const GuildWarRules& season = _rules.guildWar;
    Require(season.gachaLootTableId != 0, UNKNOWN_REFERENCE, "The season has no crate");
    _player.Spend(season.gachaCurrencyId, season.gachaPrice);
    // The seed comes from the player and the number of openings so far. It is taken before the
    // count goes up, and raising the count gives the next opening another seed.
    Base::Random random(GachaDraw::SeedOf(_record.id, _record.gachaOpenings));
    ++_record.gachaOpenings;
    return _player.Reward(GachaDraw(_rules.lootTables, random).Open(season.gachaLootTableId));
}

// The first call loads and advances the guild, and later calls return the same object. References
// from here and from MyWar therefore all point into one record, and the clock advances it once per
// request.
GuildRecord& GuildWarRoutes::Guild()
{
    if (!_guild) {
        _guild = _guilds.FindOfMember(_record.id);
        Require(_guild.has_value(), GUILD_LOST, "The player is in no guild");
        _clock->Advance(*_guild, _record);
    }
    return *_guild;
}

GuildWarMemberRecord& GuildWarRoutes::MyWar()
{
    GuildRecord& guild = Guild();
    Require(guild.war.IsAtWar(), LOCKED, "The guild is not at war");
    // A member's entry is created at their first action in the war, so callers never have to
    // handle a missing one.
    return guild.war.members.GetOrAdd(_record.id);
}

void GuildWarRoutes::RequireState(Halberd::GuildPvpState state, const char* message)
{
    Require(Guild().war.state == state, LOCKED, message);
}

Json GuildWarRoutes::ProposeOpponents(const GuildWarGroup& group, GuildWarMemberRecord& fought) const
{
    // Entering again without having reported the last battle replaces its opponents.
    fought.opponents.clear();
    Json::Array matches;
    // Every opponent gets the same starting orders, not orders of their own.
    const OrderLoadout orders{.gameMode = GameMode::GUILD_PVP, .orders = _rules.startingOrderReferences};
    const std::vector<GuildRecord>& opponents = group.Opponents();
    // The member is picked by the player's entries modulo the guild's size: after 7 entries, a
    // guild of 5 sends the member at index 2. Once all have been met, it starts over.
    for (const GuildRecord& guild : opponents) {
        // Each entry meets the next member of each guild.
        const auto& [memberId, member] = *std::next(guild.members.begin(), fought.warBattles % guild.members.Size());
        Json::Members soldiers;
        // The squad is not the member's own: it is made of the starting soldiers, armed for the
        // member's level, and their powers add up to the team's.
        int teamPower = 0;
        for (const auto& [cell, soldierId] : _rules.startingSoldierIdsByCell) {
            SoldierProgression soldier;
            Arena::ArmSquadSoldier(_rules, {.soldierId = soldierId, .cell = cell, .level = member.level}, soldier);
            teamPower += soldier.power;
            soldiers.Add(std::to_string(soldierId), JsonWriter().Write(soldier));
        }
        // Filled in step with the matches sent to the client, because PlayBattle takes the
        // reported opponent as an index into this list.
        fought.opponents.push_back({memberId, teamPower});
        matches.push_back(Json::Members{
            {"_id", memberId},
            {"username", member.username},
            {"hashtag", member.hashtag},
            {"portrait", member.portrait},
            {"guildname", guild.name},
            {"level", member.level},
            {"pvpPoints", member.pvpPoints},
            {"teamPower", teamPower},
            {"leaderboardPlace", group.PlaceOf(guild.id)},
            {"soldiers", std::move(soldiers)},
            {"orderLoadout", JsonWriter().Write(orders)},
        });
    }
    return matches;
}

} // namespace GameServer
