#include "server/guilds/GuildStore.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "game/data/guild/GuildChatSenders.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

/// The member who takes the lead from one who leaves: the highest rank, then the longest standing.
std::string Successor(const GuildRecord& guild)
{
    std::string successor;
    for (const auto& [playerId, member] : guild.members) {
        const GuildMemberRecord* best = successor.empty() ? nullptr : &guild.members.At(successor);
        if (!best || member.rank > best->rank || (member.rank == best->rank && member.createdAt < best->createdAt)) {
            successor = playerId;
        }
    }
    return successor;
}

bool HasApplied(const GuildRecord& guild, std::string_view playerId)
{
    for (const auto& [applicationId, application] : guild.applications) {
        if (application.playerId == playerId) {
            return true;
        }
    }
    return false;
}

bool HasArenaPointsOrIsOf(const GuildRecord& guild, std::string_view playerId)
{
    for (const auto& [memberId, member] : guild.members) {
        if (member.pvpPoints > 0 || memberId == playerId) {
            return true;
        }
    }
    return false;
}

std::vector<GuildRecord> Records(const std::vector<std::string>& texts)
{
    std::vector<GuildRecord> guilds;
    guilds.reserve(texts.size());
    for (const std::string& text : texts) {
        guilds.push_back(GuildRecord::FromJson(Json::Parse(text)));
    }
    return guilds;
}

/// The listings that a list of guilds weighs, and the criteria's conditions on each, of their arguments bound as ?1 to
/// ?7 (Arguments).
struct Selection
{
    std::string listings;
    std::string conditions;
};

Selection Select(const GuildCriteria& criteria)
{
    // A criterion that is not set takes every guild, as a condition of its arguments alone, which SQLite weighs once
    // and not guild by guild.
    const auto condition = [](bool isSet, int argument, std::string_view test) {
        return isSet ? fmt::format(fmt::runtime(test), argument) : fmt::format("?{} = ''", argument);
    };
    // A guild without trophies in the season has none. Above none, only the guilds with as many fit, and they are
    // walked through the index of the season's trophies, so that the guilds with fewer are never weighed; at none or
    // below, every guild fits but those with fewer, who are looked up once.
    std::string listings = "guild_listings";
    std::string trophies = "?6 = '' AND ?7 = ''";
    if (criteria.trophiesFrom && *criteria.trophiesFrom > 0) {
        listings = "guild_trophies AS t CROSS JOIN guild_listings ON guild_listings.guild = t.guild";
        trophies = "t.season = ?7 AND t.trophies >= CAST(?6 AS INTEGER)";
    } else if (criteria.trophiesFrom) {
        trophies = "guild_listings.guild NOT IN (SELECT guild FROM guild_trophies WHERE season = ?7 AND "
                   "trophies < CAST(?6 AS INTEGER))";
    }
    return {
        .listings = std::move(listings),
        .conditions =
            fmt::format("{} AND {} AND {} AND {} AND {} AND {}",
                        condition(!criteria.namePart.empty(), 1, "instr(upper_name, ?{}) > 0"),
                        condition(criteria.membersBelow.has_value(), 2, "members < CAST(?{} AS INTEGER)"),
                        condition(criteria.state.has_value(), 3, "state = CAST(?{} AS INTEGER)"),
                        condition(!criteria.country.empty(), 4, "country = ?{}"),
                        condition(criteria.powerBelow.has_value(), 5, "power < CAST(?{} AS INTEGER)"), trophies),
    };
}

/// Those of Select; a criterion that is not set is empty.
std::array<std::string, 7> Arguments(const GuildCriteria& criteria)
{
    const auto number = [](const std::optional<int>& value) { return value ? std::to_string(*value) : ""; };
    return {Unicode::ToUpper(criteria.namePart),
            number(criteria.membersBelow),
            number(criteria.state),
            criteria.country,
            number(criteria.powerBelow),
            number(criteria.trophiesFrom),
            criteria.trophiesFrom ? criteria.season : ""};
}

/// A line of the season's board as the index keeps it, of the guild's listing `l` with `trophies`.
constexpr std::string_view STANDING = "json_object('guildId', l.guild, 'name', l.name, 'icon', l.icon, 'trophies', {}, "
                                      "'collectionPower', l.power, 'members', l.members)";

} // namespace

