#pragma once

#include "base/signals/Signal.h"
#include "framework/popups/BasePopup.h"
#include "framework/tessel/EventId.h"
#include "game/ui/guild/GuildMemberWidgets.h"
#include "game/ui/popups/dialogs/BaseDialogs.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Halberd {

class DateModel;
class GuildMemberConfig;
class GuildModel;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class PvpModel;

/// What the player's role allows on one member: kick, demote, promote, with a day's wait after the member joined.
class GuildMemberManagementPopup final : public BasePopup<GuildMemberManagementPopup>
{
    DECLARE_TYPE(GuildMemberManagementPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildMemberManagementPopup>& type);

    /// A member who joined less than this many seconds ago is neither promoted nor demoted.
    static constexpr int SETTLING_SECONDS = 86400;

    /// What a player of `myRank` may do to a member of `memberRank`.
    static bool CanPromote(GuildRank memberRank, GuildRank myRank);
    static bool CanDemote(GuildRank memberRank, GuildRank myRank);
    static bool CanKick(GuildRank memberRank, GuildRank myRank);

    void Init(const GuildMemberConfig& member);

private:
    void Initialize() override;
    void Kick(int);
    void Demote(int);
    void Promote(int);
    void Send(int eventId, HB_StandardButton& button);

    Handle<Text> _title;
    Handle<Text> _playerName;
    Handle<Text> _playerRank;
    Handle<Text> _feedbackTimer;
    /// What frames the feedback, hidden with it.
    Handle<SceneObject> _feedbackParent;
    Handle<HB_StandardButton> _kickButton;
    Handle<HB_StandardButton> _demoteButton;
    Handle<HB_StandardButton> _promoteButton;
    Handle<PlayerPortraitWidget> _playerPortraitWidget;
    Handle<Image> _playerInfoBackground;

    Handle<DateModel> _dateModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Ref<GuildMemberConfig> _memberToManage;
};

/// The officers from whom a leaving leader picks a successor.
class GuildLeaderLeavePromotePopup final : public BasePopup<GuildLeaderLeavePromotePopup>
{
    DECLARE_TYPE(GuildLeaderLeavePromotePopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildLeaderLeavePromotePopup>& type);

    int Priority() const override { return PopupPriority::VERY_HIGH; }

    /// With the chosen player's id.
    Signal<const std::string&> Promoted;

private:
    void Initialize() override;
    void OnShowStarted(IPopup&);
    void OnSortedGuildMembers();
    void OnPromotePressed(const std::string& playerId);

    Handle<GuildMemberListWidget> _guildMemberList;
    std::vector<GuildMemberWidgetButtonData> _membersWidgetButtons;
    Handle<SceneObject> _content;
    Handle<SceneObject> _warningFeedback;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<DateModel> _dateModel;
    Handle<PvpModel> _pvpModel;
};

/// The leaving leader's last word, with the chosen successor: confirming makes them the leader, then leaves.
class GuildLeaderLeaveConfirmationPopup final : public BaseYesNoPopup<GuildLeaderLeaveConfirmationPopup>
{
    DECLARE_TYPE(GuildLeaderLeaveConfirmationPopup, BaseYesNoPopup);

public:
    static void Describe(TypeBuilder<GuildLeaderLeaveConfirmationPopup>& type);

    void InitializeGuildMemberWidget(const std::string& playerId);

private:
    void Initialize() override;
    void OnConfirmButtonClickHandler(int state) override;

    Handle<GuildMemberInfoWidget> _guildMemberWidget;
    Handle<Text> _newLeaderHeading;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<DateModel> _dateModel;
    Handle<PvpModel> _pvpModel;
    std::string _newLeaderPlayerId;
};

/// A one-button notice of the leader-leave family, whose button calls to action. No screen opens it yet.
///
///     GuildLeaderLeaveStandardInformativePopup::Open({{.title = title, .description = text}, {this, &View::OnRead}});
class GuildLeaderLeaveStandardInformativePopup final
    : public BaseYesPopup<GuildLeaderLeaveStandardInformativePopup, YesPopupContext>
{
    DECLARE_TYPE(GuildLeaderLeaveStandardInformativePopup, BaseYesPopup);

private:
    void Initialize() override;
};

/// The time from `date` to now, in at most two units.
std::string GuildElapsedTime(const std::string& date, const DateModel& dateModel);

} // namespace Halberd
