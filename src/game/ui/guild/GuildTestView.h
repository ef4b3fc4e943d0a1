#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Button;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class GuildConfig;
class GuildMemberConfig;
class GuildModel;
class PlayerModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// A developer's screen with a button for each request about guilds, their chat and their war, sent with fixed
/// inputs. It sends what the real screens send, and the same controllers answer. Reached by holding Left Control while
/// opening the hub's guild sign.
///
/// An operation that needs an entry the data lacks (a found guild, a second member, a third assignment) does nothing.
class GuildTestView final : public VantorComplientView
{
    DECLARE_TYPE(GuildTestView, VantorComplientView);

public:
    /// The page size of the guild search and of the guild hub.
    static constexpr int RESULT_COUNT = 10;

    static void Describe(TypeBuilder<GuildTestView>& type);

    void SearchGuilds();
    void GetGuildHubInfo();
    void GetGuildInfo();
    void CreateGuild();
    void EditGuild();
    void LeaveGuild();
    void ApplyToGuild();
    void CancelApply();
    void AcceptApply();
    void RefuseApply();
    void Promote();
    void Demote();
    void Kick();
    void SendMail();
    void SendMailWithUI();
    void SendDirectMailWithUI();
    void SortGuildMembers();
    void SortGuildApplications();
    void CheckGuildName();
    void Request();
    void Donate();

    void Connect();
    void Disconnect();
    void SendChatMessage();
    void LoadMoreMessages();

    void GetGuildPvpInfo();
    void Enlist();
    void UnlockAssignment();
    void PvpPrepare();
    void PvpPlay();
    void WarMM();
    void WarEnter();
    void WarFight();
    void WarSkip();
    void WarPlay();
    void WarCollection();
    void WarChoice();
    void ClaimGacha();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnGuildsSearched();
    void OnStateChanged(StateController* from, StateController& to);
    void ShowWhenCurrent(const StateController& state);

    GuildConfig* FoundGuild() const;
    GuildMemberConfig* MemberOne() const;
    /// The first application to the player's own guild, if any.
    const std::string* FirstApplicationId() const;

    Handle<GuildModel> _guildModel;
    Handle<PlayerModel> playerModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<SceneObject> _root;
    Handle<Button> guildCreateButton;
    Handle<Button> guildFoundButton;
    Handle<Button> guildApplyButton;
    Handle<Button> guildCancelButton;
};

} // namespace Halberd
