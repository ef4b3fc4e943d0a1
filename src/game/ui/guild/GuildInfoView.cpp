/*
 * Shows the guild in the model's selectedGuild: its details at the left, its members or
 * applications in tabs, and buttons to join, leave, edit or mail. OnCustomTesselReady wires
 * everything once. Entering GuildInfoState and updates from the model then lead to RefreshAll,
 * which renews rights, details and tabs. A tab switch goes to SetContent, which asks for a sort,
 * copies the sorted entries into records and fills the list. The own guild and the selected one
 * may differ, so the rights of a role hold only where their ids match.
 */
#include "game/ui/guild/GuildInfoView.h"

#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/ui/guild/GuildCreationPopup.h"
#include "game/ui/guild/GuildMailPopups.h"
#include "game/ui/guild/GuildMemberPopups.h"
#include "game/ui/guild/GuildPortraitWidgets.h"
#include "game/ui/popups/dialogs/Dialogs.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char MAIL_ICON_PATH[] = "UI/Inbox/Icons/HubIconInbox";
constexpr char POWER_BACKGROUND_PATH[] = "UI/Store/StoreBackgrounds/StoreTile_TitleBackground";

/// The least members for a mail to all of them to make sense: the leader and one more.
constexpr int MAIL_MINIMUM_MEMBERS = 2;

ReadableText Upper(std::string_view key)
{
    return Localization::GetReadable(key, true);
}

/// The text at the right of a member's line: his team's power, or what he has given in all in the statistics. A tab
/// that shows neither keeps the line before's text.
void UpdateRightText(GuildMembersTab tab, const GuildMemberPlayerInfo& record, std::string& text)
{
    switch (tab) {
    case GuildMembersTab::Info:
    case GuildMembersTab::Pending:
        text = std::to_string(record.power);
        break;
    case GuildMembersTab::Stats:
        text = std::to_string(record.totalDonation);
        break;
    default:
        LiveLogger::Log("GUILD MEMBERS TAB " + std::to_string(static_cast<int>(tab)) + " NOT IMPLEMENTED YET");
        break;
    }
}

} // namespace

// The flag, the points icon and the power background are optional, and the code tests each before
// use. The two button lists may come in any length, since OnCustomTesselReady sets them to two
// entries.
void GuildInfoView::Describe(TypeBuilder<GuildInfoView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("joinGuildButton", &Self::_joinGuildButton).Required();
    type.Field("editGuildButton", &Self::_editGuildButton).Required();
    type.Field("editGuildButtonParent", &Self::_editGuildButtonParent).Required();
    type.Field("otherGuildsButton", &Self::_otherGuildsButton).Required();
    type.Field("sendMailButton", &Self::_sendMailButton).Required();
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("powerValue", &Self::_powerValue).Required();
    type.Field("memberValue", &Self::_memberValue).Required();
    type.Field("memberValueMax", &Self::_memberValueMax).Required();
    type.Field("warPointsValue", &Self::_warPointsValue).Required();
    type.Field("warWonValue", &Self::_warWonValue).Required();
    type.Field("locationValue", &Self::_locationValue).Required();
    type.Field("statusValue", &Self::_statusValue).Required();
    type.Field("guildDescription", &Self::_guildDescription).Required();
    type.Field("locationFlag", &Self::_locationFlag);
    type.Field("tabWidget", &Self::_tabWidget).Required();
    type.Field("guildMemberList", &Self::_guildMemberList).Required();
    type.Field("guildWarPointsIcon", &Self::_guildWarPointsIcon);
    type.Field("powerBackground", &Self::_powerBackground);
    type.Field("applicationsWidgetButtons", &Self::_applicationsWidgetButtons);
    type.Field("membersWidgetButtons", &Self::_membersWidgetButtons);
}

