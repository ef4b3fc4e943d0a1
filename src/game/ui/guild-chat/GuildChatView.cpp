/*
 * Ties the signals of the guild, chat and clock models to the open channel and the bottom panel. A
 * ChatCategory value doubles as the index into both the tabs and their buttons, and _currentTab
 * says which channel a refresh goes to. New messages pass through RefreshChatOnMessageUpdate,
 * which decides whether to scroll, to RefreshChat, which fills the channel. The player's own
 * member record is kept in _guildMember for the request button. The bottom panel is set up only
 * once the chat is connected and the player has a guild.
 */
#include "game/ui/guild-chat/GuildChatView.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/kit/toolkit/buttons/standard/SwitchButtons.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/online/chat/ChatCommands.h"
#include "game/ui/guild-chat/BottomChatPanelWidget.h"
#include "game/ui/guild-chat/GuildChatChannelViews.h"
#include "game/ui/guild/LoadingIconWidget.h"

namespace Halberd {

void GuildChatView::ChatTab::Describe(TypeBuilder<ChatTab>& type)
{
    type.Field("tab", &ChatTab::tab).Required();
    type.Field("content", &ChatTab::content).Required();
    type.Field("chatTabView", &ChatTab::chatTabView).Required();
}

void GuildChatView::Describe(TypeBuilder<GuildChatView>& type)
{
    // The tabs need an entry for each category that can be opened, because they are reached with
    // at(), which throws past the end. The switch buttons may be fewer or absent, so their index
    // is checked before use.
    type.Field("chatTab", &Self::_chatTab);
    type.Field("scrollView", &Self::_scrollView).Required();
    type.Field("chatTabSwitchButtons", &Self::_chatTabSwitchButtons);
    type.Field("bottomChatPanelWidget", &Self::_bottomChatPanelWidget).Required();
    type.Field("objToDisableOnIndicatorShows", &Self::_objToDisableOnIndicatorShows);
    type.Field("loadingIconWidget", &Self::_loadingIconWidget);
    type.Field("motdText", &Self::_motdText).Required();
}

void GuildChatView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _timeModel = GetModel<TimeModel>();
    _chatModel = GetModel<ChatModel>();
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    // Bound before InitializationComplete, which may already set up the panel when the chat is
    // connected.
    _bottomChatPanelWidget->SendChatMessage.Bind({this, &Self::SendChatMessage});
    _bottomChatPanelWidget->UpdateBadgeNotification.Bind({this, &Self::UpdateBottomPanelBadgeNotification});
    // The icon stays until OnChatConnectionChanged reports a connection; with the chat already
    // connected it is not shown at all.
    if (!_chatModel->IsConnected() && _loadingIconWidget) {
        _loadingIconWidget->ShowLoadingWidget(_objToDisableOnIndicatorShows);
    }
    InitializationComplete();
}

void GuildChatView::InitializationComplete()
{
    if (_guildModel) {
        _guildModel->realTimeMessageReceived.Bind({this, &Self::RealTimeMessageReceivedHandler});
        // Unbinding first leaves a single binding if this method runs again; otherwise one message
        // would refresh the chat twice. The clock below is treated the same way.
        _chatModel->chatConnectionChanged.UnbindAll(this);
        _chatModel->chatMessageAdded.UnbindAll(this);
        _chatModel->chatConnectionChanged.Bind({this, &Self::OnChatConnectionChanged});
        _chatModel->chatMessageAdded.Bind({this, &Self::OnChatMessageAdded});
        _guildModel->guildApplicationUpdated.Bind({this, &Self::GuildApplicationUpdatedHandler});
        _guildModel->requested.Bind({this, &Self::RequestGuildModel});
        _guildModel->ownGuildUpdated.Bind({this, &Self::OnOwnGuildUpdated});
    }
    _timeModel->clockTicked.UnbindAll(this);
    _timeModel->clockTicked.Bind({this, &Self::ClockTicked});

    _currentTab = ChatCategory::Messages;
    for (int index = 0; index < std::ssize(_chatTabSwitchButtons); ++index) {
        HB_IconSwitchButton& button = *_chatTabSwitchButtons[index];
        button.InitButton();
        button.SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnGuildChatSwitchTabButtonClick}});
        button.SetIndex(index);
        button.ChangeState(ButtonStateEnum::NORMAL);
    }
    // Whatever state the scene was saved in, just the current tab's object is left active.
    for (const ChatTab& tab : _chatTab) {
        tab.tab->SetActive(false);
    }
    _chatTab.at(TabIndex()).tab->SetActive(true);
    if (TabIndex() < std::ssize(_chatTabSwitchButtons)) {
        _chatTabSwitchButtons[TabIndex()]->ChangeState(ButtonStateEnum::SELECTED);
    }
    OnOwnGuildUpdated();
    // Without a connection the bottom panel waits for OnChatConnectionChanged, which sets it up
    // then.
    if (_chatModel->IsConnected()) {
        OnGuildChatSwitchTabButtonClick(TabIndex());
        InitalizeBottomChatPanelWidget();
    }
}

