/*
 * Draws a member's request for soldier tokens in the guild chat and handles the clicks on it.
 * Set-up binds the button and the events once, and the models must be in place before an entry is
 * drawn. Filling the row also records the requester, the entry's index and the reason for a lock,
 * and the click handlers work from these, so a click concerns the entry the row was last filled
 * with. A click runs one of the row's events, whose handler then dispatches the donation or a
 * floating text.
 */
#include "game/ui/guild-chat/DonationMessageWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/online/chat/Message.h"
#include "game/ui/guild-chat/GuildTokenRequestPopup.h"
#include "game/ui/guild-chat/RequestTime.h"

namespace Halberd {

void DonationMessageWidget::Describe(TypeBuilder<DonationMessageWidget>& type)
{
    type.Field("gauge", &Self::_gauge).Required();
    type.Field("timer", &Self::_timer).Required();
    type.Field("quantityRequest", &Self::_quantityRequest).Required();
    type.Field("soldierName", &Self::_soldierName).Required();
    type.Field("donateButton", &Self::_donateButton).Required();
    type.Field("soldierImage", &Self::_soldierImage).Required();
    type.Field("clickableArea", &Self::_clickableArea).Required();
}

void DonationMessageWidget::InitChatMessageWidget()
{
    Super::InitChatMessageWidget();
    _donateButton->InitButton();
    // The row's instance id tells its button's UI events apart from the other rows'.
    _donateButton->Owner().SetName(Owner().Name() + std::to_string(Owner().InstanceId()));
    // Each state has its own callback, so the state chosen when the row is filled also decides
    // what a click does: donate, or explain why that is not possible.
    _donateButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnDonateClick}});
    _donateButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnDonateClickLock}});
    _clickableArea->onClick.Add({this, [this](int) { OnClickableAreaPressed(); }});
    onDonate.Bind({this, &Self::OnDonateEventHandler});
    onDonateNotEnoughtDonations.Bind({this, &Self::OnDonateNotEnoughDonationEventHandler});
    onDonateNotEnoughtTokens.Bind({this, &Self::OnDonateNotEnoughTokensEventHandler});
}

// Undoes the three bindings of the set-up, so that none of these events calls into a destroyed
// row.
void DonationMessageWidget::OnDestroy()
{
    onDonate.UnbindAll(this);
    onDonateNotEnoughtDonations.UnbindAll(this);
    onDonateNotEnoughtTokens.UnbindAll(this);
}

// Hands the common models to the base class and keeps the two that donations need. Filling the row
// reads them without a check, so this has to run first.
void DonationMessageWidget::InitModels(Handle<GuildModel> guildModel,
                                       Handle<PlayerProgressionModel> playerProgressionModel,
                                       Handle<ItemsConfigModel> itemModel, Handle<DateModel> dateModel,
                                       Handle<ConstantsConfigModel> constantModel, Handle<PvpModel> pvpModel,
                                       Handle<SoldiersConfigModel> soldiersConfigModel,
                                       Handle<PlayerSessionModel> playerSessionModel)
{
    PlayerPortraitMessageWidget::InitModels(guildModel, playerProgressionModel, itemModel, dateModel, constantModel,
                                            pvpModel);
    _soldiersConfigModel = soldiersConfigModel;
    _playerSessionModel = playerSessionModel;
}

