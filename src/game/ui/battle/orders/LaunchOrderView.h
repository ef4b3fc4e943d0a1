#pragma once

#include "game/ui/battle/orders/AbstractOrderButtonsView.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Halberd {

class LaunchOrderButton;

/// The orders of one side as launch buttons: the same rules as the battle order buttons, on buttons that slide into
/// view as each wave starts and back as it ends, show the first rank's tactic while their order is launched, and flash
/// when their cooldown is over. The player's side always builds its buttons; the opponent's, in PvP battles only.
class LaunchOrderView final : public AbstractOrderButtonsView
{
    DECLARE_TYPE(LaunchOrderView, AbstractOrderButtonsView);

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

    void FollowBattleState(BattleStateType state) override;
    void FillButton(int slot, const OrderConfig& config) override;
    void UnbindButton(int slot) override;
    /// A target selection that chose none costs the order its cooldown.
    OrderState StateWithoutTarget() const override { return OrderState::COOLDOWN; }
    LaunchOrderButton& CreateButton(int slot);
    void MoveButtons(bool isIntoView);
    void ShowButton(int slot) override;
    void HideSlot(int slot) override;
    void SetNamePanelShown(bool isShown) override;

    void OnButtonClicked(LaunchOrderButton& button, uint32_t orderId);
    void OnOrderStateChanged(const OrderConfig& config, OrderState state) override;
    void OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer) override;
    void OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer& timer) override;
    void OnOrderLockUpdated(const OrderConfig& config, bool isLocked) override;
    void OnTacticDisplayTimerStopped(Quillon::Timer& timer);

    void ShowTactics(LaunchOrderButton& button, const OrderConfig& config);
    void StartTacticDisplayTimer();
    Task<> PauseForTargetAtFrameEnd();

    LaunchOrderButton* ButtonAt(int slot) const;

    Ref<Engine::Template> _launchOrderButtonTemplate;
    Vector3 _button0LocalStartPosition{96, 64, 0};
    Vector3 _button1LocalStartPosition{124, 64, 0};

    std::vector<Handle<LaunchOrderButton>> _launchOrderButtons;
    Ref<Quillon::Timer> _tacticDisplayTimer;
};

} // namespace Halberd
