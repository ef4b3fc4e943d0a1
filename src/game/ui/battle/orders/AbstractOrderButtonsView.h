#pragma once

#include "base/tasks/Task.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/orders/OrderState.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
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
class OrderConfig;
class OrdersModel;
class PvpModel;
class TeamDeploymentModel;

/// What the two kinds of order buttons of a side share: start-up and teardown, the side's orders and their slots, the
/// building of the buttons, holding a button while it is pressed, the events that change an order, the splash pause,
/// the pause while the player picks a target, the opponent's name and the red side's own launches. Each kind creates,
/// fills, shows and answers its own buttons.
class AbstractOrderButtonsView : public VantorComplientView
{
    DECLARE_TYPE(AbstractOrderButtonsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractOrderButtonsView>& type);

protected:
    // The lock that the buttons set when they are built, and the one that a launch puts on the other order.
    static constexpr int BUILT_LOCK = 2;
    static constexpr int LAUNCH_LOCK = 4;

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// Follows the battle while the side takes part in it, the red side in PvP only: the buttons are hidden while the
    /// arena is set up, and the kind answers every state.
    void OnBattleStateChanged(BattleStateType state);
    virtual void FollowBattleState(BattleStateType state) = 0;
    /// Shows the panel of the side's player name, or hides it.
    virtual void SetNamePanelShown(bool isShown) = 0;
    /// Creates the slot's button, or takes the one it already has, and shows `config` on it.
    virtual void FillButton(int slot, const OrderConfig& config) = 0;
    /// Stops hearing the slot's button, if it has one.
    virtual void UnbindButton(int slot) = 0;
    /// The order's state when the battle runs on after a target selection that chose none.
    virtual OrderState StateWithoutTarget() const = 0;
    /// Shows the slot's button, if it has one, unless the slot is disabled or it is the red side's outside PvP.
    void ShowSlot(int slot);
    /// Shows the button of a slot that may be shown.
    virtual void ShowButton(int slot) = 0;
    virtual void HideSlot(int slot) = 0;
    virtual void OnOrderStateChanged(const OrderConfig& config, OrderState state) = 0;
    virtual void OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer) = 0;
    virtual void OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer& timer) = 0;
    virtual void OnOrderLockUpdated(const OrderConfig& config, bool isLocked) = 0;

    /// Hears the orders that the model disables and the targets that the player chooses.
    void BindOrdersModel();
    void BuildButtons();

    /// Hears the button's clicks, and shows it held down while the player presses it; or stops doing both.
    template <class Button>
    void HearButton(Button& button, const typename decltype(Button::clicked)::Listener& onClicked, bool isBound)
    {
        button.pressed.SetBound({this, &AbstractOrderButtonsView::OnButtonPressed<Button>}, isBound);
        button.released.SetBound({this, &AbstractOrderButtonsView::OnButtonReleased<Button>}, isBound);
        button.clicked.SetBound(onClicked, isBound);
    }

    /// Hides every button and the panel of the side's player name, as the battle is cleaned up.
    template <class Button>
    void HideEveryButton(const std::vector<Handle<Button>>& buttons)
    {
        for (const Handle<Button>& button : buttons) {
            if (button) {
                button->Owner().SetActive(false);
            }
        }
        SetNamePanelShown(false);
    }

    void OnEnvironmentAdded(int layerId);
    void OnDisableOrder(int index, bool isDisabled);
    bool IsSlotDisabled(int slot) const;
    void FillOpponentName();
    /// Follows the order's lock, state and timer, or stops following them.
    void BindOrder(uint32_t orderId, bool isBound);

    /// What a view of either kind does when one of its side's orders changes state, whatever its buttons do: a launch
    /// locks the other order and a cooldown frees it, the splash pauses the blue side's battle and emphasises the red
    /// side's order, and the red side launches its next order once one is free.
    void FollowOrderState(int slot, OrderState state);
    void StartSplashPause();
    void OnSplashPauseChanged(bool isPaused);
    void StartTargetSelectionPause();
    void OnTargetSelectionPauseChanged(bool isPaused);
    void ReleaseTargetSelectionPause();
    void OnMainAgentChanged(std::string_view team, uint32_t agentId);
    Task<> EmphasizeRedOrder();
    Task<> RelaunchRedOrder();

    void ChangeOrderState(uint32_t orderId, OrderState state) const;
    void LockOrder(uint32_t orderId, bool apply, int mask) const;
    /// The slot of the order, or -1.
    int SlotOf(uint32_t orderId) const;
    uint32_t OtherOrderId(int slot) const;
    bool IsBlue() const { return _team == TeamEnum::BLUE; }
    bool IsBattleRunning() const;
    bool IsPvpBattle() const;

    Handle<Engine::Text> _playerNameText;
    TeamEnum _team = TeamEnum::BLUE;

    std::vector<Ref<OrderConfig>> _teamOrderConfigs;
    OrderedMap<uint32_t, int> _idToIndex;

    Handle<BattlePauseService> _battlePauseService;
    Handle<OrdersModel> _ordersModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
    Handle<BattleModel> _battleModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<Quillon::Environment> _environment;
    bool _isEnvironmentAwaited = false;

    /// Seconds.
    float _splashDuration = 0;
    float _redOrderEmphasisDuration = 0;
    float _redOrderInitDelay = 0;
    std::string _teamName;
    bool _hasOrderPlaying = false;

    /// The view holds one source of the battle's pause while the player picks a target. Choosing one releases it in
    /// the target's controller; a cancel releases it here.
    bool _isTargetSelectionPauseHeld = false;

private:
    template <class Button>
    void OnButtonPressed(Button& button, uint32_t)
    {
        button.Hold(true);
    }

    template <class Button>
    void OnButtonReleased(Button& button, uint32_t)
    {
        button.Hold(false);
    }
};

} // namespace Halberd
