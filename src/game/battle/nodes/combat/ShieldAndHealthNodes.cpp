/*
 * Gives, takes and reads shields, and kills, neutralises or protects agents through their health
 * modules. Each node does its work in one call of Complete, which returns true even after a
 * failure: true means finished, and Fail carries the bad result. Only neutralising has an undo,
 * which Start binds to the tree. How a missing module is treated differs from node to node: some
 * fail, others pass over the agent.
 */
#include "game/battle/nodes/combat/ShieldAndHealthNodes.h"

#include "base/Error.h"
#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/battle/ExtraLife.h"
#include "game/data/effects/Shield.h"

namespace Halberd {

// The shield is worth the modifier times the amount: 1.5 * 40 gives 60. A target without a shield
// module, or no target at all, is logged and left out without failing the node.
void AddShieldActionNode::ApplyToAgent(Quillon::Agent* targetAgent, float deltaHealth)
{
    const Ref<ShieldModule> shields = GetModuleFromAgent<ShieldModule>(targetAgent);
    if (!shields) {
        const std::string name = targetAgent ? targetAgent->Name() : "none";
        LiveLogger::LogError("Shiel module cannot be null",
                             NullError("current Agent " + name + " has no shield module"));
        return;
    }
    shields->AddShield(CurrentAgent().id, _modifier * deltaHealth);
}

bool DestroyShieldsActionNode::Complete()
{
    Quillon::AgentList targets;
    // The set is tested first, then the single agent, and the running agent is the fallback when
    // the parameter holds neither.
    if (HasParameter<Quillon::AgentSet>(0)) {
        targets = NodeParameters::WholeListParameter(*this, 0);
    } else if (HasParameter<Quillon::Agent>(0)) {
        targets = AgentsParameter(*this, 0);
    } else {
        targets = {Ref(&CurrentAgent())};
    }
    const float fraction = NodeParameters::HasNumber(*this, 1) ? NumberParameter(1) : 1.0f;
    const bool oneShieldOnly = HasParameter<bool>(2) && Parameter<bool>(2);
    // Starts from any failure that reading the parameters has left. Failing only after the loop
    // lets the remaining targets be handled first.
    bool hasFailed = HasFailed();
    for (const Ref<Quillon::Agent>& target : targets) {
        const Ref<ShieldModule> shields = GetModuleFromAgent<ShieldModule>(target.Get());
        if (!shields) {
            hasFailed = true;
            continue;
        }
        if (oneShieldOnly) {
            shields->DestroyMostRecentShield(fraction);
        } else {
            shields->DestroyAllShields(fraction);
        }
    }
    if (hasFailed) {
        Fail();
    }
    return true;
}

// Checks the output, the module and the list in turn. Each failed check leaves output 0 unset, so
// its value means something only when the node has not failed.
bool GetLastShieldValue::Complete()
{
    Quillon::Agent& runner = CurrentAgent();
    const Ref<Quillon::Agent> target = HasParameter<Quillon::Agent>(0) ? Parameter<Quillon::Agent>(0) : Ref(&runner);
    if (!OutputExist(0)) {
        LiveLogger::LogError("Missing output on " + TypeName() + ". Current Agent is " + runner.Name());
        Fail();
        return true;
    }
    const Ref<ShieldModule> shields = GetModuleFromAgent<ShieldModule>(target.Get());
    if (!shields) {
        const std::string name = target ? target->Name() : "none";
        LiveLogger::LogError("Target " + name + " has no shieldmodule on " + TypeName() + ". Current Agent is " +
                             runner.Name());
        Fail();
        return true;
    }
    // The empty case must leave before front() below, which needs at least one shield in the list.
    if (shields->Shields().empty()) {
        Console::Log(target->Name() + " has no shields at " + std::to_string(Engine::Time::FrameCount()));
        Fail();
        return true;
    }
    SetOutput<float>(0, shields->Shields().front()->BaseValue());
    return true;
}

bool KillTargetActionNode::Complete()
{
    // The kind of the parameter is checked before it is read, and the result of reading it is
    // checked again before any target is hit.
    if (!HoldsAgents(*this, 0)) {
        FailInvalidParameter(0, Quillon::WarnOn::CONSOLE);
        return true;
    }
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0, Quillon::WarnOn::CONSOLE)) {
        return true;
    }
    Quillon::Agent& runner = CurrentAgent();
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(target.Get())) {
            // With a maximum of 500 this sends -500, whatever health is left. The blow is credited
            // to the running agent and its team, with no lifesteal and no hit parameters.
            health->DeltaHealth(-health->MaxHealth(), DamageType::TRUE_DAMAGE, runner.id, runner.teamName, false, 0,
                                {});
        }
    }
    return true;
}

// Each module is handled on its own, so an agent without a weapon or animation module still dies
// here, unlike with KillFSMAction, which needs the weapon.
bool KillHealthModuleActionNode::Complete()
{
    if (!RequireValidAgent(Quillon::WarnOn::CONSOLE)) {
        return true;
    }
    Quillon::Agent* runner = &CurrentAgent();
    if (const Ref<SoldierAnimationModule> animation = GetModuleFromAgent<SoldierAnimationModule>(runner)) {
        animation->SetApplyRootMotion(false);
    }
    if (const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(runner)) {
        weapon->UpdateShootBlockers(true, WeaponModule::BT_ACTION);
    }
    if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(runner)) {
        health->Kill();
    }
    return true;
}

// Neutralising outlasts Complete, so its undo hangs on the interruption and the end of the tree,
// which both lead to CancelNeutralization.
void NeutralizeHealthModuleActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    // From the second activation on, the undo is bound whatever the tree file says.
    interruptActivated = true;
    terminateActivated = true;
}

bool NeutralizeHealthModuleActionNode::Complete()
{
    Quillon::Agent* runner = &CurrentAgent();
    if (const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(runner)) {
        weapon->UpdateShootBlockers(true, WeaponModule::BT_ACTION);
    }
    if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(runner)) {
        health->Neutralize();
    }
    return true;
}

void NeutralizeHealthModuleActionNode::CancelNeutralization()
{
    if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(FindCurrentAgent())) {
        health->CancelNeutralizeHealthModule();
    }
}

bool SetAgentAsImmortalActionNode::Complete()
{
    Quillon::AgentList targets;
    if (!ParametersExist(1)) {
        targets = {Ref(&CurrentAgent())};
    } else {
        targets = NodeParameters::WholeListParameter(*this, 1);
    }
    // A target without a health module is passed over without failing the node.
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(target.Get())) {
            health->SetImmortal(Parameter<bool>(0));
        }
    }
    return true;
}

bool RegisterExtraLifeActionNode::Complete()
{
    const auto extraLife = New<ExtraLife>();
    const Ref<Quillon::Agent> owner = ParametersExist(0) ? Parameter<Quillon::Agent>(0) : Ref(&CurrentAgent());
    extraLife->owner = owner;
    // The two permissions are overwritten only when their parameter exists; otherwise ExtraLife
    // keeps its own defaults. Registration comes last, once the object is filled in, and goes to
    // the owner's module. Without that module the new object is dropped and the node does not
    // fail.
    if (ParametersExist(1)) {
        extraLife->self = Parameter<bool>(1);
    }
    if (ParametersExist(2)) {
        extraLife->team = Parameter<bool>(2);
    }
    if (const Ref<ExtraLifeModule> lives = GetModuleFromAgent<ExtraLifeModule>(owner.Get())) {
        lives->RegisterExtraLife(extraLife);
    }
    return true;
}

} // namespace Halberd
