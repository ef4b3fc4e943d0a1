#include "server/routes/ProfileRoutes.h"

#include "base/types/JsonWriter.h"
#include "server/http/Responses.h"
#include "server/http/UtcText.h"
#include "server/players/Arena.h"

namespace GameServer {
namespace {

Json::Array MissionObjectives(const OrderedMap<uint32_t, int>& objectivesByMission)
{
    Json::Array missions;
    for (const auto& [missionId, objectives] : objectivesByMission) {
        missions.push_back(Json::Members{{"missionId", missionId}, {"objectivesCount", objectives}});
    }
    return missions;
}

} // namespace

void ProfileRoutes::Register(RouteTable& table, const PlayerStore& players, const GuildStore& guilds)
{
    table.Pull(std::string(RouteHelper::PLAYER) + "/", [&players, &guilds](Player& player, const Form& form) {
        return ProfileRoutes(player, form, players, guilds).DescribeAnotherPlayer();
    });
}

Json ProfileRoutes::DescribeAnotherPlayer()
{
    const std::string& id = _form.Text(RouteTable::IDENTIFIER);
    if (id == _record.id) {
        return DescribeRecord(_record);
    }
    if (std::optional<PlayerRecord> other = _players.FindById(id)) {
        return DescribeRecord(*other);
    }
    if (const PvpOpponentRule* commander = _rules.pvp.opponents.Find(id)) {
        return DescribeCommander(*commander);
    }
    if (const std::optional<GuildRecord> guild = _guilds.FindOfMember(id)) {
        return DescribeGuildMember(guild->members.At(id));
    }
    // As for any path that leads nowhere.
    throw RequestError(HttpCodes::NOT_FOUND, "There is no such player");
}

Json ProfileRoutes::DescribeRecord(PlayerRecord& other) const
{
    std::vector<Ref<SoldierProgression>> soldiers;
    for (const auto& [soldierId, soldier] : other.soldierIdToSoldierProgression) {
        if (soldier->unlocked) {
            _rules.WorkOutPower(*soldier);
            soldiers.push_back(soldier);
        }
    }
    const std::optional<GuildRecord> guild = _guilds.FindOfMember(other.id);
    GuildMemberRecord card = guild ? guild->members.At(other.id) : GuildMemberRecord();
    card.username = other.username;
    card.hashtag = other.hashtag;
    card.portrait = std::to_string(other.portrait);
    card.level = other.playerLevel;
    const PvpStanding& pvp = other.pvp;
    card.pvpPoints = pvp.rankingPoints;

    Json profile = Json::Members{
        {"player", General(card, SumPower(soldiers), other.id)},
        {"arena", DescribeArena(pvp.rankingPoints, pvp.matchesPlayed, pvp.lifetimeWins, other.id)},
        {"soldiers", DescribeSoldiers(soldiers)},
        {"campaign", Json::Members{{"missionIdToObjectives", MissionObjectives(other.missionIdToObjectives)}}},
    };
    if (std::optional<Json> guildPart = Guild(other.id)) {
        profile.Set("guild", std::move(*guildPart));
    }
    return profile;
}

/// A sample commander has fought no recorded match and played no campaign.
Json ProfileRoutes::DescribeCommander(const PvpOpponentRule& commander) const
{
    std::vector<Ref<SoldierProgression>> soldiers;
    for (const PvpOpponentSoldierRule& member : commander.squad) {
        Arena::ArmSquadSoldier(_rules, member, *soldiers.emplace_back(New<SoldierProgression>()));
    }
    const GuildMemberRecord card{.username = commander.name,
                                 .hashtag = commander.hashtag,
                                 .portrait = std::to_string(commander.portrait),
                                 .level = commander.level,
                                 .pvpPoints = commander.points,
                                 .connectedAt = _player.now};
    Json profile = Json::Members{
        {"player", General(card, SumPower(soldiers), commander.id)},
        {"arena", DescribeArena(commander.points, 0, 0, commander.id)},
        {"soldiers", DescribeSoldiers(soldiers)},
        {"campaign", Json::Members{{"missionIdToObjectives", Json::Array()}}},
    };
    if (!commander.guildName.empty()) {
        profile.Set("guild", Json::Members{{"rank", Json::Members{{"name", ""}, {"icon", ""}, {"points", 0}}},
                                           {"totalMatch", 0},
                                           {"winMatch", 0},
                                           {"leaderboardPlace", 0},
                                           {"bestLeaderboardPlace", 0},
                                           {"playerRank", 0},
                                           {"icon", ""},
                                           {"name", commander.guildName}});
    }
    return profile;
}

/// A sample member of a guild is known by their card alone: their soldiers are not listed.
Json ProfileRoutes::DescribeGuildMember(const GuildMemberRecord& member) const
{
    const std::string& id = _form.Text(RouteTable::IDENTIFIER);
    Json profile = Json::Members{
        {"player", General(member, member.power, id)},
        {"arena", DescribeArena(member.pvpPoints, 0, 0, id)},
        {"soldiers", DescribeSoldiers({})},
        {"campaign", Json::Members{{"missionIdToObjectives", Json::Array()}}},
    };
    if (std::optional<Json> guildPart = Guild(id)) {
        profile.Set("guild", std::move(*guildPart));
    }
    return profile;
}

Json ProfileRoutes::General(const GuildMemberRecord& card, int power, std::string_view playerId) const
{
    const std::optional<GuildRecord> guild = _guilds.FindOfMember(playerId);
    return Json::Members{
        {"username", card.username},
        {"hashtag", card.hashtag},
        {"portrait", card.portrait},
        {"level", card.level},
        {"pvpPoints", card.pvpPoints},
        {"power", power},
        {"connectedAt", ToUtcText(card.connectedAt)},
        {"guildname", guild ? guild->name : ""},
    };
}

/// Only the player who asks has a place on this server's boards beside the sample commanders.
Json ProfileRoutes::DescribeArena(int points, int matches, int wins, std::string_view playerId) const
{
    const Arena arena(_player);
    const int rankIndex = arena.Season().RankIndexOf(points);
    const PvpRankRule& rank = arena.Season().ranks.at(rankIndex);
    const std::vector<ArenaEntry> board = arena.Board(rankIndex);
    const auto entry = std::ranges::find(board, playerId, &ArenaEntry::id);
    const int place = entry == board.end() ? 0 : entry->position;
    return Json::Members{
        {"rank", Json::Members{{"name", rank.name}, {"icon", rank.icon}, {"points", points}}},
        {"totalMatch", matches},
        {"winMatch", wins},
        {"leaderboardPlace", place},
        {"bestLeaderboardPlace", place},
    };
}

std::optional<Json> ProfileRoutes::Guild(std::string_view playerId) const
{
    const std::optional<GuildRecord> guild = _guilds.FindOfMember(playerId);
    if (!guild) {
        return std::nullopt;
    }
    const GuildMemberRecord& member = guild->members.At(playerId);
    return Json::Members{
        {"rank", Json::Members{{"name", ""}, {"icon", ""}, {"points", member.totalWarPoints}}},
        {"totalMatch", 0},
        {"winMatch", 0},
        {"leaderboardPlace", 0},
        {"bestLeaderboardPlace", 0},
        {"playerRank", static_cast<int>(member.rank)},
        {"icon", guild->icon},
        {"name", guild->name},
    };
}

Json ProfileRoutes::DescribeSoldiers(const std::vector<Ref<SoldierProgression>>& soldiers)
{
    Json::Array progressions;
    const SoldierProgression* strongest = nullptr;
    for (const Ref<SoldierProgression>& soldier : soldiers) {
        progressions.push_back(JsonWriter().Write(*soldier));
        if (!strongest || soldier->power > strongest->power) {
            strongest = soldier.Get();
        }
    }
    const Json mostUsed = Json::Members{{"soldierRef", strongest ? strongest->soldierId : 0},
                                        {"soldierPower", strongest ? strongest->power : 0}};
    return Json::Members{{"soldierIdToSoldierProgression", std::move(progressions)}, {"mostUsed", mostUsed}};
}

int ProfileRoutes::SumPower(const std::vector<Ref<SoldierProgression>>& soldiers)
{
    int power = 0;
    for (const Ref<SoldierProgression>& soldier : soldiers) {
        power += soldier->power;
    }
    return power;
}

} // namespace GameServer