// Models, tabs and buttons are all set up before CheckViewActivate is called near the end, because
// that call may run RefreshAll at once, which uses all of them.
void GuildInfoView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _pvpModel = GetModel<PvpModel>();
    _stateProxyService = GetService<ApplicationStateProxyService>();

    _tabWidget->InitTabs();
    _tabWidget->InitTabButton(INFO, {});
    _tabWidget->InitTabButton(STATS, {});
    // Only this tab is ever locked by the screen, so only it gets a handler for clicks while
    // locked.
    _tabWidget->InitTabButton(PENDING, {this, &Self::OnPendingRequestTabLocked});
    _tabWidget->InitBadgeNotification(PENDING, GetModel<BadgeNotificationModel>(), BadgeNotificationTypeEnum::CLASSIC);

    // SetupMemberButtonStructs writes to entries 0 and 1 of both lists, so they must have this
    // size before it is called.
    _membersWidgetButtons.resize(2);
    _applicationsWidgetButtons.resize(2);
    _membersWidgetButtons[0].sprite = Assets().Load<Sprite>(MAIL_ICON_PATH);

    if (_guildWarPointsIcon) {
        _guildWarPointsIcon->SetSprite(Assets().Load<Sprite>(PathHelper::POINTS_ICON_PATH));
    }
    if (_powerBackground) {
        _powerBackground->SetSprite(Assets().Load<Sprite>(POWER_BACKGROUND_PATH));
    }
    SetupMemberButtonStructs();
    _tabWidget->onTabSwitched.Bind({this, &Self::SetContent});

    // One button plays four parts: NORMAL cancels an application, CALL_TO_ACTION joins, BAD_ACTION
    // leaves and LOCK explains why joining is not possible. RefreshLeftSide picks the state, and
    // with it the callback that a click runs.
    _joinGuildButton->InitButton();
    _joinGuildButton->SetState(ButtonStateEnum::NORMAL,
                               {.callback = {this, &Self::OnCancelJoinGuild}, .title = Upper("CANCEL")});
    _joinGuildButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                               {.callback = {this, &Self::OnJoinGuild}, .title = Upper("JOIN_BUTTON")});
    _joinGuildButton->SetState(ButtonStateEnum::BAD_ACTION,
                               {.callback = {this, &Self::OnLeaveGuild}, .title = Upper("LEAVE_BUTTON")});
    _joinGuildButton->SetState(ButtonStateEnum::LOCK,
                               {.callback = {this, &Self::OnLockGuild}, .title = Upper("JOIN_BUTTON")});
    _editGuildButton->InitButton();
    _editGuildButton->SetState(ButtonStateEnum::NORMAL,
                               {.callback = {this, &Self::OnEditGuild}, .title = Upper("EDIT_BUTTON")});
    _editGuildButton->SetState(ButtonStateEnum::LOCK, {.title = Upper("EDIT_BUTTON")});
    _sendMailButton->InitButton();
    const Ref<Sprite> mailIcon = Assets().Load<Sprite>(MAIL_ICON_PATH);
    _sendMailButton->SetState(ButtonStateEnum::NORMAL,
                              {.callback = {this, &Self::SendMailboxMessage}, .icon = mailIcon});
    _sendMailButton->SetState(ButtonStateEnum::LOCK, {.icon = mailIcon});
    _otherGuildsButton->InitButton();
    _otherGuildsButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::ViewOtherGuilds},
                                                           .title = Upper("GUILD_HUB_OTHER_GUILDS")});
    _joinGuildButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    _editGuildButton->ChangeState(ButtonStateEnum::NORMAL);
    _sendMailButton->ChangeState(ButtonStateEnum::NORMAL);
    _otherGuildsButton->ChangeState(ButtonStateEnum::NORMAL);

    // The event tells only of later changes, so the state that is already current is checked by
    // hand, with no state before it.
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    if (const Handle<StateController> state = StateMachine().CurrentState()) {
        CheckViewActivate(nullptr, *state);
    }
    // These two stay bound until the view is destroyed, unlike the guild updates that
    // CheckViewActivate binds and unbinds with the state.
    _guildModel->guildApplicationUpdated.Bind({this, [this](bool, const std::string&, GuildConfig*) { RefreshAll(); }});
    _guildModel->onGuildLeave.Bind({this, &Self::OnGuildLeft});
}

void GuildInfoView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_tabWidget) {
        _tabWidget->onTabSwitched.UnbindAll(this);
    }
    StateMachine().onStateChanged.RemoveAll(this);
    if (_guildModel) {
        _guildModel->guildApplicationUpdated.UnbindAll(this);
        _guildModel->onGuildLeave.UnbindAll(this);
        // Bound only while the screen's state is active, but released here too, since the view may
        // be destroyed during that state.
        _guildModel->selectedGuildUpdated.UnbindAll(this);
        _guildModel->ownGuildUpdated.UnbindAll(this);
    }
}

