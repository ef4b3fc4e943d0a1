#include "game/ui/battle/orders/BattleOrderView.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/toolkit/buttons/orders/BattleOrderButton.h"

namespace Halberd {

using Quillon::EnvironmentManager;
using ButtonState = BattleOrderButton::ButtonStateEnum;

namespace {

// The lock that the buttons set when they are built, and the one that a launch puts on the other order.
constexpr int BUILT_LOCK = 2;
constexpr int LAUNCH_LOCK = 4;

} // namespace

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
    VantorComplientView::OnCustomTesselReady();
    _battlePauseService = GetService<BattlePauseService>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _pvpModel = GetModel<PvpModel>();
    _guildModel = GetModel<GuildModel>();

    EnvironmentManager& worlds = EnvironmentManager::Instance();
    _environment = worlds.GetEnvironment(0);
    if (!_environment) {
        _isEnvironmentAwaited = true;
        worlds.environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }

    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    if (ordersEnabled) {
        _battleModel->gaveUp.SetBound({this, &Self::OnGaveUp}, true);
        _battlePauseService->battlePausedByUser.SetBound({this, &Self::OnBattlePausedByUser}, true);
        _battlePauseService->battleResumedByUser.SetBound({this, &Self::OnBattleResumedByUser}, true);
        battleSoldiersModel->teamAnnihilated.Unbind({this, &Self::OnTeamAnnihilated});
        battleSoldiersModel->teamAnnihilated.Bind({this, &Self::OnTeamAnnihilated});
        _ordersModel->disableOrder.SetBound({this, &Self::OnDisableOrder}, true);
        _ordersModel->mainAgentChanged.SetBound({this, &Self::OnMainAgentChanged}, true);
    }

    const ConstantsConfigModel::Table& constants = GetModel<ConstantsConfigModel>()->constantsById;
    _splashDuration = constants.At(ConstantsIdHelper::ORDER_SPLASH_DURATION);
    _redOrderEmphasisDuration = constants.At(ConstantsIdHelper::RED_ORDER_START_EMPHASIS_DURATION);
    _redOrderInitDelay = constants.At(ConstantsIdHelper::RED_ORDER_START_DELAY_DURATION);
    _teamName = _team == TeamEnum::RED ? TeamHelper::RED : _team == TeamEnum::BLUE ? TeamHelper::BLUE : "";
}

void BattleOrderView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_battleModel) {
        _battleModel->gaveUp.Unbind({this, &Self::OnGaveUp});
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
        _battleModel->paused.Unbind({this, &Self::OnSplashPauseChanged});
        _battleModel->paused.Unbind({this, &Self::OnTargetSelectionPauseChanged});
    }
    if (_battlePauseService) {
        _battlePauseService->battlePausedByUser.Unbind({this, &Self::OnBattlePausedByUser});
        _battlePauseService->battleResumedByUser.Unbind({this, &Self::OnBattleResumedByUser});
    }
    if (battleSoldiersModel) {
        battleSoldiersModel->teamAnnihilated.Unbind({this, &Self::OnTeamAnnihilated});
    }
    if (!_ordersModel) {
        return;
    }
    _ordersModel->disableOrder.Unbind({this, &Self::OnDisableOrder});
    _ordersModel->mainAgentChanged.Unbind({this, &Self::OnMainAgentChanged});
    for (int slot = 0; slot < Count(_teamOrderConfigs); ++slot) {
        if (BattleOrderButton* button = ButtonAt(slot)) {
            button->pressed.Unbind({this, &Self::OnButtonPressed});
            button->released.Unbind({this, &Self::OnButtonReleased});
            button->clicked.Unbind({this, &Self::OnButtonClicked});
        }
        BindOrder(_teamOrderConfigs[slot]->id, false);
    }
}

void BattleOrderView::OnBattleStateChanged(BattleStateType state)
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    if (!context || (!IsBlue() && !context->IsPvp())) {
        return;
    }
    switch (state) {
    case BattleStateType::ARENA_SETUP:
        for (int slot = 0; slot < Count(_teamOrderConfigs); ++slot) {
            HideSlot(slot);
        }
        SetNamePanelShown(false);
        break;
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
        for (const Handle<BattleOrderButton>& button : _battleOrderButtons) {
            if (button) {
                button->Owner().SetActive(false);
            }
        }
        SetNamePanelShown(false);
        break;
    default:
        break;
    }
}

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

void BattleOrderView::OnTeamAnnihilated(std::string_view)
{
    if (!_battleModel->IsOver()) {
        CancelOrderTargeting(nullptr);
    }
}

