/*
 * Runs the player's arena season against the commanders of the configuration. Making an Arena
 * works out the season and resets a standing that belongs to another one, so the other methods can
 * rely on it being current. Boards are not stored: each call builds them from the rules' opponents
 * and, once ranked, the player. ProposeOpponents stores the ids that Fight checks its index
 * against, and Fight clears them, so each fight needs a proposal before it. Changes go straight
 * into the player's record, which the standing refers to.
 */
#include "server/players/Arena.h"

#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Refusals.h"
#include "server/http/UtcText.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

using enum RuleCode;

constexpr int TOP_PLAYERS_COUNT = 3;

Json DescribeRank(const PvpRankRule& rank)
{
    return Json::Members{
        {"name", rank.name},
        {"icon", rank.icon},
        {"points", rank.points},
        {"seasonReward", rank.seasonReward},
        {"milestoneReward", rank.milestoneReward},
        {"leaderboardCode", rank.leaderboardCode},
    };
}

} // namespace

Arena::Arena(Player& player) : _player(player), _standing(player.record.pvp), _rules(player.rules.pvp)
{
    // Has to be set before StartSeasonIfNew, which compares the standing's season with it.
    _seasonIndex = _rules.SeasonIndexAt(player.now);
    StartSeasonIfNew();
}

void Arena::StartSeasonIfNew()
{
    // The total of matches played is also left alone below, and so are the first win and the daily
    // challenge: those two lapse by comparing their stored dates with today, not by a reset.
    if (_standing.seasonIndex == _seasonIndex) {
        return;
    }
    // The points, places and milestones are the season's; wins over all seasons stay.
    _standing.seasonIndex = _seasonIndex;
    _standing.rankingPoints = 0;
    _standing.isRanked = false;
    _standing.milestonesCollected.clear();
    _standing.cycleWins = 0;
    _standing.winsInARow = 0;
    // Opponents proposed in an earlier season can no longer be fought; Fight refuses any index
    // until there is a new proposal.
    _standing.opponentIds.clear();
}

int Arena::RankIndexOfCode(std::string_view code) const
{
    for (size_t index = 0; index < _rules.ranks.size(); ++index) {
        if (_rules.ranks[index].leaderboardCode == code) {
            return static_cast<int>(index);
        }
    }
    throw RuleError(UNKNOWN_REFERENCE, "No rank has this leaderboard");
}

// Equal points do not share a position: entries of 50, 80 and 80 points become 80, 80 and 50, at
// positions 1, 2 and 3.
void Arena::SortBest(std::vector<ArenaEntry>& entries)
{
    std::ranges::stable_sort(entries, std::ranges::greater(), &ArenaEntry::points);
    for (size_t index = 0; index < entries.size(); ++index) {
        entries[index].position = static_cast<int>(index) + 1;
    }
}

ArenaEntry Arena::PlayerEntry() const
{
    const PlayerRecord& record = _player.record;
    return {.id = record.id,
            .username = record.username,
            .hashtag = record.hashtag,
            .portrait = record.portrait,
            .level = record.playerLevel,
            .points = _standing.rankingPoints};
}

std::vector<ArenaEntry> Arena::AllEntries() const
{
    std::vector<ArenaEntry> entries;
    for (const auto& [id, opponent] : _rules.opponents) {
        entries.push_back({.id = opponent.id,
                           .username = opponent.name,
                           .hashtag = opponent.hashtag,
                           .portrait = opponent.portrait,
                           .level = opponent.level,
                           .points = opponent.points,
                           .guildName = opponent.guildName});
    }
    // Added after all opponents, because the stable sort in SortBest then leaves the player behind
    // those with equal points.
    if (_standing.isRanked) {
        entries.push_back(PlayerEntry());
    }
    return entries;
}

// Entries are filtered by rank before they are sorted, so positions count within the rank: the
// best of a low rank is at 1 there, however many commanders stand in higher ranks.
std::vector<ArenaEntry> Arena::Board(int rankIndex) const
{
    std::vector<ArenaEntry> board;
    for (ArenaEntry& entry : AllEntries()) {
        if (_rules.RankIndexOf(entry.points) == rankIndex) {
            board.push_back(std::move(entry));
        }
    }
    SortBest(board);
    return board;
}

int Arena::PlayerPlace() const
{
    if (!_standing.isRanked) {
        return 0;
    }
    // RankIndex and the player's entry use the same points, so the entry falls on this very board.
    const std::vector<ArenaEntry> board = Board(RankIndex());
    const auto found = std::ranges::find(board, _player.record.id, &ArenaEntry::id);
    return found == board.end() ? 0 : found->position;
}

// The stored count is not cleared at midnight. It only reads as 0 once its day is over: 2 wins
// counted yesterday give 0 today, until Fight writes the new day.
int Arena::ChallengeProgress() const
{
    return _standing.challengeDay == _player.now.Date() ? _standing.challengeProgress : 0;
}

