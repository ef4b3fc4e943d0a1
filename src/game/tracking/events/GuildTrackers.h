#pragma once

#include "game/data/guild/GuildRank.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class BattleModel;
class ChatModel;
class GuildConfig;
class GuildModel;
class TeamDeploymentModel;

/// Reports each guild action that the server or the chat has taken: leaving, chatting, donating, requesting tokens,
/// mailing, a change of rank, applying and cancelling, and an applicant's joining.
class GuildActionTracker final : public AttributedTracker
{
    DECLARE_TYPE(GuildActionTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "GUILD_UPDATE";

    GuildActionTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnGuildLeave();
    void OnChatMessageSent();
    void OnDonated(const std::string& playerId, uint32_t soldierId, int count);
    void OnRequested(uint32_t soldierId);
    void OnMailSent(const std::vector<std::string>& recipients);
    void OnMemberPromoted(const std::string& playerId, GuildRank rank);
    void OnApplicationUpdated(bool isApplied, const std::string& guildId, GuildConfig* guild);
    void OnApplicationAccepted();

    /// An action of the own guild. The target and the information are left out when empty.
    void SendOwnAction(const std::string& action, int count, const std::string& target = {},
                       const std::string& info = {});
    void SendAction(const std::string& guildId, const std::string& action, int count, const std::string& region,
                    const std::string& target, const std::string& info);

    Handle<GuildModel> _guildModel;
    Handle<ChatModel> _chatModel;
};

/// Reports the founding of a guild, once the server has taken it. Later edits of the guild are not told.
class GuildCreateTracker final : public AttributedTracker
{
    DECLARE_TYPE(GuildCreateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "GUILD_CREATE";

    GuildCreateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnCreationDone(bool isSuccess);

    Handle<GuildModel> _guildModel;
};

/// Reports each enlistment mission of a guild war as it is prepared: the guild's season, its war and the war's
/// assignments.
class GuildPVPEnlistmentTracker final : public AttributedTracker
{
    DECLARE_TYPE(GuildPVPEnlistmentTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "GUILD_PVP_ENLISTMENT";

    GuildPVPEnlistmentTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnMissionPrepared();

    Handle<GuildModel> _guildModel;
    Handle<BattleModel> _battleModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
};

/// Reports the player's going from the guild hub to the war's choice of opponents while a war battle is the battle
/// context: the war, its points and trophies, and the guild's members among the war's best fighters.
class GuildPVPStartTracker final : public AttributedTracker
{
    DECLARE_TYPE(GuildPVPStartTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "GUILD_PVP_WAR_START";

    /// The best fighters whose place is told.
    static constexpr int BONUS_ENTRIES = 5;

    GuildPVPStartTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnStateChanged(StateController* oldState, StateController& newState) override;
    void Dispose() override {}

private:
    /// The own guild's points in its war's group, 0 when it is not placed there.
    int WarPoints() const;

    Handle<GuildModel> _guildModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
};

} // namespace Halberd
