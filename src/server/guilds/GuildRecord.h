#pragma once

#include "base/containers/OrderedMap.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"
#include "base/types/Type.h"
#include "game/data/guild/GuildRank.h"
#include "server/Namespace.h"
#include "server/guilds/GuildWarRecord.h"
#include "server/players/PlayerRecord.h"

namespace GameServer {

/// What a guild shows of one of its members. It is taken from the player's own record whenever they ask the server
/// anything about guilds, and stays as it was in between.
struct GuildMemberRecord
{
    static void Describe(TypeBuilder<GuildMemberRecord>& type);

    std::string username;
    int hashtag = 0;
    std::string portrait;
    int level = 0;
    int pvpPoints = 0;
    int power = 0;
    DateTime connectedAt;

    /// When they joined.
    DateTime createdAt;
    GuildRank rank = GuildRank::RECRUIT;
    int totalDonation = 0;
    int totalWarPoints = 0;

    /// Not a player of this server: a sample guild's member, or one whom a play added. They fight their war battles at
    /// set times (GuildWarClock).
    bool isSample = false;

    /// The soldier whose tokens the member has last asked the guild for, 0 when they never have. The request runs
    /// until `requestTimeoutAt`, or until it has been given `requestLimit` tokens.
    uint32_t soldierReference = 0;
    DateTime requestTimeoutAt;
    int requestValue = 0;
    int requestLimit = 0;

    /// How many tokens each other member may give to the request, and how many each has given, by player id.
    int donationLimit = 0;
    OrderedMap<std::string, int> donationsByDonor;

    /// The request's entry in the guild chat's trade log.
    int requestEntryId = 0;

    bool IsRequesting(DateTime now) const { return soldierReference != 0 && now < requestTimeoutAt; }

    /// The leader and the officers may put out the members below them, and only the leader an officer.
    bool MayPutOut(const GuildMemberRecord& member) const;

    /// "username #hashtag", as the guild chat names the member.
    std::string UniqueName() const;
};

/// A player's request to join a guild that takes members only on request.
struct GuildApplicationRecord
{
    static void Describe(TypeBuilder<GuildApplicationRecord>& type);

    std::string playerId;
    GuildMemberRecord applicant;
    DateTime appliedAt;
};

/// A member's rewards of a war, kept until they next ask about their guild and then put in their inbox.
struct GuildWarRewardRecord
{
    static void Describe(TypeBuilder<GuildWarRewardRecord>& type);

    std::string playerId;
    InboxMail mail;
    DateTime sentAt;
};

/// A guild, as the server keeps it. Members are keyed by their player's id, applications by their own id.
struct GuildRecord
{
    static void Describe(TypeBuilder<GuildRecord>& type);

    static GuildRecord FromJson(const Json& json);
    /// Each of the records as the players' file keeps them, in JSON text.
    static std::vector<GuildRecord> FromTexts(const std::vector<std::string>& texts);
    Json ToJson() const;

    /// `GuildConfig` as the client reads it; the applications only for a player who may answer them. The members'
    /// donations are those of the viewer.
    Json ToClientJson(bool withApplications, std::string_view viewerId = {}) const;

    /// A member as the guild chat's shared document lists them, which every member reads alike.
    static Json ToChatMemberJson(std::string_view playerId, const GuildMemberRecord& member);

    /// The sum of the members' team power.
    int CollectionPower() const;
    bool IsFull(int membersMax) const { return members.Size() >= membersMax; }

    /// The trophies of a season, which may be the one before: a record of another season counts none.
    int TrophiesIn(std::string_view seasonId) const;

    /// Whether none of the members is a player.
    bool IsSample() const;

    std::string id;
    std::string name;
    std::string description;
    std::string motd;
    std::string icon;
    std::string country;

    /// 0 takes anyone at once, 1 only on request.
    int state = 0;
    DateTime createdAt;

    /// When a member last asked the guild for tokens.
    std::optional<DateTime> tokenRequestDate;

    OrderedMap<std::string, GuildMemberRecord> members;
    OrderedMap<std::string, GuildApplicationRecord> applications;

    /// A record in state NONE between wars.
    GuildWarRecord war;
    GuildSeasonRecord season;
    /// The season before, whose standings a guild that has not yet moved on still needs.
    GuildSeasonRecord lastSeason;

    /// The place in its last war, 0 before one.
    int warRank = 0;
    std::vector<GuildWarRewardRecord> unclaimedRewards;
};

/// A guild leader's mail to one member.
struct GuildMailRecord
{
    static void Describe(TypeBuilder<GuildMailRecord>& type);

    std::string guildId;
    std::string senderId;
    std::string recipientId;

    /// Text keys, so that each recipient reads them in their own language.
    std::string title;
    std::string subtitle;
    std::string body;
    DateTime sentAt;

    /// By its recipient, in the inbox.
    bool read = false;
};

/// A guild mail with its number in the store.
struct StoredGuildMail
{
    int id = 0;
    GuildMailRecord mail;
};

} // namespace GameServer
