/*
 * Drives the two buttons at the foot of the guild chat. InitalizeWidget must come first, as it
 * gives the buttons their states; after that the owner passes in the guild member, the time and
 * the connection, and the widget works out which state the request button takes. The same member
 * data feeds the countdown and the locked button's message. Typed text and badge changes leave
 * through the two public signals, while popups are opened directly.
 */
#include "game/ui/guild-chat/BottomChatPanelWidget.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/online/chat/ChatCommands.h"
#include "game/ui/guild-chat/EditorGuildMessagePopup.h"
#include "game/ui/guild-chat/GuildRequestPopup.h"
#include "game/ui/guild-chat/GuildTokenRequestPopup.h"
#include "game/ui/guild-chat/RequestTime.h"

namespace Halberd {

void BottomChatPanelWidget::Describe(TypeBuilder<BottomChatPanelWidget>& type)
{
    type.Field("bottomChatPanelBackground", &Self::_bottomChatPanelBackground).Required();
    type.Field("requestButton", &Self::_requestButton).Required();
    type.Field("inputMessageButton", &Self::_inputMessageButton).Required();
}

void BottomChatPanelWidget::OnCreate()
{
    _bottomChatPanelBackground->SetSprite(Assets().Load<Sprite>(PathHelper::STORE_TILE_TITLE_BACKGROUND));
}

void BottomChatPanelWidget::InitalizeWidget(Handle<ChatModel> chatModel, Ref<GuildMemberConfig> guildMember,
                                            int maxCharacters)
{
    _chatModel = chatModel;
    _guildMember = std::move(guildMember);
    _maxCharacters = maxCharacters;
    InitialiseButton();
}

// Gives 0 without a member, so the two checks below test the member themselves before trusting the
// number.
int BottomChatPanelWidget::RemainingSeconds(DateTime now) const
{
    return _guildMember ? SecondsUntil(_guildMember->requestTimeoutAt, now) : 0;
}

// Both a requested soldier and time left are needed. With 5 seconds left but a soldierReference of
// 0, neither this nor CanMakeNewRequest holds, and the button locks.
bool BottomChatPanelWidget::HasRunningRequest(DateTime now) const
{
    return _guildMember && _guildMember->soldierReference != 0 && RemainingSeconds(now) > 0;
}

// The bound meets that of HasRunningRequest without a gap: at 1 second a request still runs, at 0
// a new one can be made.
bool BottomChatPanelWidget::CanMakeNewRequest(DateTime now) const
{
    return _guildMember && _guildMember->rank >= GuildRank::RECRUIT && RemainingSeconds(now) < 1;
}

void BottomChatPanelWidget::UpdateRequestButton(Ref<GuildMemberConfig> guildMember, DateTime now, bool chatConnected)
{
    _guildMember = std::move(guildMember);
    // Lock is what remains when the chat is disconnected or neither check holds.
    ButtonStateEnum state = ButtonStateEnum::LOCK;
    if (chatConnected && HasRunningRequest(now)) {
        state = ButtonStateEnum::NORMAL;
    } else if (chatConnected && CanMakeNewRequest(now)) {
        state = ButtonStateEnum::CALL_TO_ACTION;
    }
    const ButtonStateId current = _requestButton->CurrentStateId();
    // The reset goes out only on the change into CALL_TO_ACTION. Repeated updates in that state,
    // which come every second, do not send it again.
    if (state == ButtonStateEnum::CALL_TO_ACTION && current != ButtonStateEnum::CALL_TO_ACTION) {
        GameAccessor::Dispatch(ResetGuildMembersRequestCommand{});
    }
    if (current != state) {
        _requestButton->ChangeState(state);
    }
    // The badge signal fires on each call, even when the state stays the same, so its listeners
    // must bear repeats.
    UpdateBadgeNotification.Execute(_requestButton, state == ButtonStateEnum::NORMAL);
}

void BottomChatPanelWidget::CheckShouldUpdateRequestButton(Ref<GuildMemberConfig> guildMember, DateTime now,
                                                           bool chatConnected)
{
    // The member is stored before the early return, so the click handlers see the latest one even
    // when there is no timeout to count down.
    _guildMember = std::move(guildMember);
    if (!_guildMember || _guildMember->requestTimeoutAt.empty()) {
        return;
    }
    if (HasRunningRequest(now)) {
        // At 1 second left the title is still rewritten; at 0 this is skipped, and the update
        // below moves a connected member of sufficient rank to CALL_TO_ACTION.
        _requestButton->RefreshTitle(StringFormatHelper::SecondToTime(RemainingSeconds(now)));
    }
    UpdateRequestButton(_guildMember, now, chatConnected);
}

void BottomChatPanelWidget::InitialiseButton()
{
    const ReadableText requestTitle = Localization::GetReadable("REQUEST_BUTTON", true);
    _requestButton->InitButton();
    // No title is given for this state, because CheckShouldUpdateRequestButton writes the
    // remaining time there.
    _requestButton->SetState(ButtonStateEnum::NORMAL,
                             {.callback = {this, &Self::OnGuildRequestTokensAlreadyRequested}});
    _requestButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                             {.callback = {this, &Self::OnGuildRequestTokens}, .title = requestTitle});
    _requestButton->SetState(ButtonStateEnum::LOCK,
                             {.callback = {this, &Self::OnGuildRequestTokensLock}, .title = requestTitle});
    // Starting in CALL_TO_ACTION means that a first update which finds the same state dispatches
    // no reset.
    _requestButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);

    _inputMessageButton->InitButton();
    _inputMessageButton->SetState(
        ButtonStateEnum::NORMAL,
        {.callback = {this, &Self::OpenChatKeyboard},
         .title = Localization::GetReadable("GUILD_CHAT_WRITE_MESSAGE", true),
         .colors = ButtonStateContext::Colors{CustomColorHelper::PUR_WHITE, CustomColorHelper::PUR_BLACK}});
    _inputMessageButton->ChangeState(ButtonStateEnum::NORMAL);
    _initialized = true;
}

void BottomChatPanelWidget::OnGuildRequestTokens(int)
{
    UpdateBadgeNotification.Execute(_requestButton, false);
    GuildRequestPopup::Open();
}

void BottomChatPanelWidget::OnGuildRequestTokensAlreadyRequested(int)
{
    UpdateBadgeNotification.Execute(_requestButton, false);
    GuildTokenRequestPopup::Open();
}

void BottomChatPanelWidget::OnGuildRequestTokensLock(int)
{
    // Without a member there is no rank to choose a message by, so the click does nothing.
    if (!_guildMember) {
        return;
    }
    const char* key =
        _guildMember->rank == GuildRank::RECRUIT ? "GUILD_RECRUIT_REQUEST_TOOLTIP" : "FLOATING_GENERIC_FORBIDDEN";
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_requestButton->Owner(), .text = Localization::GetReadable(key), .duration = 1});
}

// There is no on-screen keyboard on this platform, so the text is always typed in the editor popup.
void BottomChatPanelWidget::OpenChatKeyboard(int)
{
    const Handle<EditorGuildMessagePopup> popup = EditorGuildMessagePopup::Open();
    // The limit is the one given to InitalizeWidget; before that call it is still INT_MIN.
    popup->SetCharacterLimit(_maxCharacters);
    popup->SendChatMessage.Bind({this, &Self::SendText});
}

void BottomChatPanelWidget::SendText(const std::string& text)
{
    // Text sent while nobody listens is dropped, not kept for later.
    if (SendChatMessage.ListenerCount() > 0) {
        SendChatMessage.Execute(text);
    }
}

} // namespace Halberd
