/*
 * Lets behaviour trees reload, empty, block, swap and query soldiers' weapons, and choose a target
 * for a burst. Most nodes check the running agent, fetch its weapon module and act on it in
 * Complete. Here a return of true ends the node even after a failure, while false leaves it
 * unfinished, which the waiting and burst nodes use. The nodes that block or swap weapons have a
 * counterpart that takes the change back, and the swap relies on a record per agent of the item
 * held before.
 */
#include "game/battle/nodes/combat/WeaponNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Team.h"
#include "base/math/Curve.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/symbols/TreeEnums.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/data/weapons/WeaponFireType.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"

#include <algorithm>

namespace Halberd {

namespace {

using Quillon::WarnOn;

/// Of one agent or of every matched agent of a set; empty, without failing, for a parameter that holds neither.
Quillon::AgentList OptionalTargets(Quillon::TreePiece& piece, int index)
{
    // Asked first because AgentsParameter is meant for a parameter that does hold agents.
    if (!HoldsAgents(piece, index)) {
        return {};
    }
    return AgentsParameter(piece, index);
}

Ref<WeaponModule> WeaponOf(const Quillon::Agent* agent)
{
    return agent ? agent->GetModule<WeaponModule>() : nullptr;
}

} // namespace

bool ReloadActionNode::Complete()
{
    const Quillon::AgentList targets = OptionalTargets(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    // An absent or unreadable value falls back to NORMAL, here and for the reload type, so the
    // node needs no parameter but the targets.
    const auto criticalType =
        NodeParameters::Enum<WeaponMagazineCriticalType>(*this, 1).value_or(WeaponMagazineCriticalType::NORMAL);
    const auto reloadType =
        NodeParameters::Enum<WeaponMagazineReloadTypeEnum>(*this, 2).value_or(WeaponMagazineReloadTypeEnum::NORMAL);
    for (const Ref<Quillon::Agent>& target : targets) {
        const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(target.Get());
        // Targets without a weapon are skipped and do not fail the node.
        if (!weapon) {
            continue;
        }
        if (reloadType == WeaponMagazineReloadTypeEnum::NORMAL) {
            weapon->StartReload(criticalType);
        } else if (reloadType == WeaponMagazineReloadTypeEnum::INSTANT) {
            weapon->ForceReload(criticalType);
        }
    }
    return true;
}

bool EmptyMagazineActionNode::Complete()
{
    Quillon::AgentList targets;
    // The running agent stands in only when the parameter is absent; one that is present but
    // invalid ends the node instead.
    if (ParametersExist(0)) {
        targets = AgentsParameter(*this, 0);
        if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
            return true;
        }
    } else if (RequireValidAgent(WarnOn::CONSOLE)) {
        targets = {Ref(&CurrentAgent())};
    } else {
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(target.Get())) {
            // Removing exactly what is left brings the magazine to zero through the module's own
            // call.
            weapon->RemoveAmmo(weapon->AmmoLeft());
        }
    }
    return true;
}

bool IsMagazineEmptyActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent());
    // The answer is given as success or failure: an agent without a weapon fails just like one
    // with ammunition left.
    if (!weapon || weapon->AmmoLeft() > 0) {
        Fail();
    }
    return true;
}

bool IsWeaponBreakActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent());
    if (!weapon || weapon->State() != WeaponState::BREAKING) {
        Fail();
        return true;
    }
    const WeaponConfig& config = *weapon->Config();
    // A breakDuration of 2 with a fireTick of 0.5 gives 1.5. With a fireTick of 0 or less the
    // whole 2 is output, so a negative tick cannot lengthen the result.
    const float left = config.fireTick > 0 ? config.breakDuration - config.fireTick : config.breakDuration;
    SetOutput<float>(0, left);
    return true;
}

bool IsWeaponFireTypeActionNode::Complete()
{
    const std::optional<WeaponFireType> fireType = NodeParameters::Enum<WeaponFireType>(*this, 0);
    const Ref<Quillon::Agent> target = TargetOrSelf(1);
    if (!fireType) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return true;
    }
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(target.Get());
    // The configuration stores the type as a plain number, hence the cast before comparing.
    if (!weapon || weapon->Config()->fireTypeId != static_cast<uint32_t>(*fireType)) {
        Fail();
    }
    return true;
}

void SetWeaponStateActionNode::Start()
{
    BindTreeInteruption();
}

bool SetWeaponStateActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    const std::optional<WeaponState> state = NodeParameters::Enum<WeaponState>(*this, 0);
    if (!state) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return true;
    }
    if (const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent())) {
        // A running reload is interrupted before the new state is set, so that the interruption
        // comes first and the requested state is the last one written.
        if (weapon->State() == WeaponState::RELOADING) {
            weapon->InteruptReload();
        }
        weapon->SetState(*state);
    }
    return true;
}

