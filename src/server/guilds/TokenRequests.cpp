/*
 * Runs a member's request for soldier tokens from its start to its completion. Start fills the
 * request's fields in the member's record and announces it in the chat, Takes decides whether a
 * donor may add a token, and Count records that token. Count checks nothing itself, so Takes must
 * have agreed first, on the same state of the guild. The time is fixed at construction, so one
 * object judges everything at the same moment.
 */
#include "server/guilds/TokenRequests.h"

#include "game/data/guild/GuildChatSenders.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Rules.h"

namespace GameServer {
namespace {

/// The table's limit for the soldier's tier at that rank, where rank 0 is that of a soldier not yet recruited.
int LimitOf(const Rules& rules, const OrderedMap<uint32_t, std::vector<int>>& limitsByTier, uint32_t soldierId,
            int rank)
{
    const std::vector<int>& limits = limitsByTier.At(rules.soldiers.soldiersById.At(soldierId)->tierId);
    // A rank outside the table gives 0 rather than an error: with limits {0, 4, 8}, rank 2 gives 8
    // and rank 3 gives 0. Takes then refuses every donor, since 0 < 0 is false.
    return rank >= 0 && rank < std::ssize(limits) ? limits[rank] : 0;
}

} // namespace

int TokenRequests::RequestLimit(uint32_t soldierId, int rank) const
{
    return LimitOf(_rules, _rules.guilds.requestLimitsByTierId, soldierId, rank);
}

int TokenRequests::DonationLimit(uint32_t soldierId, int rank) const
{
    return LimitOf(_rules, _rules.guilds.donateLimitsByTierId, soldierId, rank);
}

void TokenRequests::Start(GuildRecord& guild, std::string_view memberId, uint32_t soldierId, int rank) const
{
    GuildMemberRecord& member = guild.members.At(memberId);
    member.soldierReference = soldierId;
    member.requestLimit = RequestLimit(soldierId, rank);
    member.requestValue = 0;
    member.requestTimeoutAt = _now.AddMinutes(_rules.IntConstant(ConstantsIdHelper::GHUB_GUILD_PENDING_TOKEN_TIMEOUT));
    member.donationLimit = DonationLimit(soldierId, rank);
    // Without this, a donor who had reached his limit on the previous request would be refused on
    // the new one.
    member.donationsByDonor.Clear();
    guild.tokenRequestDate = _now;

    // Announced only now, because the entries are made from the member's record, which must
    // already describe the new request.
    _chat.Announce(guild, GuildChat::LOG_BUCKET, GuildChatSenders::SYSTEM_REQUEST, memberId, member, _now);
    // Only the trade entry's id is kept with the request, not that of the log entry.
    member.requestEntryId =
        _chat.Announce(guild, GuildChat::TRADE_BUCKET, GuildChatSenders::SYSTEM_REQUEST, memberId, member, _now);
}

bool TokenRequests::Takes(const GuildMemberRecord& requester, std::string_view donorId) const
{
    // Both limits must leave room: with 10 in all and 2 for each donor, one who has given 2 is
    // refused even when the request stands at 5.
    return requester.IsRequesting(_now) && requester.requestValue < requester.requestLimit &&
           requester.donationsByDonor.GetOr(std::string(donorId), 0) < requester.donationLimit;
}

void TokenRequests::Count(GuildRecord& guild, std::string_view donorId, std::string_view requesterId) const
{
    GuildMemberRecord& requester = guild.members.At(requesterId);
    ++requester.donationsByDonor.GetOrAdd(std::string(donorId));
    ++requester.requestValue;
    // The donor must be a member of the same guild as the requester.
    ++guild.members.At(donorId).totalDonation;
    // Equality announces the completion once: the value grows by one token at a time, and Takes
    // refuses any beyond the limit.
    if (requester.requestValue == requester.requestLimit) {
        _chat.Announce(guild, GuildChat::LOG_BUCKET, GuildChatSenders::SYSTEM_REQUEST_COMPLETED, requesterId, requester,
                       _now);
    }
}

} // namespace GameServer