void GuildInfoView::ApplicationStateChangedHandler(StateController* from, StateController& to)
{
    CheckViewActivate(from, to);
}

// Entering GuildInfoState binds the guild updates and fills the screen. A change to another state
// unbinds them and hides the root.
void GuildInfoView::CheckViewActivate(const StateController* from, const StateController& to)
{
    if (to.Is<GuildInfoState>()) {
        _guildModel->selectedGuildUpdated.Bind({this, &Self::RefreshAll});
        _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshAll});
        RefreshAll();
        return;
    }
    _guildModel->selectedGuildUpdated.Unbind({this, &Self::RefreshAll});
    _guildModel->ownGuildUpdated.Unbind({this, &Self::RefreshAll});
    // Going back to the hub resets the selection to the own guild, so a foreign guild that was
    // looked at does not stay selected. Other targets keep the selection. The first call from
    // OnCustomTesselReady has no state before it and skips this.
    if (_guildModel->ownGuild && from && from->Is<GuildInfoState>() && to.Is<GuildHUBState>()) {
        _guildModel->selectedGuild = _guildModel->ownGuild;
    }
    _root->SetActive(false);
}

// Compares ids, not pointers, so two objects for the same guild count as one. False when either
// guild is missing.
bool GuildInfoView::IsMyGuild() const
{
    const Ref<GuildConfig>& own = _guildModel->ownGuild;
    const Ref<GuildConfig>& selected = _guildModel->selectedGuild;
    return own && selected && own->id == selected->id;
}

// Speaks of the own guild even while another one is on screen. Callers that mean the guild shown
// must ask IsMyGuild as well; the same goes for IsLeader.
bool GuildInfoView::IsManager() const
{
    return _guildModel->ownGuild && GuildHelper::IsManagerOfGuild(*_guildModel, *_playerProgressionModel);
}

bool GuildInfoView::IsLeader() const
{
    return _guildModel->ownGuild && GuildHelper::IsLeaderOfGuild(*_guildModel, *_playerProgressionModel);
}

int GuildInfoView::MembersMax() const
{
    return static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MEMBERS_MAX));
}

std::string GuildInfoView::ElapsedSince(const std::string& date) const
{
    return GuildElapsedTime(date, *_dateModel);
}

// The rights of the line buttons are those of the role when the screen is made.
void GuildInfoView::SetupMemberButtonStructs()
{
    // An officer who looks at a foreign guild gets false for both and so has no line buttons
    // there. In his own guild he gets refuse, accept and manage, but not the direct mail, which is
    // the leader's.
    const bool isManager = IsMyGuild() && IsManager();
    const bool isLeader = IsMyGuild() && IsLeader();
    _applicationsWidgetButtons[0].onClicked = {this, &Self::OnRefuseApplication};
    _applicationsWidgetButtons[0].shouldDisplay = isManager;
    _applicationsWidgetButtons[1].onClicked = {this, &Self::OnAcceptApplication};
    _applicationsWidgetButtons[1].shouldDisplay = isManager;
    // Slot 0 must stay the mail button, because OnCustomTesselReady puts the mail icon in that
    // slot.
    _membersWidgetButtons[0].onClicked = {this, &Self::OnSendDirectMailClicked};
    _membersWidgetButtons[0].shouldDisplay = isLeader;
    _membersWidgetButtons[1].onClicked = {this, &Self::OnManageClicked};
    _membersWidgetButtons[1].shouldDisplay = isManager;
}

// Unlocked only for a manager while the selected guild has applications. An empty list locks the
// tab, and a click on it then goes to OnPendingRequestTabLocked.
bool GuildInfoView::ShouldLockPendingTab() const
{
    return !(_guildModel->ownGuild && IsManager() && _guildModel->selectedGuild &&
             !_guildModel->selectedGuild->applications.IsEmpty());
}

