#pragma once

#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/loot/NetworkLootResponseModel.h"

namespace Halberd {

/// The state of the guild's war. Reset it before each pull.
class NetworkGuildPvpInfoResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkGuildPvpInfoResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkGuildPvpInfoResponseModel>& type);

    void Reset() override;

    Ref<GuildPvpWarConfig> guildWar;
    Ref<GuildPvpPlayerConfig> playerWar;
    Ref<GuildPvpLeaderboardGroupConfig> leaderboards;
    Ref<GuildPvpLeaderboardRewardGroupConfig> rewards;
};

class NetworkEnlistInGuildPvpResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkEnlistInGuildPvpResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkEnlistInGuildPvpResponseModel>& type);

    Ref<GuildPvpWarConfig> guildWar;
};

class NetworkCheckGuildPvpMatchmakingResponseModel final : public NetworkResultResponseModel
{
    DECLARE_TYPE(NetworkCheckGuildPvpMatchmakingResponseModel, NetworkResultResponseModel);

public:
    static void Describe(TypeBuilder<NetworkCheckGuildPvpMatchmakingResponseModel>& type);

    int timeout = 0;
};

/// What a battle of the war has won, for the player and for the guild.
class NetworkGuildPvpPlayResponseModel final : public NetworkLootResponseModel
{
    DECLARE_TYPE(NetworkGuildPvpPlayResponseModel, NetworkLootResponseModel);

public:
    static void Describe(TypeBuilder<NetworkGuildPvpPlayResponseModel>& type);

    int points = 0;
    int score = 0;
    int warRank = 0;
};

class NetworkMembersScoreResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkMembersScoreResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkMembersScoreResponseModel>& type);

    /// Each member's score in the war, by player id.
    OrderedMap<std::string, int> progress;
};

} // namespace Halberd
