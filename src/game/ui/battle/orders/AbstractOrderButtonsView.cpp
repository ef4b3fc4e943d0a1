#include "game/ui/battle/orders/AbstractOrderButtonsView.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/ui/text/Text.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrdersModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/events/OrderEvents.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void AbstractOrderButtonsView::Describe(TypeBuilder<AbstractOrderButtonsView>& type)
{
    type.Field("_playerNameText", &Self::_playerNameText);
    type.Field("_team", &Self::_team);
}

void AbstractOrderButtonsView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    _environment = worlds.GetEnvironment(layerId);
}

void AbstractOrderButtonsView::OnDisableOrder(int index, bool isDisabled)
{
    const int slot = index == 0 ? 0 : 1;
    if (isDisabled) {
        HideSlot(slot);
    } else {
        ShowSlot(slot);
    }
}

bool AbstractOrderButtonsView::IsSlotDisabled(int slot) const
{
    if (slot == 0) {
        return _ordersModel->disableFirstOrder;
    }
    return slot == 1 && _ordersModel->disableSecondOrder;
}

void AbstractOrderButtonsView::FillOpponentName()
{
    if (!_playerNameText) {
        return;
    }
    const GameMode mode = teamDeploymentModel->CurrentBattleContext()->mode;
    if (mode == GameMode::GUILD_PVP) {
        _playerNameText->SetText(At(_guildModel->pvpMatchs, _guildModel->pvpMatchIndex)->UniqueName());
    } else if (mode == GameMode::PVP) {
        _playerNameText->SetText(At(_pvpModel->opponentMatchs, _pvpModel->OpponentMatchIndex())->UniqueName());
    }
}

void AbstractOrderButtonsView::BindOrder(uint32_t orderId, bool isBound)
{
    const Ref<Order> order = _ordersModel->FindOrder(_teamName, orderId);
    if (!order) {
        return;
    }
    order->lockUpdated.SetBound({this, &Self::OnOrderLockUpdated}, isBound);
    order->stateChanged.SetBound({this, &Self::OnOrderStateChanged}, isBound);
    order->timerTicked.SetBound({this, &Self::OnOrderTimerTicked}, isBound);
    order->timerStopped.SetBound({this, &Self::OnOrderTimerStopped}, isBound);
}

void AbstractOrderButtonsView::StartSplashPause()
{
    _battlePauseService->PauseBattle(_splashDuration);
    _battleModel->paused.SetBound({this, &Self::OnSplashPauseChanged}, true);
}

void AbstractOrderButtonsView::OnSplashPauseChanged(bool isPaused)
{
    if (isPaused) {
        return;
    }
    _battleModel->paused.Unbind({this, &Self::OnSplashPauseChanged});
    ChangeOrderState(_ordersModel->GetPlayingOrderId(_teamName), OrderState::ACTIVE);
}

Task<> AbstractOrderButtonsView::EmphasizeRedOrder()
{
    co_await Engine::WaitSeconds(_redOrderEmphasisDuration);
    ChangeOrderState(_ordersModel->GetPlayingOrderId(_teamName), OrderState::ACTIVE);
}

Task<> AbstractOrderButtonsView::RelaunchRedOrder()
{
    co_await Engine::WaitSeconds(_redOrderInitDelay);
    for (const Ref<OrderConfig>& config : _teamOrderConfigs) {
        const Ref<Order> order = _ordersModel->FindOrder(_teamName, config->id);
        if (order && !order->IsLocked() && !_hasOrderPlaying) {
            _hasOrderPlaying = true;
            ChangeOrderState(config->id, OrderState::INIT);
        }
    }
}

void AbstractOrderButtonsView::ChangeOrderState(uint32_t orderId, OrderState state) const
{
    Dispatch(New<OrderStateEvent>(OrderStateEvent::CHANGE_STATE, _teamName, orderId, state));
}

void AbstractOrderButtonsView::LockOrder(uint32_t orderId, bool apply, int mask) const
{
    Dispatch(New<OrderBoolEvent>(OrderBoolEvent::ORDER_LOCK, _teamName, orderId, apply, mask));
}

int AbstractOrderButtonsView::SlotOf(uint32_t orderId) const
{
    return _idToIndex.GetOr(orderId, -1);
}

uint32_t AbstractOrderButtonsView::OtherOrderId(int slot) const
{
    const int other = slot == 0 ? 1 : 0;
    return HasIndex(_teamOrderConfigs, other) ? _teamOrderConfigs[other]->id : OrdersModel::NO_ORDER;
}

bool AbstractOrderButtonsView::IsBattleRunning() const
{
    return _battleModel->BattleState() == BattleStateType::BATTLE_RUNNING;
}

bool AbstractOrderButtonsView::IsPvpBattle() const
{
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    return context && context->IsPvp();
}

} // namespace Halberd
