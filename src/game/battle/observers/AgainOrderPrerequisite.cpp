/*
 * Opens the AGAIN order when the first soldier becomes a candidate by ending an active ability,
 * and closes it when a cooldown end or a death leaves the candidate list empty. A dying soldier
 * waits in a second list, to be dropped when killed or put back when revived. The base template
 * supplies the models, the battle-state subscription and the lock call, which does nothing until
 * OnModelsReady has run. Its members are defined here, so another pair of module types used from
 * another source file needs an instantiation here.
 */
#include "game/battle/observers/AgainOrderPrerequisite.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/Order.h"
#include "game/data/orders/OrderType.h"

#include "base/containers/Lists.h"

#include <algorithm>

namespace Halberd {

template <class T1, class T2>
void AbstractOrderPrerequisite<T1, T2>::Lock(const std::string& team, uint32_t orderId, int lockBit, bool apply)
{
    const Handle<OrdersModel> orders = _ordersModel;
    if (!orders || orders->PlayingOrder(team)) {
        return;
    }
    if (const Ref<Order> order = orders->FindOrder(team, orderId)) {
        order->Lock(apply, lockBit);
    }
}

template <class T1, class T2>
void AbstractOrderPrerequisite<T1, T2>::OnModelsReady()
{
    _battleModel = GetTesselModel<BattleModel>(this);
    _ordersModel = GetTesselModel<OrdersModel>(this);
    ListenToBattleStates(true);
    // The exchange clears the flag as it reads it, so a postponed attachment is carried out once.
    if (std::exchange(_shouldAttachAfterInit, false)) {
        OnAttachedChange(true);
    }
}

template <class T1, class T2>
void AbstractOrderPrerequisite<T1, T2>::OnAttachedChange(bool attached)
{
    if (!_battleModel) {
        _shouldAttachAfterInit = _shouldAttachAfterInit || attached;
        return;
    }
    ListenToBattleStates(attached);
}

template <class T1, class T2>
void AbstractOrderPrerequisite<T1, T2>::ListenToBattleStates(bool isListening)
{
    if (const Handle<BattleModel> battle = _battleModel) {
        battle->battleStateChanged.SetBound({this, &AbstractOrderPrerequisite::OnBattleStateChanged}, isListening);
    }
}

template <class T1, class T2>
void AbstractOrderPrerequisite<T1, T2>::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::OUT_OF_BATTLE) {
        OnAttachedChange(false);
    }
}

template <class T1, class T2>
void AbstractOrderPrerequisite<T1, T2>::OnDispose()
{
    AbstractAgentObserver2<T1, T2>::OnDispose();
    // Unbinding goes through the battle handle, so it must come before the handle is cleared.
    ListenToBattleStates(false);
    _battleModel = nullptr;
    _ordersModel = nullptr;
}

void AgainOrderPrerequisite::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::END_WAVE && !_candidateIds.empty()) {
        _candidateIds.clear();
        _dyingCanditateIds.clear();
    }
    // The base handles OUT_OF_BATTLE; without this call the listener would stay bound after the
    // battle.
    AbstractOrderPrerequisite::OnBattleStateChanged(state);
}

void AgainOrderPrerequisite::BindT1Signals(AbilityModule& module)
{
    module.abilityCooldownEnded.SetBound({this, &AgainOrderPrerequisite::OnCooldownEnded}, true);
    module.abilityEnded.SetBound({this, &AgainOrderPrerequisite::OnAbilityEnded}, true);
}

void AgainOrderPrerequisite::UnbindT1Signals(AbilityModule& module)
{
    module.abilityCooldownEnded.Unbind({this, &AgainOrderPrerequisite::OnCooldownEnded});
    module.abilityEnded.Unbind({this, &AgainOrderPrerequisite::OnAbilityEnded});
}

void AgainOrderPrerequisite::BindT2Signals(HealthModule& module)
{
    module.killed.SetBound({this, &AgainOrderPrerequisite::OnKilled}, true);
    module.dying.SetBound({this, &AgainOrderPrerequisite::OnDying}, true);
}

void AgainOrderPrerequisite::UnbindT2Signals(HealthModule& module)
{
    module.killed.Unbind({this, &AgainOrderPrerequisite::OnKilled});
    module.dying.Unbind({this, &AgainOrderPrerequisite::OnDying});
    // OnDying binds this signal, so a soldier that leaves while dying still has it bound.
    module.revived.Unbind({this, &AgainOrderPrerequisite::OnRevived});
}

void AgainOrderPrerequisite::LockAgain(const Quillon::AbstractModule& module, bool apply)
{
    if (const Ref<Quillon::Agent> soldier = module.owner.Lock()) {
        Lock(soldier->teamName, static_cast<uint32_t>(OrderType::AGAIN), LOCK_BIT, apply);
    }
}

bool AgainOrderPrerequisite::RemoveCandidate(Quillon::AgentId id)
{
    return std::erase(_candidateIds, id) > 0;
}

void AgainOrderPrerequisite::OnAbilityEnded(AbilityModule& module, const AbilityConfig& config)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier || config.mode != AbilityMode::ACTIVE || Contains(_candidateIds, soldier->id)) {
        return;
    }
    _candidateIds.push_back(soldier->id);
    // The step from zero to one opens the order: with soldiers 7 and 9, the list becomes 7, which
    // unlocks, then 7, 9, which calls nothing.
    if (_candidateIds.size() == 1) {
        LockAgain(module, false);
    }
}

void AgainOrderPrerequisite::OnCooldownEnded(AbilityModule& module, const AbilityConfig& config)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    // RemoveCandidate changes the list, so it stands after the mode test: the cooldown of an
    // ability that is not active must not drop the soldier. From 7, 9, the end for 7 leaves 9 and
    // no lock; the end for 9 empties the list and locks.
    if (soldier && config.mode == AbilityMode::ACTIVE && RemoveCandidate(soldier->id) && _candidateIds.empty()) {
        LockAgain(module, true);
    }
}

void AgainOrderPrerequisite::OnKilled(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    // A soldier is dying before it is killed, so the last candidate is among the dying by then: its death must close
    // the order all the same, or the order stays open with no soldier to cast again.
    module.revived.Unbind({this, &AgainOrderPrerequisite::OnRevived});
    // Both removals run before the test; written inside the || the second would be skipped
    // whenever the first succeeded. The death of a soldier in neither list changes no lock.
    const bool wasDying = std::erase(_dyingCanditateIds, soldier->id) > 0;
    const bool wasCandidate = RemoveCandidate(soldier->id);
    if ((wasDying || wasCandidate) && _candidateIds.empty()) {
        LockAgain(module, true);
    }
}

void AgainOrderPrerequisite::OnDying(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    // Makes no lock call even when this empties the candidates, so OnRevived can put the soldier
    // back without having to unlock.
    if (soldier && RemoveCandidate(soldier->id)) {
        _dyingCanditateIds.push_back(soldier->id);
        module.revived.SetBound({this, &AgainOrderPrerequisite::OnRevived}, true);
    }
}

void AgainOrderPrerequisite::OnRevived(HealthModule& module)
{
    module.revived.Unbind({this, &AgainOrderPrerequisite::OnRevived});
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    // A soldier no longer in the dying list, for instance after END_WAVE cleared it, is not put
    // back.
    if (soldier && std::erase(_dyingCanditateIds, soldier->id) > 0) {
        _candidateIds.push_back(soldier->id);
    }
}

} // namespace Halberd
