/*
 * Connects the order buttons of one team to the orders model and the battle state. Battle states
 * build, slide, show and hide the buttons, while a tap is turned into a requested order state. The
 * answer comes back through OnOrderStateChanged and the timer and lock callbacks, which set the
 * look, fill, flash and tactic text of the button found by the order's slot. Only the blue side
 * listens to taps, slides its buttons and shows tactics; the other side's buttons just display.
 * Selecting a target also pauses the battle, and a second tap on the active button cancels it.
 */
#include "game/ui/battle/orders/LaunchOrderView.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/orders/Order.h"
#include "game/flow/events/OrderEvents.h"
#include "game/ui/battle/orders/LaunchOrderButton.h"

namespace Halberd {

using ButtonState = LaunchOrderButton::ButtonStateEnum;

void LaunchOrderView::Describe(TypeBuilder<LaunchOrderView>& type)
{
    // CreateButton instantiates this template without a check, so it has to be set.
    type.Field("_launchOrderButtonTemplate", &Self::_launchOrderButtonTemplate).Required();
    type.Field("_button0LocalStartPosition", &Self::_button0LocalStartPosition);
    type.Field("_button1LocalStartPosition", &Self::_button1LocalStartPosition);
}

void LaunchOrderView::OnCustomTesselReady()
{
    AbstractOrderButtonsView::OnCustomTesselReady();
    BindOrdersModel();
}

void LaunchOrderView::OnCustomDestroy()
{
    AbstractOrderButtonsView::OnCustomDestroy();
    if (_tacticDisplayTimer) {
        // Unbound before the stop, so that stopping the timer during destruction cannot call back
        // into this view and its buttons.
        _tacticDisplayTimer->stopped.Unbind({this, &Self::OnTacticDisplayTimerStopped});
        _tacticDisplayTimer->Stop();
    }
}

void LaunchOrderView::FollowBattleState(BattleStateType state)
{
    switch (state) {
    case BattleStateType::INTRO:
    case BattleStateType::BATTLE_RUNNING:
        if (state == BattleStateType::INTRO) {
            // Has to precede the slide and the loop below, which find the buttons by slot.
            // BATTLE_RUNNING shares the rest of this branch but relies on buttons built earlier.
            BuildButtons();
            if (!IsBlue()) {
                FillOpponentName();
            }
        }
        if (IsBlue()) {
            MoveButtons(true);
        }
        for (int slot = 0; slot < Count(_launchOrderButtons); ++slot) {
            ShowSlot(slot);
        }
        SetNamePanelShown(!IsBlue() && IsPvpBattle());
        if (state == BattleStateType::BATTLE_RUNNING) {
            Dispatch(New<OrderEvent>(OrderEvent::RESUME_BATTLE));
        }
        break;
    case BattleStateType::TRANSITIONNING:
        if (IsBlue()) {
            MoveButtons(false);
        }
        break;
    case BattleStateType::CLEAN:
        HideEveryButton(_launchOrderButtons);
        break;
    default:
        break;
    }
}

void LaunchOrderView::FillButton(int slot, const OrderConfig& config)
{
    // An existing button is refilled rather than replaced. A new one is appended to the list, so
    // slots must be filled in ascending order from 0 for the index to match the slot.
    LaunchOrderButton& button = slot < Count(_launchOrderButtons) ? *_launchOrderButtons[slot] : CreateButton(slot);
    button.InitTutorial(slot);
    button.orderId = config.id;
    if (button.orderIconImage) {
        button.orderIconImage->SetSprite(config.sprite);
    }
    // Starts full, since no timer has ticked for the order on this button yet; OnOrderTimerTicked
    // lowers it later.
    button.ForegroundFillImage().SetFillAmount(1);
}

void LaunchOrderView::UnbindButton(int slot)
{
    if (LaunchOrderButton* button = ButtonAt(slot)) {
        // Names the same handler that CreateButton binds, because the binding is found by it.
        HearButton(*button, {this, &Self::OnButtonClicked}, false);
    }
}

LaunchOrderButton& LaunchOrderView::CreateButton(int slot)
{
    SceneObject& object = Instantiate(*_launchOrderButtonTemplate, &Owner());
    auto& button = object.RequireComponent<LaunchOrderButton>();
    _launchOrderButtons.push_back(&button);
    object.transform.SetLocalScale(Vector3{1, 1, 1});
    if (!IsBlue()) {
        // Being unclickable silences Press and keeps the ready highlight off. Returning here also
        // leaves the button without a click handler and at the position the template gave it.
        button.SetClickable(false);
        return button;
    }
    // Start positions exist for the first two slots only; a further button keeps its template
    // position.
    if (slot <= 1) {
        button.startPosition = slot == 1 ? _button1LocalStartPosition : _button0LocalStartPosition;
        object.transform.SetLocalPosition(button.startPosition);
    }
    HearButton(button, {this, &Self::OnButtonClicked}, true);
    return button;
}

// In view means startPosition plus the offset, and out of view means startPosition itself, hence
// the negated flag. Duration and delay are 0, so the move takes no time of its own. An order
// disabled in the model keeps its button where it is.
void LaunchOrderView::MoveButtons(bool isIntoView)
{
    if (LaunchOrderButton* first = ButtonAt(0); first && !_ordersModel->disableFirstOrder) {
        first->StartMotion(FIRST_ORDER_OFFSET, 0, 0, !isIntoView);
    }
    if (LaunchOrderButton* second = ButtonAt(1); second && !_ordersModel->disableSecondOrder) {
        second->StartMotion(SECOND_ORDER_OFFSET, 0, 0, !isIntoView);
    }
}

void LaunchOrderView::ShowButton(int slot)
{
    if (LaunchOrderButton* button = ButtonAt(slot)) {
        button->Owner().SetActive(true);
        // Clears flashes and waves left from an earlier cooldown, so that the button appears
        // without them.
        button->HideCooldownOverEffect();
    }
}

void LaunchOrderView::HideSlot(int slot)
{
    LaunchOrderButton* button = ButtonAt(slot);
    if (!button) {
        LiveLogger::LogWarning("Cannot hide launch order buttons " + std::to_string(slot) + " because it was not set.");
        return;
    }
    button->HideCooldownOverEffect();
    button->Owner().SetActive(false);
}

void LaunchOrderView::SetNamePanelShown(bool isShown)
{
    if (_playerNameText && _playerNameText->Owner().Parent()) {
        // Switches the parent of the text, so everything else under that panel appears and
        // disappears with the name.
        _playerNameText->Owner().Parent()->SetActive(isShown);
    }
}

// A tap means cancel when the order is selecting its target and the button has its active look,
// and launch when the order is in NONE or READY. In any other state, such as SPLASH or COOLDOWN,
// it does nothing.
void LaunchOrderView::OnButtonClicked(LaunchOrderButton& button, uint32_t orderId)
{
    if (button.CurrentStateId() == ButtonState::LOCKED) {
        return;
    }
    const OrderState state = _ordersModel->GetOrderState(_teamName, orderId);
    if (state == OrderState::TARGET_SELECTION && button.CurrentStateId() == ButtonState::ACTIVE) {
        // One cooldown for the cancel: the battle running on must not send the full one as well.
        ChangeOrderState(_ordersModel->GetPlayingOrderId(_teamName), OrderState::COOLDOWN);
        ReleaseTargetSelectionPause();
        return;
    }
    if (state == OrderState::NONE || state == OrderState::READY) {
        ChangeOrderState(orderId, OrderState::INIT);
    }
}

void LaunchOrderView::OnOrderStateChanged(const OrderConfig& config, OrderState state)
{
    const int slot = SlotOf(config.id);
    LaunchOrderButton* button = ButtonAt(slot);
    // Runs even if the order has no button, as does the pause for a target below; only the
    // button's own looks depend on finding one.
    FollowOrderState(slot, state);
    switch (state) {
    case OrderState::INIT:
        if (button) {
            // This look is also what later lets OnButtonClicked read a tap during target selection
            // as a cancel.
            button->ChangeState(ButtonState::ACTIVE);
        }
        if (IsBlue() && button) {
            ShowTactics(*button, config);
        }
        break;
    case OrderState::SPLASH:
        if (button) {
            button->Hold(false);
        }
        if (button && !IsBlue()) {
            button->StartEmphasisFeedback();
        }
        break;
    case OrderState::TARGET_SELECTION:
        if (button) {
            // The hold image is not among the four that a look paints, so changing state would not
            // hide it.
            button->Hold(false);
        }
        StartRoutine(PauseForTargetAtFrameEnd());
        if (IsBlue()) {
            StartTacticDisplayTimer();
        }
        break;
    default:
        break;
    }
}

// The text needs at least two selected tactics and a valid first index into the first rank.
// Selected tactics {1, 0} show the short description of entry 1, while {1} alone gives an empty
// text, which still replaces the previous one.
void LaunchOrderView::ShowTactics(LaunchOrderButton& button, const OrderConfig& config)
{
    const Ref<Order> order = _ordersModel->FindOrder(_teamName, config.id);
    const std::vector<int> tactics = order ? order->selectedTactics : std::vector<int>{};
    std::string text;
    if (tactics.size() >= 2 && tactics[0] >= 0 && !config.ranks.empty() &&
        HasIndex(config.ranks[0].tactics, tactics[0])) {
        const std::string& key = config.ranks[0].tactics[tactics[0]].shortDescriptionKey;
        text = key.empty() ? "" : Localization::Get(key);
    }
    button.InitTactics(tactics, text);
}

void LaunchOrderView::StartTacticDisplayTimer()
{
    if (!_tacticDisplayTimer) {
        _tacticDisplayTimer =
            New<Quillon::Timer>(TIMER_TACTIC, TACTIC_END_DISPLAY_DURATION, TIME_TICK, false, _environment);
        // Bound once, when the timer is created. Later selections reset and restart the same
        // timer, so the handler does not pile up.
        _tacticDisplayTimer->stopped.Bind({this, &Self::OnTacticDisplayTimerStopped});
    } else {
        _tacticDisplayTimer->Reset(false);
    }
    _tacticDisplayTimer->Start();
}

void LaunchOrderView::OnTacticDisplayTimerStopped(Quillon::Timer&)
{
    // Matches this view's own team, because the timer is started for the blue side only. Without a
    // list for that team, the texts stay as they are.
    const std::vector<Ref<OrderConfig>>* configs = _ordersModel->teamToConfigs.Find(TeamHelper::BLUE);
    if (!configs) {
        return;
    }
    _teamOrderConfigs = *configs;
    for (const Ref<OrderConfig>& config : _teamOrderConfigs) {
        if (LaunchOrderButton* button = ButtonAt(SlotOf(config->id))) {
            button->HideTactics();
        }
    }
}

void LaunchOrderView::OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer)
{
    LaunchOrderButton* button = ButtonAt(SlotOf(config.id));
    if (!button || timer.Time() <= 0) {
        return;
    }
    // The guard above keeps the divisor positive. With TotalTime 3 and Time 12 the share is 0.25:
    // a cooldown fills the button to 0.25, and an active order has drained it to 0.75.
    const float spent = timer.TotalTime() / timer.Time();
    const OrderState state = _ordersModel->GetOrderState(_teamName, config.id);
    if (state == OrderState::COOLDOWN) {
        button->ForegroundFillImage().SetFillAmount(spent);
    } else if (state == OrderState::ACTIVE) {
        button->ForegroundFillImage().SetFillAmount(1 - spent);
    }
}

