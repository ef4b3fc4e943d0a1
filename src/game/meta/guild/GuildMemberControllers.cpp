/*
 * Promotes, demotes and kicks guild members, and lets the player leave. Promotion and demotion
 * share a base that remembers the rank sent for each event, asks NewRank for the result on
 * success, writes it to the member and leaves the signals to the derived class. Kicking and
 * leaving need no such memory and change the model directly.
 */
#include "game/meta/guild/GuildMemberControllers.h"

#include "game/data/guild/GuildModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/network/RouteHelper.h"

#include <algorithm>

namespace Halberd {

// Without an own guild only the player's id is sent and no rank is remembered, so a later success
// changes no member.
void AbstractGuildRankController::GetParams()
{
    const std::string& playerId = ServedEvent<GuildReferenceNetworkEvent>().reference;
    _params.Set(RouteHelper::PLAYER_ID, playerId);
    if (!_guildModel->ownGuild) {
        return;
    }
    const GuildRank rank = _guildModel->ownGuild->members.At(playerId)->rank;
    _params.Set(RouteHelper::RANK, static_cast<int>(rank));
    // The event's address is the key, so requests that overlap each keep their own rank. Success,
    // failure and soft error all drop the entry.
    _sentRanks[_event.Get()] = rank;
}

void AbstractGuildRankController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Taking the entry out before the check leaves nothing behind when the guild is gone by now.
    const auto sent = _sentRanks.extract(_event.Get());
    if (!_guildModel->ownGuild || sent.empty()) {
        return;
    }
    const std::string& playerId = ServedEvent<GuildReferenceNetworkEvent>().reference;
    // Two plain promotions sent while the member had rank 1 both give 2; counting from the current
    // rank would give 3.
    const GuildRank newRank = NewRank(sent.mapped());
    _guildModel->ownGuild->members.At(playerId)->rank = newRank;
    ExecuteSignals(playerId, newRank);
}

void AbstractGuildRankController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _sentRanks.erase(_event.Get());
}

void AbstractGuildRankController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _sentRanks.erase(_event.Get());
}

void PromoteGuildMemberController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_PROMOTE;
}

GuildRank PromoteGuildMemberController::NewRank(GuildRank sentRank) const
{
    const std::optional<GuildRank>& rank = ServedEvent<GuildReferenceNetworkEvent>().rank;
    return rank.value_or(static_cast<GuildRank>(static_cast<int>(sentRank) + 1));
}

void PromoteGuildMemberController::ExecuteSignals(const std::string& playerId, GuildRank newRank)
{
    _guildModel->ownGuildUpdated.Execute();
    _guildModel->memberPromoted.Execute(playerId, newRank);
}

void DemoteGuildMemberController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_DEMOTE;
}

GuildRank DemoteGuildMemberController::NewRank(GuildRank sentRank) const
{
    return static_cast<GuildRank>(static_cast<int>(sentRank) - 1);
}

// Demotion has no signal of its own, so the player and the rank go unused.
void DemoteGuildMemberController::ExecuteSignals(const std::string&, GuildRank)
{
    _guildModel->ownGuildUpdated.Execute();
}

void KickGuildMemberController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_KICK;
}

void KickGuildMemberController::GetParams()
{
    _params.Set(RouteHelper::PLAYER_ID, ServedEvent<GuildReferenceNetworkEvent>().reference);
}

void KickGuildMemberController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    GuildConfig& guild = *_guildModel->ownGuild;
    // The count comes with the guild, and the screens show it beside the list.
    if (guild.members.Remove(ServedEvent<GuildReferenceNetworkEvent>().reference)) {
        // Counted down only if the member was still in the map, so a second answer about the same
        // player does not lower it again.
        guild.numberOfMembers = std::max(guild.numberOfMembers - 1, 0);
    }
    guild.RefreshMemberLists();
    _guildModel->ownGuildUpdated.Execute();
}

void LeaveGuildController::CreationComplete()
{
    Super::CreationComplete();
    _route = RouteHelper::GUILD_LEAVE;
}

void LeaveGuildController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    _guildModel->CleanUp();
    _guildModel->onGuildLeave.Execute();
}

} // namespace Halberd
