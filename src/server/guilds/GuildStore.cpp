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

/// The skeleton of a name in capitals, as the screens that show names so show it. Two names that differ only in case
/// meet here.
std::string UpperSkeleton(std::string_view name)
{
    return Unicode::ConfusableSkeleton(Unicode::ToUpper(name));
}

/// What the stored skeletons were worked out by: the forms of a name that are compared, and the skeleton itself.
std::string SkeletonsVersion()
{
    return "as written and in capitals, " + Unicode::ConfusableSkeletonVersion();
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

/// The criteria's conditions on a guild's listing, of their arguments bound as ?1 to ?7 (Arguments). One that is not
/// set takes every guild, as a condition of its arguments alone, which SQLite weighs once and not guild by guild.
std::string Conditions(const GuildCriteria& criteria)
{
    const auto condition = [](bool isSet, int argument, std::string_view test) {
        return isSet ? fmt::format(fmt::runtime(test), argument) : fmt::format("?{} = ''", argument);
    };
    // A guild's trophies in the season, looked up by the guild and the season.
    const std::string trophies = criteria.trophiesFrom
                                     ? "coalesce((SELECT t.trophies FROM guild_trophies AS t WHERE t.guild = "
                                       "guild_listings.guild AND t.season = ?7), 0) >= CAST(?6 AS INTEGER)"
                                     : "?6 = '' AND ?7 = ''";
    return fmt::format("{} AND {} AND {} AND {} AND {} AND {}",
                       condition(!criteria.namePart.empty(), 1, "instr(upper_name, ?{}) > 0"),
                       condition(criteria.membersBelow.has_value(), 2, "members < CAST(?{} AS INTEGER)"),
                       condition(criteria.state.has_value(), 3, "state = CAST(?{} AS INTEGER)"),
                       condition(!criteria.country.empty(), 4, "country = ?{}"),
                       condition(criteria.powerBelow.has_value(), 5, "power < CAST(?{} AS INTEGER)"), trophies);
}

/// Those of Conditions; a criterion that is not set is empty.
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
    : _store(store), _chat(store, std::move(chatTokenKey))
{
    _store.Transact(
        [&] {
            _store.Run("CREATE TABLE IF NOT EXISTS guilds (id TEXT PRIMARY KEY, record TEXT NOT NULL)");
            _store.Run("CREATE TABLE IF NOT EXISTS guild_mails (id INTEGER PRIMARY KEY, recipient TEXT NOT NULL, "
                       "record TEXT NOT NULL)");
            _store.Run("CREATE TABLE IF NOT EXISTS guild_counter (id INTEGER PRIMARY KEY, next INTEGER NOT NULL)");
            AddIndex();
            RefreshSkeletons();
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
    const std::string skeleton = Unicode::ConfusableSkeleton(name);
    const std::string upperSkeleton = UpperSkeleton(name);
    return _store
        .Run("SELECT 1 FROM guilds WHERE skeleton = ?1 OR upper_skeleton = ?2 LIMIT 1", {skeleton, upperSkeleton})
        .has_value();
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
    const std::string conditions = Conditions(criteria);
    const std::array<std::string, 7> arguments = Arguments(criteria);
    const std::string page = fmt::format(
        "SELECT guilds.record FROM (SELECT guild, guild_rowid FROM guild_listings WHERE {} ORDER BY guild_rowid "
        "LIMIT CAST(?8 AS INTEGER) OFFSET CAST(?9 AS INTEGER)) AS page CROSS JOIN guilds ON guilds.id = page.guild "
        "ORDER BY page.guild_rowid",
        conditions);
    const std::string fitting = fmt::format("SELECT count(*) FROM guild_listings WHERE {}", conditions);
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
        Unindex(guild.id);
        _chat.Disband(guild.id);
        return;
    }
    // An update keeps the guild's place in the listings.
    _store.Run("INSERT INTO guilds (id, record, revision) VALUES (?1, ?2, 1) "
               "ON CONFLICT(id) DO UPDATE SET record = ?2, revision = coalesce(revision, 0) + 1",
               {guild.id, guild.ToJson().ToText()});
    Index(guild);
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

void GuildStore::RefreshSkeletons()
{
    _store.AddColumn("guilds", "skeleton", "TEXT");
    _store.AddColumn("guilds", "upper_skeleton", "TEXT");
    _store.Run("CREATE INDEX IF NOT EXISTS guilds_by_skeleton ON guilds (skeleton)");
    _store.Run("CREATE INDEX IF NOT EXISTS guilds_by_upper_skeleton ON guilds (upper_skeleton)");
    // Names were once also compared in lower case, which no screen shows. A server of that time adds the column back at
    // its start and works out the skeletons of every guild by its own definition, writing no record for the triggers to
    // see, so each guild is indexed again.
    _store.Run("DROP INDEX IF EXISTS guilds_by_lower_skeleton");
    if (_store.Run("SELECT 1 FROM pragma_table_info('guilds') WHERE name = 'lower_skeleton'")) {
        _store.Run("ALTER TABLE guilds DROP COLUMN lower_skeleton");
        MarkEveryGuildChanged();
    }

    _store.Run("CREATE TABLE IF NOT EXISTS guild_skeletons (id INTEGER PRIMARY KEY, version TEXT NOT NULL)");
    const std::string version = SkeletonsVersion();
    if (_store.Run("SELECT version FROM guild_skeletons WHERE id = 1") == version) {
        return;
    }
    // Indexing a guild works its skeletons out.
    MarkEveryGuildChanged();
    _store.Run("INSERT OR REPLACE INTO guild_skeletons (id, version) VALUES (1, ?)", {version});
}

void GuildStore::AddIndex()
{
    // A member's or an applicant's guilds, by the player; and those of the members with arena points.
    _store.Run("CREATE TABLE IF NOT EXISTS guild_members (player TEXT NOT NULL, guild TEXT NOT NULL, "
               "pvp_points INTEGER NOT NULL, PRIMARY KEY (player, guild))");
    _store.Run("CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (guild)");
    _store.Run("CREATE INDEX IF NOT EXISTS guild_members_with_pvp_points ON guild_members (guild) "
               "WHERE pvp_points > 0");
    _store.Run("CREATE TABLE IF NOT EXISTS guild_applicants (player TEXT NOT NULL, guild TEXT NOT NULL, "
               "PRIMARY KEY (player, guild))");
    _store.Run("CREATE INDEX IF NOT EXISTS guild_applicants_by_guild ON guild_applicants (guild)");
    _store.Run("CREATE TABLE IF NOT EXISTS guild_samples (guild TEXT PRIMARY KEY)");
    // A guild's trophies in its season and in the one before.
    _store.Run("CREATE TABLE IF NOT EXISTS guild_trophies (guild TEXT NOT NULL, season TEXT NOT NULL, "
               "trophies INTEGER NOT NULL, PRIMARY KEY (guild, season))");
    _store.Run("CREATE INDEX IF NOT EXISTS guild_trophies_by_season ON guild_trophies (season, trophies)");
    // What the lists of guilds show and choose by, a short row to a guild in the order of All, so that a list reads the
    // guilds it shows and not every record. A file that had none has every guild indexed again.
    const bool isListed =
        _store.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'guild_listings'").has_value();
    _store.Run(
        "CREATE TABLE IF NOT EXISTS guild_listings (guild_rowid INTEGER PRIMARY KEY, guild TEXT NOT NULL UNIQUE, "
        "name TEXT NOT NULL, upper_name TEXT NOT NULL, icon TEXT NOT NULL, state INTEGER NOT NULL, "
        "country TEXT NOT NULL, members INTEGER NOT NULL, power INTEGER NOT NULL)");
    TrackChanges();
    if (!isListed) {
        MarkEveryGuildChanged();
    }
}

void GuildStore::TrackChanges()
{
    // An older server writes the guilds and knows nothing of their index, but the file's own triggers run for every
    // server that writes it. They name each guild whose record an insert, an update or a delete changes, and indexing
    // the guild takes its name off. This server counts each of its own writes of a record in `revision`, which no
    // other server writes, and the triggers pass over a write that counts: running their bodies for every write cost a
    // founding a fifth more. A trigger's conflict with a row would fail the writer's statement, whatever its own
    // clause, so they add a guild only where it is not yet named.
    _store.AddColumn("guilds", "revision", "INTEGER");
    _store.Run("CREATE TABLE IF NOT EXISTS guilds_changed (guild TEXT PRIMARY KEY)");
    const bool isTracked =
        _store.Run("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'guilds_changed_by_insert'")
            .has_value();
    // Made anew at each start, so that the file has these and no others of an earlier definition.
    _store.Run("DROP TRIGGER IF EXISTS guilds_changed_by_insert");
    _store.Run("DROP TRIGGER IF EXISTS guilds_changed_by_update");
    _store.Run("DROP TRIGGER IF EXISTS guilds_changed_by_delete");
    _store.Run("CREATE TRIGGER guilds_changed_by_insert AFTER INSERT ON guilds WHEN NEW.revision IS NULL BEGIN "
               "INSERT INTO guilds_changed (guild) SELECT NEW.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = NEW.id); END");
    _store.Run("CREATE TRIGGER guilds_changed_by_update AFTER UPDATE OF id, record ON guilds "
               "WHEN NEW.revision IS OLD.revision BEGIN "
               "INSERT INTO guilds_changed (guild) SELECT OLD.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = OLD.id); "
               "INSERT INTO guilds_changed (guild) SELECT NEW.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = NEW.id); END");
    _store.Run("CREATE TRIGGER guilds_changed_by_delete AFTER DELETE ON guilds BEGIN "
               "INSERT INTO guilds_changed (guild) SELECT OLD.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = OLD.id); END");
    // Nothing says what a server wrote before the triggers were there, be it before the index too.
    if (!isTracked) {
        MarkEveryGuildChanged();
    }
}

void GuildStore::MarkEveryGuildChanged()
{
    _store.Run("INSERT OR IGNORE INTO guilds_changed (guild) SELECT id FROM guilds UNION SELECT guild FROM "
               "guild_members UNION SELECT guild FROM guild_applicants UNION SELECT guild FROM guild_samples UNION "
               "SELECT guild FROM guild_trophies UNION SELECT guild FROM guild_listings");
}

void GuildStore::IndexChanged()
{
    // As a save of each guild would have left them, the chat's shared document with them.
    for (const std::string& id : _store.Rows("SELECT guild FROM guilds_changed")) {
        if (const std::optional<GuildRecord> guild = Find(id)) {
            Index(*guild);
            _chat.Publish(*guild);
        } else {
            Unindex(id);
            _chat.Disband(id);
        }
    }
}

void GuildStore::Index(const GuildRecord& guild)
{
    Unindex(guild.id);
    _store.Run("UPDATE guilds SET skeleton = ?, upper_skeleton = ? WHERE id = ?",
               {Unicode::ConfusableSkeleton(guild.name), UpperSkeleton(guild.name), guild.id});
    for (const auto& [playerId, member] : guild.members) {
        _store.Run("INSERT INTO guild_members (player, guild, pvp_points) VALUES (?, ?, ?)",
                   {playerId, guild.id, std::to_string(member.pvpPoints)});
    }
    for (const auto& [applicationId, application] : guild.applications) {
        _store.Run("INSERT OR IGNORE INTO guild_applicants (player, guild) VALUES (?, ?)",
                   {application.playerId, guild.id});
    }
    if (guild.IsSample()) {
        _store.Run("INSERT INTO guild_samples (guild) VALUES (?)", {guild.id});
    }
    // A listing in the guild's place is that of a guild which another server disbanded, and which is not yet indexed
    // again: SQLite gives a new row the rowid of the last, when the last has gone.
    _store.Run(
        "INSERT OR REPLACE INTO guild_listings (guild_rowid, guild, name, upper_name, icon, state, country, members, "
        "power) SELECT rowid, id, ?2, ?3, ?4, CAST(?5 AS INTEGER), ?6, CAST(?7 AS INTEGER), CAST(?8 AS INTEGER) "
        "FROM guilds WHERE id = ?1",
        {guild.id, guild.name, Unicode::ToUpper(guild.name), guild.icon, std::to_string(guild.state), guild.country,
         std::to_string(guild.members.Size()), std::to_string(guild.CollectionPower())});
    // The season's own record is the one that counts when both name the same season.
    for (const GuildSeasonRecord* season : {&guild.lastSeason, &guild.season}) {
        if (!season->seasonId.empty()) {
            _store.Run("INSERT OR REPLACE INTO guild_trophies (guild, season, trophies) VALUES (?, ?, ?)",
                       {guild.id, season->seasonId, std::to_string(season->trophies)});
        }
    }
}

void GuildStore::Unindex(std::string_view guildId)
{
    _store.Run("DELETE FROM guild_members WHERE guild = ?", {guildId});
    _store.Run("DELETE FROM guild_applicants WHERE guild = ?", {guildId});
    _store.Run("DELETE FROM guild_samples WHERE guild = ?", {guildId});
    _store.Run("DELETE FROM guild_trophies WHERE guild = ?", {guildId});
    _store.Run("DELETE FROM guild_listings WHERE guild = ?", {guildId});
    _store.Run("DELETE FROM guilds_changed WHERE guild = ?", {guildId});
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
