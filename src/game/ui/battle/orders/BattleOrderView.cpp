/*
 * Drives the animated order buttons of one side through a battle. INTRO builds or refills them,
 * BATTLE_RUNNING shows them, and TRANSITIONNING and CLEAN hide them. A click goes through
 * TryInitBattleOrderButton, which may send a launch or cancel request; the order's state, timer
 * and lock signals come back to the OnOrder handlers, which find the button by slot and update its
 * look. _battleOrderButtons is indexed by slot and kept from battle to battle. Shared rules such
 * as locks and pauses stay in the base class.
 */
#include "game/ui/battle/orders/BattleOrderView.h"

#include "base/containers/Lists.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/orders/Order.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/battle/orders/BattleOrderButton.h"

namespace Halberd {

using ButtonState = BattleOrderButton::ButtonStateEnum;

void BattleOrderView::Describe(TypeBuilder<BattleOrderView>& type)
{
    type.Field("_battleOrderButtonTemplate", &Self::_battleOrderButtonTemplate).Required();
    type.Field("_shadow", &Self::_shadow);
    type.Field("ordersEnabled", &Self::ordersEnabled);
    type.Field("blueButton0anchoredPosition", &Self::blueButton0anchoredPosition);
    type.Field("blueButton1anchoredPosition", &Self::blueButton1anchoredPosition);
    type.Field("redButton0anchoredPosition", &Self::redButton0anchoredPosition);
    type.Field("redButton1anchoredPosition", &Self::redButton1anchoredPosition);
}

void BattleOrderView::OnCustomTesselReady()
{
    // The base comes first because it fetches _battleModel and _battlePauseService, which are used
    // below. With ordersEnabled off, the view still follows the battle's states for the name panel
    // but subscribes to nothing more.
    AbstractOrderButtonsView::OnCustomTesselReady();
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    if (!ordersEnabled) {
        return;
    }
    _battleModel->gaveUp.SetBound({this, &Self::OnGaveUp}, true);
    _battlePauseService->battlePausedByUser.SetBound({this, &Self::OnBattlePausedByUser}, true);
    _battlePauseService->battleResumedByUser.SetBound({this, &Self::OnBattleResumedByUser}, true);
    // Unbinding first leaves a single subscription even if this runs twice.
    battleSoldiersModel->teamAnnihilated.Unbind({this, &Self::OnTeamAnnihilated});
    battleSoldiersModel->teamAnnihilated.Bind({this, &Self::OnTeamAnnihilated});
    BindOrdersModel();
}

void BattleOrderView::OnCustomDestroy()
{
    AbstractOrderButtonsView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->gaveUp.Unbind({this, &Self::OnGaveUp});
    }
    if (_battlePauseService) {
        _battlePauseService->battlePausedByUser.Unbind({this, &Self::OnBattlePausedByUser});
        _battlePauseService->battleResumedByUser.Unbind({this, &Self::OnBattleResumedByUser});
    }
    if (battleSoldiersModel) {
        battleSoldiersModel->teamAnnihilated.Unbind({this, &Self::OnTeamAnnihilated});
    }
}

void BattleOrderView::FollowBattleState(BattleStateType state)
{
    switch (state) {
    case BattleStateType::INTRO:
        if (ordersEnabled) {
            BuildButtons();
        }
        if (!IsBlue()) {
            FillOpponentName();
            if (_shadow) {
                _shadow->SetActive(true);
            }
        }
        break;
    case BattleStateType::BATTLE_RUNNING:
        if (!IsBattleRunning()) {
            break;
        }
        if (IsBlue()) {
            if (ordersEnabled && !_ordersModel->disableFirstOrder) {
                ShowSlot(0);
            }
            if (ordersEnabled && !_ordersModel->disableSecondOrder) {
                StartRoutine(ShowSecondSlotLater());
            }
        } else {
            for (int slot = 0; slot < Count(_battleOrderButtons); ++slot) {
                ShowSlot(slot);
            }
            if (_playerNameText) {
                _playerNameText->Owner().Parent()->SetActive(true);
            }
        }
        Dispatch(New<OrderEvent>(OrderEvent::RESUME_BATTLE));
        break;
    case BattleStateType::TRANSITIONNING:
        if (IsBlue() && ordersEnabled) {
            for (int slot = 0; slot < 2; ++slot) {
                if (BattleOrderButton* button = ButtonAt(slot)) {
                    button->SetDisappearing();
                }
            }
        }
        break;
    case BattleStateType::CLEAN:
        HideEveryButton(_battleOrderButtons);
        break;
    default:
        break;
    }
}

// Gives back the pause held for target selection, if there is one, without changing the order. The
// view would otherwise go on holding it after the player has given up.
void BattleOrderView::OnGaveUp()
{
    ReleaseTargetSelectionPause();
}

void BattleOrderView::OnBattlePausedByUser()
{
    for (const Handle<BattleOrderButton>& button : _battleOrderButtons) {
        if (button) {
            button->Pause();
        }
    }
}

void BattleOrderView::OnBattleResumedByUser()
{
    for (const Handle<BattleOrderButton>& button : _battleOrderButtons) {
        if (button) {
            button->Unpause();
        }
    }
}