Json Arena::DescribeEntry(const ArenaEntry& entry)
{
    return Json::Members{
        {"_id", entry.id},
        {"position", entry.position},
        {"username", entry.username},
        {"hashtag", entry.hashtag},
        {"portrait", std::to_string(entry.portrait)},
        {"level", entry.level},
        {"rankingPoints", entry.points},
        {"pvpPoints", entry.points},
        {"guildName", entry.guildName},
    };
}

Json Arena::DescribeTopPlayers() const
{
    // The last rank of the configuration is the elite.
    const int eliteIndex = Count(_rules.ranks) - 1;
    const std::vector<ArenaEntry> elite = Board(eliteIndex);
    Json::Array topPlayers;
    for (size_t index = 0; index < elite.size() && index < TOP_PLAYERS_COUNT; ++index) {
        topPlayers.push_back(DescribeEntry(elite[index]));
    }
    Json::Array toBeat;
    // Positions start at 1 and indexes at 0, so the entry just above place 5 is position 4, at
    // index 3, which is 5 - 2. The first place has none above it. The ranks must match, because
    // the place counts on the player's own board and would point at an unrelated entry of another
    // one.
    if (const int place = PlayerPlace(); RankIndex() == eliteIndex && place > 1) {
        toBeat.push_back(DescribeEntry(At(elite, place - 2)));
    }
    return Json::Members{{"topPlayers", std::move(topPlayers)}, {"toBeat", std::move(toBeat)}};
}

Json Arena::DescribeGachaOffer() const
{
    StoreOffer offer;
    offer.reference = _rules.GachaReference();
    offer.name = _rules.gachaName;
    offer.identifier = _rules.gachaName;
    offer.type = StoreOfferTypeEnum::GACHA;
    offer.currencyType = _rules.gachaCurrencyId;
    offer.price = static_cast<uint32_t>(_rules.gachaPrice);
    offer.lootReferences = {_rules.gachaLootTableId};
    offer.lootReference = _rules.gachaLootTableId;
    // The offer runs out with the season, not after a time of its own.
    offer.endDate = ToUtcText(_rules.SeasonEnd(_seasonIndex));
    offer.isTimeZoneGlobal = true;
    offer.nameKey = _rules.gachaNameKey;
    // The store sells the same crate, in its own category: the hub's link leads there.
    if (const GachaRule* rule = _player.rules.gachas.gachasByReference.Find(offer.reference)) {
        // Without a matching gacha rule, both fields keep the defaults of StoreOffer.
        offer.category = rule->category;
        offer.visibility = true;
    }
    return JsonWriter().Write(offer);
}

Json Arena::DescribeSeason() const
{
    Json::Array ranks;
    for (const PvpRankRule& rank : _rules.ranks) {
        ranks.push_back(DescribeRank(rank));
    }
    Json::Array tiers;
    for (const PvpEliteTierRule& tier : _rules.eliteTiers) {
        tiers.push_back(Json::Members{{"position", tier.position}, {"seasonReward", tier.seasonReward}});
    }
    // The progress comes from ChallengeProgress and not from the stored field, which may still
    // hold the count of an earlier day.
    const Json challenge = Json::Members{
        {"action", _rules.challengeActionId},
        {"quantity", _rules.challengeQuantity},
        {"currentQuantity", ChallengeProgress()},
        {"rewardReference", _rules.challengeReward},
        {"descriptionKey", _rules.challengeDescriptionKey},
    };
    return Json::Members{
        {"start", ToUtcText(_rules.SeasonStart(_seasonIndex))},
        {"end", ToUtcText(_rules.SeasonEnd(_seasonIndex))},
        {"ranks", std::move(ranks)},
        {"leaderboards", std::move(tiers)},
        {"dailyChallenge", challenge},
        {"energy", _rules.energy},
        {"arenaId", _rules.arenaId},
        {"templateId", _rules.battleTemplate},
        {"winningStreak", _rules.streakPoints},
        {"firstWinOfTheDay", _rules.firstWinPoints},
        {"gachaSaleRewardInfos", DescribeGachaOffer()},
        {"screenBackground", _rules.background},
        {"soldierReference", _rules.hubSoldierId},
        {"rankingPoints", _standing.rankingPoints},
        {"pvpRank", RankIndex()},
        {"pvpMatchesPlayed", _standing.matchesPlayed},
        {"leaderboardPlace", PlayerPlace()},
        {"milestonesCollected", JsonWriter().Write(_standing.milestonesCollected)},
        {"cycleWins", _standing.cycleWins},
        {"lifetimeWins", _standing.lifetimeWins},
        {"currentWinsInARow", _standing.winsInARow},
        {"winStreak",
         _standing.winsInARow >= _player.rules.IntConstant(ConstantsIdHelper::SPVP_WINS_TO_ACTIVATE_WINSTREAK)},
        {"firstDailyWin", HasWonToday()},
        {"lb", DescribeTopPlayers()},
    };
}

