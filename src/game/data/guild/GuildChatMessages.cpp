/*
 * Maps the guild chat's live messages to structs and turns a member message into a
 * GuildMemberConfig, the record that GuildConfig keeps. Data names and fields are paired by hand,
 * so a new member field has to be added both to Describe and to the conversion, or it is lost on
 * the way.
 */
#include "game/data/guild/GuildChatMessages.h"

namespace Halberd {

void GuildChatMemberInfoMessage::Describe(TypeBuilder<GuildChatMemberInfoMessage>& type)
{
    type.Field("_id", &GuildChatMemberInfoMessage::id);
    type.Field("username", &GuildChatMemberInfoMessage::username);
    type.Field("hashtag", &GuildChatMemberInfoMessage::hashtag);
    type.Field("level", &GuildChatMemberInfoMessage::level);
    type.Field("pvpPoints", &GuildChatMemberInfoMessage::pvpPoints);
    type.Field("power", &GuildChatMemberInfoMessage::power);
    type.Field("portrait", &GuildChatMemberInfoMessage::portrait);
    type.Field("connectedAt", &GuildChatMemberInfoMessage::connectedAt);
    type.Field("createdAt", &GuildChatMemberInfoMessage::createdAt);
    type.Field("rank", &GuildChatMemberInfoMessage::rank);
    type.Field("totalDonation", &GuildChatMemberInfoMessage::totalDonation);
    type.Field("requestTimeoutAt", &GuildChatMemberInfoMessage::requestTimeoutAt);
    type.Field("requestValue", &GuildChatMemberInfoMessage::requestValue);
    type.Field("requestLimit", &GuildChatMemberInfoMessage::requestLimit);
    type.Field("donationLimit", &GuildChatMemberInfoMessage::donationLimit);
    type.Field("soldierReference", &GuildChatMemberInfoMessage::soldierReference);
    type.Field("totalWarPoints", &GuildChatMemberInfoMessage::totalWarPoints);
}

// Makes a new member on each call and leaves the message as it was. Numbers still at UNSET_INT are
// copied as they are, so whoever takes the result must be ready for them. guildPvpPoints is not
// part of the message; GuildConfig::RefreshMemberLists sets it from the season.
Ref<GuildMemberConfig> GuildChatMemberInfoMessage::ConvertIntoGuildMemberConfig() const
{
    const auto member = New<GuildMemberConfig>();
    member->id = id;
    member->username = username;
    member->hashtag = hashtag;
    member->level = level;
    member->pvpPoints = pvpPoints;
    member->power = power;
    member->portrait = portrait;
    member->connectedAt = connectedAt;
    member->createdAt = createdAt;
    // The message carries the rank as a plain number, so GuildRank's values must match the numbers
    // sent.
    member->rank = static_cast<GuildRank>(rank);
    member->totalDonation = totalDonation;
    member->requestTimeoutAt = requestTimeoutAt;
    member->requestValue = requestValue;
    member->requestLimit = requestLimit;
    member->donationLimit = donationLimit;
    member->soldierReference = soldierReference;
    member->totalWarPoints = totalWarPoints;
    return member;
}

// The id is named "id" here, not "_id" as in the member message.
void GuildChatLeaderboardMessage::Describe(TypeBuilder<GuildChatLeaderboardMessage>& type)
{
    type.Field("id", &GuildChatLeaderboardMessage::id);
    type.Field("points", &GuildChatLeaderboardMessage::points);
    type.Field("rank", &GuildChatLeaderboardMessage::rank);
    type.Field("lives", &GuildChatLeaderboardMessage::lives);
}

} // namespace Halberd
