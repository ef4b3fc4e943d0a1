#pragma once

#include "base/signals/Signal.h"
#include "base/time/DateTime.h"
#include "game/kit/toolkit/AbstractWidget.h"

#include <climits>

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class ChatModel;
class GuildMemberConfig;
class HB_StandardButton;

/// The foot of the guild chat: the token request button, which counts down while the player's request runs, and the
/// button that writes a message.
class BottomChatPanelWidget final : public AbstractWidget
{
    DECLARE_TYPE(BottomChatPanelWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<BottomChatPanelWidget>& type);

    void InitalizeWidget(Handle<ChatModel> chatModel, Ref<GuildMemberConfig> guildMember, int maxCharacters);
    void UpdateRequestButton(Ref<GuildMemberConfig> guildMember, DateTime now, bool chatConnected);

    /// Every second: the countdown of a running request.
    void CheckShouldUpdateRequestButton(Ref<GuildMemberConfig> guildMember, DateTime now, bool chatConnected);

    bool Initialized() const { return _initialized; }

    /// Takes the player's text.
    Signal<const std::string&> SendChatMessage;

    /// Takes the request button and whether its badge shows.
    Signal<Handle<HB_StandardButton>, bool> UpdateBadgeNotification;

private:
    void OnCreate() override;

    void InitialiseButton();
    bool HasRunningRequest(DateTime now) const;
    bool CanMakeNewRequest(DateTime now) const;
    int RemainingSeconds(DateTime now) const;
    void OnGuildRequestTokens(int);
    void OnGuildRequestTokensAlreadyRequested(int);
    void OnGuildRequestTokensLock(int);
    void OpenChatKeyboard(int);
    void SendText(const std::string& text);

    Handle<Image> _bottomChatPanelBackground;
    Handle<HB_StandardButton> _requestButton;
    Handle<HB_StandardButton> _inputMessageButton;

    Ref<GuildMemberConfig> _guildMember;
    int _maxCharacters = INT_MIN;
    Handle<ChatModel> _chatModel;
    bool _initialized = false;
};

} // namespace Halberd