// The team is ignored, so the loss of either side ends the targeting. Passing no button makes the
// cancel play on both slots.
void BattleOrderView::OnTeamAnnihilated(std::string_view)
{
    if (!_battleModel->IsOver()) {
        CancelOrderTargeting(nullptr);
    }
}

// A slot built in an earlier battle is reused, so its listeners and position stay as CreateButton
// set them. A new button is appended, which puts it at the right index only if slots are filled in
// order: 0, then 1.
void BattleOrderView::FillButton(int slot, const OrderConfig& config)
{
    BattleOrderButton& button = slot < Count(_battleOrderButtons) ? *_battleOrderButtons[slot] : CreateButton(slot);
    button.InitTutorial(slot);
    button.orderId = config.id;
    button.OrderIconImage().SetSprite(config.sprite);
    button.CooldownImage().SetFillAmount(1);
    button.Hold(false);
}

void BattleOrderView::UnbindButton(int slot)
{
    if (BattleOrderButton* button = ButtonAt(slot)) {
        HearButton(*button, {this, &Self::OnButtonClicked}, false);
    }
}

// A blue button is wired to the player's input and returned early. A red one is not wired: it is
// made unclickable, tinted, and anchored to the (1, 1) corner, from which its position is then
// measured. Slots past 1 keep the template's position.
BattleOrderButton& BattleOrderView::CreateButton(int slot)
{
    SceneObject& object = Instantiate(*_battleOrderButtonTemplate, &Owner());
    // A button shows only once its wave runs.
    object.SetActive(false);
    auto& button = object.RequireComponent<BattleOrderButton>();
    _battleOrderButtons.push_back(&button);
    object.transform.SetLocalScale(Vector3{1, 1, 1});
    RectTransform& rect = RectTransform::Of(object);
    if (IsBlue()) {
        if (slot <= 1) {
            rect.SetAnchoredPosition3D(slot == 1 ? blueButton1anchoredPosition : blueButton0anchoredPosition);
        }
        HearButton(button, {this, &Self::OnButtonClicked}, true);
        return button;
    }
    rect.SetAnchors({1, 1}, {1, 1});
    if (slot <= 1) {
        rect.SetAnchoredPosition3D(slot == 1 ? redButton1anchoredPosition : redButton0anchoredPosition);
    }
    button.SetClickable(false);
    SendButtonEvent(button, "EvOrderOpponent");
    for (const Handle<Image>& graphic : button.TeamGraphics()) {
        if (graphic) {
            graphic->SetColor(CustomColorHelper::ORDER_RED);
        }
    }
    return button;
}

void BattleOrderView::ShowButton(int slot)
{
    if (BattleOrderButton* button = ButtonAt(slot)) {
        button->Owner().SetActive(true);
        button->SetAppearing();
    }
}

void BattleOrderView::HideSlot(int slot)
{
    if (BattleOrderButton* button = ButtonAt(slot)) {
        button->Owner().SetActive(false);
    }
}

void BattleOrderView::SetNamePanelShown(bool isShown)
{
    if (_playerNameText && _playerNameText->Owner().Parent()) {
        _playerNameText->Owner().Parent()->SetActive(isShown);
    }
    if (_shadow) {
        _shadow->SetActive(isShown);
    }
}

void BattleOrderView::OnButtonClicked(BattleOrderButton& button, uint32_t orderId)
{
    bool hasSucceeded = false;
    TryInitBattleOrderButton(button, orderId, hasSucceeded);
}

// A locked look refuses the click. On the active look, a click while the target is being chosen
// cancels, if allowCancel is set. An order in NONE or READY is launched by asking for INIT.
// Otherwise, as with a click during COOLDOWN, nothing happens. Only a launch sets hasSucceeded; a
// cancel leaves it false.
void BattleOrderView::TryInitBattleOrderButton(BattleOrderButton& button, uint32_t orderId, bool& hasSucceeded)
{
    const OrderState state = _ordersModel->GetOrderState(_teamName, orderId);
    hasSucceeded = false;
    const ButtonStateId buttonState = button.CurrentStateId();
    if (buttonState == ButtonState::LOCKED) {
        return;
    }
    if (_ordersModel->allowCancel && state == OrderState::TARGET_SELECTION && buttonState == ButtonState::ACTIVE) {
        CancelOrderTargeting(&button);
        return;
    }
    if (state == OrderState::NONE || state == OrderState::READY) {
        ChangeOrderState(orderId, OrderState::INIT);
        hasSucceeded = true;
    }
}