void SetWeaponStateActionNode::Interrupt()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return;
    }
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent());
    const std::optional<WeaponState> kept = NodeParameters::Enum<WeaponState>(*this, 1);
    // Parameter 1 names a state to keep: RELOADING lets a reload go on after the interrupt. When
    // it is absent, the empty optional differs from RELOADING, and the reload is stopped.
    if (weapon && kept != WeaponState::RELOADING && weapon->State() == WeaponState::RELOADING) {
        weapon->InteruptReload();
    }
}

bool WaitWeaponStateActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    const std::optional<WeaponState> state = NodeParameters::Enum<WeaponState>(*this, 0);
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent());
    // Both are needed for the comparison below. Failing here also ends the node, which would
    // otherwise wait for a state that nobody can report.
    if (!state || !weapon) {
        FailInvalidParameters(WarnOn::CONSOLE);
        return true;
    }
    // False until the weapon reaches the state, so the node stays active and compares again.
    return weapon->State() == *state;
}

void DeactivateWeaponActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool DeactivateWeaponActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    if (const Ref<WeaponModule> weapon = WeaponOf(&CurrentAgent())) {
        weapon->InteruptBreak();
        // Release and ReactivateWeaponActionNode pass false for the same BT_ACTION, so all three
        // must keep using that one value.
        weapon->UpdateShootBlockers(true, WeaponModule::BT_ACTION);
    }
    return true;
}

void DeactivateWeaponActionNode::Release()
{
    if (!IsCurrentAgentValid()) {
        WarnInvalid(TypeName() + " current agent", WarnOn::CONSOLE);
        return;
    }
    if (const Ref<WeaponModule> weapon = WeaponOf(&CurrentAgent())) {
        weapon->UpdateShootBlockers(false, WeaponModule::BT_ACTION);
    }
}

bool ReactivateWeaponActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    if (const Ref<WeaponModule> weapon = WeaponOf(&CurrentAgent())) {
        weapon->UpdateShootBlockers(false, WeaponModule::BT_ACTION);
    }
    return true;
}

void UseWeaponActionNode::Start()
{
    // Leaves before the bindings are made, so an invalid agent gets no switch back from this node.
    if (!IsCurrentAgentValid()) {
        FailAsInvalid(TypeName() + " agent target", WarnOn::CONSOLE);
        return;
    }
    BindTreeInteruption();
    BindTreeTerminate();
}

bool UseWeaponActionNode::Complete()
{
    Quillon::Agent* agent = &CurrentAgent();
    const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(agent);
    const Ref<StuffModule> stuff = GetModuleFromAgent<StuffModule>(agent);
    if (!smartObjects || !stuff) {
        return true;
    }
    const WeaponSlot slot = NodeParameters::Enum<WeaponSlot>(*this, 0).value_or(WeaponSlot::MAIN);
    const int index = ParameterOr<int>(1, 0);
    const Ref<Quillon::SmartObject> current = smartObjects->GetCurrentSmartObject(SmartObjectHelper::WEAPON_LAYER);
    // The weapon is looked up here and the decision left to UpdateWeapon, for which
    // CeaseWeaponActionNode has its own version. The slot may hold nothing, so UpdateWeapon has to
    // accept null.
    UpdateWeapon(*smartObjects, current, stuff->GetStuff(slot, index));
    return true;
}

void UseWeaponActionNode::UpdateWeapon(Quillon::SmartObjectModule& smartObjectModule,
                                       const Ref<Quillon::SmartObject>& currentWeaponSo,
                                       const Ref<Quillon::SmartObject>& weaponSo)
{
    // When the weapon is already in hand nothing is recorded either, so a later switch back finds
    // no entry and leaves it there.
    if (!weaponSo || (currentWeaponSo && currentWeaponSo->id == weaponSo->id)) {
        return;
    }
    // Recorded only if an interrupt or termination will come to use it. The handle may be null,
    // which stands for an empty hand and differs from having no entry.
    if (interruptActivated || terminateActivated) {
        agentIdToPreviousSmartObject.Current() = Handle<Quillon::SmartObject>(currentWeaponSo.Get());
    }
    smartObjectModule.Use(weaponSo, weaponSo->data->Get<std::string>(BlackboardHelper::ANCHOR));
}

