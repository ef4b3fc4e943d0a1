#pragma once

#include "base/tasks/Task.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/orders/OrderState.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/toolkit/VantorComplientView.h"

namespace Engine {
class Template;
class Text;
} // namespace Engine

namespace Quillon {
class Environment;
class Timer;
} // namespace Quillon

namespace Halberd {

class BattleModel;
class BattlePauseService;
class GuildModel;
class LaunchOrderButton;
class OrderConfig;
class OrdersModel;
class PvpModel;
class TeamDeploymentModel;

/// The orders of one side as launch buttons: the same rules as the battle order buttons, on buttons that slide into
/// view as each wave starts and back as it ends, show the first rank's tactic while their order is launched, and flash
/// when their cooldown is over. The player's side always builds its buttons; the opponent's, in PvP battles only.
class LaunchOrderView final : public VantorComplientView
{
    DECLARE_TYPE(LaunchOrderView, VantorComplientView);

public:
    static constexpr char TIMER_TACTIC[] = "LaunchOrderTactic";
    /// Seconds.
    static constexpr float TIME_TICK = 1.0f / 30;
    static constexpr float TACTIC_END_DISPLAY_DURATION = 1;
    /// Canvas units by which the player's buttons slide into view.
    static constexpr float FIRST_ORDER_OFFSET = -400;
    static constexpr float SECOND_ORDER_OFFSET = -240;

    static void Describe(TypeBuilder<LaunchOrderView>& type);

    const std::vector<Handle<LaunchOrderButton>>& Buttons() const { return _launchOrderButtons; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnEnvironmentAdded(int layerId);
    void OnBattleStateChanged(BattleStateType state);
    void OnDisableOrder(int index, bool isDisabled);
    void BuildButtons();
    LaunchOrderButton& CreateButton(int slot);
    void MoveButtons(bool isIntoView);
    void ShowSlot(int slot);
    void HideSlot(int slot);
    bool IsSlotDisabled(int slot) const;
    void SetNamePanelShown(bool isShown);
    void FillOpponentName();
    void BindOrder(uint32_t orderId, bool isBound);

    void OnButtonPressed(LaunchOrderButton& button, uint32_t orderId);
    void OnButtonReleased(LaunchOrderButton& button, uint32_t orderId);
    void OnButtonClicked(LaunchOrderButton& button, uint32_t orderId);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer);
    void OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer& timer);
    void OnOrderLockUpdated(const OrderConfig& config, bool isLocked);
    void OnMainAgentChanged(std::string_view team, uint32_t agentId);
    void OnTacticDisplayTimerStopped(Quillon::Timer& timer);

    void ShowTactics(LaunchOrderButton& button, const OrderConfig& config);
    void StartTacticDisplayTimer();
    void StartSplashPause();
    void OnSplashPauseChanged(bool isPaused);
    void StartTargetSelectionPause();
    void OnTargetSelectionPauseChanged(bool isPaused);
    void ReleaseTargetSelectionPause();
    Task<> PauseForTargetAtFrameEnd();
    Task<> EmphasizeRedOrder();
    Task<> RelaunchRedOrder();

    void ChangeOrderState(uint32_t orderId, OrderState state) const;
    void LockOrder(uint32_t orderId, bool apply, int mask) const;
    LaunchOrderButton* ButtonAt(int slot) const;
    int SlotOf(uint32_t orderId) const;
    uint32_t OtherOrderId(int slot) const;
    bool IsBlue() const { return _team == TeamEnum::BLUE; }
    bool IsBattleRunning() const;
    bool IsPvpBattle() const;

    Ref<Engine::Template> _launchOrderButtonTemplate;
    Handle<Engine::Text> _playerNameText;
    TeamEnum _team = TeamEnum::BLUE;
    Vector3 _button0LocalStartPosition{96, 64, 0};
    Vector3 _button1LocalStartPosition{124, 64, 0};

    std::vector<Handle<LaunchOrderButton>> _launchOrderButtons;
    std::vector<Ref<OrderConfig>> _teamOrderConfigs;
    OrderedMap<uint32_t, int> _idToIndex;
    Ref<Quillon::Timer> _tacticDisplayTimer;

    Handle<BattlePauseService> _battlePauseService;
    Handle<OrdersModel> _ordersModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Handle<BattleModel> _battleModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<Quillon::Environment> _environment;
    bool _isEnvironmentAwaited = false;

    float _splashDuration = 0;
    float _redOrderEmphasisDuration = 0;
    float _redOrderInitDelay = 0;
    std::string _teamName;
    bool _hasOrderPlaying = false;
    /// As on the battle order buttons: one source of the pause while the player picks a target.
    bool _isTargetSelectionPauseHeld = false;
};

} // namespace Halberd