void Arena::ArmSquadSoldier(const Rules& rules, const PvpOpponentSoldierRule& member, SoldierProgression& soldier)
{
    soldier.soldierId = member.soldierId;
    soldier.unlocked = true;
    soldier.soldierLevel = member.level;
    soldier.rank = rules.soldiers.GetSoldierTier(member.soldierId).startRank;
    soldier.selectedWeaponId = At(rules.items.orderedWeaponIdsBySoldierId.At(member.soldierId), 0);
    // Comes last, when the soldier's id, level, rank and weapon are in place.
    rules.WorkOutPower(soldier);
}

Json Arena::DescribeRewardCycles() const
{
    Json::Array lootTables;
    // A reward of 0 stands for none and is left out. Tables are not compared with each other, so
    // one that two ranks share is listed twice.
    const auto add = [&](uint32_t lootTable) {
        if (lootTable != 0) {
            lootTables.push_back(lootTable);
        }
    };
    for (const PvpRankRule& rank : _rules.ranks) {
        add(rank.seasonReward);
        add(rank.milestoneReward);
    }
    for (const PvpEliteTierRule& tier : _rules.eliteTiers) {
        add(tier.seasonReward);
    }
    // Every season rewards alike; only the end differs.
    Json::Array cycles;
    // Both cycles take a copy of the same list, so it must not be moved into the first.
    for (const int seasonIndex : {_seasonIndex, _seasonIndex + 1}) {
        cycles.push_back(
            Json::Members{{"lootTables", lootTables}, {"endDate", ToUtcText(_rules.SeasonEnd(seasonIndex))}});
    }
    return cycles;
}

Json Arena::DescribeOpponent(const PvpOpponentRule& opponent) const
{
    Json::Members soldiers;
    int teamPower = 0;
    // Each member is armed from a fresh SoldierProgression, so nothing carries over from one to
    // the next, and the team's power is the sum of theirs.
    for (const PvpOpponentSoldierRule& member : opponent.squad) {
        SoldierProgression soldier;
        ArmSquadSoldier(_player.rules, member, soldier);
        teamPower += soldier.power;
        soldiers.Add(std::to_string(member.soldierId), JsonWriter().Write(soldier));
    }
    // This is the index of the opponent's own rank, whichever that is, so the place given below
    // counts on that rank's board.
    const int eliteIndex = _rules.RankIndexOf(opponent.points);
    const std::vector<ArenaEntry> board = Board(eliteIndex);
    const auto entry = std::ranges::find(board, opponent.id, &ArenaEntry::id);
    const OrderLoadout orders{.gameMode = GameMode::PVP, .orders = _player.rules.startingOrderReferences};
    // The estimate holds the points of a plain win. The bonuses for a streak or for the day's
    // first win, which Fight may add, are not in it.
    return Json::Members{
        {"_id", opponent.id},
        {"username", opponent.name},
        {"hashtag", opponent.hashtag},
        {"portrait", std::to_string(opponent.portrait)},
        {"guildname", opponent.guildName},
        {"level", opponent.level},
        {"pvpPoints", opponent.points},
        {"teamPower", teamPower},
        {"leaderboardPlace", entry == board.end() ? 0 : entry->position},
        {"estimatedRankingPoints", _rules.winPoints},
        {"soldiers", std::move(soldiers)},
        {"orderLoadout", JsonWriter().Write(orders)},
    };
}

Json Arena::ProposeOpponents()
{
    // Points into the rules' own opponents, so sorting moves only pointers.
    std::vector<const PvpOpponentRule*> nearest;
    for (const auto& [id, opponent] : _rules.opponents) {
        nearest.push_back(&opponent);
    }
    const int points = _standing.rankingPoints;
    // Sorts by distance in either direction: for a player with 100 points, a commander with 90
    // comes before one with 115. At 90 and 110 the distance is equal, and the order of the
    // configuration decides.
    std::ranges::stable_sort(nearest, {},
                             [&](const PvpOpponentRule* opponent) { return std::abs(opponent->points - points); });
    // The minimum makes sure that the list only shrinks. Growing it would add null pointers, which
    // the loop below would dereference.
    nearest.resize(std::min<size_t>(nearest.size(), _rules.opponentsPerMatchmaking));

    // The ids are stored in the order of the answer, so an index into the matches is also the
    // index that Fight expects. A new proposal replaces the one before it.
    _standing.opponentIds.clear();
    Json::Array matches;
    for (const PvpOpponentRule* opponent : nearest) {
        _standing.opponentIds.push_back(opponent->id);
        matches.push_back(DescribeOpponent(*opponent));
    }
    return matches;
}

