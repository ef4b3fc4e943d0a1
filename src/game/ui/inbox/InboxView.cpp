/*
 * Runs the inbox screen: a list of mails under an unread and a read tab, and a pane with the
 * selected mail, its rewards and its claim button. CheckViewActivate shows the screen and binds it
 * to the models when InboxState is entered, and undoes both on any other state. The selected id
 * and the tab flag decide what is drawn. Clicks change them and dispatch a MailEvent, and the
 * signals of MailBoxModel lead back to RefreshAll or RefreshMailDetails, which redraw from the
 * model.
 */
#include "game/ui/inbox/InboxView.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/mail/MailConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/inbox/MailTileWidget.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char BANNER_BACKGROUND[] = "UI/Inbox/Banners/MailboxBannerBackground";
constexpr char BANNERS_FOLDER[] = "UI/Inbox/Banners/";
// Stands in for the banner name when a mail's details give none.
constexpr char GENERIC_BANNER[] = "BannerMailBox_Generic1";
constexpr char ICONS_FOLDER[] = "UI/Inbox/Icons/";
constexpr char GENERIC_ICON[] = "HubIconInbox";
constexpr char GUILD_AVATARS[] = "UI/GuildIcons/Avatars/GuildIcon";
// The token that RefreshTabTitles replaces in the localized tab titles; it must match the one
// written in those texts.
constexpr char QUANTITY[] = "{:Quantity}";

/// Below this many seconds, a mail's count-down turns red.
constexpr int ENDING_SECONDS = 3600;

} // namespace

void InboxView::Describe(TypeBuilder<InboxView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("mailParent", &Self::_mailParent).Required();
    type.Field("mailList", &Self::_mailList).Required();
    type.Field("rewardContent", &Self::_rewardContent).Required();
    type.Field("claimButtonContent", &Self::_claimButtonContent).Required();
    type.Field("header", &Self::_header).Required();
    type.Field("mailContentTitle", &Self::_mailContentTitle).Required();
    type.Field("mailContentText", &Self::_mailContentText).Required();
    type.Field("noMailListFeedback", &Self::_noMailListFeedback).Required();
    type.Field("noMailListTxtPanel", &Self::_noMailListTxtPanel).Required();
    type.Field("noMailFeedbackText", &Self::_noMailFeedbackText).Required();
    type.Field("mailContentBanner", &Self::_mailContentBanner).Required();
    type.Field("mailBannerBackground", &Self::_mailBannerBackground).Required();
    type.Field("claimAllButton", &Self::_claimAllButton).Required();
    type.Field("claimButton", &Self::_claimButton).Required();
    type.Field("filterTabPanel", &Self::_filterTabPanel).Required();
    type.Field("mailTilePool", &Self::_mailTilePool).Required();
    type.Field("rewardList", &Self::_rewardList).Required();
}

void InboxView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);

    _mailTilePool->Init();
    _claimButton->InitButton();
    // The labels are read once, here. The disabled states are given a title but no callback.
    _claimButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                           {.callback = {this, &Self::OnClaimButtonClicked}, .title = "CLAIM"_key.GetReadable(true)});
    _claimButton->SetState(ButtonStateEnum::DISABLED, {.title = "CLAIMED_BUTTON"_key.GetReadable(true)});
    _claimAllButton->InitButton();
    _claimAllButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnClaimAllButtonClicked},
                                                        .title = "CLAIM_ALL"_key.GetReadable(true)});
    _claimAllButton->SetState(ButtonStateEnum::DISABLED, {.title = "CLAIM_ALL"_key.GetReadable(true)});
    // Stays disabled until RefreshClaimButton has asked the model whether there is something to
    // claim.
    _claimAllButton->ChangeState(ButtonStateEnum::DISABLED);

    _filterTabPanel->InitTabs();
    _filterTabPanel->InitTabButton(UNREAD_TAB, {});
    _filterTabPanel->InitTabButton(READ_TAB, {});
    _filterTabPanel->onTabSwitched.Bind({this, &Self::SwitchDisplay});
    _rewardList->Init();

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // Has to follow the set-up above: if InboxState is already current, this opens the screen at
    // once and uses the tabs, buttons and pools.
    CheckViewActivate(StateMachine().CurrentState().Get());
    SendEvent("EvMailAnimClick");
}

