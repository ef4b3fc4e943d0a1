#pragma once

#include "server/guilds/GuildChat.h"
#include "server/guilds/GuildIndex.h"
#include "server/guilds/GuildRecord.h"

namespace GameServer {

class PlayerStore;

/// A guild whose members are not players of this server, with its members as the configuration lists them.
struct SampleGuild
{
    GuildRecord guild;

    /// Days since each member joined, in the order of `guild.members`.
    std::vector<int> memberDays;
};

/// The guilds, their mails and their chat, in tables of the players' file, so that a request changes players and guilds
/// in one transaction. Every call must be made inside one of `PlayerStore::Transact`.
class GuildStore
{
public:
    /// `chatTokenKey` works out the tokens of the guilds' chat.
    GuildStore(PlayerStore& store, std::string chatTokenKey);

    /// Puts the sample guilds in an empty store, with their members' join dates counted back from `now`.
    void Seed(const std::vector<SampleGuild>& samples, DateTime now);

    std::vector<GuildRecord> All() const;
    int64_t Count() const;
    std::optional<GuildRecord> Find(std::string_view guildId) const;

    // These find guilds by what an index of their records holds, so that a request reads the guilds it needs and not
    // every guild. Every start brings the index in step with the records, whoever wrote them last; and those that give
    // guilds give only those whose records say so.

    /// The guild of which the player is a member.
    std::optional<GuildRecord> FindOfMember(std::string_view playerId) const;
    /// The guilds to which the player has applied, in the order of All.
    std::vector<GuildRecord> AppliedToBy(std::string_view playerId) const;
    /// The first `count` guilds, in the order of All, whose members are none of them players.
    std::vector<GuildRecord> Samples(int count) const;
    /// The guilds, in the order of All, of which a member has arena points, and the player's own.
    std::vector<GuildRecord> WithArenaPointsOrOf(std::string_view playerId) const;
    /// The guilds that fit, in the order of All, from the `first` of them on: at most `count`.
    GuildPage List(const GuildCriteria& criteria, int64_t first, int count) const;
    /// The first `count` guilds of a season's standings: the most trophies (GuildRecord::TrophiesIn) first, those that
    /// have as many in the order of All.
    std::vector<GuildStanding> SeasonStandings(std::string_view seasonId, int count) const;
    /// The guild's place among all guilds by their trophies in a season (GuildRecord::TrophiesIn), those that have as
    /// many in the order of All; 0 for a guild that has none in it.
    int SeasonPlace(const GuildRecord& guild, std::string_view seasonId) const;

    /// Whether a guild has a name that may be taken for `name` in a form in which the game shows names: confusable with
    /// it (Unicode::ConfusableSkeleton) as both are written, or in capitals, so also the same but for case. Looked up
    /// by an index, not guild by guild.
    bool IsNameTaken(std::string_view name) const;

    /// A guild without members is removed, with its chat. The chat's shared document follows the members.
    void Save(const GuildRecord& guild);

    /// Takes the member out of the guild and its chat, writing `from` into the chat's log, and hands the lead of a
    /// leader who leaves to the member of the highest rank who has stood longest. The caller saves the guild.
    void RemoveMember(GuildRecord& guild, std::string_view memberId, std::string_view from, DateTime now);

    /// A number that no guild has had, counting from 1.
    int NextNumber();

    void AddMail(const GuildMailRecord& mail);

    /// Oldest first.
    std::vector<StoredGuildMail> MailsTo(std::string_view playerId) const;
    void SaveMail(const StoredGuildMail& mail);

    GuildChat& Chat() { return _chat; }

private:
    /// Brings the index, and the chat's shared documents, up to the records of the guilds that changed.
    void IndexChanged();

    PlayerStore& _store;
    GuildIndex _index;
    GuildChat _chat;
};

} // namespace GameServer