// The handles are checked because the view may go before OnCustomTesselReady has filled them. Each
// signal bound there needs its counterpart here, or it would call into a destroyed view.
void GuildChatView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_guildModel) {
        _guildModel->realTimeMessageReceived.UnbindAll(this);
        _guildModel->guildApplicationUpdated.UnbindAll(this);
        _guildModel->requested.UnbindAll(this);
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
    if (_chatModel) {
        _chatModel->chatConnectionChanged.UnbindAll(this);
        _chatModel->chatMessageAdded.UnbindAll(this);
    }
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
    if (_bottomChatPanelWidget) {
        _bottomChatPanelWidget->SendChatMessage.UnbindAll(this);
        _bottomChatPanelWidget->UpdateBadgeNotification.UnbindAll(this);
    }
}

DateTime GuildChatView::Now() const
{
    return _dateModel->GetCurrentServerUtcDateTime();
}

// Gives null without a guild, or when the player's id is not among its members.
void GuildChatView::FindGuildMember()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    _guildMember = guild ? guild->members.GetOr(_playerProgressionModel->id, nullptr) : nullptr;
}

// The old tab is put back before _currentTab changes, since TabIndex() names the new one
// afterwards. Choosing the tab that is already open works too: it is switched off, then on again,
// and refilled.
void GuildChatView::OnGuildChatSwitchTabButtonClick(int index)
{
    if (TabIndex() < std::ssize(_chatTabSwitchButtons)) {
        _chatTabSwitchButtons[TabIndex()]->ChangeState(ButtonStateEnum::NORMAL);
    }
    _chatTab.at(TabIndex()).tab->SetActive(false);
    _currentTab = static_cast<ChatCategory>(index);
    const ChatTab& tab = _chatTab.at(index);
    if (index < std::ssize(_chatTabSwitchButtons)) {
        _chatTabSwitchButtons[index]->ChangeState(ButtonStateEnum::SELECTED);
    }
    // One scroll view serves all the channels, so it must be pointed at the opened tab's content.
    _scrollView->content = tab.content;
    tab.tab->SetActive(true);
    // This empties the channel's rows; the refresh at the end fills them again.
    tab.chatTabView->SetTabSelected();
    if (_currentTab == ChatCategory::Trading) {
        // Marked as seen before the badge is set up again from the same model, so that the badge
        // starts from the new state.
        _badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::GUILD_PENDING_TOKEN_REQUEST);
        if (std::ssize(_chatTabSwitchButtons) >= 2 && _chatTabSwitchButtons[1]) {
            _chatTabSwitchButtons[1]->BadgeNotification().Init(_badgeNotificationModel,
                                                               BadgeNotificationEnum::GUILD_PENDING_TOKEN_REQUEST);
        }
    }
    // A channel opens where the player left it.
    RefreshChat(false);
}

void GuildChatView::RefreshChat(bool resetPosition)
{
    GuildChatBaseView& channel = *_chatTab.at(TabIndex()).chatTabView;
    channel.RefreshChat(resetPosition);
    if (resetPosition) {
        _scrollView->SetVerticalNormalizedPosition(0);
    }
    // Comes last because it touches only the rows in view, which depend on the new rows and on the
    // scroll position set above.
    channel.RefreshTimes(_scrollView->Viewport());
}

