#include "game/tracking/events/GuildTrackers.h"

#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/online/chat/ChatModel.h"

namespace Halberd {
namespace {

constexpr const char* NONE = "none";

} // namespace

GuildActionTracker::GuildActionTracker() : _guildModel(GetModel<GuildModel>()), _chatModel(GetModel<ChatModel>())
{
    _guildModel->onGuildLeave.Bind({this, &Self::OnGuildLeave});
    _guildModel->donated.Bind({this, &Self::OnDonated});
    _guildModel->requested.Bind({this, &Self::OnRequested});
    _guildModel->mailSent.Bind({this, &Self::OnMailSent});
    _guildModel->memberPromoted.Bind({this, &Self::OnMemberPromoted});
    _guildModel->guildApplicationUpdated.Bind({this, &Self::OnApplicationUpdated});
    _guildModel->guildApplicationAccepted.Bind({this, &Self::OnApplicationAccepted});
    // Only the game has a chat.
    if (_chatModel) {
        _chatModel->chatMessageSent.Bind({this, &Self::OnChatMessageSent});
    }
}

void GuildActionTracker::Dispose()
{
    if (_guildModel) {
        _guildModel->onGuildLeave.UnbindAll(this);
        _guildModel->donated.UnbindAll(this);
        _guildModel->requested.UnbindAll(this);
        _guildModel->mailSent.UnbindAll(this);
        _guildModel->memberPromoted.UnbindAll(this);
        _guildModel->guildApplicationUpdated.UnbindAll(this);
        _guildModel->guildApplicationAccepted.UnbindAll(this);
    }
    if (_chatModel) {
        _chatModel->chatMessageSent.UnbindAll(this);
    }
}

/// The guild has been forgotten by then, so the event names none.
void GuildActionTracker::OnGuildLeave()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    SendAction(guild ? guild->id : NONE, "leave", 0, "", "", NONE);
}

void GuildActionTracker::OnChatMessageSent()
{
    SendOwnAction("chat", 1, {}, NONE);
}

void GuildActionTracker::OnDonated(const std::string& playerId, uint32_t soldierId, int count)
{
    SendOwnAction("donate", count, playerId, std::to_string(soldierId));
}

void GuildActionTracker::OnRequested(uint32_t soldierId)
{
    SendOwnAction("request", 0, {}, std::to_string(soldierId));
}

void GuildActionTracker::OnMailSent(const std::vector<std::string>& recipients)
{
    SendOwnAction("inbox", static_cast<int>(recipients.size()));
}

void GuildActionTracker::OnMemberPromoted(const std::string& playerId, GuildRank rank)
{
    SendOwnAction("privilege", 0, playerId, std::to_string(static_cast<int>(rank)));
}

void GuildActionTracker::OnApplicationUpdated(bool isApplied, const std::string& guildId, GuildConfig* guild)
{
    std::string restriction;
    if (guild && guild->state == GuildStatus::OPEN) {
        restriction = "open";
    } else if (guild && guild->state == GuildStatus::INVITE_ONLY) {
        restriction = "invit_only";
    }
    SendAction(guildId, isApplied ? "apply" : "apply_cancel", 0, guild ? guild->country : "", "", restriction);
}

void GuildActionTracker::OnApplicationAccepted()
{
    SendOwnAction("join", 0);
}

void GuildActionTracker::SendOwnAction(const std::string& action, int count, const std::string& target,
                                       const std::string& info)
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    SendAction(guild ? guild->id : "", action, count, guild ? guild->country : "", target, info);
}

void GuildActionTracker::SendAction(const std::string& guildId, const std::string& action, int count,
                                    const std::string& region, const std::string& target, const std::string& info)
{
    Json attributes = Json::Members{
        {"guild_id", guildId},
        {"guild_action", action},
        {"guild_action_count", count},
        {"guild_region", region},
    };
    if (!target.empty()) {
        attributes.Set("guild_target_player_id", target);
    }
    if (!info.empty()) {
        attributes.Set("guild_action_info", info);
    }
    SetAttributes(std::move(attributes));
    Send();
}

GuildCreateTracker::GuildCreateTracker() : _guildModel(GetModel<GuildModel>())
{
    _guildModel->guildCreationProcessDone.Bind({this, &Self::OnCreationDone});
}

void GuildCreateTracker::Dispose()
{
    if (_guildModel) {
        _guildModel->guildCreationProcessDone.UnbindAll(this);
    }
}

/// A guild's description and message of the day are told as unchanged: it has just been founded.
void GuildCreateTracker::OnCreationDone(bool isSuccess)
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!isSuccess || !guild) {
        return;
    }
    SetAttributes(Json::Members{
        {"guild_id", guild->id},
        {"guild_name", guild->name},
        {"guild_create", true},
        {"guild_desc", false},
        {"guild_motd", false},
        {"guild_icon", guild->icon},
        {"guild_restriction", static_cast<int>(guild->state)},
        {"guild_region", guild->country},
    });
    Send();
}

} // namespace Halberd
