/*
 * Answers a player's arena requests by reading the form and handing the work to an Arena made for
 * that request. Entering saves the squad and then proposes opponents, while fights and milestones
 * pass straight through. Most of the code turns a leaderboard path into lines: DescribeLeaderboard
 * picks a board, which it gets whole, and Lines and Page cut it down to the part asked for.
 */
#include "server/routes/PvpRoutes.h"

#include "base/containers/Lists.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "server/players/Arena.h"

namespace GameServer {
namespace {

using enum RuleCode;

constexpr const char* MATCHES = "matchs";

/// The identifier of the elite's top, without a code.
constexpr std::string_view TOP_FIRST_RANK = "spvp";
constexpr std::string_view GROUP_QUERY = "?group=";
constexpr std::string_view STATS = "stats";

Json Lines(const std::vector<ArenaEntry>& entries, size_t first, size_t count)
{
    Json::Array lines;
    // Stops at the board's end, so a short or empty list is a normal answer: 45 entries from index
    // 40 with a count of 20 give 5 lines.
    for (size_t index = first; index < entries.size() && index < first + count; ++index) {
        lines.push_back(Arena::DescribeEntry(entries[index]));
    }
    return Json::Members{{"lb", std::move(lines)}};
}

/// The page of a board that a request's area names, beside the line of `userId`.
Json Page(const std::vector<ArenaEntry>& board, std::string_view area, std::string_view userId)
{
    const auto found = std::ranges::find(board, userId, &ArenaEntry::id);
    Require(found != board.end(), UNKNOWN_REFERENCE, "The player is not on this leaderboard");
    const size_t index = static_cast<size_t>(found - board.begin());
    constexpr size_t PAGE = Arena::PAGE_SIZE;
    if (area == "before") {
        const size_t first = index > PAGE ? index - PAGE : 0;
        return Lines(board, first, index - first);
    }
    if (area == "after") {
        return Lines(board, index + 1, PAGE);
    }
    Require(area == "around", INVALID_CHOICE, "The area of the page is unknown");
    const size_t first = index > PAGE / 2 ? index - PAGE / 2 : 0;
    return Lines(board, first, PAGE);
}

} // namespace

void PvpRoutes::Register(RouteTable& table)
{
    table.Pull(RouteHelper::PLAYER_PVP, &PvpRoutes::DescribeSeason);
    table.Pull(std::string(RouteHelper::LEADERBOARD) + "/", &PvpRoutes::DescribeLeaderboard);
    table.Activity(RouteHelper::PVP_ENTER, &PvpRoutes::Enter);
    table.Activity(RouteHelper::PVP_PLAY, &PvpRoutes::Play);
    table.Activity(RouteHelper::PVP_MILESTONE_COLLECT, &PvpRoutes::CollectMilestone);
}

Json PvpRoutes::DescribeSeason()
{
    return Arena(_player).DescribeSeason();
}

Json PvpRoutes::Enter()
{
    Require(_player.HasReached(UnlockableType::PVP), LOCKED, "The arena is not open to the player yet");
    // Comes first, so that an empty squad is refused before any opponents are proposed.
    SaveFightingSquad(GameMode::PVP);
    return Json::Members{{MATCHES, Arena(_player).ProposeOpponents()}};
}

Json PvpRoutes::Play()
{
    return Arena(_player).Fight(_form.Get<int>(RouteHelper::OPPONENT), _form.Get<bool>(RouteHelper::COMPLETED));
}

Json PvpRoutes::CollectMilestone()
{
    return Arena(_player).CollectMilestone(_form.Get<uint32_t>(RouteHelper::MILESTONE_REWARD));
}

/// "CODE/type/player" is a board's top, "CODE/type/player/AREA/ID" a page beside a line, "spvp" the elite's top and
/// "CODE/type/global/mode/spvp/stats/" the counts. "?group=NAME" keeps the lines of one guild.
Json PvpRoutes::DescribeLeaderboard()
{
    const Arena arena(_player);
    std::string identifier = _form.Text(RouteTable::IDENTIFIER);
    std::string group;
    // The group is cut off before the path is compared or split, or it would cling to the last
    // part: "CODE/type/player?group=Wolves" leaves "CODE/type/player" and the group "Wolves".
    if (const size_t query = identifier.find(GROUP_QUERY); query != std::string::npos) {
        group = PercentEncoding::Decode(identifier.substr(query + GROUP_QUERY.size()));
        identifier.resize(query);
    }
    if (identifier == TOP_FIRST_RANK) {
        // Ranks are indexed from 0, so the elite's board is that of the last one.
        return Lines(arena.Board(Count(arena.Season().ranks) - 1), 0, Arena::PAGE_SIZE);
    }

    const std::vector<std::string> parts = Strings::Split(identifier, '/');
    Require(parts.size() >= 3 && parts[1] == "type", INVALID_CHOICE, "The leaderboard path is malformed");
    const std::string& code = parts[0];
    std::vector<ArenaEntry> board = arena.Board(arena.RankIndexOfCode(code));
    // Must come before the "player" check below, which a path of counts fails with "global" in
    // that place.
    if (Contains(parts, STATS)) {
        int everyone = 0;
        for (int rank = 0; rank < Count(arena.Season().ranks); ++rank) {
            // Adds up the boards of all ranks: 30, 20 and 10 players give 60, whichever board the
            // path names.
            everyone += Count(arena.Board(rank));
        }
        return Json::Members{
            {"code", code}, {"total_nbr_players", Count(board)}, {"all_leaderboards_nbr_players", everyone}};
    }
    Require(parts[2] == "player", INVALID_CHOICE, "The arena's leaderboards hold players");
    if (!group.empty()) {
        // A guild's lines are all returned, not only a page of them, and any area in the path is
        // passed over.
        std::erase_if(board, [&](const ArenaEntry& entry) { return entry.guildName != group; });
        return Lines(board, 0, board.size());
    }
    if (parts.size() == 3) {
        return Lines(board, 0, Arena::PAGE_SIZE);
    }
    // Three parts were answered above as the top; a page needs both the area and the id, so four
    // parts are refused.
    Require(parts.size() == 5, INVALID_CHOICE, "The leaderboard path is malformed");
    return Page(board, parts[3], parts[4]);
}

void PvpRoutes::SaveFightingSquad(GameMode mode)
{
    Require(!_form.Map<int, uint32_t>(RouteHelper::SOLDIERS).IsEmpty(), INVALID_CHOICE, "The squad is empty");
    SaveSoldiers(mode, 0, 0);
}

} // namespace GameServer
