/*
 * Declares the guild screen's view, with its tabs, handlers, models and widgets. The two
 * overridden hooks mark the start and end of its life, and the private handlers take state
 * changes, button presses and answers from popups. The open tab and the player being managed are
 * kept as plain values between those calls. Widgets and models are held through handles, so
 * forward declarations do for them, while GuildMemberWidgets.h is included because its structs are
 * held by value in vectors.
 */
#pragma once

#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/guild/GuildMemberWidgets.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class DateModel;
class GuildModel;
class GuildPortraitWidget;
class GuildsConfigModel;
class HB_StandardButton;
class HB_StandardIconButton;
class PlayerProgressionModel;
class PvpModel;
class TabPanelWidget;

/// One guild: the own or one found by the search. Its left side tells of the guild and holds what the player may do
/// with it; its right side lists the members and, for the leader and the officers, the applications. Here managers
/// answer applications and manage members, the leader mails them, and a leaving leader names a successor.
class GuildInfoView final : public VantorComplientView
{
    DECLARE_TYPE(GuildInfoView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildInfoView>& type);

    // An unscoped enum, so its values convert by themselves to the int that _tabIndex, SetContent
    // and OnPendingRequestTabLocked use; INFO, for instance, is stored as 0.
    enum Tab
    {
        INFO = 0,
        STATS = 1,
        PENDING = 2,
    };

    bool IsMyGuild() const;
    bool ShouldLockPendingTab() const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    // The previous state comes as a pointer and may be null; the next one is a reference and must
    // exist.
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* from, const StateController& to);
    void SetupMemberButtonStructs();
    void RefreshAll();
    void RefreshLeftSide();
    void InitCountryFlag();
    void UpdateBadgeNotification();
    void OnPendingRequestTabLocked(int tabIndex);
    void SetContent(int tab);
    // Takes the records by value, so it may reorder or move them without touching the caller's
    // list; ConstructMemberList returns the same type.
    void OnSortedPlayers(std::vector<GuildMemberPlayerInfo> records);
    std::vector<GuildMemberPlayerInfo> ConstructMemberList(bool ofApplications) const;

    void OnJoinGuild(int);
    void OnCancelJoinGuild(int);
    void OnLockGuild(int);
    void OnLeaveGuild(int);
    void OnEditGuild(int);
    void SendMailboxMessage(int);
    void ViewOtherGuilds(int);
    // Player ids and application ids are both plain strings here, so the compiler does not notice
    // when one is passed for the other.
    void OnSendDirectMailClicked(const std::string& playerId);
    void OnRefuseApplication(const std::string& applicationId);
    void OnAcceptApplication(const std::string& applicationId);
    void OnManageClicked(const std::string& playerId);
    void OnLeaderLeavePromotePopup();
    void OnGuildLeaderLeaveConfirmed(const std::string& playerId);
    void OnLeavePopupConfirmed();
    void OnGuildLeft();

    bool IsManager() const;
    bool IsLeader() const;
    int MembersMax() const;
    std::string ElapsedSince(const std::string& date) const;

    Handle<SceneObject> _root;
    Handle<HB_StandardButton> _joinGuildButton;
    Handle<HB_StandardButton> _editGuildButton;
    Handle<SceneObject> _editGuildButtonParent;
    Handle<HB_StandardButton> _otherGuildsButton;
    Handle<HB_StandardIconButton> _sendMailButton;
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<Text> _guildName;
    Handle<Text> _powerValue;
    Handle<Text> _memberValue;
    Handle<Text> _memberValueMax;
    Handle<Text> _warPointsValue;
    Handle<Text> _warWonValue;
    Handle<Text> _locationValue;
    Handle<Text> _statusValue;
    Handle<Text> _guildDescription;
    Handle<Image> _locationFlag;
    Handle<TabPanelWidget> _tabWidget;
    Handle<GuildMemberListWidget> _guildMemberList;
    Handle<Image> _guildWarPointsIcon;
    Handle<Image> _powerBackground;
    std::vector<GuildMemberWidgetButtonData> _applicationsWidgetButtons;
    std::vector<GuildMemberWidgetButtonData> _membersWidgetButtons;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<DateModel> _dateModel;
    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<PvpModel> _pvpModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    int _tabIndex = INFO;
    // An id and not a member object, so it has to be looked up again in the guild before use; it
    // starts out empty.
    std::string _playerToManage;
};

} // namespace Halberd
