/*
 * Edits two order slots and their tactics for one side at a time. Picking a slot stores its number
 * in _selectedOrder, and that number decides which slot the order icons and the tactic lists act
 * on. Choices leave as events, while Refresh reads the set-up back and redraws the slots and
 * lists. Refresh takes the slot, toggle and list handlers off before it writes to the controls and
 * puts them back at the end. The order icons are created once and keep their click handlers
 * throughout.
 */
#include "game/ui/manual-setup/OrderManualSetupView.h"

#include "base/Error.h"
#include "base/containers/Lists.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/Localization.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

namespace {

/// An order button and an order icon show the order on their child "Icon".
Image& IconOf(SceneObject& button)
{
    SceneObject* icon = button.Find("Icon");
    if (!icon) {
        // Throwing here lets callers use the returned image without a test, and the path names the
        // object that lacks the child.
        throw KeyNotFoundError(button.Path() + " has no Icon");
    }
    return icon->RequireComponent<Image>();
}

} // namespace

void OrderManualSetupView::Describe(TypeBuilder<OrderManualSetupView>& type)
{
    type.Field("editBlue", &Self::_editBlue).Required();
    type.Field("useCooldown", &Self::_useCooldown).Required();
    type.Field("firstOrder", &Self::_firstOrder).Required();
    type.Field("secondOrder", &Self::_secondOrder).Required();
    type.Field("tactic1", &Self::_tactic1).Required();
    type.Field("tactic2", &Self::_tactic2).Required();
    type.Field("tactic3", &Self::_tactic3).Required();
    type.Field("tactic4", &Self::_tactic4).Required();
    type.Field("buttonTemplate", &Self::_buttonTemplate).Required();
    type.Field("selectionGroup", &Self::_selectionGroup).Required();
}

void OrderManualSetupView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _ordersConfigModel = GetModel<OrdersConfigModel>();
    _orderConfigs = _ordersConfigModel->ordersById.Values();
    CreateOrderIcons();
    UpdateVisibilityStatus();
}

void OrderManualSetupView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Unbind();
}

void OrderManualSetupView::CreateOrderIcons()
{
    // Starts at the number of icons already made, so a repeated call adds only what is missing:
    // with 5 icons and 8 orders it creates indices 5, 6 and 7.
    for (size_t index = _orderIcons.size(); index < _orderConfigs.size(); ++index) {
        const Ref<OrderConfig>& order = _orderConfigs[index];
        SceneObject& icon = Instantiate(*_buttonTemplate, _selectionGroup.Get());
        icon.SetName("Order" + std::to_string(order->id));
        icon.transform.SetLocalScale(Math::ONE);
        Image& image = IconOf(icon);
        image.SetSprite(order->sprite);
        // The click comes after the loop has ended, so the handler keeps its own copy of the id
        // rather than the reference to the list's element.
        const uint32_t orderId = order->id;
        // This handler is outside Bind and Unbind. It stays attached between refreshes, and
        // OnOrderChosen ignores it while no slot is picked.
        icon.RequireComponent<Button>().clicked.Add({this, [this, orderId] { OnOrderChosen(orderId); }});
        _orderIcons.emplace_back(&image);
    }
}

void OrderManualSetupView::Refresh()
{
    // Keeps the values written below from being dispatched as edits, and stops Bind from stacking
    // handlers.
    Unbind();
    _editBlue->Owner().SetActive(Setup().isPvp);
    _useCooldown->SetOn(Setup().useOrderCooldown);
    UpdateOrderButtons();
    UpdateTactics();
    Bind();
}

bool OrderManualSetupView::IsEditingBlue() const
{
    return !Setup().isPvp || _editBlue->IsOn();
}

const std::vector<uint32_t>& OrderManualSetupView::EditedOrderIds() const
{
    return IsEditingBlue() ? Setup().blueOrdersId : Setup().redOrdersId;
}

void OrderManualSetupView::UpdateOrderButtons()
{
    const std::vector<uint32_t>& orderIds = EditedOrderIds();
    const std::array<Button*, 2> buttons{_firstOrder.Get(), _secondOrder.Get()};
    for (size_t slot = 0; slot < buttons.size(); ++slot) {
        // An id that has no configured order gives null here, and the slot is then drawn without a
        // picture.
        const Ref<OrderConfig> order = _ordersConfigModel->ordersById.GetOr(At(orderIds, slot), nullptr);
        Image& image = IconOf(buttons[slot]->Owner());
        image.SetSprite(order ? order->sprite : nullptr);
        const bool isSelected = _selectedOrder == static_cast<int>(slot);
        image.SetColor(isSelected ? CustomColorHelper::SUN_YELLOW : Color::WHITE);
    }
}

