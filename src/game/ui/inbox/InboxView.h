#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class BasicItemPoolWidget;
class CustomText;
class DateModel;
class DoubleTitleHeaderWidget;
class GearsConfigModel;
class HB_StandardButton;
class ItemsConfigModel;
class MailBoxModel;
class MailConfig;
class MailTilePoolWidget;
class PlayerProgressionModel;
class TabPanelWidget;

/// The inbox: the player's mails in two tabs, unread and read, and the selected mail with its banner, text and gifts,
/// its claim and a claim of every gift at once. The screen only asks and shows: the mail controllers change the
/// mailbox, and the screen redraws on its signals.
class InboxView final : public VantorComplientView
{
    DECLARE_TYPE(InboxView, VantorComplientView);

public:
    static void Describe(TypeBuilder<InboxView>& type);

    static constexpr int UNREAD_TAB = 0;
    static constexpr int READ_TAB = 1;

    const std::string& SelectedMailId() const { return _selectedMailId; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    void CheckViewActivate(const StateController* state);
    void BindModel(bool isBound);

    const std::vector<std::string>& ShownMailIds() const;
    MailConfig* SelectedMail() const;

    void SwitchDisplay(int tabIndex);
    void RefreshAll();
    void OnMailTileClicked(int mailIndex);
    void RefreshMailTiles();
    void RefreshTabTitles();
    void RefreshMailDetails(const std::string& mailId);
    void MarkSelectedMailAsRead();
    void RefreshRewards();
    void RefreshClaimButton();
    void ItemQuantityChange(uint32_t itemId, float quantity);
    void OnClaimButtonClicked(int);
    void OnClaimAllButtonClicked(int);
    void SendEvent(const std::string& eventName, bool isDelayed = true) const;

    Handle<SceneObject> _root;
    Handle<SceneObject> _mailParent;
    Handle<SceneObject> _mailList;
    Handle<SceneObject> _rewardContent;
    Handle<SceneObject> _claimButtonContent;
    Handle<DoubleTitleHeaderWidget> _header;
    Handle<CustomText> _mailContentTitle;
    Handle<CustomText> _mailContentText;
    Handle<SceneObject> _noMailListFeedback;
    Handle<SceneObject> _noMailListTxtPanel;
    Handle<CustomText> _noMailFeedbackText;
    Handle<Image> _mailContentBanner;
    Handle<Image> _mailBannerBackground;
    Handle<HB_StandardButton> _claimAllButton;
    Handle<HB_StandardButton> _claimButton;
    Handle<TabPanelWidget> _filterTabPanel;
    Handle<MailTilePoolWidget> _mailTilePool;
    Handle<BasicItemPoolWidget> _rewardList;

    Handle<MailBoxModel> _mailBoxModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<DateModel> _dateModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    std::string _selectedMailId;
    bool _isDisplayingUnread = true;
    bool _isBound = false;
};

} // namespace Halberd
