#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Halberd {

class HB_SelectOrderButton;
struct OrdersData;

/// The two order slots of the tactical step. A slot stays locked until the loadout's orders fill it; a click on a
/// filled one says which.
class OrdersWidget final : public AbstractWidget
{
    DECLARE_TYPE(OrdersWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<OrdersWidget>& type);

    void Refresh(const OrdersData& ordersData);

    /// With the slot's index.
    Signal<int> orderButtonClicked;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOrderButtonClick(int index);

    std::vector<Handle<HB_SelectOrderButton>> _orderButtons;
};

} // namespace Halberd