void LaunchOrderView::OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer&)
{
    LaunchOrderButton* button = ButtonAt(SlotOf(config.id));
    const OrderState state = _ordersModel->GetOrderState(_teamName, config.id);
    // The state read here decides whether the flash plays. An order that is in COOLDOWN when its
    // timer stops gets none.
    if (button && (state == OrderState::READY || state == OrderState::TARGET_SELECTION)) {
        button->StartCooldownOverFeedback();
    }
}

void LaunchOrderView::OnOrderLockUpdated(const OrderConfig& config, bool isLocked)
{
    LaunchOrderButton* button = ButtonAt(SlotOf(config.id));
    if (!button) {
        return;
    }
    if (isLocked) {
        button->Hold(false);
    }
    // Unlocking a clickable button also refills it and restores its highlight, through
    // LaunchOrderButton::OnStateChanged.
    button->ChangeState(isLocked ? ButtonState::LOCKED : ButtonState::READY);
}

Task<> LaunchOrderView::PauseForTargetAtFrameEnd()
{
    // The pause is decided on the state after this wait. Pausing for a selection cancelled in the
    // meantime would halt the battle with no target left to pick.
    co_await EndOfFrame();
    // The player may have called the order off within the frame.
    if (_ordersModel->GetPlayingOrderState(_teamName) == OrderState::TARGET_SELECTION) {
        StartTargetSelectionPause();
    }
}

// An index outside the list gives null, which lets the callbacks ignore orders that have no button
// here.
LaunchOrderButton* LaunchOrderView::ButtonAt(int slot) const
{
    return HasIndex(_launchOrderButtons, slot) ? _launchOrderButtons[slot].Get() : nullptr;
}

} // namespace Halberd