void GuildInfoView::RefreshAll()
{
    // With no guild selected nothing is touched, not even the root. The methods called below rely
    // on this check and read selectedGuild without one of their own.
    if (!_guildModel->selectedGuild) {
        return;
    }
    // The rights follow the role, which an answer may have changed since the screen was made.
    SetupMemberButtonStructs();
    _root->SetActive(true);
    RefreshLeftSide();
    // Lock and hide answer different questions. A manager with no applications sees a locked tab
    // in his own guild, while a plain member or a visitor does not see the tab at all.
    _tabWidget->LockTab(PENDING, ShouldLockPendingTab());
    _tabWidget->HideTab(PENDING, !(IsMyGuild() && IsManager()));
    // After an application is answered the manager stays on the pending tab, and its list is built
    // again. From the other tabs a refresh leads to INFO, even if STATS was open.
    if (_tabIndex == PENDING) {
        SetContent(PENDING);
    } else {
        _tabWidget->SwitchTab(INFO);
    }
    _otherGuildsButton->Owner().SetActive(IsMyGuild());
    UpdateBadgeNotification();
}

void GuildInfoView::RefreshLeftSide()
{
    const GuildConfig& guild = *_guildModel->selectedGuild;
    _guildPortrait->SetGuildPortrait(guild, *_guildModel);
    _guildName->SetText(guild.name);
    _powerValue->SetText(StringFormatHelper::ToThousandSeparatorFormat(guild.collectionPower));
    _memberValue->SetText(std::to_string(guild.numberOfMembers));
    _memberValueMax->SetText(fmt::format("/{}", MembersMax()));
    // A guild without a season shows 0 for both victories and trophies.
    _warWonValue->SetText(guild.season ? std::to_string(guild.season->victories) : "0");
    _warPointsValue->SetText(guild.season ? StringFormatHelper::ToThousandSeparatorFormat(guild.season->trophies)
                                          : "0");
    _locationValue->SetText(guild.country);
    _guildDescription->SetText(guild.description);
    InitCountryFlag();

    // Being full goes before the guild's own status. With a maximum of 50, an OPEN guild of 50
    // shows as closed, while one of 49 shows as open.
    const bool isFull = guild.numberOfMembers == MembersMax();
    // Used only in the last branch below, for a player who has not applied here and is not a
    // member.
    ReadableText joinTitle;
    if (isFull) {
        _statusValue->SetText(Upper("CLOSED_STATUS"));
        joinTitle = Upper("JOIN_BUTTON");
    } else if (guild.state == GuildStatus::OPEN) {
        _statusValue->SetText(Upper("OPEN_STATUS"));
        joinTitle = Upper("JOIN_BUTTON");
    } else if (guild.state == GuildStatus::INVITE_ONLY) {
        _statusValue->SetText(Upper("UPON_REQUEST_STATUS"));
        joinTitle = Upper("REQUEST_JOIN_BUTTON");
    }

    // An application that waits is tested first, so its cancel button wins over leave and join.
    if (!guild.applicationId.empty()) {
        _joinGuildButton->ChangeState(ButtonStateEnum::NORMAL);
        _joinGuildButton->RefreshTitle(Upper("CANCEL"));
    } else if (IsMyGuild()) {
        _joinGuildButton->ChangeState(ButtonStateEnum::BAD_ACTION);
        _joinGuildButton->RefreshTitle(Upper("LEAVE_BUTTON"));
    } else {
        // A player who has a guild, or who looks at a full one, gets the locked button;
        // OnLockGuild tells him which of the two it is.
        const bool canJoin = !_guildModel->ownGuild && !isFull;
        _joinGuildButton->ChangeState(canJoin ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
        // The state was set up with the JOIN_BUTTON title, so the title is set again after the
        // change; a guild on request needs REQUEST_JOIN_BUTTON.
        _joinGuildButton->RefreshTitle(joinTitle);
    }

    const bool isMyGuildsLeader = IsMyGuild() && IsLeader();
    _sendMailButton->Owner().SetActive(isMyGuildsLeader);
    // A leader alone in his guild sees the button locked (1 is below 2), and a second member
    // unlocks it. Other players do not see it, whatever its state.
    const bool canMail = IsMyGuild() && _guildModel->ownGuild->numberOfMembers >= MAIL_MINIMUM_MEMBERS;
    _sendMailButton->ChangeState(canMail ? ButtonStateEnum::NORMAL : ButtonStateEnum::LOCK);
    _editGuildButtonParent->SetActive(IsMyGuild() && IsManager());
}

void GuildInfoView::InitCountryFlag()
{
    if (!_locationFlag) {
        return;
    }
    const std::string& country = _guildModel->selectedGuild->country;
    Ref<Sprite> flag;
    // Searches by country code, as the map has another key, and stops at the first match.
    for (const auto& [id, entry] : _guildsConfigModel->guildAdvancedSearchCountryById) {
        if (entry.countryCode == country) {
            flag = Assets().Load<Sprite>(entry.countryIcon);
            break;
        }
    }
    // A country without a flag hides the image, so the flag of the guild shown before does not
    // stay.
    _locationFlag->Owner().SetActive(flag != nullptr);
    if (flag) {
        _locationFlag->SetSprite(flag);
    }
}

void GuildInfoView::UpdateBadgeNotification()
{
    // Counts the own guild's applications, whichever guild is on screen, while the lock of the
    // same tab looks at the selected one.
    const bool hasApplications = _guildModel->ownGuild && !_guildModel->ownGuild->applications.IsEmpty();
    _tabWidget->SetTabBadgeNotification(PENDING, IsManager() && hasApplications);
}

void GuildInfoView::OnPendingRequestTabLocked(int tabIndex)
{
    // The text says that no requests wait, which is the reason for the lock only in a manager's
    // case, so others get no text.
    if (!IsManager()) {
        return;
    }
    GameAccessor::Dispatch(
        DisplayFloatingTextCommand{.transform = &_tabWidget->GetTabButton(tabIndex).Owner(),
                                   .text = Localization::GetReadable("FLOATING_TEXT_NO_PENDING_REQUEST")});
}

void GuildInfoView::SetContent(int tab)
{
    // Stored before the list is filled, because OnSortedPlayers reads the tab from here, and
    // RefreshAll uses it to know whether the pending tab is open.
    _tabIndex = tab;
    switch (tab) {
    case PENDING:
        // The sort is asked for before ConstructMemberList, which copies the sorted list right
        // away. The other way round it would copy the order from before this request. The tabs
        // below keep the same sequence.
        Dispatch(New<GuildNetworkEvent>(GuildNetworkEvent::SORT_GUILD_APPLICATIONS));
        OnSortedPlayers(ConstructMemberList(true));
        break;
    case STATS:
        // Sorted by what the tab shows at the right of a line: donations here, the team's power in
        // INFO.
        Dispatch(
            New<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS, GuildMemberSortingType::DONATION));
        OnSortedPlayers(ConstructMemberList(false));
        break;
    case INFO:
        Dispatch(
            New<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS, GuildMemberSortingType::TEAM_POWER));
        OnSortedPlayers(ConstructMemberList(false));
        break;
    default:
        // The screen has three tabs; another index can only come from a tab bar that has more than the screen.
        LiveLogger::Log("GUILD MEMBERS TAB " + std::to_string(tab) + " NOT IMPLEMENTED YET");
        OnSortedPlayers(ConstructMemberList(false));
        break;
    }
}

