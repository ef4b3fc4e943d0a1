#pragma once

#include "game/data/guild/GuildRank.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class ChatModel;
class GuildConfig;
class GuildModel;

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

} // namespace Halberd
