#pragma once

#include "base/containers/OrderedMap.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/online/chat/Message.h"
#include "game/ui/guild-chat/ChannelRows.h"

namespace Engine {
class RectTransform;
class TextFitGroup;
} // namespace Engine

namespace Halberd {

class ChatMessagePoolWidget;
class ChatModel;
class ConstantsConfigModel;
class DateModel;
class GuildMemberConfig;
class GuildModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class SoldiersConfigModel;

/// A channel of the guild chat: it picks the stored messages that become rows and fills its pooled rows with them.
class GuildChatBaseView : public VantorComplientView
{
    DECLARE_TYPE(GuildChatBaseView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildChatBaseView>& type);

    /// Called when its tab opens.
    virtual void SetTabSelected() {}
    virtual void RefreshChat(bool resetPosition) {}
    /// Sets the times since the messages again on the rows that the viewport shows, which a refresh otherwise leaves
    /// as they were filled; the chat does so at each refresh.
    virtual void RefreshTimes(const RectTransform& viewport) {}

    bool IsInGuild(const std::string& playerId) const;
    bool HasMessageExpired(const Message& message) const;

protected:
    void OnCustomTesselReady() override;

    /// The own guild's member of that id, null for anyone else.
    const GuildMemberConfig* FindMember(const std::string& playerId) const;

    Handle<ChatMessagePoolWidget> _chatMessagePool;
    Handle<ChatMessagePoolWidget> _systemMessagePool;
    Handle<ChatMessagePoolWidget> _donateMessagePool;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<DateModel> _dateModel;
    Handle<ItemsConfigModel> _itemModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<PvpModel> _pvpModel;
    Handle<ChatModel> _chatModel;
};

/// The members' messages.
class GuildChatMessagesView final : public GuildChatBaseView
{
    DECLARE_TYPE(GuildChatMessagesView, GuildChatBaseView);

public:
    void SetTabSelected() override;
    void RefreshChat(bool resetPosition) override;
    void RefreshTimes(const RectTransform& viewport) override;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// The rows of the pool that the last refresh used.
    int _chatPoolIndex = 0;
    Ref<ChannelRows> _rows = New<ChannelRows>();
};

/// The guild's log of events.
class GuildChatLogsView final : public GuildChatBaseView
{
    DECLARE_TYPE(GuildChatLogsView, GuildChatBaseView);

public:
    static void Describe(TypeBuilder<GuildChatLogsView>& type);

    void SetTabSelected() override;
    void RefreshChat(bool resetPosition) override;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    int _systemPoolIndex = 0;
    Ref<ChannelRows> _rows = New<ChannelRows>();
    /// Sets the entries' texts at one size, so that an entry whose text no line holds whole, such as a failure's reason
    /// with the chat service's answer, does not stand smaller than its neighbours.
    Handle<TextFitGroup> _entryTexts;
};

/// The members' token requests that are still open, with their donate buttons.
class GuildChatTradingView final : public GuildChatBaseView
{
    DECLARE_TYPE(GuildChatTradingView, GuildChatBaseView);

public:
    void SetTabSelected() override;
    void RefreshChat(bool resetPosition) override;

private:
    void OnCustomTesselReady() override;
    void OnUpdate() override;

    /// Whether the entry at `index` of the token list is a request that may still be given to.
    bool IsShown(const std::vector<Message>& messages, int index, const GuildMemberConfig& member);
    /// Seconds to the end of the request that the entry at `index` made.
    int RemainingSeconds(const std::vector<Message>& messages, int index, const GuildMemberConfig& member);

    int _donationPoolIndex = 0;
    std::vector<Message> _displayedDonationMessages;
    OrderedMap<std::string, int> _userLastRequestById;
};

} // namespace Halberd