void InboxView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_filterTabPanel) {
        _filterTabPanel->onTabSwitched.Unbind({this, &Self::SwitchDisplay});
    }
    // The view can be destroyed while the inbox is open, and the models would then keep handlers
    // to it.
    BindModel(false);
    if (_mailContentBanner) {
        _mailContentBanner->SetSprite(nullptr);
    }
    if (_mailBannerBackground) {
        _mailBannerBackground->SetSprite(nullptr);
    }
}

void InboxView::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    CheckViewActivate(&next);
}

void InboxView::CheckViewActivate(const StateController* state)
{
    // No current state is treated like any state other than the inbox.
    if (!state || !state->Is<InboxState>()) {
        _root->SetActive(false);
        BindModel(false);
        return;
    }
    _root->SetActive(true);
    BindModel(true);
    // Each opening starts on the unread tab. The flag is set before RefreshAll, which chooses its
    // list by it.
    _isDisplayingUnread = true;
    _filterTabPanel->SwitchTab(UNREAD_TAB);
    RefreshAll();
    RefreshMailDetails(_selectedMailId);
}

void InboxView::BindModel(bool isBound)
{
    // CheckViewActivate runs at each state change, so the same value often comes twice in a row;
    // the flag lets a binding through only when it changes. The null test serves a view destroyed
    // before it was ready.
    if (_isBound == isBound || !_mailBoxModel) {
        return;
    }
    _isBound = isBound;
    // mailBoxUpdated redraws the whole screen, whereas the signals about a single mail redraw the
    // tiles and the pane.
    _mailBoxModel->mailBoxUpdated.SetBound({this, &Self::RefreshAll}, isBound);
    _mailBoxModel->mailUpdated.SetBound({this, &Self::RefreshMailDetails}, isBound);
    _mailBoxModel->mailRewardClaimed.SetBound({this, &Self::RefreshMailDetails}, isBound);
    _playerProgressionModel->itemQuantitiesChanged.SetBound({this, &Self::ItemQuantityChange}, isBound);
}

// Returns a reference to the model's own list, not a copy, so its content can change under a
// caller that triggers an update of the model.
const std::vector<std::string>& InboxView::ShownMailIds() const
{
    return _isDisplayingUnread ? _mailBoxModel->unreadOrderedMailIds : _mailBoxModel->readOrderedMailIds;
}

// Gives null when nothing is selected and also when the selected id is no longer among the
// messages, so callers must check it. The model keeps ownership of the mail.
MailConfig* InboxView::SelectedMail() const
{
    return _selectedMailId.empty() ? nullptr : _mailBoxModel->messages.GetOr(_selectedMailId, nullptr).Get();
}

void InboxView::SwitchDisplay(int tabIndex)
{
    // Comes before the selection is cleared, since MarkSelectedMailAsRead finds the mail through
    // the selected id.
    MarkSelectedMailAsRead();
    _isDisplayingUnread = tabIndex == UNREAD_TAB;
    // An empty id makes RefreshAll select the first mail of the tab just opened.
    _selectedMailId.clear();
    RefreshAll();
}

