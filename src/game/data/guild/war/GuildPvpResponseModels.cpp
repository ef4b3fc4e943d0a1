/*
 * Describes the answers that carry the guild war: its whole state, an enlistment, a matchmaking
 * check, the result of a battle and the members' scores. The state and the scores are marked with
 * a sync path of their own, while the other three just list their fields.
 */
#include "game/data/guild/war/GuildPvpResponseModels.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void NetworkGuildPvpInfoResponseModel::Describe(TypeBuilder<NetworkGuildPvpInfoResponseModel>& type)
{
    type.Mark(SyncModel{"player/guild/pvp"});
    type.Field("guildWar", &NetworkGuildPvpInfoResponseModel::guildWar);
    type.Field("playerWar", &NetworkGuildPvpInfoResponseModel::playerWar);
    type.Field("leaderboards", &NetworkGuildPvpInfoResponseModel::leaderboards);
    type.Field("rewards", &NetworkGuildPvpInfoResponseModel::rewards);
}

// Drops the four parts together, so that a part absent from the next answer reads as null and not
// as the last war's. Until that answer has been read, users of the model must expect null in each
// of them.
void NetworkGuildPvpInfoResponseModel::Reset()
{
    guildWar = nullptr;
    playerWar = nullptr;
    leaderboards = nullptr;
    rewards = nullptr;
}

void NetworkEnlistInGuildPvpResponseModel::Describe(TypeBuilder<NetworkEnlistInGuildPvpResponseModel>& type)
{
    type.Field("guildWar", &NetworkEnlistInGuildPvpResponseModel::guildWar);
}

void NetworkCheckGuildPvpMatchmakingResponseModel::Describe(
    TypeBuilder<NetworkCheckGuildPvpMatchmakingResponseModel>& type)
{
    type.Field("timeout", &NetworkCheckGuildPvpMatchmakingResponseModel::timeout);
}

void NetworkGuildPvpPlayResponseModel::Describe(TypeBuilder<NetworkGuildPvpPlayResponseModel>& type)
{
    type.Field("points", &NetworkGuildPvpPlayResponseModel::points);
    type.Field("score", &NetworkGuildPvpPlayResponseModel::score);
    type.Field("warRank", &NetworkGuildPvpPlayResponseModel::warRank);
}

// Supplies the scores that GuildPvpPlayerProgressionConfig does not register, keyed by player id.
void NetworkMembersScoreResponseModel::Describe(TypeBuilder<NetworkMembersScoreResponseModel>& type)
{
    type.Mark(SyncModel{"player/guild/warProgression"});
    type.Field("progress", &NetworkMembersScoreResponseModel::progress);
}

} // namespace Halberd