/// List r offers the picked order's tactics of rank r + 1; a tactic's value is its place in that list.
void OrderManualSetupView::FillTacticOptions(uint32_t orderId)
{
    const Ref<OrderConfig> order = _ordersConfigModel->ordersById.GetOr(orderId, nullptr);
    const std::array<Dropdown*, 4> lists{_tactic1.Get(), _tactic2.Get(), _tactic3.Get(), _tactic4.Get()};
    for (size_t rank = 0; rank < lists.size(); ++rank) {
        std::vector<std::string> options;
        // An order with two ranks fills the first two lists and leaves the other two without
        // options. An unknown order empties all four, so no choices remain from the order shown
        // before.
        if (order && rank < order->ranks.size()) {
            for (const OrderTacticConfig& tactic : order->ranks[rank].tactics) {
                options.push_back(Localization::Get(tactic.shortDescriptionKey));
            }
        }
        lists[rank]->SetOptions(std::move(options));
    }
}

void OrderManualSetupView::UpdateTactics()
{
    const std::array<Dropdown*, 4> lists{_tactic1.Get(), _tactic2.Get(), _tactic3.Get(), _tactic4.Get()};
    if (_selectedOrder < 0) {
        // No slot is picked, so the lists are cleared by asking for order 0. This relies on no
        // configured order having that id.
        FillTacticOptions(0);
        for (Dropdown* list : lists) {
            list->SetValue(0);
        }
        return;
    }
    const ManualSetup& setup = Setup();
    const bool isFirst = _selectedOrder == 0;
    // Side and slot together select one of four lists: red with slot 1 picked reads
    // secondredTactics.
    const std::vector<int>& tactics = IsEditingBlue() ? (isFirst ? setup.firstblueTactics : setup.secondblueTactics)
                                                      : (isFirst ? setup.firstredTactics : setup.secondredTactics);
    // The options go in before the values, because each value set below is a position in its
    // list's options.
    FillTacticOptions(At(EditedOrderIds(), _selectedOrder));
    for (size_t index = 0; index < lists.size(); ++index) {
        lists[index]->SetValue(At(tactics, index));
    }
}

// Every handler added here has its counterpart in Unbind; one added here alone would pile up with
// each refresh.
void OrderManualSetupView::Bind()
{
    _editBlue->valueChanged.Add({this, &Self::OnEditBlueChanged});
    _useCooldown->valueChanged.Add({this, &Self::OnUseCooldownChanged});
    _firstOrder->clicked.Add({this, [this] { OnOrderSlotClicked(0); }});
    _secondOrder->clicked.Add({this, [this] { OnOrderSlotClicked(1); }});
    for (Dropdown* list : {_tactic1.Get(), _tactic2.Get(), _tactic3.Get(), _tactic4.Get()}) {
        list->valueChanged.Add({this, &Self::OnTacticChanged});
    }
}

// Also runs while one of these signals is being raised, since a slot click and a side change both
// call Refresh from their handler. The tests on the handles are for destruction.
void OrderManualSetupView::Unbind()
{
    for (Toggle* toggle : {_editBlue.Get(), _useCooldown.Get()}) {
        if (toggle) {
            toggle->valueChanged.RemoveAll(this);
        }
    }
    for (Button* button : {_firstOrder.Get(), _secondOrder.Get()}) {
        if (button) {
            button->clicked.RemoveAll(this);
        }
    }
    for (Dropdown* list : {_tactic1.Get(), _tactic2.Get(), _tactic3.Get(), _tactic4.Get()}) {
        if (list) {
            list->valueChanged.RemoveAll(this);
        }
    }
}

void OrderManualSetupView::OnEditBlueChanged(bool)
{
    // The picked slot belonged to the side shown until now, so the choice is dropped before the
    // other side is drawn.
    _selectedOrder = -1;
    Refresh();
}

void OrderManualSetupView::OnUseCooldownChanged(bool isOn)
{
    Dispatch(New<ManualSetupBooleanEvent>(ManualSetupBooleanEvent::ORDER_TIMER, isOn));
}

void OrderManualSetupView::OnOrderSlotClicked(int slot)
{
    // Picking a slot changes nothing in the set-up; the refresh moves the highlight and loads that
    // slot's tactics.
    _selectedOrder = slot;
    Refresh();
}

void OrderManualSetupView::OnTacticChanged(int)
{
    if (_selectedOrder < 0) {
        return;
    }
    // All four lists are read whichever one changed, so the event carries the complete choice in
    // rank order. Values 1, 0, 2 and 0 are sent as {1, 0, 2, 0}.
    std::vector<int> tactics;
    for (Dropdown* list : {_tactic1.Get(), _tactic2.Get(), _tactic3.Get(), _tactic4.Get()}) {
        tactics.push_back(list->Value());
    }
    Dispatch(New<ManualSetupTacticEvent>(ManualSetupTacticEvent::TACTICS, _selectedOrder, IsEditingBlue(),
                                         std::move(tactics)));
}

void OrderManualSetupView::OnOrderChosen(uint32_t orderId)
{
    // The icons stay clickable with no slot picked, and -1 must not reach the event as a slot
    // number.
    if (_selectedOrder < 0) {
        return;
    }
    Dispatch(New<ManualSetupOrderEvent>(ManualSetupOrderEvent::ORDER_ID, _selectedOrder, IsEditingBlue(), orderId));
}

} // namespace Halberd