// Needs a selected guild. The records are new values in the order of the sorted list, so
// OnSortedPlayers can add season figures to them without changing the guild's entries.
std::vector<GuildMemberPlayerInfo> GuildInfoView::ConstructMemberList(bool ofApplications) const
{
    std::vector<GuildMemberPlayerInfo> records;
    const GuildConfig& guild = *_guildModel->selectedGuild;
    if (ofApplications) {
        for (const Ref<GuildApplicationConfig>& application : guild.sortedApplications) {
            records.push_back(GuildMemberPlayerInfo::Of(*application));
        }
        return records;
    }
    for (const Ref<GuildMemberConfig>& member : guild.sortedMembers) {
        records.push_back(GuildMemberPlayerInfo::Of(*member));
    }
    return records;
}

void GuildInfoView::OnSortedPlayers(std::vector<GuildMemberPlayerInfo> records)
{
    const auto tab = static_cast<GuildMembersTab>(_tabIndex);
    _guildMemberList->SetTabType(tab);
    const Ref<GuildPvpSeasonConfig>& season = _guildModel->selectedGuild->season;
    std::string rightText;
    for (int index = 0; index < std::ssize(records); ++index) {
        GuildMemberPlayerInfo& record = records[index];
        // Season figures come from a separate list and are matched by player id. A player who is
        // not among the top contributors keeps the values his record was made with.
        if (season) {
            for (const Ref<GuildPvpWarPlayerLeaderboardConfig>& contributor : season->topContributors) {
                if (contributor->id == record.playerId) {
                    record.seasonalDonation = contributor->donations;
                    record.seasonalwarPoints = contributor->points;
                }
            }
        }
        UpdateRightText(tab, record, rightText);
        // The time shown counts from the day of applying for an applicant and from the last
        // connection for a member.
        const std::string& since = record.IsApplication() ? record.appliedAt : record.connectedAt;
        const bool isMe = record.playerId == _playerProgressionModel->id;
        _guildMemberList->SetupModels(index, _playerProgressionModel, _guildModel);
        // A member's number is his place in the sorted list, counted from 1, so index 0 gives 1.
        // Applicants have no place and pass 0.
        _guildMemberList->SetGuildMember(index, record, PortraitHelper::LoadPortrait(record.portrait),
                                         ElapsedSince(since), rightText, isMe, _pvpModel->ranks,
                                         tab == GuildMembersTab::Pending ? 0 : index + 1, true);
        // Lines in the statistics get no buttons. Elsewhere the kind of record decides: refuse and
        // accept for an application, mail and manage for a member.
        if (tab != GuildMembersTab::Stats) {
            _guildMemberList->SetupButtons(index,
                                           record.IsApplication() ? _applicationsWidgetButtons : _membersWidgetButtons);
        }
    }
    if (!records.empty()) {
        _guildMemberList->SetupHeadingsAfterDelay();
    }
}