void UseWeaponActionNode::SwitchBackToPrevious()
{
    if (!IsCurrentAgentValid()) {
        WarnInvalid(TypeName() + " current agent", WarnOn::CONSOLE);
        return;
    }
    Quillon::Agent& agent = CurrentAgent();
    const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(&agent);
    const std::optional<Handle<Quillon::SmartObject>>* remembered = agentIdToPreviousSmartObject.Find(agent.id);
    // No entry means that this node changed nothing for the agent.
    if (!smartObjects || !remembered) {
        return;
    }
    // Copied out before Remove, because the pointer refers to the entry that Remove takes away.
    const Ref<Quillon::SmartObject> previous = remembered->value().Get();
    agentIdToPreviousSmartObject.Remove(agent.id);
    const Ref<Quillon::SmartObject> current = smartObjects->GetCurrentSmartObject(SmartObjectHelper::WEAPON_LAYER);
    if (previous == current) {
        return;
    }
    if (previous) {
        smartObjects->Use(previous, previous->data->Get<std::string>(BlackboardHelper::ANCHOR));
    } else {
        // The record says that the layer was empty before, so it is emptied again.
        smartObjects->Cease(SmartObjectHelper::WEAPON_LAYER);
    }
}

void CeaseWeaponActionNode::UpdateWeapon(Quillon::SmartObjectModule& smartObjectModule,
                                         const Ref<Quillon::SmartObject>& currentWeaponSo,
                                         const Ref<Quillon::SmartObject>& weaponSo)
{
    // Puts the weapon away only if it is the one in hand; another weapon stays where it is.
    if (!weaponSo || !currentWeaponSo || currentWeaponSo->id != weaponSo->id) {
        return;
    }
    smartObjectModule.Cease(currentWeaponSo);
    // Recorded so that SwitchBackToPrevious can take the same weapon up again: the layer is empty
    // by then, differs from the record, and Use is called.
    agentIdToPreviousSmartObject.Current() = Handle<Quillon::SmartObject>(currentWeaponSo.Get());
}

bool WriteMaxRangeActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    if (const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent())) {
        SetOutput<float>(0, weapon->Config()->maxRange);
    } else {
        FailInvalidAgent(WarnOn::CONSOLE);
    }
    return true;
}

void DefineBurstTargetActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool DefineBurstTargetActionNode::Complete()
{
    if (!HasParameter<Curve>(0) || !HasParameter<Curve>(1)) {
        FailInvalidParameters(WarnOn::CONSOLE);
        return true;
    }
    // An agent without a team completes the node and leaves the output as it was.
    if (!RequireValidAgent(WarnOn::CONSOLE) || !CurrentAgent().team) {
        return true;
    }
    const Curve byDistance = Parameter<Curve>(0);
    const Curve byHealthRank = Parameter<Curve>(1);
    const Ref<Quillon::Team> team = CurrentAgent().team.Get();

    struct Opponent
    {
        Ref<Quillon::Agent> agent;
        float health = 0;
        float score = 0;
    };
    std::vector<Opponent> opponents;
    for (const Ref<Quillon::Agent>& opponent : team->GetOpponents()) {
        const Ref<HealthModule> health = opponent->GetModule<HealthModule>();
        if (!health || !health->IsAlive() || !opponent->HasBody()) {
            continue;
        }
        float distances = 0;
        for (const Ref<Quillon::Agent>& mate : team->Agents()) {
            if (mate->HasBody()) {
                // The sum covers all team mates with a body, not the nearest or an average:
                // distances of 3 and 4 evaluate the curve at 7.
                distances += Math::Distance(opponent->actor->position, mate->actor->position);
            }
        }
        opponents.push_back({opponent, health->Health(), byDistance.Evaluate(distances)});
    }
    if (opponents.empty()) {
        // Nobody to aim at is no failure; the node stays unfinished and searches again.
        return false;
    }
    // Rank 0 goes to the lowest health: opponents with 80, 20 and 50 get ranks 2, 0 and 1. The
    // curve sees the rank, not the health itself, so it has to be sorted before the loop.
    std::ranges::stable_sort(opponents, std::less(), &Opponent::health);
    for (size_t rank = 0; rank < opponents.size(); ++rank) {
        opponents[rank].score += byHealthRank.Evaluate(static_cast<float>(rank));
    }
    // Being stable, this sort keeps the order by health among equal scores, so the weaker opponent
    // wins a tie.
    std::ranges::stable_sort(opponents, std::greater(), &Opponent::score);
    SetOutput<Quillon::Agent>(0, opponents.front().agent);
    return true;
}

void DefineBurstTargetActionNode::ClearTarget()
{
    if (OutputExist(0)) {
        SetOutput<Quillon::Agent>(0, nullptr);
    }
}

} // namespace Halberd
