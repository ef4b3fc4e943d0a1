#pragma once

#include "base/tasks/Task.h"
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

/// What the two kinds of order buttons of a side share: the side's orders and their slots, the events that change an
/// order, the splash pause, the opponent's name and the red side's own launches. Each kind builds, shows and answers
/// its own buttons.
class AbstractOrderButtonsView : public VantorComplientView
{
    DECLARE_TYPE(AbstractOrderButtonsView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractOrderButtonsView>& type);

protected:
    virtual void ShowSlot(int slot) = 0;
    virtual void HideSlot(int slot) = 0;
    virtual void OnOrderStateChanged(const OrderConfig& config, OrderState state) = 0;
    virtual void OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer) = 0;
    virtual void OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer& timer) = 0;
    virtual void OnOrderLockUpdated(const OrderConfig& config, bool isLocked) = 0;

    void OnEnvironmentAdded(int layerId);
    void OnDisableOrder(int index, bool isDisabled);
    bool IsSlotDisabled(int slot) const;
    void FillOpponentName();
    /// Follows the order's lock, state and timer, or stops following them.
    void BindOrder(uint32_t orderId, bool isBound);

    void StartSplashPause();
    void OnSplashPauseChanged(bool isPaused);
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
};

} // namespace Halberd
