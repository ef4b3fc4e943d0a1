/*
 * Runs the popups for managing a guild member and for a leader who leaves the guild. In the first,
 * Init keeps a copy of the member and turns ranks and time since joining into button states, and a
 * press sends a network event about that copy. For the leaving leader, one popup lists possible
 * successors and hands the chosen id to its Promoted listener, and another shows a member by id
 * and sends the promotion on confirmation. Each Initialize fetches the models that the later calls
 * rely on, so it has to run first.
 */
#include "game/ui/guild/GuildMemberPopups.h"

#include "base/text/Strings.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {
namespace {

constexpr char STORE_TITLE_BACKGROUND[] = "UI/Store/StoreBackgrounds/StoreTile_TitleBackground";

ReadableText Upper(std::string_view key)
{
    return Localization::GetReadable(key, true);
}

// Without a guild, or when the player is not among its members, the answer is RECRUIT. The rank
// rules below grant a recruit nothing, so the management buttons then end up locked.
GuildRank MyRank(const GuildModel& guilds, const PlayerProgressionModel& player)
{
    if (!guilds.ownGuild) {
        return GuildRank::RECRUIT;
    }
    const Ref<GuildMemberConfig> me = guilds.ownGuild->members.GetOr(player.id, nullptr);
    return me ? me->rank : GuildRank::RECRUIT;
}

} // namespace

// Measures against the server's UTC time and not the device clock. A date that cannot be parsed
// gives an empty string; one from an hour ago passes 3600 to SecondToTime.
std::string GuildElapsedTime(const std::string& date, const DateModel& dateModel)
{
    const std::optional<DateTime> since = DateTime::TryParse(date);
    if (!since) {
        return {};
    }
    return StringFormatHelper::SecondToTime(
        static_cast<int>((dateModel.GetCurrentServerUtcDateTime() - *since).TotalSeconds()));
}

void GuildMemberManagementPopup::Describe(TypeBuilder<GuildMemberManagementPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("playerRank", &Self::_playerRank).Required();
    type.Field("feedbackTimer", &Self::_feedbackTimer).Required();
    type.Field("feedbackParent", &Self::_feedbackParent);
    type.Field("kickButton", &Self::_kickButton).Required();
    type.Field("demoteButton", &Self::_demoteButton).Required();
    type.Field("promoteButton", &Self::_promoteButton).Required();
    type.Field("playerPortraitWidget", &Self::_playerPortraitWidget).Required();
    type.Field("playerInfoBackground", &Self::_playerInfoBackground);
}

// Officers and the leader may promote a soldier, but only the leader may promote an officer. An
// officer facing another officer therefore gets false, and so does anyone facing a recruit or the
// leader. The comparison relies on LEADER being ordered above OFFICER in GuildRank.
bool GuildMemberManagementPopup::CanPromote(GuildRank memberRank, GuildRank myRank)
{
    return (memberRank == GuildRank::SOLDIER && myRank >= GuildRank::OFFICER) ||
           (memberRank == GuildRank::OFFICER && myRank == GuildRank::LEADER);
}

// Officers are the only rank that can be demoted, and only by the leader.
bool GuildMemberManagementPopup::CanDemote(GuildRank memberRank, GuildRank myRank)
{
    return memberRank == GuildRank::OFFICER && myRank == GuildRank::LEADER;
}

// Reaches further down than CanPromote: the first test takes in SOLDIER and whatever is ordered
// below it. A member with the rank LEADER matches neither test, so nobody can kick the leader.
bool GuildMemberManagementPopup::CanKick(GuildRank memberRank, GuildRank myRank)
{
    return (memberRank <= GuildRank::SOLDIER && myRank >= GuildRank::OFFICER) ||
           (memberRank == GuildRank::OFFICER && myRank == GuildRank::LEADER);
}

// Registers the states that Init later switches between, so a state used there has to be set here
// first. The LOCK states get no callback, which leaves a locked button without an action of this
// popup.
void GuildMemberManagementPopup::Initialize()
{
    Super::Initialize();
    _kickButton->InitButton();
    _kickButton->SetState(ButtonStateEnum::BAD_ACTION, {.callback = {this, &Self::Kick}});
    _kickButton->SetState(ButtonStateEnum::LOCK, {});
    _demoteButton->InitButton();
    _demoteButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::Demote}});
    _demoteButton->SetState(ButtonStateEnum::LOCK, {});
    _promoteButton->InitButton();
    _promoteButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::Promote}});
    _promoteButton->SetState(ButtonStateEnum::LOCK, {});
    _dateModel = GetTesselModel<DateModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _guildModel = GetModel<GuildModel>();
    if (_playerInfoBackground) {
        _playerInfoBackground->SetSprite(Assets().Load<Sprite>(STORE_TITLE_BACKGROUND));
    }
}

