#pragma once

#include "server/guilds/GuildChat.h"
#include "server/guilds/GuildRecord.h"

namespace GameServer {

class Rules;

/// The rules of a member's request for a soldier's tokens and of the donations to it, which the guild's routes and its
/// sample members share. The guild is changed in place, and its chat written; the caller saves the guild.
class TokenRequests
{
public:
    TokenRequests(const Rules& rules, GuildChat& chat, DateTime now) : _rules(rules), _chat(chat), _now(now) {}

    /// The most that a request for the soldier at that rank may be given, in all and by each member: 0 when their
    /// tokens are not to be asked for.
    int RequestLimit(uint32_t soldierId, int rank) const;
    int DonationLimit(uint32_t soldierId, int rank) const;

    /// Starts the member's request, in place of any before it.
    void Start(GuildRecord& guild, std::string_view memberId, uint32_t soldierId, int rank) const;

    /// Whether the donor may give one token to the requester's request now.
    bool Takes(const GuildMemberRecord& requester, std::string_view donorId) const;

    /// Counts one token given, which Takes allows.
    void Count(GuildRecord& guild, std::string_view donorId, std::string_view requesterId) const;

private:
    const Rules& _rules;
    GuildChat& _chat;
    DateTime _now;
};

} // namespace GameServer
