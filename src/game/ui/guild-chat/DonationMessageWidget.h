#pragma once

#include "base/signals/Signal.h"
#include "game/ui/guild-chat/ChatMessageWidgets.h"

namespace Halberd {

class HB_BaseButton;
class HB_StandardButton;
class PlayerSessionModel;
class SoldiersConfigModel;

/// A member's token request in the Trading channel: the soldier, the tokens received so far, the time left, and the
/// button that gives one token of the player's own.
class DonationMessageWidget final : public PlayerPortraitMessageWidget
{
    DECLARE_TYPE(DonationMessageWidget, PlayerPortraitMessageWidget);

public:
    static void Describe(TypeBuilder<DonationMessageWidget>& type);

    void InitChatMessageWidget() override;
    using PlayerPortraitMessageWidget::InitModels;
    void InitModels(Handle<GuildModel> guildModel, Handle<PlayerProgressionModel> playerProgressionModel,
                    Handle<ItemsConfigModel> itemModel, Handle<DateModel> dateModel,
                    Handle<ConstantsConfigModel> constantModel, Handle<PvpModel> pvpModel,
                    Handle<SoldiersConfigModel> soldiersConfigModel, Handle<PlayerSessionModel> playerSessionModel);
    void SetChatMessage(const Message& message, const GuildMemberConfig& member, int messageIndex);

    /// Taps on the row's clickable area: the player's own request opens its popup.
    void OnClickableAreaPressed();

    /// The requester's id and the tapped button's image.
    Signal<const std::string&, Handle<Image>> onDonate;
    /// The row's number.
    Signal<int> onDonateNotEnoughtTokens;
    Signal<int> onDonateNotEnoughtDonations;

private:
    void OnDestroy() override;

    void OnDonateClick(int);
    void OnDonateClickLock(int);
    void OnDonateEventHandler(const std::string& playerId, Handle<Image> buttonImage);
    void OnDonateNotEnoughDonationEventHandler(int messageIndex);
    void OnDonateNotEnoughTokensEventHandler(int messageIndex);

    Handle<Image> _gauge;
    Handle<Text> _timer;
    Handle<Text> _quantityRequest;
    Handle<Text> _soldierName;
    Handle<HB_StandardButton> _donateButton;
    Handle<Image> _soldierImage;
    Handle<HB_BaseButton> _clickableArea;

    std::string _playerId;
    bool _notEnoughTokens = false;
    int _messageIndex = 0;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<PlayerSessionModel> _playerSessionModel;
};

} // namespace Halberd
