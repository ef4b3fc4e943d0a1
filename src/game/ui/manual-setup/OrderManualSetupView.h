#pragma once

#include "game/ui/manual-setup/AbstractBattleManualSetupView.h"

#include <array>

namespace Engine {
class Button;
class Dropdown;
class Image;
class Template;
class Toggle;
} // namespace Engine

namespace Halberd {

class OrderConfig;
class OrdersConfigModel;

/// The orders section of the manual set-up: a side's two orders, each chosen from the icons of every order once its
/// slot is picked, and the four tactics of the picked one. Without PvP the side is always the player's.
class OrderManualSetupView final : public AbstractBattleManualSetupView
{
    DECLARE_TYPE(OrderManualSetupView, AbstractBattleManualSetupView);

public:
    static void Describe(TypeBuilder<OrderManualSetupView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    BattleManualSetupStateEnum targetState() const override { return BattleManualSetupStateEnum::ORDER; }
    void Refresh() override;

    void CreateOrderIcons();
    void UpdateOrderButtons();
    void UpdateTactics();
    void FillTacticOptions(uint32_t orderId);
    void Bind();
    void Unbind();

    /// Blue whenever the battle is not PvP, whatever the hidden toggle says.
    bool IsEditingBlue() const;
    const std::vector<uint32_t>& EditedOrderIds() const;
    void OnEditBlueChanged(bool isOn);
    void OnUseCooldownChanged(bool isOn);
    void OnOrderSlotClicked(int slot);
    void OnTacticChanged(int);
    void OnOrderChosen(uint32_t orderId);

    Handle<Toggle> _editBlue;
    Handle<Toggle> _useCooldown;
    Handle<Button> _firstOrder;
    Handle<Button> _secondOrder;
    Handle<Dropdown> _tactic1;
    Handle<Dropdown> _tactic2;
    Handle<Dropdown> _tactic3;
    Handle<Dropdown> _tactic4;
    Ref<Template> _buttonTemplate;
    Handle<SceneObject> _selectionGroup;

    /// -1 while no order slot is picked, else 0 or 1.
    int _selectedOrder = -1;
    std::vector<Ref<OrderConfig>> _orderConfigs;
    std::vector<Handle<Image>> _orderIcons;
    Handle<OrdersConfigModel> _ordersConfigModel;
};

} // namespace Halberd