// Takes the member by reference, unlike the other kinds of row: the request's amounts, limits and
// time-out are all read from the member's config, so a request cannot be drawn without one.
void DonationMessageWidget::SetChatMessage(const Message& message, const GuildMemberConfig& member, int messageIndex)
{
    // The entry's message is the requester's id. The text shown in the bubble is a fixed label
    // instead.
    const std::string& requester = message.message;
    Row row;
    row.isMyMessage = IsMyMessage(requester);
    row.playerPortrait = GetPlayerPortrait(member.portrait);
    row.playerRankIcon = GetPlayerRankIcon(member.pvpPoints);
    row.playerName = member.username;
    row.playerRank = GetRankName(requester);
    row.message = Localization::Get("REQUESTING_LABEL", true);
    SetMessageDate(row, message);
    PlayerPortraitMessageWidget::SetChatMessage(row);

    const Ref<SoldierConfig> soldier = _soldiersConfigModel->GetSoldierConfigById(member.soldierReference);
    // Goes from the soldier to its token's id and from there to the item. Either step may find
    // nothing, so both results are checked before use.
    const uint32_t* tokenId = _itemModel->tokenIdsBySoldierId.Find(member.soldierReference);
    const Ref<ItemConfig>* tokenItem = tokenId ? _itemModel->itemsById.Find(*tokenId) : nullptr;
    if (tokenItem) {
        _soldierImage->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback((*tokenItem)->iconPath));
    }
    _soldierName->SetText(soldier ? soldier->FullName() : std::string());
    _messageIndex = messageIndex;

    // With a limit of 10 and a value of 4, 6 are left and the button's title ends in "(6)".
    const int leftToGive = member.donationLimit - member.donationValue;
    // A soldier without a token counts as none held, which locks the button below.
    const int held = tokenId ? _playerProgressionModel->GetItemQuantity(*tokenId) : 0;
    _donateButton->RefreshTitle(Localization::Get("DONATE_BUTTON", true) + "(" + std::to_string(leftToGive) + ")");
    // The player cannot donate to their own request, so the button is hidden there. Pressing the
    // row opens the request popup instead.
    _donateButton->Owner().SetActive(!row.isMyMessage);
    _donateButton->ChangeState(held < 1 || leftToGive < 1 ? ButtonStateEnum::LOCK : ButtonStateEnum::CALL_TO_ACTION);
    // Remembers which shortage to report on a locked click. Holding 0 tokens sets it even when no
    // donations are left either, so the missing tokens are named first; holding 3 with 0 left
    // clears it, and the donations are named.
    _notEnoughTokens = held < 1;

    // The time-out is measured against the server's clock in UTC, so a wrong clock on the device
    // does not change the time left.
    const DateTime now = _dateModel->GetCurrentServerUtcDateTime();
    _timer->SetText(StringFormatHelper::SecondToTime(SecondsUntil(member.requestTimeoutAt, now)));
    _quantityRequest->SetText(std::to_string(member.requestValue) + "/" + std::to_string(member.requestLimit));
    // A limit of 0 gives an empty gauge instead of a division by zero. The casts keep the
    // fraction: 3 of 12 fills 0.25.
    _gauge->SetFillAmount(member.requestLimit > 0
                              ? static_cast<float>(member.requestValue) / static_cast<float>(member.requestLimit)
                              : 0);
    _playerId = requester;
}

void DonationMessageWidget::OnDonateClick(int)
{
    onDonate.Execute(_playerId, _donateButton->GetImage());
}

void DonationMessageWidget::OnDonateClickLock(int)
{
    if (_notEnoughTokens) {
        onDonateNotEnoughtTokens.Execute(_messageIndex);
    } else {
        onDonateNotEnoughtDonations.Execute(_messageIndex);
    }
}

void DonationMessageWidget::OnDonateEventHandler(const std::string& playerId, Handle<Image> buttonImage)
{
    // Set before the event goes out, so that whoever handles the donation already finds this
    // button's image as the source.
    _playerSessionModel->lastCurrencySource = buttonImage;
    DispatchTessel(this, New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DONATE_IN_GUILD, playerId));
}

void DonationMessageWidget::OnDonateNotEnoughDonationEventHandler(int)
{
    // The floating text is placed at the button that was clicked, so it appears on the right row.
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_donateButton->Owner(),
        .text = Localization::GetReadable("FLOATING_TEXT_REQUEST_NOT_ENOUGH_DONATIONS"),
        .duration = 1,
    });
}

void DonationMessageWidget::OnDonateNotEnoughTokensEventHandler(int)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{
        .transform = &_donateButton->Owner(),
        .text = Localization::GetReadable("FLOATING_TEXT_REQUEST_NOT_ENOUGH_TOKENS"),
        .duration = 1,
    });
}

void DonationMessageWidget::OnClickableAreaPressed()
{
    // Reacts on the player's own request alone; a press on anyone else's row does nothing here.
    if (IsMyMessage(_playerId)) {
        GuildTokenRequestPopup::Open();
    }
}

} // namespace Halberd