void GuildChatView::RefreshChatOnMessageUpdate()
{
    // Judged where the list stands before the new rows move it: a player within a tenth of the newest line, or before a
    // channel that does not fill the view yet, goes on following it; one who scrolled further up to read stays there.
    const bool isFollowing =
        _scrollView->VerticalNormalizedPosition() <= AutoLoadThreshold || _scrollView->IsAtEnd(Axis::VERTICAL);
    RefreshChat(isFollowing);
}

void GuildChatView::OnChatMessageAdded(const Message&)
{
    RefreshChatOnMessageUpdate();
}

void GuildChatView::RealTimeMessageReceivedHandler()
{
    RefreshChatOnMessageUpdate();
    _bottomChatPanelWidget->UpdateRequestButton(_guildMember, Now(), _chatModel->IsConnected());
}

void GuildChatView::GuildApplicationUpdatedHandler(bool, const std::string&, GuildConfig*)
{
    RealTimeMessageReceivedHandler();
}

// The member is looked up, and the chat refreshed, only while none is held; after that an update
// changes just the text of the day. Without a guild, the old text and member stay.
void GuildChatView::OnOwnGuildUpdated()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!guild) {
        return;
    }
    _motdText->SetText(guild->motd);
    if (!_guildMember) {
        FindGuildMember();
        RealTimeMessageReceivedHandler();
    }
}

// Brings the Trading channel to the front, then looks the member up again even if one is held, so
// that the request button is judged by the record now in the guild.
void GuildChatView::RequestGuildModel(uint32_t)
{
    if (_currentTab != ChatCategory::Trading) {
        OnGuildChatSwitchTabButtonClick(static_cast<int>(ChatCategory::Trading));
    }
    FindGuildMember();
    _bottomChatPanelWidget->UpdateRequestButton(_guildMember, Now(), _chatModel->IsConnected());
}

void GuildChatView::ClockTicked()
{
    _bottomChatPanelWidget->CheckShouldUpdateRequestButton(_guildMember, Now(), _chatModel->IsConnected());
}

// Losing the connection changes nothing here: rows and buttons stay as they are. On a connection,
// a panel that is already set up only has its request button updated. One that is not, because the
// chat was offline or there was no guild, is set up now.
void GuildChatView::OnChatConnectionChanged(bool connected)
{
    if (!connected) {
        return;
    }
    if (_bottomChatPanelWidget->Initialized()) {
        RefreshChatButtons();
    } else {
        InitalizeBottomChatPanelWidget();
    }
    _chatTab.at(TabIndex()).chatTabView->SetTabSelected();
    if (_loadingIconWidget) {
        _loadingIconWidget->HideLoadingWidget();
    }
}

void GuildChatView::RefreshChatButtons()
{
    // A failure is logged and goes no further, so OnChatConnectionChanged still selects the tab
    // and hides the loading icon.
    try {
        if (_guildModel->ownGuild && _guildMember) {
            _bottomChatPanelWidget->UpdateRequestButton(_guildMember, Now(), _chatModel->IsConnected());
        }
    } catch (const std::exception& failure) {
        LiveLogger::LogError(std::string("Failed to refresh chat buttons : ") + failure.what());
    }
}

void GuildChatView::InitalizeBottomChatPanelWidget()
{
    // Leaves the panel untouched without a guild, so a later connection can try again.
    if (!_guildModel->ownGuild) {
        return;
    }
    FindGuildMember();
    const double maxCharacters = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MOTD_CHAR_MAX);
    _bottomChatPanelWidget->InitalizeWidget(_chatModel, _guildMember, static_cast<int>(maxCharacters));
}

void GuildChatView::SendChatMessage(const std::string& text)
{
    // The player is taken to the channel where the new line will appear before it is sent; a
    // player already there keeps the open tab as it is.
    if (_currentTab != ChatCategory::Messages) {
        OnGuildChatSwitchTabButtonClick(static_cast<int>(ChatCategory::Messages));
    }
    GameAccessor::Dispatch(SendChatMessageCommand(text));
}

void GuildChatView::UpdateBottomPanelBadgeNotification(Handle<HB_StandardButton> requestButton, bool show)
{
    // The received tokens count as seen whether the badge is being shown or hidden.
    _badgeNotificationModel->SetAsSeen(BadgeNotificationEnum::GUILD_TOKEN_RECEIVED);
    requestButton->BadgeNotification().Display(show);
}

} // namespace Halberd
