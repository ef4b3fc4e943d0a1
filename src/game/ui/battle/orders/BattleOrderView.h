#pragma once

#include "game/ui/battle/orders/AbstractOrderButtonsView.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Halberd {

class BattleOrderButton;
class BattleSoldiersModel;

/// One side's tactical orders as order buttons. The player's side launches its orders by tapping them; the view pauses
/// the battle for an order's splash and while the player picks its target, fills the buttons with the cooldown and the
/// duration, and shows the locks. The opponent's side acts only in PvP battles, where it launches its orders by itself
/// and shows the opponent's name. Orders change only through the events that the view dispatches.
class BattleOrderView final : public AbstractOrderButtonsView
{
    DECLARE_TYPE(BattleOrderView, AbstractOrderButtonsView);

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

    void FollowBattleState(BattleStateType state) override;
    void OnGaveUp();
    void OnBattlePausedByUser();
    void OnBattleResumedByUser();
    void OnTeamAnnihilated(std::string_view team);

    void FillButton(int slot, const OrderConfig& config) override;
    void UnbindButton(int slot) override;
    OrderState StateWithoutTarget() const override { return OrderState::READY; }
    BattleOrderButton& CreateButton(int slot);
    void ShowButton(int slot) override;
    void HideSlot(int slot) override;
    void SetNamePanelShown(bool isShown) override;

    void OnButtonClicked(BattleOrderButton& button, uint32_t orderId);

    void OnOrderStateChanged(const OrderConfig& config, OrderState state) override;
    void OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer) override;
    void OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer& timer) override;
    void OnOrderLockUpdated(const OrderConfig& config, bool isLocked) override;

    Task<> ShowSecondSlotLater();

    void SendButtonEvent(const BattleOrderButton& button, std::string_view suffix) const;
    /// The slot's button, or null.
    BattleOrderButton* ButtonAt(int slot) const;

    Ref<Engine::Template> _battleOrderButtonTemplate;
    Handle<SceneObject> _shadow;

    std::vector<Handle<BattleOrderButton>> _battleOrderButtons;

    Handle<BattleSoldiersModel> battleSoldiersModel;
};

} // namespace Halberd
