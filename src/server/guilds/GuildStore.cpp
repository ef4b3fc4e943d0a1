/*
 * Keeps guilds and their mails as JSON text in SQL tables, and holds an index and the guild chat
 * in step with them. A guild changes as a whole: the caller finds it, alters the record in memory
 * and hands it to Save, which writes the row, indexes the guild and publishes it to the chat.
 * Lookups by member, applicant or arena points ask the index, then test the records it gives. The
 * constructor runs a transaction of its own to make the tables and catch up with changed guilds.
 */
#include "server/guilds/GuildStore.h"

#include "base/text/Numbers.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "game/data/guild/GuildChatSenders.h"
#include "server/players/PlayerStore.h"

namespace GameServer {
namespace {

/// The member who takes the lead from one who leaves: the highest rank, then the longest standing.
std::string Successor(const GuildRecord& guild)
{
    // Stays empty when the guild has no members, so callers check for that first.
    std::string successor;
    for (const auto& [playerId, member] : guild.members) {
        const GuildMemberRecord* best = successor.empty() ? nullptr : &guild.members.At(successor);
        // Of two officers who joined in January and March, January's wins. The comparisons are
        // strict, so with rank and join date both equal the one earlier in the member order stays.
        if (!best || member.rank > best->rank || (member.rank == best->rank && member.createdAt < best->createdAt)) {
            successor = playerId;
        }
    }
    return successor;
}

bool HasApplied(const GuildRecord& guild, std::string_view playerId)
{
    // Applications are keyed by their own ids, so the player has to be looked for entry by entry.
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

} // namespace

GuildStore::GuildStore(PlayerStore& store, std::string chatTokenKey)
    : _store(store), _index(store), _chat(store, std::move(chatTokenKey))
{
    _store.Transact(
        [&] {
            // The `revision` column that Save writes is not made here: it comes with the columns
            // that opening the index adds.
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
    // The counter's row marks a store that has been in use. Even if every guild is gone later,
    // that row keeps the samples from being put in again.
    if (_store.Run("SELECT count(*) FROM guilds") != "0" || _store.Run("SELECT count(*) FROM guild_counter") != "0") {
        return;
    }
    for (const SampleGuild& sample : samples) {
        GuildRecord guild = sample.guild;
        int index = 0;
        for (auto& [playerId, member] : guild.members) {
            // The days run parallel to the members, and `at` throws if there are fewer of them.
            // The index is raised here, before the next line uses it: with days 30 and 12, the
            // first member joined 30 days ago and connected 1 hour ago, the second 12 days and 2
            // hours ago.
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
    // The row order is the "order of All" that the other listings follow. Save updates a row in
    // place, so a guild does not move in it.
    return GuildRecord::FromTexts(_store.Rows("SELECT record FROM guilds ORDER BY rowid"));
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
    // The record has the last word, should the index ever say otherwise.
    for (GuildRecord& guild : _index.OfMember(playerId)) {
        if (guild.members.Contains(playerId)) {
            return std::move(guild);
        }
    }
    return std::nullopt;
}

std::vector<GuildRecord> GuildStore::AppliedToBy(std::string_view playerId) const
{
    std::vector<GuildRecord> guilds = _index.AppliedToBy(playerId);
    // The index proposes and the record decides: a guild whose record holds no application of this
    // player is dropped.
    std::erase_if(guilds, [&](const GuildRecord& guild) { return !HasApplied(guild, playerId); });
    return guilds;
}

std::vector<GuildRecord> GuildStore::Samples(int count) const
{
    // The count is applied before the records are tested, so a guild dropped by the test leaves
    // the answer shorter and is not replaced by another.
    std::vector<GuildRecord> guilds = _index.Samples(count);
    std::erase_if(guilds, [](const GuildRecord& guild) { return !guild.IsSample(); });
    return guilds;
}

std::vector<GuildRecord> GuildStore::WithArenaPointsOrOf(std::string_view playerId) const
{
    std::vector<GuildRecord> guilds = _index.WithArenaPointsOrOf(playerId);
    std::erase_if(guilds, [&](const GuildRecord& guild) { return !HasArenaPointsOrIsOf(guild, playerId); });
    return guilds;
}

GuildPage GuildStore::List(const GuildCriteria& criteria, int64_t first, int count) const
{
    return _index.List(criteria, first, count);
}

std::vector<GuildStanding> GuildStore::SeasonStandings(std::string_view seasonId, int count) const
{
    return _index.SeasonStandings(seasonId, count);
}

int GuildStore::SeasonPlace(const GuildRecord& guild, std::string_view seasonId) const
{
    // Taken from the record handed in, while the rivals are counted by the index. With two guilds
    // ahead, the place is 3.
    const int trophies = guild.TrophiesIn(seasonId);
    if (trophies <= 0) {
        return 0;
    }
    // The guilds ahead: those with more trophies, and those with as many that came first.
    return static_cast<int>(_index.CountAhead(guild.id, seasonId, trophies)) + 1;
}

void GuildStore::Save(const GuildRecord& guild)
{
    // Saving an emptied guild is how it is deleted. Row, index entry and chat go together, so that
    // neither of the latter two outlives the record.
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
    // Comes after the row is written, because indexing a guild also writes columns of its own,
    // which need a row to go into.
    _index.Index(guild);
    _chat.Publish(guild);
}

void GuildStore::RemoveMember(GuildRecord& guild, std::string_view memberId, std::string_view from, DateTime now)
{
    // A copy, not a reference: the entry is removed below, and the rank is still needed after
    // that.
    const GuildMemberRecord member = guild.members.At(memberId);
    _chat.Announce(guild, GuildChat::LOG_BUCKET, from, memberId, member, now);
    guild.members.Remove(memberId);
    _chat.Revoke(memberId);

    // A guild is never left without a leader, even by a leader who named no successor.
    if (member.rank == GuildRank::LEADER && !guild.members.IsEmpty()) {
        // Runs after the removal, so the leader who goes cannot be picked again.
        const std::string successor = Successor(guild);
        // Raised before the announcement, so that the chat is handed the member already as leader.
        guild.members.At(successor).rank = GuildRank::LEADER;
        _chat.Announce(guild, GuildChat::LOG_BUCKET, GuildChatSenders::SYSTEM_PROMOTE, successor,
                       guild.members.At(successor), now);
    }
}

void GuildStore::IndexChanged()
{
    // As a save of each guild would have left them, the chat's shared document with them.
    for (const std::string& id : _index.Changed()) {
        // A changed id without a record is a guild that was deleted, so its index entry and chat
        // are cleared as Save would do. Nothing here writes the record or raises its revision.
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
    // Without a counter row the first number is 1 and 2 is stored for the next call. The read and
    // the write belong in the same transaction, or two callers could get the same number.
    const int number = Numbers::Parse<int>(_store.Run("SELECT next FROM guild_counter WHERE id = 1").value_or("1"));
    _store.Run("INSERT OR REPLACE INTO guild_counter (id, next) VALUES (1, ?)", {std::to_string(number + 1)});
    return number;
}

void GuildStore::AddMail(const GuildMailRecord& mail)
{
    // SQLite gives the id, as the key is an INTEGER PRIMARY KEY left unset. The recipient has a
    // column of its own so that MailsTo can select by it.
    _store.Run("INSERT INTO guild_mails (recipient, record) VALUES (?, ?)",
               {mail.recipientId, JsonWriter().Write(mail).ToText()});
}

std::vector<StoredGuildMail> GuildStore::MailsTo(std::string_view playerId) const
{
    std::vector<StoredGuildMail> mails;
    for (const std::string& id :
         _store.Rows("SELECT id FROM guild_mails WHERE recipient = ? ORDER BY id", {playerId})) {
        // Rows gives one column, so the ids are fetched first and each record by its id. The row
        // is sure to be there, as both reads share the caller's transaction.
        const std::string text = *_store.Run("SELECT record FROM guild_mails WHERE id = ?", {id});
        mails.push_back({Numbers::Parse<int>(id), JsonReader().Read<GuildMailRecord>(Json::Parse(text))});
    }
    return mails;
}

void GuildStore::SaveMail(const StoredGuildMail& mail)
{
    // Writes the record but not the recipient column, so the mail's recipientId must stay as it
    // was. An id that is not in the table changes nothing.
    _store.Run("UPDATE guild_mails SET record = ? WHERE id = ?",
               {JsonWriter().Write(mail.mail).ToText(), std::to_string(mail.id)});
}

} // namespace GameServer
