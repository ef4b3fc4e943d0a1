/*
 * Carries out single acts of guild members directly on the guild store. An act that changes the
 * guild takes its own copy of the record through GuildOf, checks whether the act is allowed,
 * changes the copy and saves it last, so a throw on the way leaves the stored record as it was.
 * Say and Mail save no record, as they go to the store's chat and mail instead. The acts that need
 * a time use the one _now given at construction.
 */
#include "server/GuildActions.h"

#include "base/Error.h"
#include "base/text/Utf8.h"
#include "game/data/guild/GuildChatSenders.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Rules.h"
#include "server/guilds/TokenRequests.h"
#include "server/http/Form.h"
#include "server/routes/GuildTokenRoutes.h"

#include <fmt/format.h>

namespace GameServer {

// Walks all guilds and compares names exactly, upper and lower case included. If two members
// shared a name, the first one met would be returned.
std::string GuildActions::FindMember(std::string_view username) const
{
    for (const GuildRecord& guild : _guilds.All()) {
        for (const auto& [playerId, member] : guild.members) {
            if (member.username == username) {
                return playerId;
            }
        }
    }
    throw KeyNotFoundError(fmt::format("No guild has a member named '{}'", username));
}

void GuildActions::Say(std::string_view memberId, std::string_view text)
{
    _guilds.Chat().Say(GuildOf(memberId), memberId, text, _now);
}

void GuildActions::AskForTokens(std::string_view memberId, uint32_t soldierId, int rank)
{
    GuildRecord guild = GuildOf(memberId);
    TokenRequests(_rules, _guilds.Chat(), _now).Start(guild, memberId, soldierId, rank);
    _guilds.Save(guild);
}

void GuildActions::Donate(std::string_view donorId, std::string_view requesterId)
{
    GuildRecord guild = GuildOf(donorId);
    const GuildMemberRecord* requester = guild.members.Find(requesterId);
    const TokenRequests requests(_rules, _guilds.Chat(), _now);
    // The null test must come first, because the last test and the lookup below dereference
    // requester. The requester is looked up in the donor's guild, so a member of another guild
    // counts as having no request.
    if (!requester || requesterId == donorId || !requests.Takes(*requester, donorId)) {
        throw InvalidOperationError(fmt::format("'{}' has no request that '{}' may give to", requesterId, donorId));
    }
    // The token is settled before anything is counted or delivered. requester points into the
    // guild copy, which Count is handed next.
    const uint32_t tokenId = _rules.items.tokenIdsBySoldierId.At(requester->soldierReference);
    requests.Count(guild, donorId, requesterId);
    // Delivery goes to the player store, apart from the guild record. If it throws, the Save below
    // is not reached and the guild copy is dropped.
    GuildTokenRoutes::Deliver(_players, _rules, requesterId, tokenId, _now);
    _guilds.Save(guild);
}

void GuildActions::Leave(std::string_view memberId)
{
    GuildRecord guild = GuildOf(memberId);
    _guilds.RemoveMember(guild, memberId, GuildChatSenders::SYSTEM_LEAVE, _now);
    _guilds.Save(guild);
}

void GuildActions::Kick(std::string_view kickerId, std::string_view memberId)
{
    GuildRecord guild = GuildOf(kickerId);
    const GuildMemberRecord* member = guild.members.Find(memberId);
    // At finds the kicker, since GuildOf chose this guild by that very id. Someone outside the
    // kicker's guild is refused like someone the kicker has no right over.
    if (!member || !guild.members.At(kickerId).MayPutOut(*member)) {
        throw InvalidOperationError(fmt::format("'{}' may not put '{}' out of the guild", kickerId, memberId));
    }
    _guilds.RemoveMember(guild, memberId, GuildChatSenders::SYSTEM_KICK, _now);
    _guilds.Save(guild);
}

void GuildActions::Rename(std::string_view memberId, std::string username)
{
    GuildRecord guild = GuildOf(memberId);
    GuildMemberRecord& member = guild.members.At(memberId);
    if (!member.isSample) {
        throw InvalidOperationError(fmt::format("'{}' is a player, who takes a name through the name entry", memberId));
    }
    const int maxLength = _rules.IntConstant(ConstantsIdHelper::GHUB_GUILD_PLAYER_NAME_CHAR_MAX);
    // As the name entry's route takes a name: one line of text that shows every character, without blanks at its ends.
    if (!Form::IsName(username) || Form::Trimmed(username) != username || username.empty() ||
        Utf8::Length(username) > maxLength) {
        throw InvalidOperationError(fmt::format("The name entry takes no name '{}'", username));
    }
    member.username = std::move(username);
    _guilds.Save(guild);
}

void GuildActions::Mail(std::string_view senderId, std::string_view recipientId, std::string_view text)
{
    const GuildRecord guild = GuildOf(senderId);
    if (!guild.members.Contains(recipientId)) {
        throw InvalidOperationError(fmt::format("'{}' is not in the guild of '{}'", recipientId, senderId));
    }
    // Title and subtitle are the same keys for each such mail, and only the body carries the
    // sender's text.
    _guilds.AddMail({
        .guildId = guild.id,
        .senderId = std::string(senderId),
        .recipientId = std::string(recipientId),
        .title = "INBOX_GUILD_DIRECT_NAME",
        .subtitle = "INBOX_GUILD_DIRECT_DESC",
        .body = std::string(text),
        .sentAt = _now,
    });
}

GuildRecord GuildActions::GuildOf(std::string_view memberId) const
{
    std::optional<GuildRecord> guild = _guilds.FindOfMember(memberId);
    if (!guild) {
        throw KeyNotFoundError(fmt::format("'{}' is in no guild", memberId));
    }
    // The move takes the record out of the local optional, where returning *guild would copy it.
    return std::move(*guild);
}

} // namespace GameServer