void InboxView::RefreshAll()
{
    _header->SetHeader("INBOX_TITLE"_key.GetReadable(true));
    _mailBannerBackground->SetSprite(
        Assets().Load<Sprite>(BANNER_BACKGROUND, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    // Only the unread tab has an empty display; RefreshTabTitles locks the read tab while it holds
    // no mail.
    const bool isEmpty = _isDisplayingUnread && _mailBoxModel->unreadOrderedMailIds.empty();
    _noMailListFeedback->SetActive(isEmpty);
    _noMailListTxtPanel->SetActive(isEmpty);
    _noMailFeedbackText->Owner().SetActive(isEmpty);
    _mailList->SetActive(!isEmpty);
    if (isEmpty) {
        _mailParent->SetActive(false);
    }
    RefreshMailTiles();
    // Opens the first mail when none is selected. A selection that exists is kept, so an update of
    // the mailbox does not move the player to another mail.
    if (_selectedMailId.empty() && !ShownMailIds().empty()) {
        OnMailTileClicked(0);
    }
}

void InboxView::OnMailTileClicked(int mailIndex)
{
    const std::vector<std::string>& shown = ShownMailIds();
    // A second click on the selected mail ends here, without a new request for its details.
    if (!HasIndex(shown, mailIndex) || At(shown, mailIndex) == _selectedMailId) {
        return;
    }
    // Copied, because `shown` refers to the model's list and marking the previous mail as read
    // could change that list before the id is used.
    const std::string mailId = At(shown, mailIndex);
    // The mail being left is marked, not the one being opened, so this must run before
    // _selectedMailId changes.
    MarkSelectedMailAsRead();
    _selectedMailId = mailId;
    Dispatch(New<MailEvent>(MailEvent::GET_MAIL_INFO, mailId));
}

void InboxView::RefreshMailTiles()
{
    const std::vector<std::string>& shown = ShownMailIds();
    const DateTime now = _dateModel->GetCurrentServerUtcDateTime();
    for (int index = 0; index < std::ssize(shown); ++index) {
        // Each id in the ordered lists needs an entry in messages, as the result is dereferenced
        // without a check.
        const MailConfig& mail = *_mailBoxModel->messages.At(At(shown, index));
        const std::optional<DateTime> sent = DateTime::TryParse(mail.date);
        // The expiry is a number of days after sending. A mail with an expiry of 7, sent half an
        // hour less than 7 days ago, has 1800 seconds left. A date that cannot be read counts as 0
        // seconds left.
        const int secondsLeft = sent ? static_cast<int>((sent->AddDays(mail.expiry) - now).TotalSeconds()) : 0;

        std::string iconPath = std::string(ICONS_FOLDER) + (mail.icon.empty() ? GENERIC_ICON : mail.icon);
        // A mail from a guild member uses the icon as the end of the avatar's file name: "12"
        // gives a path ending in GuildIcon12. This replaces the path built above.
        if (mail.from) {
            iconPath = GUILD_AVATARS + mail.icon;
        }
        MailTileWidget& tile = _mailTilePool->GetTile(index, {this, &Self::OnMailTileClicked});
        tile.SetMailTile(Localization::Get(mail.title),
                         mail.subtitle.empty() ? ReadableText() : Localization::GetReadable(mail.subtitle),
                         Assets().Load<Sprite>(iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
                         mail.id == _selectedMailId, mail.important);
        // The comparison is strict, so exactly 3600 seconds left is already red, and 3601 is still
        // white.
        tile.SetExpiryTime(StringFormatHelper::SecondToTime(secondsLeft),
                           secondsLeft > ENDING_SECONDS ? CustomColorHelper::PUR_WHITE : CustomColorHelper::ALERT_RED);
        if (_isDisplayingUnread) {
            tile.SetMailAsUnRead();
        } else {
            tile.SetMailAsRead();
        }
    }
    // The pool is told how many tiles were filled in this pass, as the list may be shorter than at
    // the last one.
    _mailTilePool->EndOfRefresh(static_cast<int>(shown.size()));
    RefreshTabTitles();
}

void InboxView::RefreshTabTitles()
{
    const int readCount = static_cast<int>(_mailBoxModel->readOrderedMailIds.size());
    const int unreadCount = static_cast<int>(_mailBoxModel->unreadOrderedMailIds.size());
    _filterTabPanel->SetTabTitle(READ_TAB,
                                 Unicode::ToUpper("INBOX_READ"_key.Replace(QUANTITY, std::to_string(readCount))));
    _filterTabPanel->SetTabTitle(UNREAD_TAB,
                                 Unicode::ToUpper("INBOX_UNREAD"_key.Replace(QUANTITY, std::to_string(unreadCount))));
    _filterTabPanel->LockTab(READ_TAB, readCount == 0);
}

// The id sent by the signal is ignored: the pane is redrawn for the selected mail, whichever mail
// changed.
void InboxView::RefreshMailDetails(const std::string&)
{
    // Tiles are redrawn too, since the highlight of the selected mail and the tab counts are set
    // there.
    RefreshMailTiles();
    if (_selectedMailId.empty()) {
        _mailParent->SetActive(false);
        return;
    }
    _mailParent->SetActive(true);
    RefreshRewards();
    RefreshClaimButton();
    const MailConfig* mail = SelectedMail();
    // Tested only after the rewards and the claim button, because RefreshClaimButton also has to
    // hide the button when the mail is gone.
    if (!mail) {
        return;
    }
    // Without details only the title below is redrawn.
    if (mail->details) {
        const std::string banner = mail->details->banner.empty() ? GENERIC_BANNER : mail->details->banner;
        _mailContentBanner->SetSprite(
            Assets().Load<Sprite>(BANNERS_FOLDER + banner, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
        // A guild member writes the text itself; the game's mails name a text.
        _mailContentText->SetText(mail->from ? ReadableText(mail->details->body)
                                             : Localization::GetReadable(mail->details->body));
    }
    _mailContentTitle->SetText(Localization::GetReadable(mail->title, true));
}

void InboxView::MarkSelectedMailAsRead()
{
    const MailConfig* mail = SelectedMail();
    // A mail whose gift is not empty is not marked here, so merely looking at it and moving on
    // sends nothing. Nor is a mail without details, as its gift is unknown.
    if (mail && mail->details && mail->details->gift.IsEmpty()) {
        Dispatch(New<MailEvent>(MailEvent::SET_MAIL_READ, mail->id));
    }
}

void InboxView::RefreshRewards()
{
    const MailConfig* mail = SelectedMail();
    if (!mail) {
        return;
    }
    // The reward area is hidden only when both lists are empty.
    if (!mail->details || (mail->details->gift.IsEmpty() && mail->details->gifted.IsEmpty())) {
        _rewardContent->SetActive(false);
        return;
    }
    _rewardContent->SetActive(true);
    // Shared by both calls of `fill`, so the second list goes on where the first stopped: two gift
    // items and one gifted item use tiles 0, 1 and 2, and EndOfRefresh receives 3.
    int index = 0;
    const auto fill = [&](const OrderedMap<uint32_t, int>& items, bool isDisabled) {
        for (const auto& [itemId, quantity] : items) {
            ItemTileWidget& tile = _rewardList->GetTile(index++);
            const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, *_itemsModel, *_gearsModel);
            // The index has already moved on, so an unknown item uses up a tile, which is hidden,
            // and the items after it are still drawn.
            if (!item) {
                tile.Owner().SetActive(false);
                LiveLogger::LogError(fmt::format("Cannot find Item with key {0}", itemId));
                continue;
            }
            tile.SetItemTile(Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
                             quantity, itemId, 1, true);
            if (isDisabled) {
                tile.SetDisable();
            } else {
                tile.SetEnable();
            }
        }
    };
    // Items in `gift` are greyed out once collected, those in `gifted` in all cases.
    fill(mail->details->gift, mail->details->collected);
    fill(mail->details->gifted, true);
    _rewardList->EndOfRefresh(index);
}

void InboxView::RefreshClaimButton()
{
    const MailConfig* mail = SelectedMail();
    if (mail && mail->details) {
        // Depends on `gift` alone: a mail that has only `gifted` items shows its rewards but no
        // claim button.
        _claimButtonContent->SetActive(!mail->details->gift.IsEmpty());
        _claimButton->ChangeState(mail->details->collected ? ButtonStateEnum::DISABLED
                                                           : ButtonStateEnum::CALL_TO_ACTION);
    } else {
        _claimButtonContent->SetActive(false);
        _claimButton->ChangeState(ButtonStateEnum::DISABLED);
    }
    // Asks about the whole mailbox, so it is set even when no mail is selected.
    _claimAllButton->ChangeState(_mailBoxModel->EnableClaimAll() ? ButtonStateEnum::NORMAL : ButtonStateEnum::DISABLED);
}

void InboxView::ItemQuantityChange(uint32_t, float)
{
    // Redraws the rewards for a change in any item, since the id is not compared with those of the
    // mail.
    RefreshRewards();
}

void InboxView::OnClaimButtonClicked(int)
{
    // The event name starts with the name of the button's scene object, so renaming that object
    // changes the event sent: "Claim" would give "ClaimEvClaimAnimationButton".
    SendEvent(_claimButton->Owner().Name() + "EvClaimAnimationButton");
    SendEvent("EvAnimMailClaimReward");
    Dispatch(New<MailEvent>(MailEvent::MAIL_CLAIM_REWARD, _selectedMailId));
}

void InboxView::OnClaimAllButtonClicked(int)
{
    SendEvent(_claimAllButton->Owner().Name() + "EvClaimAnimationButton");
    SendEvent("EvAnimMailClaimReward");
    Dispatch(New<MailEvent>(MailEvent::MAIL_CLAIM_ALL_REWARD, _selectedMailId));
    // The count is cleared and the button disabled at once, without waiting for a signal from the
    // model, so a second click is not offered meanwhile. The next RefreshClaimButton decides again
    // through EnableClaimAll.
    _mailBoxModel->availableToClaimCount = 0;
    _claimAllButton->ChangeState(ButtonStateEnum::DISABLED);
}

void InboxView::SendEvent(const std::string& eventName, bool isDelayed) const
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName, .isDelayed = isDelayed});
}

} // namespace Halberd