void GuildStanding::Describe(TypeBuilder<GuildStanding>& type)
{
    type.Field("guildId", &GuildStanding::guildId);
    type.Field("name", &GuildStanding::name);
    type.Field("icon", &GuildStanding::icon);
    type.Field("trophies", &GuildStanding::trophies);
    type.Field("collectionPower", &GuildStanding::collectionPower);
    type.Field("members", &GuildStanding::members);
}

GuildStore::GuildStore(PlayerStore& store, std::string chatTokenKey)
    : _store(store), _index(store), _chat(store, std::move(chatTokenKey))
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS guilds (id TEXT PRIMARY KEY, record TEXT NOT NULL)");
            _store.Run("CREATE TABLE IF NOT EXISTS guild_mails (id INTEGER PRIMARY KEY, recipient TEXT NOT NULL, "
                       "record TEXT NOT NULL)");
            _store.Run("CREATE TABLE IF NOT EXISTS guild_counter (id INTEGER PRIMARY KEY, next INTEGER NOT NULL)");
            // The index names the guilds that changed under it, every guild when it is made anew, and adds the columns
            // that indexing a guild writes; indexing one reads its record, so the records' table comes before.
            _index.Open();
            IndexChanged();
        },
        Durability::LATER);
}

void GuildStore::Seed(const std::vector<SampleGuild>& samples, DateTime now)
{
    if (_store.Run("SELECT count(*) FROM guilds") != "0" || _store.Run("SELECT count(*) FROM guild_counter") != "0") {
        return;
    }
    for (const SampleGuild& sample : samples) {
        GuildRecord guild = sample.guild;
        int index = 0;
        for (auto& [playerId, member] : guild.members) {
            member.createdAt = now.AddDays(-sample.memberDays.at(index++));
            member.connectedAt = now.AddHours(-index);
        }
        guild.createdAt = now.AddDays(-sample.memberDays.front());
        Save(guild);
    }
    _store.Run("INSERT INTO guild_counter (id, next) VALUES (1, 1)");
}

std::vector<GuildRecord> GuildStore::All() const
{
    return Records(_store.Rows("SELECT record FROM guilds ORDER BY rowid"));
}

int64_t GuildStore::Count() const
{
    return Numbers::Parse<int64_t>(_store.Run("SELECT count(*) FROM guilds").value());
}

std::optional<GuildRecord> GuildStore::Find(std::string_view guildId) const
{
    const std::optional<std::string> text = _store.Run("SELECT record FROM guilds WHERE id = ?", {guildId});
    return text ? std::optional(GuildRecord::FromJson(Json::Parse(*text))) : std::nullopt;
}

bool GuildStore::IsNameTaken(std::string_view name) const
{
    return _index.IsNameTaken(name);
}

std::optional<GuildRecord> GuildStore::FindOfMember(std::string_view playerId) const
{
    const std::vector<std::string> texts =
        _store.Rows("SELECT guilds.record FROM guild_members CROSS JOIN guilds ON guilds.id = guild_members.guild "
                    "WHERE guild_members.player = ? ORDER BY guilds.rowid",
                    {playerId});
    // The record has the last word, should the index ever say otherwise.
    for (GuildRecord& guild : Records(texts)) {
        if (guild.members.Contains(playerId)) {
            return std::move(guild);
        }
    }
    return std::nullopt;
}

std::vector<GuildRecord> GuildStore::AppliedToBy(std::string_view playerId) const
{
    std::vector<GuildRecord> guilds =
        Records(_store.Rows("SELECT guilds.record FROM guild_applicants CROSS JOIN guilds ON guilds.id = "
                            "guild_applicants.guild WHERE guild_applicants.player = ? ORDER BY guilds.rowid",
                            {playerId}));
    std::erase_if(guilds, [&](const GuildRecord& guild) { return !HasApplied(guild, playerId); });
    return guilds;
}