void GuildMemberManagementPopup::Init(const GuildMemberConfig& member)
{
    // A copy of its own, so that the id which Send reads stays the same even if the guild's member
    // data is replaced while the popup is open.
    _memberToManage = New<GuildMemberConfig>(member);
    ReadableText feedback = Localization::GetReadable("GUILD_MANAGE_BODY", true);
    const std::optional<DateTime> joined = DateTime::TryParse(member.createdAt);
    // A join date that cannot be parsed counts as exactly SETTLING_SECONDS, which is not below the
    // limit, so such a member is treated as settled and not held back.
    const int seniority = joined
                              ? static_cast<int>((_dateModel->GetCurrentServerUtcDateTime() - *joined).TotalSeconds())
                              : SETTLING_SECONDS;
    const bool isNew = seniority < SETTLING_SECONDS;
    // Only a new member's text gets the remaining time: someone who joined 100 seconds ago sees
    // SETTLING_SECONDS minus 100. Otherwise the marker stays in the text, which is hidden further
    // down.
    if (isNew) {
        feedback =
            Strings::Replace(feedback, "{:TIMER}", StringFormatHelper::SecondToTime(SETTLING_SECONDS - seniority));
    }

    const GuildRank myRank = MyRank(*_guildModel, *_playerProgressionModel);
    _title->SetText(Upper("MEMBER_MANAGEMENT_TITLE"));
    _playerName->SetText(member.username);
    _playerRank->SetText(LocalizationEnumHelper::GuildRankEnumToKey().At(member.rank).ToUpper());

    _kickButton->RefreshTitle(Upper("KICK_BUTTON"));
    // Kicking depends on the ranks alone; the settling time holds back only demotion and
    // promotion.
    _kickButton->ChangeState(CanKick(member.rank, myRank) ? ButtonStateEnum::BAD_ACTION : ButtonStateEnum::LOCK);
    _demoteButton->RefreshTitle(Upper("DEMOTE_BUTTON"));
    const bool canDemote = CanDemote(member.rank, myRank) && !isNew;
    _demoteButton->ChangeState(canDemote ? ButtonStateEnum::NORMAL : ButtonStateEnum::LOCK);
    _promoteButton->RefreshTitle(Upper("PROMOTE_BUTTON"));
    const bool canPromote = CanPromote(member.rank, myRank) && !isNew;
    _promoteButton->ChangeState(canPromote ? ButtonStateEnum::NORMAL : ButtonStateEnum::LOCK);

    _feedbackTimer->Owner().SetActive(isNew);
    _feedbackTimer->SetText(feedback);
    if (_feedbackParent) {
        _feedbackParent->SetActive(isNew);
    }
    ShowGuildMemberPortrait(*_playerPortraitWidget, member.id, PortraitHelper::LoadPortrait(member.portrait),
                            member.pvpPoints, member.level, _pvpModel->ranks, true);
}

// The popup closes first: the change comes back through the guild's update.
void GuildMemberManagementPopup::Send(int eventId, HB_StandardButton& button)
{
    Close();
    // The id comes from the copy made in Init, so Init must have run before any button can be
    // pressed. The button's object travels with the event.
    DispatchTessel(this, New<GuildReferenceNetworkEvent>(eventId, _memberToManage->id, &button.Owner()));
}

// Kick, Demote and Promote ignore the state number they are given and differ only in the event and
// the button they pass to Send.
void GuildMemberManagementPopup::Kick(int)
{
    Send(GuildReferenceNetworkEvent::KICK_GUILD_MEMBER, *_kickButton);
}

void GuildMemberManagementPopup::Demote(int)
{
    Send(GuildReferenceNetworkEvent::DEMOTE_GUILD_MEMBER, *_demoteButton);
}

void GuildMemberManagementPopup::Promote(int)
{
    Send(GuildReferenceNetworkEvent::PROMOTE_GUILD_MEMBER, *_promoteButton);
}

void GuildLeaderLeavePromotePopup::Describe(TypeBuilder<GuildLeaderLeavePromotePopup>& type)
{
    type.Field("guildMemberList", &Self::_guildMemberList).Required();
    type.Field("membersWidgetButtons", &Self::_membersWidgetButtons);
    type.Field("content", &Self::_content).Required();
    type.Field("warningFeedback", &Self::_warningFeedback).Required();
}

void GuildLeaderLeavePromotePopup::Initialize()
{
    Super::Initialize();
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _pvpModel = GetModel<PvpModel>();
    showStarted.Add({this, &Self::OnShowStarted});
    // The button list is also a described field, so it may arrive with any length; resizing makes
    // index 1 valid. Only the callback and the text of that entry are replaced, and its other
    // settings stay as they came.
    _membersWidgetButtons.resize(2);
    _membersWidgetButtons[1].onClicked = {this, &Self::OnPromotePressed};
    _membersWidgetButtons[1].altText = Upper("PROMOTE_BUTTON");
    _guildMemberList->SetTabType(GuildMembersTab::Promote);
    // Asks for the members to be sorted by team power. The list is not built here but in
    // OnShowStarted, from the order that sortedMembers has by then.
    DispatchTessel(this, New<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS,
                                                    GuildMemberSortingType::TEAM_POWER));
}