// An order still choosing or validating its target goes back to READY, while an ACTIVE one goes to
// STOP. The sequence matters: the state change is sent first and only then may the battle run on,
// so the resume comes after the order is withdrawn. With no button given, slots 0 and 1 both play
// the cancel.
void BattleOrderView::CancelOrderTargeting(BattleOrderButton* button)
{
    const uint32_t orderId = _ordersModel->GetPlayingOrderId(_teamName);
    if (orderId == OrdersModel::NO_ORDER) {
        return;
    }
    const OrderState state = _ordersModel->GetOrderState(_teamName, orderId);
    const bool isChoosingTarget = state == OrderState::TARGET_SELECTION || state == OrderState::TARGET_VALIDATION;
    // An order that cools down, or has not started, stays as it is: cancelling it would hand it back before its time.
    if (!isChoosingTarget && state != OrderState::ACTIVE) {
        return;
    }
    ChangeOrderState(orderId, isChoosingTarget ? OrderState::READY : OrderState::STOP);
    const int slot = SlotOf(orderId);
    if (slot >= 0) {
        // INIT locked the other order, and going back to READY skips the COOLDOWN case that frees
        // it, so the lock has to be lifted here.
        LockOrder(OtherOrderId(slot), false, LAUNCH_LOCK);
    }
    ReleaseTargetSelectionPause();
    if (button) {
        button->Cancel();
        return;
    }
    for (int index = 0; index < 2; ++index) {
        if (BattleOrderButton* slotButton = ButtonAt(index)) {
            slotButton->Cancel();
        }
    }
}

void BattleOrderView::OnOrderStateChanged(const OrderConfig& config, OrderState state)
{
    const int slot = SlotOf(config.id);
    BattleOrderButton* button = ButtonAt(slot);
    // Runs whether or not the order has a button, so locks, pauses and red launches do not depend
    // on what is on screen.
    FollowOrderState(slot, state);
    switch (state) {
    case OrderState::READY:
        if (button && !IsBlue() && IsBattleRunning()) {
            SendButtonEvent(*button, "EvOrderOpponent");
        }
        break;
    case OrderState::INIT:
        if (button) {
            button->ChangeState(ButtonState::ACTIVE);
        }
        break;
    case OrderState::SPLASH:
        if (button && !IsBlue()) {
            button->StartEmphasisFeedback();
            button->Validate();
        }
        break;
    case OrderState::TARGET_SELECTION:
        if (button) {
            button->Target();
        }
        StartTargetSelectionPause();
        break;
    case OrderState::TARGET_VALIDATION:
        if (button) {
            button->Validate();
        }
        break;
    default:
        break;
    }
}

// The order's state decides how the timer is shown: in COOLDOWN the fill grows, in ACTIVE it
// drains. Ticks in other states leave the button alone.
void BattleOrderView::OnOrderTimerTicked(const OrderConfig& config, Quillon::Timer& timer)
{
    BattleOrderButton* button = ButtonAt(SlotOf(config.id));
    if (!button) {
        return;
    }
    const OrderState state = _ordersModel->GetOrderState(_teamName, config.id);
    if (state == OrderState::COOLDOWN) {
        button->SetCooldown(timer);
    } else if (state == OrderState::ACTIVE) {
        button->SetLockingTime(timer);
    }
}

// What the stop means depends on the state the order has by now. READY or TARGET_SELECTION clears
// the hold mark and plays the ready feedback with a full fill; STOP, which cancelling an active
// order asks for, starts the cooldown animation.
void BattleOrderView::OnOrderTimerStopped(const OrderConfig& config, Quillon::Timer&)
{
    BattleOrderButton* button = ButtonAt(SlotOf(config.id));
    if (!button) {
        return;
    }
    const OrderState state = _ordersModel->GetOrderState(_teamName, config.id);
    if (state == OrderState::READY || state == OrderState::TARGET_SELECTION) {
        button->StartCooldownOverFeedback();
    } else if (state == OrderState::STOP) {
        button->Cooldown();
    }
}

// The look set here is what later decides whether presses are reported and clicks accepted.
// Unlocking also refills a clickable button's cooldown image, through OnStateChanged.
void BattleOrderView::OnOrderLockUpdated(const OrderConfig& config, bool isLocked)
{
    BattleOrderButton* button = ButtonAt(SlotOf(config.id));
    if (!button) {
        return;
    }
    button->Lock(isLocked);
    SendButtonEvent(*button, isLocked ? "EvOrderLockEffectON" : "EvOrderLockEffectOFF");
    button->ChangeState(isLocked ? ButtonState::LOCKED : ButtonState::READY);
}

Task<> BattleOrderView::ShowSecondSlotLater()
{
    co_await Engine::WaitSeconds(SECOND_ORDER_APPEARENCE_DELAY);
    // ShowSlot checks the flag again, so a second order disabled during the wait stays hidden.
    ShowSlot(1);
}

// The event name starts with the button's own name: one called OrderButton42 sends
// OrderButton42EvOrderOpponent. The instance id that OnCreate appends is what keeps the two
// buttons' events apart.
void BattleOrderView::SendButtonEvent(const BattleOrderButton& button, std::string_view suffix) const
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = button.Owner().Name() + std::string(suffix)});
}

// Gives null for a slot without a button, relying on HasIndex to turn away the -1 that SlotOf
// returns for an unknown order.
BattleOrderButton* BattleOrderView::ButtonAt(int slot) const
{
    if (!HasIndex(_battleOrderButtons, slot)) {
        return nullptr;
    }
    return _battleOrderButtons[slot].Get();
}

} // namespace Halberd