std::vector<GuildRecord> GuildStore::Samples(int count) const
{
    std::vector<GuildRecord> guilds =
        Records(_store.Rows("SELECT guilds.record FROM guild_samples CROSS JOIN guilds ON guilds.id = "
                            "guild_samples.guild ORDER BY guilds.rowid LIMIT CAST(? AS INTEGER)",
                            {std::to_string(count)}));
    std::erase_if(guilds, [](const GuildRecord& guild) { return !guild.IsSample(); });
    return guilds;
}

std::vector<GuildRecord> GuildStore::WithArenaPointsOrOf(std::string_view playerId) const
{
    std::vector<GuildRecord> guilds =
        Records(_store.Rows("SELECT guilds.record FROM (SELECT guild FROM guild_members WHERE pvp_points > 0 "
                            "UNION SELECT guild FROM guild_members WHERE player = ?) AS listed "
                            "CROSS JOIN guilds ON guilds.id = listed.guild ORDER BY guilds.rowid",
                            {playerId}));
    std::erase_if(guilds, [&](const GuildRecord& guild) { return !HasArenaPointsOrIsOf(guild, playerId); });
    return guilds;
}

GuildPage GuildStore::List(const GuildCriteria& criteria, int64_t first, int count) const
{
    const auto [listings, conditions] = Select(criteria);
    const std::array<std::string, 7> arguments = Arguments(criteria);
    const std::string page = fmt::format(
        "SELECT guilds.record FROM (SELECT guild_listings.guild, guild_listings.guild_rowid FROM {} WHERE {} "
        "ORDER BY guild_listings.guild_rowid LIMIT CAST(?8 AS INTEGER) OFFSET CAST(?9 AS INTEGER)) AS page "
        "CROSS JOIN guilds ON guilds.id = page.guild ORDER BY page.guild_rowid",
        listings, conditions);
    const std::string fitting = fmt::format("SELECT count(*) FROM {} WHERE {}", listings, conditions);
    const std::string limit = std::to_string(count);
    const std::string offset = std::to_string(first);
    const auto& [name, members, state, country, power, trophies, season] = arguments;
    return {
        .guilds =
            Records(_store.Rows(page.c_str(), {name, members, state, country, power, trophies, season, limit, offset})),
        .fitting = Numbers::Parse<int64_t>(
            _store.Run(fitting.c_str(), {name, members, state, country, power, trophies, season}).value()),
    };
}

std::vector<GuildStanding> GuildStore::SeasonStandings(std::string_view seasonId, int count) const
{
    // Those above none, those with none in the order of All, and those below none: each walked from its top, through
    // the index of the season's trophies, as far as the board goes. Only the guilds' places are sorted, among those
    // that have as many trophies, and only the lines shown are made.
    const auto ranked = [&](std::string_view comparison) {
        return fmt::format(
            "SELECT {} FROM (SELECT t.guild, t.trophies, r.guild_rowid FROM guild_trophies AS t CROSS JOIN "
            "guild_listings AS r ON r.guild = t.guild WHERE t.season = ?1 AND t.trophies {} 0 "
            "ORDER BY t.trophies DESC, r.guild_rowid LIMIT CAST(?2 AS INTEGER)) AS top CROSS JOIN guild_listings AS l "
            "ON l.guild_rowid = top.guild_rowid ORDER BY top.trophies DESC, top.guild_rowid",
            fmt::format(STANDING, "top.trophies"), comparison);
    };
    const std::string unranked = fmt::format(
        "SELECT {} FROM guild_listings AS l WHERE NOT EXISTS (SELECT 1 FROM guild_trophies AS t WHERE t.guild = "
        "l.guild AND t.season = ?1 AND t.trophies <> 0) ORDER BY l.guild_rowid LIMIT CAST(?2 AS INTEGER)",
        fmt::format(STANDING, 0));
    std::vector<GuildStanding> standings;
    for (const std::string& statement : {ranked(">"), unranked, ranked("<")}) {
        const std::string left = std::to_string(count - std::ssize(standings));
        for (const std::string& text : _store.Rows(statement.c_str(), {seasonId, left})) {
            standings.push_back(JsonReader().Read<GuildStanding>(Json::Parse(text)));
        }
    }
    return standings;
}

