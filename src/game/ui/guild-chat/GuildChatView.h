#pragma once

#include "game/net/bridge/VantorComplientView.h"
#include "game/online/chat/ChatModel.h"

namespace Engine {
class RectTransform;
class ScrollView;
class Text;
} // namespace Engine

namespace Halberd {

class BadgeNotificationModel;
class BottomChatPanelWidget;
class ConstantsConfigModel;
class DateModel;
class GuildChatBaseView;
class GuildConfig;
class GuildMemberConfig;
class GuildModel;
class HB_IconSwitchButton;
class HB_StandardButton;
class LoadingIconWidget;
class PlayerProgressionModel;
class TimeModel;

/// The guild chat of a member: the guild's message of the day over three channels on tabs (the members' messages,
/// the token requests and the guild's log) and the panel that asks for tokens and writes. It only reads the chat
/// model and sends the player's text; the chat service does the rest. A loading icon covers it until it connects.
class GuildChatView final : public VantorComplientView
{
    DECLARE_TYPE(GuildChatView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildChatView>& type);

    /// One channel's tab.
    struct ChatTab
    {
        static void Describe(TypeBuilder<ChatTab>& type);

        Handle<SceneObject> tab;
        Handle<RectTransform> content;
        Handle<GuildChatBaseView> chatTabView;
    };

    /// At or below this scroll position, 0 being the newest line and 1 the oldest, a new message pulls the list down
    /// to it.
    static constexpr float AutoLoadThreshold = 0.1f;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void OnGuildChatSwitchTabButtonClick(int index);
    void RefreshChat(bool resetPosition);
    void RefreshChatOnMessageUpdate();
    void OnChatMessageAdded(const Message& message);
    void RealTimeMessageReceivedHandler();
    void GuildApplicationUpdatedHandler(bool success, const std::string& guildId, GuildConfig* guild);
    void OnOwnGuildUpdated();
    void RequestGuildModel(uint32_t soldierId);
    void ClockTicked();
    void OnChatConnectionChanged(bool connected);
    void RefreshChatButtons();
    void InitalizeBottomChatPanelWidget();
    void SendChatMessage(const std::string& text);
    void UpdateBottomPanelBadgeNotification(Handle<HB_StandardButton> requestButton, bool show);
    void FindGuildMember();
    DateTime Now() const;
    int TabIndex() const { return static_cast<int>(_currentTab); }

    std::vector<ChatTab> _chatTab;
    Handle<ScrollView> _scrollView;
    std::vector<Handle<HB_IconSwitchButton>> _chatTabSwitchButtons;
    Handle<BottomChatPanelWidget> _bottomChatPanelWidget;
    std::vector<Handle<SceneObject>> _objToDisableOnIndicatorShows;
    Handle<LoadingIconWidget> _loadingIconWidget;
    Handle<Text> _motdText;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<DateModel> _dateModel;
    Handle<TimeModel> _timeModel;
    Handle<ChatModel> _chatModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Ref<GuildMemberConfig> _guildMember;
    ChatCategory _currentTab = ChatCategory::Messages;
};

} // namespace Halberd
