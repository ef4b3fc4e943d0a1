/*
 * Drives a row of order buttons that start locked and open as orders with icons arrive. OnCreate
 * gives each button its index and its two states, Refresh then picks between those states from the
 * orders data, and a click on an open button is passed on through orderButtonClicked.
 */
#include "game/ui/deployment/orders/OrdersWidget.h"

#include "engine/scene/SceneObject.h"
#include "game/data/deployment/DeploymentButtonData.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"

namespace Halberd {

void OrdersWidget::Describe(TypeBuilder<OrdersWidget>& type)
{
    type.Field("orderButtons", &Self::_orderButtons).Required();
}

void OrdersWidget::OnCreate()
{
    for (int index = 0; index < std::ssize(_orderButtons); ++index) {
        HB_SelectOrderButton& button = *_orderButtons[index];
        button.SetIndex(index);
        button.InitButton();
        button.SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnOrderButtonClick}});
        // The locked state gets no callback, so a click on an empty slot never reaches
        // OnOrderButtonClick.
        button.SetState(ButtonStateEnum::LOCK, {});
        button.ChangeState(ButtonStateEnum::LOCK);
    }
}

/// A slot without an icon has no order yet, and stays locked.
void OrdersWidget::Refresh(const OrdersData& ordersData)
{
    for (int index = 0; index < std::ssize(_orderButtons); ++index) {
        HB_SelectOrderButton& button = *_orderButtons[index];
        // Buttons past the end of the list are hidden: with one order and two buttons, index 1 is
        // inactive.
        const bool hasOrder = index < std::ssize(ordersData.orders);
        button.Owner().SetActive(hasOrder);
        if (!hasOrder) {
            continue;
        }
        const Ref<Sprite>& icon = ordersData.orders[index].icon;
        button.ChangeState(icon ? ButtonStateEnum::NORMAL : ButtonStateEnum::LOCK);
        if (icon) {
            button.RefreshIcon(icon);
        }
    }
}

void OrdersWidget::OnDestroy()
{
    orderButtonClicked.Dispose();
}

void OrdersWidget::OnOrderButtonClick(int index)
{
    orderButtonClicked.Execute(index);
}

} // namespace Halberd