Json Arena::Fight(int opponentIndex, bool isWon)
{
    // With nothing proposed the list is empty and every index is refused.
    Require(opponentIndex >= 0 && opponentIndex < Count(_standing.opponentIds), INVALID_CHOICE,
            "No such opponent was proposed");
    // Comes before any change to the standing: when the energy does not suffice, the proposal is
    // still there for another try.
    _player.Spend(ItemIdHelper::ARENA_ENERGY, _rules.energy);
    // A proposal serves for one fight, won or lost.
    _standing.opponentIds.clear();
    ++_standing.matchesPlayed;
    // Has to be set before the places are worked out below, or the first fight of a season would
    // answer with place 0.
    _standing.isRanked = true;

    int points = 0;
    int streakPoints = 0;
    int firstWinPoints = 0;
    Items bonus;
    if (isWon) {
        points = _rules.winPoints;
        ++_standing.cycleWins;
        ++_standing.lifetimeWins;
        ++_standing.winsInARow;
        // The win has already been counted, so the one that reaches the threshold earns the bonus
        // too: with a threshold of 3, the third win in a row does.
        if (_standing.winsInARow >= _player.rules.IntConstant(ConstantsIdHelper::SPVP_WINS_TO_ACTIVATE_WINSTREAK)) {
            streakPoints = _rules.streakPoints;
        }
        // Asked before the day is written, since afterwards the answer is true. The
        // `firstDailyWin` of the answer is read later and so includes this win.
        if (!HasWonToday()) {
            firstWinPoints = _rules.firstWinPoints;
            _standing.firstWinDay = _player.now.Date();
        }
        // Must be read before `challengeDay` becomes today; after that, a count left from an
        // earlier day would pass for today's.
        const int progress = ChallengeProgress();
        const int keys = _player.Quantity(_rules.gachaCurrencyId);
        // With a quantity of 3, the first three wins of a day each open the table and a fourth
        // gives nothing. A player who already holds the maximum of keys gets no bonus, but the win
        // still moves the challenge on.
        if (progress < _rules.challengeQuantity &&
            keys < _player.rules.IntConstant(ConstantsIdHelper::SPVP_GACHA_ATTEMPT_MAX)) {
            bonus = _player.rules.OpenTable(_rules.challengeReward);
        }
        _standing.challengeDay = _player.now.Date();
        _standing.challengeProgress = std::min(progress + 1, _rules.challengeQuantity);
    } else {
        // A loss never takes the player below nothing.
        points = -std::min(_rules.lossPoints, _standing.rankingPoints);
        _standing.winsInARow = 0;
    }
    // Both bonuses are 0 after a loss. A win of 30 with 5 for the streak and 10 for the first win
    // adds 45; a loss of 20 with only 8 points left subtracts 8. The places below depend on the
    // new total.
    _standing.rankingPoints += points + streakPoints + firstWinPoints;

    // An empty bonus goes through Reward as well, because the rest of the answer is built on what
    // it returns.
    Json answer = _player.Reward(bonus);
    // Has to be copied before the next line empties `loots`.
    answer.Set("bonusLoots", answer.At("loots"));
    answer.Set("loots", Json::Members());
    answer.Set("bonusQuantity", ChallengeProgress());
    answer.Set("rankingPoints", points);
    answer.Set("firstWinPoints", firstWinPoints);
    answer.Set("winStreakPoints", streakPoints);
    answer.Set("leaderboardPlace", PlayerPlace());
    answer.Set("winStreak", streakPoints > 0);
    answer.Set("firstDailyWin", HasWonToday());
    answer.Set("currentWinsInARow", _standing.winsInARow);
    answer.Set("pvpMatchesPlayed", _standing.matchesPlayed);
    answer.Set("lb", DescribeTopPlayers());
    return answer;
}

Json Arena::CollectMilestone(uint32_t milestoneReward)
{
    // A rank without a milestone reward holds 0, so a request for 0 would match it in the loop
    // below if it were let through.
    Require(milestoneReward != 0 && !Contains(_standing.milestonesCollected, milestoneReward), ALREADY_DONE,
            "The milestone has no reward left");
    // The points of this moment decide: after losses that cost a rank, its milestone is refused
    // until the points are back. Milestones of all lower ranks stay open.
    const int rankIndex = RankIndex();
    bool isReached = false;
    for (int index = 0; index <= rankIndex; ++index) {
        isReached = isReached || _rules.ranks[index].milestoneReward == milestoneReward;
    }
    Require(isReached, NOT_EARNED, "No rank reached has this milestone");
    // The reward's id is itself the mark, so ranks that share a milestone reward give it once a
    // season between them.
    _standing.milestonesCollected.push_back(milestoneReward);
    return _player.Reward(_player.rules.OpenTable(milestoneReward));
}

} // namespace GameServer