// Only sends the request. The button keeps its state until a later refresh reads the guild again.
void GuildInfoView::OnJoinGuild(int)
{
    Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::APPLY_TO_GUILD, _guildModel->selectedGuild->id,
                                             &_joinGuildButton->Owner()));
}

// Sends the application's id, not the guild's. RefreshLeftSide offers the cancel state only while
// that id is filled.
void GuildInfoView::OnCancelJoinGuild(int)
{
    Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::CANCEL_GUILD_APPLY,
                                             _guildModel->selectedGuild->applicationId, &_joinGuildButton->Owner()));
}

void GuildInfoView::OnLockGuild(int)
{
    // Having a guild is named first, so a member of one guild who looks at a full one is told of
    // his own guild, not of the missing room.
    const char* key = _guildModel->ownGuild ? "GUILD_HUB_JOIN_ERROR_HAS_GUILD" : "GUILD_JOIN_FULL";
    GameAccessor::Dispatch(
        DisplayFloatingTextCommand{.transform = &_joinGuildButton->Owner(), .text = Localization::GetReadable(key)});
}

void GuildInfoView::OnLeaveGuild(int)
{
    const GuildConfig& guild = *_guildModel->ownGuild;
    // Counts members of rank OFFICER or above. With the leader as one of them, a count of 2 leaves
    // someone who can take his place.
    const auto managers = std::ranges::count_if(
        guild.sortedMembers, [](const Ref<GuildMemberConfig>& member) { return member->rank >= GuildRank::OFFICER; });
    YesNoPopupContext leave;
    leave.title = Upper("LEAVE_GUILD_TITLE");
    leave.description = Upper("GUILD_HUB_LEAVE_CONFIRM_MESSAGE");
    leave.confirmButtonTitle = Upper("GUILD_HUB_LEAVE_CONFIRM_POSITIVE");
    leave.cancelButtonTitle = Localization::GetReadable("REFUSE_WARNING_BUTTON");
    // A leader with another manager must first choose who follows him, so this confirmation leads
    // to the promotion popup and not straight to leaving.
    if (IsLeader() && managers >= 2) {
        leave.confirmedCallback = {this, &Self::OnLeaderLeavePromotePopup};
        YesNoPopup::Open(std::move(leave));
        return;
    }
    if (guild.members.Size() == 1) {
        YesNoWithFeedbackPopupContext alone;
        // Moves the shared texts into the base part of the larger context, then adds the warning
        // and the callback. The moved context must not be used after this, and the branch returns.
        static_cast<YesNoPopupContext&>(alone) = std::move(leave);
        alone.feedback = Localization::GetReadable("WARNING_TEXT_LEADER_LEAVE_GUILD");
        alone.confirmedCallback = {this, &Self::OnLeavePopupConfirmed};
        YesNoWithFeedbackPopup::Open(std::move(alone));
        return;
    }
    // Shares only the title with the context above, so it is filled anew for this plain question.
    YesNoPopupContext plain;
    plain.title = Upper("LEAVE_GUILD_TITLE");
    plain.description = Upper("CONFIRMATION_TEXT_LEAVE_GUILD");
    plain.confirmButtonTitle = Upper("YES");
    plain.cancelButtonTitle = Upper("NO");
    plain.confirmedCallback = {this, &Self::OnLeavePopupConfirmed};
    YesNoPopup::Open(std::move(plain));
}