int GuildStore::SeasonPlace(const GuildRecord& guild, std::string_view seasonId) const
{
    const int trophies = guild.TrophiesIn(seasonId);
    if (trophies <= 0) {
        return 0;
    }
    // The guilds ahead: those with more trophies, and those with as many that came first.
    const std::optional<std::string> ahead =
        _store.Run("SELECT count(*) FROM guild_trophies CROSS JOIN guilds ON guilds.id = guild_trophies.guild "
                   "WHERE guild_trophies.season = ?1 AND guild_trophies.trophies >= CAST(?3 AS INTEGER) AND "
                   "guild_trophies.guild <> ?2 AND (guild_trophies.trophies > CAST(?3 AS INTEGER) OR "
                   "guilds.rowid < (SELECT rowid FROM guilds WHERE id = ?2))",
                   {seasonId, guild.id, std::to_string(trophies)});
    return Numbers::Parse<int>(ahead.value()) + 1;
}

void GuildStore::Save(const GuildRecord& guild)
{
    if (guild.members.IsEmpty()) {
        _store.Run("DELETE FROM guilds WHERE id = ?", {guild.id});
        _index.Unindex(guild.id);
        _chat.Disband(guild.id);
        return;
    }
    // An update keeps the guild's place in the listings.
    _store.Run("INSERT INTO guilds (id, record, revision) VALUES (?1, ?2, 1) "
               "ON CONFLICT(id) DO UPDATE SET record = ?2, revision = coalesce(revision, 0) + 1",
               {guild.id, guild.ToJson().ToText()});
    _index.Index(guild);
    _chat.Publish(guild);
}

void GuildStore::RemoveMember(GuildRecord& guild, std::string_view memberId, std::string_view from, DateTime now)
{
    const GuildMemberRecord member = guild.members.At(memberId);
    _chat.Announce(guild, GuildChat::LOG_BUCKET, from, memberId, member, now);
    guild.members.Remove(memberId);
    _chat.Revoke(memberId);

    // A guild is never left without a leader, even by a leader who named no successor.
    if (member.rank == GuildRank::LEADER && !guild.members.IsEmpty()) {
        const std::string successor = Successor(guild);
        guild.members.At(successor).rank = GuildRank::LEADER;
        _chat.Announce(guild, GuildChat::LOG_BUCKET, GuildChatSenders::SYSTEM_PROMOTE, successor,
                       guild.members.At(successor), now);
    }
}

void GuildStore::IndexChanged()
{
    // As a save of each guild would have left them, the chat's shared document with them.
    for (const std::string& id : _index.Changed()) {
        if (const std::optional<GuildRecord> guild = Find(id)) {
            _index.Index(*guild);
            _chat.Publish(*guild);
        } else {
            _index.Unindex(id);
            _chat.Disband(id);
        }
    }
}

int GuildStore::NextNumber()
{
    const int number = Numbers::Parse<int>(_store.Run("SELECT next FROM guild_counter WHERE id = 1").value_or("1"));
    _store.Run("INSERT OR REPLACE INTO guild_counter (id, next) VALUES (1, ?)", {std::to_string(number + 1)});
    return number;
}

void GuildStore::AddMail(const GuildMailRecord& mail)
{
    _store.Run("INSERT INTO guild_mails (recipient, record) VALUES (?, ?)",
               {mail.recipientId, JsonWriter().Write(mail).ToText()});
}

std::vector<StoredGuildMail> GuildStore::MailsTo(std::string_view playerId) const
{
    std::vector<StoredGuildMail> mails;
    for (const std::string& id :
         _store.Rows("SELECT id FROM guild_mails WHERE recipient = ? ORDER BY id", {playerId})) {
        const std::string text = *_store.Run("SELECT record FROM guild_mails WHERE id = ?", {id});
        mails.push_back({Numbers::Parse<int>(id), JsonReader().Read<GuildMailRecord>(Json::Parse(text))});
    }
    return mails;
}

void GuildStore::SaveMail(const StoredGuildMail& mail)
{
    _store.Run("UPDATE guild_mails SET record = ? WHERE id = ?",
               {JsonWriter().Write(mail.mail).ToText(), std::to_string(mail.id)});
}

} // namespace GameServer