void GuildLeaderLeavePromotePopup::OnShowStarted(IPopup&)
{
    // Unsubscribes at the first call, so the list is built once for each Initialize.
    showStarted.RemoveAll(this);
    OnSortedGuildMembers();
}

// Fills the list with the members who can take over: everyone of officer rank or above except the
// player. It clears the old lines first, so a repeated call adds no duplicates. The guild read
// here is selectedGuild, which must be set, and not ownGuild.
void GuildLeaderLeavePromotePopup::OnSortedGuildMembers()
{
    _guildMemberList->Clear();
    int lines = 0;
    int place = 0;
    for (const Ref<GuildMemberConfig>& member : _guildModel->selectedGuild->sortedMembers) {
        ++place;
        if (member->id == _playerProgressionModel->id || member->rank < GuildRank::OFFICER) {
            continue;
        }
        const GuildMemberPlayerInfo info = GuildMemberPlayerInfo::Of(*member);
        _guildMemberList->SetupModels(lines, _playerProgressionModel, _guildModel);
        _guildMemberList->SetGuildMember(lines, info, PortraitHelper::LoadPortrait(member->portrait),
                                         GuildElapsedTime(member->connectedAt, *_dateModel),
                                         StringFormatHelper::ToThousandSeparatorFormat(member->power), false,
                                         _pvpModel->ranks, place, true);
        _guildMemberList->SetupButtons(lines, _membersWidgetButtons);
        ++lines;
    }
    // Exactly one of the two is visible: the list when there is a candidate, the warning when
    // there is none.
    _content->SetActive(lines > 0);
    _warningFeedback->SetActive(lines == 0);
    if (lines > 0) {
        _guildMemberList->SetupHeadingsAfterDelay();
    }
}

// Sends nothing to the server itself; the listener of Promoted decides what follows from the
// chosen id.
void GuildLeaderLeavePromotePopup::OnPromotePressed(const std::string& playerId)
{
    Promoted.Execute(playerId);
    Close();
}

void GuildLeaderLeaveConfirmationPopup::Describe(TypeBuilder<GuildLeaderLeaveConfirmationPopup>& type)
{
    type.Field("guildMemberWidget", &Self::_guildMemberWidget).Required();
    type.Field("newLeaderHeading", &Self::_newLeaderHeading).Required();
}

// The title, the description and both buttons belong to the base class, so its Initialize runs
// before they are changed. The confirm button may be absent and is tested for that.
void GuildLeaderLeaveConfirmationPopup::Initialize()
{
    Super::Initialize();
    _guildModel = GetModel<GuildModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _cancelButton->SetState(ButtonStateEnum::BAD_ACTION, {.callback = {this, &Self::OnCancelButtonClickHandler}});
    _cancelButton->ChangeState(ButtonStateEnum::BAD_ACTION);
    _title->SetText(Upper("LEAVE_GUILD_TITLE"));
    _description->SetText(Upper("CONFIRMATION_TEXT_LEAVE_GUILD"));
    _cancelButton->RefreshTitle(Upper("GUILD_HUB_LEAVE_CONFIRM_NEGATIVE"));
    if (_confirmButton) {
        _confirmButton->RefreshTitle(Upper("CONFIRM"));
    }
    _newLeaderHeading->SetText(Upper("GUILD_HUB_NEW_LEADER_TITLE"));
}

// The id is stored before the lookup, so it is kept even if the member is not found; the widget is
// then left as it is, and the confirmation looks for the member again.
void GuildLeaderLeaveConfirmationPopup::InitializeGuildMemberWidget(const std::string& playerId)
{
    _newLeaderPlayerId = playerId;
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildMemberConfig> member = guild ? guild->members.GetOr(playerId, nullptr) : nullptr;
    if (!member) {
        return;
    }
    _guildMemberWidget->SetupModels(_playerProgressionModel, _guildModel);
    _guildMemberWidget->SetGuildMember(GuildMemberPlayerInfo::Of(*member),
                                       PortraitHelper::LoadPortrait(member->portrait),
                                       GuildElapsedTime(member->connectedAt, *_dateModel),
                                       std::to_string(member->power), false, _pvpModel->ranks, 0, false);
}

// A successor who has left in the meantime is not promoted; the leaving goes on.
void GuildLeaderLeaveConfirmationPopup::OnConfirmButtonClickHandler(int state)
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (guild && guild->members.Contains(_newLeaderPlayerId)) {
        // Goes out before the base class handles the confirmation, so the promotion is dispatched
        // ahead of whatever that sets off. This event carries the rank LEADER, where the
        // management popup's promotion carries its button.
        DispatchTessel(this, New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::PROMOTE_GUILD_MEMBER,
                                                             _newLeaderPlayerId, GuildRank::LEADER));
    }
    Super::OnConfirmButtonClickHandler(state);
}

// The state's look has no title of its own: the button keeps the one its context gave it.
void GuildLeaderLeaveStandardInformativePopup::Initialize()
{
    Super::Initialize();
    if (_confirmButton) {
        // The state is registered before the button changes to it, and its empty context adds no
        // callback here.
        _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {});
        _confirmButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
}

} // namespace Halberd
