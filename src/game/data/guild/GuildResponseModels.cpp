/*
 * Binds the server's answers about guilds to their models. Shared fields are registered once on
 * the abstract models, and the final ones add their own fields and, where they have one, the
 * SyncModel mark with their name. Answers that are merged into a lasting model need Reset to drop
 * what an earlier answer left behind.
 */
#include "game/data/guild/GuildResponseModels.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkAbstractSearchGuildsResponseModel::Describe(TypeBuilder<NetworkAbstractSearchGuildsResponseModel>& type)
{
    type.Field("maxPage", &NetworkAbstractSearchGuildsResponseModel::maxPage);
    type.Field("currentPage", &NetworkAbstractSearchGuildsResponseModel::currentPage);
    type.Field("guilds", &NetworkAbstractSearchGuildsResponseModel::guilds);
    type.Field("activeGuildsCount", &NetworkAbstractSearchGuildsResponseModel::activeGuildsCount);
}

void NetworkSearchGuildsResponseModel::Describe(TypeBuilder<NetworkSearchGuildsResponseModel>& type)
{
    // Adds only the mark, as the page and its guilds are registered on the base.
    type.Mark(SyncModel{"guild.search"});
}

void NetworkGuildHubResponseModel::Describe(TypeBuilder<NetworkGuildHubResponseModel>& type)
{
    type.Mark(SyncModel{"guild.hub"});
    type.Field("guild", &NetworkGuildHubResponseModel::guild);
    type.Field("season", &NetworkGuildHubResponseModel::season);
    type.Field("playerWar", &NetworkGuildHubResponseModel::playerWar);
    type.Field("ranks", &NetworkGuildHubResponseModel::ranks);
}

void NetworkGuildHubResponseModel::Reset()
{
    // The base empties the list of guilds. The own guild must go too, or a player who has left it
    // would still seem to have one.
    Super::Reset();
    guild = nullptr;
    playerWar = nullptr;
    ranks.Clear();
}

void NetworkAbstractGuildResponseModel::Describe(TypeBuilder<NetworkAbstractGuildResponseModel>& type)
{
    // A setter and not a field, so a new record takes the place of the old one, which other
    // holders keep unchanged.
    type.Setter("guild", &NetworkAbstractGuildResponseModel::ReplaceGuild);
}

void NetworkGuildInfoResponseModel::Describe(TypeBuilder<NetworkGuildInfoResponseModel>& type)
{
    type.Mark(SyncModel{"player/guild"});
    type.Field("id", &NetworkGuildInfoResponseModel::id);
}

void NetworkApplyToGuildResponseModel::Describe(TypeBuilder<NetworkApplyToGuildResponseModel>& type)
{
    type.Mark(SyncModel{"guild.apply"});
    type.Field("applicationId", &NetworkApplyToGuildResponseModel::applicationId);
    type.Field("appliedAt", &NetworkApplyToGuildResponseModel::appliedAt);
}

void NetworkAcceptGuildApplyResponseModel::Describe(TypeBuilder<NetworkAcceptGuildApplyResponseModel>& type)
{
    type.Mark(SyncModel{"application.accept"});
    type.Field("id", &NetworkAcceptGuildApplyResponseModel::id);
}

void NetworkCheckGuildNameResponseModel::Describe(TypeBuilder<NetworkCheckGuildNameResponseModel>& type)
{
    // Stays false unless the answer says otherwise, so a name does not count as free by default.
    type.Field("unique", &NetworkCheckGuildNameResponseModel::unique);
}

void NetworkDonateInGuildInfoResponseModel::Describe(TypeBuilder<NetworkDonateInGuildInfoResponseModel>& type)
{
    // The request's new total, not the amount of this donation.
    type.Field("requestValue", &NetworkDonateInGuildInfoResponseModel::requestValue);
}

} // namespace Halberd
