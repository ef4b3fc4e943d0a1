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
class BattleOrderButton;
class BattlePauseService;
class BattleSoldiersModel;
class GuildModel;
class OrderConfig;
class OrdersModel;
class PvpModel;
class TeamDeploymentModel;

/// One side's tactical orders as order buttons. The player's side launches its orders by tapping them; the view pauses
/// the battle for an order's splash and while the player picks its target, fills the buttons with the cooldown and the
/// duration, and shows the locks. The opponent's side acts only in PvP battles, where it launches its orders by itself
/// and shows the opponent's name. Orders change only through the events that the view dispatches.
class BattleOrderView final : public VantorComplientView
{
    DECLARE_TYPE(BattleOrderView, VantorComplientView);

public:
    /// Seconds between the appearance of the player's first and second button.
    static constexpr float SECOND_ORDER_APPEARENCE_DELAY = 0.1f;

    static void Describe(TypeBuilder<BattleOrderView>& type);

    /// A tap on `button` for the order `orderId`; `hasSucceeded` is true when it launched the order.
    void TryInitBattleOrderButton(BattleOrderButton& button, uint32_t orderId, bool& hasSucceeded);

    /// Backs out of the team's playing order: a target selection goes back to READY and lets the battle run on, an
    /// active order stops. `button` plays its cancel look; without one both buttons do.
    void CancelOrderTargeting(BattleOrderButton* button);

    const std::vector<Handle<BattleOrderButton>>& Buttons() const { return _battleOrderButtons; }

    bool ordersEnabled = false;
    Vector3 blueButton0anchoredPosition{-155, -1, 0};
    Vector3 blueButton1anchoredPosition{-10, 74, 0};
    Vector3 redButton0anchoredPosition{-150, -140, 0};
    Vector3 redButton1anchoredPosition{-16, -215, 0};

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnEnvironmentAdded(int layerId);
    void OnBattleStateChanged(BattleStateType state);
    void OnGaveUp();
    void OnBattlePausedByUser();
    void OnBattleResumedByUser();
    void OnTeamAnnihilated(std::string_view team);
    void OnDisableOrder(int index, bool isDisabled);

    void BuildButtons();
    BattleOrderButton& CreateButton(int slot);
    void ShowSlot(int slot);
    void HideSlot(int slot);
    bool IsSlotDisabled(int slot) const;
    void FillOpponentName();
    void SetNamePanelShown(bool isShown);
    void BindOrder(uint32_t orderId, bool isBound);

    void OnButtonPressed(BattleOrderButton& button, uint32_t orderId);
    void OnButtonReleased(BattleOrderButton& button, uint32_t orderId);
    void OnButtonClicked(BattleOrderButton& button, uint32_t orderId);

    void OnOrderStateChanged(const OrderConfig& config, OrderState state);
    void OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer);
    void OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer& timer);
    void OnOrderLockUpdated(const OrderConfig& config, bool isLocked);
    void OnMainAgentChanged(std::string_view team, uint32_t agentId);

    void StartSplashPause();
    void OnSplashPauseChanged(bool isPaused);
    void StartTargetSelectionPause();
    void OnTargetSelectionPauseChanged(bool isPaused);
    void ReleaseTargetSelectionPause();

    Task<> ShowSecondSlotLater();
    Task<> EmphasizeRedOrder();
    Task<> RelaunchRedOrder();

    void ChangeOrderState(uint32_t orderId, OrderState state) const;
    void LockOrder(uint32_t orderId, bool apply, int mask) const;
    void SendButtonEvent(const BattleOrderButton& button, std::string_view suffix) const;
    /// The slot's button, or null.
    BattleOrderButton* ButtonAt(int slot) const;
    /// The slot of the order, or -1.
    int SlotOf(uint32_t orderId) const;
    uint32_t OtherOrderId(int slot) const;
    bool IsBlue() const { return _team == TeamEnum::BLUE; }
    bool IsBattleRunning() const;
    bool IsPvpBattle() const;

    Ref<Engine::Template> _battleOrderButtonTemplate;
    Handle<Engine::Text> _playerNameText;
    Handle<SceneObject> _shadow;
    TeamEnum _team = TeamEnum::BLUE;

    std::vector<Handle<BattleOrderButton>> _battleOrderButtons;
    std::vector<Ref<OrderConfig>> _teamOrderConfigs;
    OrderedMap<uint32_t, int> _idToIndex;

    Handle<BattlePauseService> _battlePauseService;
    Handle<BattleSoldiersModel> battleSoldiersModel;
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
