#pragma once

#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/network/NetworkCommonResponseModel.h"

namespace Halberd {

/// One page of a search for guilds, with the refill dates that every answer may carry.
class NetworkAbstractSearchGuildsResponseModel : public NetworkCommonResponseModel
{
    DECLARE_TYPE(NetworkAbstractSearchGuildsResponseModel, NetworkCommonResponseModel);

public:
    static void Describe(TypeBuilder<NetworkAbstractSearchGuildsResponseModel>& type);

    void Reset() override
    {
        NetworkCommonResponseModel::Reset();
        guilds.clear();
    }

    int maxPage = 0;
    int currentPage = 0;
    std::vector<Ref<GuildConfig>> guilds;

    /// The guilds that have members, whichever the search found.
    int activeGuildsCount = 0;
};

class NetworkSearchGuildsResponseModel final : public NetworkAbstractSearchGuildsResponseModel
{
    DECLARE_TYPE(NetworkSearchGuildsResponseModel, NetworkAbstractSearchGuildsResponseModel);

public:
    static void Describe(TypeBuilder<NetworkSearchGuildsResponseModel>& type);
};

/// The player's guild, or, for a player without one, guilds to join.
class NetworkGuildHubResponseModel final : public NetworkAbstractSearchGuildsResponseModel
{
    DECLARE_TYPE(NetworkGuildHubResponseModel, NetworkAbstractSearchGuildsResponseModel);

public:
    static void Describe(TypeBuilder<NetworkGuildHubResponseModel>& type);

    /// The season stays.
    void Reset() override;

    Ref<GuildConfig> guild;
    Ref<GuildPvpSeasonInfoConfig> season;
    Ref<GuildPvpPlayerConfig> playerWar;
    OrderedMap<int, std::string> ranks;
};

/// An answer that may be about another guild each time. The guild model keeps the records of earlier answers, so each
/// answer makes a new one, where it would otherwise be merged into the last.
class NetworkAbstractGuildResponseModel : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkAbstractGuildResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkAbstractGuildResponseModel>& type);

    Ref<GuildConfig> guild;

private:
    void ReplaceGuild(Ref<GuildConfig> newGuild) { guild = std::move(newGuild); }
};

/// The guild that was asked for, or has just been created.
class NetworkGuildInfoResponseModel final : public NetworkAbstractGuildResponseModel
{
    DECLARE_TYPE(NetworkGuildInfoResponseModel, NetworkAbstractGuildResponseModel);

public:
    static void Describe(TypeBuilder<NetworkGuildInfoResponseModel>& type);

    /// To be set before the pull.
    std::string id;
};

/// An open guild answers with itself, and any other with the application.
class NetworkApplyToGuildResponseModel final : public NetworkAbstractGuildResponseModel
{
    DECLARE_TYPE(NetworkApplyToGuildResponseModel, NetworkAbstractGuildResponseModel);

public:
    static void Describe(TypeBuilder<NetworkApplyToGuildResponseModel>& type);

    std::string applicationId;
    std::string appliedAt;
};

class NetworkAcceptGuildApplyResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkAcceptGuildApplyResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkAcceptGuildApplyResponseModel>& type);

    /// The new member's.
    std::string id;
};

class NetworkCheckGuildNameResponseModel final : public NetworkResponseModel
{
    DECLARE_TYPE(NetworkCheckGuildNameResponseModel, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<NetworkCheckGuildNameResponseModel>& type);

    bool unique = false;
};

class NetworkDonateInGuildInfoResponseModel final : public NetworkResultResponseModel
{
    DECLARE_TYPE(NetworkDonateInGuildInfoResponseModel, NetworkResultResponseModel);

public:
    static void Describe(TypeBuilder<NetworkDonateInGuildInfoResponseModel>& type);

    /// The tokens that the request has now received.
    int requestValue = 0;
};

} // namespace Halberd
