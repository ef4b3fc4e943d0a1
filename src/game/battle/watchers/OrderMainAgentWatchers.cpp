/*
 * Reports what happens to an order's main agent on its supervisor, through a tag in one class and
 * a running sum on the blackboard in the other. Both hook the main agent's health module in
 * BindTargetModule, unhook it in UnbindTargetModule, and get from a signalling module to the
 * supervisor through SupervisorOf. The sum is kept by supervisor id, and a stopped order closes it
 * along the same path as a cleared main agent.
 */
#include "game/battle/watchers/OrderMainAgentWatchers.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {

void OrderMainAgentWatcher::OnMainAgentChanged(OrderModule& orderModule, Quillon::Agent* mainAgent)
{
    AbstractOrderMainAgentWatcher::OnMainAgentChanged(orderModule, mainAgent);
    const Ref<Quillon::Agent> supervisor = orderModule.owner.Lock();
    const Ref<Quillon::ArchetypeModule> archetype =
        supervisor ? supervisor->GetModule<Quillon::ArchetypeModule>() : nullptr;
    // A null main agent leaves the tag on, so the mark of a death outlasts the clearing of the
    // dead agent and goes only when a successor is named.
    if (mainAgent && archetype && archetype->HasTag(TagHelper::MAIN_AGENT_KILLED)) {
        archetype->RemoveTag(TagHelper::MAIN_AGENT_KILLED);
    }
}

void OrderMainAgentWatcher::BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module)
{
    AbstractOrderMainAgentWatcher::BindTargetModule(supervisor, module);
    // The cast is unchecked: it relies on the base passing the module type given as its template
    // argument, here HealthModule.
    static_cast<HealthModule&>(module).dying.Bind({this, &OrderMainAgentWatcher::OnMainAgentDying});
}

void OrderMainAgentWatcher::UnbindTargetModule(Quillon::Agent& supervisor)
{
    // The module is looked up and unhooked before the base call, because TargetModuleOf is the
    // base's own lookup and the base does its unbinding there.
    if (const Ref<Quillon::AbstractModule> module = TargetModuleOf(supervisor.id)) {
        static_cast<HealthModule&>(*module).dying.Unbind({this, &OrderMainAgentWatcher::OnMainAgentDying});
    }
    AbstractOrderMainAgentWatcher::UnbindTargetModule(supervisor);
}

void OrderMainAgentWatcher::OnMainAgentDying(HealthModule& healthModule)
{
    healthModule.dying.Unbind({this, &OrderMainAgentWatcher::OnMainAgentDying});
    const Ref<Quillon::Agent> mainAgent = healthModule.owner.Lock();
    const Ref<Quillon::Agent> supervisor = mainAgent ? SupervisorOf(mainAgent->id) : nullptr;
    if (supervisor) {
        AddTag(*supervisor, TagHelper::MAIN_AGENT_KILLED);
    }
}

void OrderHoldDamageAbsorbtionWatcher::OnDispose()
{
    AbstractOrderMainAgentWatcher::OnDispose();
    _damagedAbsorbed.Clear();
}

void OrderHoldDamageAbsorbtionWatcher::SetParams()
{
    AbstractOrderMainAgentWatcher::SetParams();
    if (HasData<std::string>(_blackboardKeySymbol)) {
        _bbKey = AccessData<std::string>(_blackboardKeySymbol);
    }
}

void OrderHoldDamageAbsorbtionWatcher::BindOrderModule(OrderModule& orderModule)
{
    AbstractOrderMainAgentWatcher::BindOrderModule(orderModule);
    orderModule.orderStateChanged.Bind({this, &OrderHoldDamageAbsorbtionWatcher::OnOrderStateChanged});
}

void OrderHoldDamageAbsorbtionWatcher::OnOrderStateChanged(OrderModule& orderModule, const OrderConfig& orderConfig,
                                                           OrderState orderState)
{
    if (orderState == OrderState::STOP) {
        OnMainAgentChanged(orderModule, nullptr);
    }
}

void OrderHoldDamageAbsorbtionWatcher::OnMainAgentChanged(OrderModule& orderModule, Quillon::Agent* mainAgent)
{
    // Tested before the base call, so that for another order neither the base's handling nor this
    // supervisor's sum is touched.
    if (!IsConcernedByCurrentOrder(&orderModule)) {
        return;
    }
    AbstractOrderMainAgentWatcher::OnMainAgentChanged(orderModule, mainAgent);
    const Ref<Quillon::Agent> supervisor = orderModule.owner.Lock();
    if (mainAgent || !supervisor) {
        return;
    }
    // The write must precede the reset. After hits of 30 and 20 the blackboard is left with 50
    // while the table restarts at 0, and a next hit of 10 writes 10. The other way round, 0 would
    // replace the result.
    WriteData(*supervisor);
    _damagedAbsorbed.Set(supervisor->id, 0);
}

void OrderHoldDamageAbsorbtionWatcher::BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module)
{
    AbstractOrderMainAgentWatcher::BindTargetModule(supervisor, module);
    static_cast<HealthModule&>(module).healthChanged.Bind({this, &OrderHoldDamageAbsorbtionWatcher::OnHealthChanged});
}

void OrderHoldDamageAbsorbtionWatcher::UnbindTargetModule(Quillon::Agent& supervisor)
{
    if (const Ref<Quillon::AbstractModule> module = TargetModuleOf(supervisor.id)) {
        static_cast<HealthModule&>(*module).healthChanged.Unbind(
            {this, &OrderHoldDamageAbsorbtionWatcher::OnHealthChanged});
    }
    AbstractOrderMainAgentWatcher::UnbindTargetModule(supervisor);
}

void OrderHoldDamageAbsorbtionWatcher::OnHealthChanged(HealthModule& healthModule)
{
    const Ref<Quillon::Agent> mainAgent = healthModule.owner.Lock();
    const Ref<Quillon::Agent> supervisor = mainAgent ? SupervisorOf(mainAgent->id) : nullptr;
    if (!supervisor) {
        return;
    }
    // A heal has no raw damage; only a soldier's health keeps one.
    const auto* soldierHealth = Cast<SoldierHealthModule>(&healthModule);
    const float rawDamage = soldierHealth ? soldierHealth->LastRawDamage() : 0.0f;
    // A health module that is not a SoldierHealthModule adds 0, but the sum is still written, so
    // the key is refreshed on each health change.
    _damagedAbsorbed.GetOrAdd(supervisor->id) += rawDamage;
    WriteData(*supervisor);
}

void OrderHoldDamageAbsorbtionWatcher::WriteData(Quillon::Agent& supervisor)
{
    if (const Ref<Quillon::BlackboardModule> blackboard = supervisor.GetModule<Quillon::BlackboardModule>()) {
        // The lookup creates no entry: a supervisor without a sum gets 0 written.
        blackboard->data->Set<float>(_bbKey, _damagedAbsorbed.GetOr(supervisor.id, 0.0f));
    }
}

} // namespace Halberd