void BattleOrderView::BuildButtons()
{
    _idToIndex.Clear();
    const std::vector<Ref<OrderConfig>>* configs = _ordersModel->teamToConfigs.Find(_teamName);
    if (!configs) {
        return;
    }
    _teamOrderConfigs = *configs;
    for (int slot = 0; slot < Count(_teamOrderConfigs); ++slot) {
        const OrderConfig& config = *_teamOrderConfigs[slot];
        _idToIndex.Set(config.id, slot);
        BattleOrderButton& button = slot < Count(_battleOrderButtons) ? *_battleOrderButtons[slot] : CreateButton(slot);
        if (!IsBlue()) {
            _hasOrderPlaying = false;
        }
        button.InitTutorial(slot);
        button.orderId = config.id;
        button.OrderIconImage().SetSprite(config.sprite);
        button.CooldownImage().SetFillAmount(1);
        button.Hold(false);
        BindOrder(config.id, true);
        LockOrder(config.id, true, BUILT_LOCK);
    }
    if (_ordersModel->disableSecondOrder) {
        HideSlot(1);
    }
    if (_ordersModel->disableFirstOrder) {
        HideSlot(0);
    }
}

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
        button.pressed.SetBound({this, &Self::OnButtonPressed}, true);
        button.released.SetBound({this, &Self::OnButtonReleased}, true);
        button.clicked.SetBound({this, &Self::OnButtonClicked}, true);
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

void BattleOrderView::ShowSlot(int slot)
{
    if (!IsBlue() && !IsPvpBattle()) {
        return;
    }
    BattleOrderButton* button = ButtonAt(slot);
    if (!button || IsSlotDisabled(slot)) {
        return;
    }
    button->Owner().SetActive(true);
    button->SetAppearing();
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

void BattleOrderView::OnButtonPressed(BattleOrderButton& button, uint32_t)
{
    button.Hold(true);
}

void BattleOrderView::OnButtonReleased(BattleOrderButton& button, uint32_t)
{
    button.Hold(false);
}

void BattleOrderView::OnButtonClicked(BattleOrderButton& button, uint32_t orderId)
{
    bool hasSucceeded = false;
    TryInitBattleOrderButton(button, orderId, hasSucceeded);
}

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
    switch (state) {
    case OrderState::COOLDOWN:
        if (slot >= 0) {
            LockOrder(OtherOrderId(slot), false, LAUNCH_LOCK);
        }
        if (!IsBlue() && IsBattleRunning()) {
            _hasOrderPlaying = false;
            StartRoutine(RelaunchRedOrder());
        }
        break;
    case OrderState::READY:
        _ordersModel->ordersAvailable.Execute();
        if (!IsBlue() && IsBattleRunning()) {
            if (button) {
                SendButtonEvent(*button, "EvOrderOpponent");
            }
            StartRoutine(RelaunchRedOrder());
        }
        break;
    case OrderState::INIT:
        if (button) {
            button->ChangeState(ButtonState::ACTIVE);
        }
        if (slot >= 0) {
            LockOrder(OtherOrderId(slot), true, LAUNCH_LOCK);
        }
        break;
    case OrderState::SPLASH:
        if (IsBlue()) {
            StartSplashPause();
            break;
        }
        StartRoutine(EmphasizeRedOrder());
        if (button) {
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

void BattleOrderView::OnMainAgentChanged(std::string_view team, uint32_t)
{
    // The target's controller has let the battle run on with the source that this view took.
    if (team == _teamName) {
        _isTargetSelectionPauseHeld = false;
    }
}

void BattleOrderView::StartTargetSelectionPause()
{
    _battlePauseService->PauseBattle(0);
    _isTargetSelectionPauseHeld = true;
    _battleModel->paused.SetBound({this, &Self::OnTargetSelectionPauseChanged}, true);
}

void BattleOrderView::OnTargetSelectionPauseChanged(bool isPaused)
{
    if (isPaused) {
        return;
    }
    _isTargetSelectionPauseHeld = false;
    const Ref<Order> playing = _ordersModel->PlayingOrder(_teamName);
    const bool hasTarget = playing && playing->mainAgentId != Order::NO_AGENT;
    if (playing) {
        ChangeOrderState(playing->config->id, hasTarget ? OrderState::ACTIVE : OrderState::READY);
    }
    _battleModel->paused.Unbind({this, &Self::OnTargetSelectionPauseChanged});
}

void BattleOrderView::ReleaseTargetSelectionPause()
{
    // The cancel has already put the order back: the battle running on must not launch it.
    _battleModel->paused.Unbind({this, &Self::OnTargetSelectionPauseChanged});
    if (!_isTargetSelectionPauseHeld) {
        return;
    }
    _isTargetSelectionPauseHeld = false;
    _battlePauseService->ResumeBattle();
}

Task<> BattleOrderView::ShowSecondSlotLater()
{
    co_await Engine::WaitSeconds(SECOND_ORDER_APPEARENCE_DELAY);
    ShowSlot(1);
}

void BattleOrderView::SendButtonEvent(const BattleOrderButton& button, std::string_view suffix) const
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = button.Owner().name + std::string(suffix)});
}

BattleOrderButton* BattleOrderView::ButtonAt(int slot) const
{
    if (!HasIndex(_battleOrderButtons, slot)) {
        return nullptr;
    }
    return _battleOrderButtons[slot].Get();
}

} // namespace Halberd
