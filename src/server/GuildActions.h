#pragma once

#include "server/guilds/GuildStore.h"

namespace GameServer {

class Rules;

/// What a guild's members do when a scripted play or a test has them act, as the routes would have it done: they speak
/// in the chat, ask for tokens, give them, leave, put others out and take other names. Members are named by their name,
/// which the sample guilds keep apart. Failures throw, so that a play stops at its step.
class GuildActions
{
public:
    GuildActions(PlayerStore& players, GuildStore& guilds, const Rules& rules, DateTime now)
        : _players(players), _guilds(guilds), _rules(rules), _now(now)
    {
    }

    /// The id of the member of any guild who has this name.
    std::string FindMember(std::string_view username) const;

    void Say(std::string_view memberId, std::string_view text);

    /// A running request for the soldier's tokens, at the soldier's rank.
    void AskForTokens(std::string_view memberId, uint32_t soldierId, int rank);

    /// One token, which a player who asked has at once. The guilds' sample members give from no stock.
    void Donate(std::string_view donorId, std::string_view requesterId);

    void Leave(std::string_view memberId);

    /// As "guild.kick" does it, with the same rights.
    void Kick(std::string_view kickerId, std::string_view memberId);

    /// A sample member takes another name, within the rule of the name entry, which what the guild shows of them
    /// carries from then on. A player of this server renames themselves through the entry.
    void Rename(std::string_view memberId, std::string username);

    /// A mail of the member's to one other member, as a guild's leader sends one.
    void Mail(std::string_view senderId, std::string_view recipientId, std::string_view text);

private:
    GuildRecord GuildOf(std::string_view memberId) const;

    PlayerStore& _players;
    GuildStore& _guilds;
    const Rules& _rules;
    DateTime _now;
};

} // namespace GameServer