// First of three steps: the popup reports the chosen player's id, OnGuildLeaderLeaveConfirmed asks
// once more with that player shown, and OnLeavePopupConfirmed then leaves. Stopping at an earlier
// step sends no LEAVE_GUILD from here.
void GuildInfoView::OnLeaderLeavePromotePopup()
{
    GuildLeaderLeavePromotePopup::Open()->Promoted.Bind({this, &Self::OnGuildLeaderLeaveConfirmed});
}

void GuildInfoView::OnGuildLeaderLeaveConfirmed(const std::string& playerId)
{
    YesNoPopupContext context;
    context.confirmedCallback = {this, &Self::OnLeavePopupConfirmed};
    GuildLeaderLeaveConfirmationPopup::Open(std::move(context))->InitializeGuildMemberWidget(playerId);
}

void GuildInfoView::OnLeavePopupConfirmed()
{
    // Cleared before the event goes out, without waiting for an answer, so from here IsMyGuild,
    // IsManager and IsLeader are false. The screen itself is left in OnGuildLeft, when the model
    // raises onGuildLeave.
    _guildModel->ownGuild = nullptr;
    Dispatch(New<GuildNetworkEvent>(GuildNetworkEvent::LEAVE_GUILD));
}

void GuildInfoView::OnEditGuild(int)
{
    GuildCreationPopup::Open();
}

void GuildInfoView::SendMailboxMessage(int)
{
    GuildMailPopup::Open()->SetPopup();
}

void GuildInfoView::OnSendDirectMailClicked(const std::string& playerId)
{
    // Opens the same popup as the mail to the whole guild; the player's id makes the difference.
    GuildMailPopup::Open()->SetPopup(playerId);
}

void GuildInfoView::OnRefuseApplication(const std::string& applicationId)
{
    // Passes the object of the whole list, since the clicked line's button is not known here. The
    // line stays until an update leads to RefreshAll, and accepting works the same way.
    Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::REFUSE_GUILD_APPLY, applicationId,
                                             &_guildMemberList->Owner()));
}

void GuildInfoView::OnAcceptApplication(const std::string& applicationId)
{
    Dispatch(New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::ACCEPT_GUILD_APPLY, applicationId,
                                             &_guildMemberList->Owner()));
}

void GuildInfoView::OnManageClicked(const std::string& playerId)
{
    _playerToManage = playerId;
    // The list may be older than the guild's members, so the player is looked up at the click. If
    // he is gone, no popup opens.
    const Ref<GuildMemberConfig> member = _guildModel->selectedGuild->members.GetOr(playerId, nullptr);
    if (member) {
        GuildMemberManagementPopup::Open()->Init(*member);
    }
}

void GuildInfoView::ViewOtherGuilds(int)
{
    // The button is shown only for the own guild, so the player has one. The context tells the hub
    // to show the search even so.
    const auto context = New<GuildHUBStateContext>();
    context->forceShowGuildSearch = true;
    _stateProxyService->ChangeState<GuildHUBState>({.stateData = context});
}

void GuildInfoView::OnGuildLeft()
{
    // The root is not hidden here; CheckViewActivate does that when the state changes to another
    // one.
    _stateProxyService->RestoreState();
}

} // namespace Halberd
