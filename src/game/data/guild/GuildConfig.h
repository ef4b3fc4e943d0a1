#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/data/ConfigModel.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/war/GuildPvpState.h"

namespace Halberd {

class GuildPvpSeasonConfig;
class GuildPvpWarConfig;

/// Who may join.
enum class GuildStatus
{
    OPEN,
    INVITE_ONLY,
};
ENUM_NAMES(GuildStatus, OPEN, INVITE_ONLY)

/// A player's request to join a guild.
class GuildApplicationConfig final : public Object
{
    DECLARE_TYPE(GuildApplicationConfig, Object);

public:
    static void Describe(TypeBuilder<GuildApplicationConfig>& type);

    /// Its key among the guild's applications.
    std::string applicationId;

    /// The applicant's.
    std::string id;
    std::string username;
    int hashtag = 0;
    int level = 0;
    int pvpPoints = 0;
    int power = 0;
    std::string portrait;
    std::string connectedAt;
    std::string appliedAt;
    int totalPvpPoints = 0;
    int totalDonation = 0;
};

/// How to reach a guild's chat.
struct GuildChatConfig
{
    static void Describe(TypeBuilder<GuildChatConfig>& type);

    /// The session's name.
    std::string id;

    /// The chat server's host.
    std::string cluster;
    std::string qorvmobiAccessToken;
};

/// A guild, as the server describes it.
class GuildConfig final : public ConfigModel
{
    DECLARE_TYPE(GuildConfig, ConfigModel);

public:
    static void Describe(TypeBuilder<GuildConfig>& type);

    /// Rebuilds the two lists from the maps, and gives the members their ids and the season's war points.
    void RefreshMemberLists();

    void Reset() override {}

    std::string id;
    std::string name;
    std::string icon;
    int collectionPower = 0;
    GuildStatus state = GuildStatus::OPEN;
    int numberOfMembers = 0;
    std::string description;
    std::string country;
    std::string motd;
    std::string createdAt;
    std::optional<GuildChatConfig> chat;
    uint32_t rankId = 0;

    /// When a member last asked for tokens.
    std::string tokenRequestDate;

    /// By player id, and by application id.
    OrderedMap<std::string, Ref<GuildMemberConfig>> members;
    OrderedMap<std::string, Ref<GuildApplicationConfig>> applications;

    /// The same records, which the guild's controllers put in order.
    std::vector<Ref<GuildMemberConfig>> sortedMembers;
    std::vector<Ref<GuildApplicationConfig>> sortedApplications;

    /// The player's own application to this guild, if any.
    std::string applicationId;
    std::string appliedAt;

    Ref<GuildPvpSeasonConfig> season;
    Ref<GuildPvpWarConfig> war;
    bool warReady = false;
    GuildPvpState warState = GuildPvpState::NONE;
    std::string warStateEnd;
    int warRank = 0;
};

} // namespace Halberd
