#pragma once

#include "game/net/bridge/VantorComplientView.h"

#include <vector>

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class CustomText;
class DateModel;
class DoubleTitleHeaderWidget;
class GuildModel;
class HB_StandardButton;
class HB_StandardIconButton;
class PlayerCartoucheWidget;
class PvpModel;
class TimeModel;
class WarChoiceGuildPanelWidget;

/// The running guild war: the time left, the player's battles out of those allowed, one panel per guild of the war
/// group, the war's best player, and the way to the next battle, to the war's leaderboard and to the own guild's
/// progression.
class GuildWarChoiceView final : public VantorComplientView
{
    DECLARE_TYPE(GuildWarChoiceView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildWarChoiceView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void RefreshAll();
    void RefreshGuildPanels();
    void RefreshMVP();
    void RefreshBattleButton();
    void OnTimerHandler();
    void RealtimeMessageReceivedHandler();

    void OnBattleButtonCLicked(int);
    void OnBattleButtonLockedClicked(int);
    void OnLeaderboardButtonClicked(int);
    void OnPlayerGuildInfoButtonClicked();
    void OnBattleInfoButtonClicked(int);

    int Constant(uint32_t id) const;
    int LivesLeft() const;

    Handle<SceneObject> _root;
    Handle<DoubleTitleHeaderWidget> _headerTitles;
    Handle<HB_StandardIconButton> _leaderboardButton;
    /// Opens the war's battles, one by one; may be absent.
    Handle<HB_StandardIconButton> _battleInfoButton;
    Handle<HB_StandardButton> _battleButton;
    Handle<PlayerCartoucheWidget> _mvpCartouche;
    Handle<CustomText> _mvpScore;
    Handle<CustomText> _mvpLabel;
    Handle<WarChoiceGuildPanelWidget> _playerGuildPanel;
    std::vector<Handle<WarChoiceGuildPanelWidget>> _otherGuildPanels;

    Handle<TimeModel> _timeModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<GuildModel> _guildModel;
    Handle<DateModel> _dateModel;
    Handle<PvpModel> _pvpModel;
    Handle<ConstantsConfigModel> _constantsModel;
};

} // namespace Halberd
