/*
 * Plays and scales the visual effects of the battle orders, and the effect of a soldier's death.
 * The views bind to signals on the soldiers' modules as soldiers are initialised, and take those
 * bindings back when the view is destroyed. Fire support, focus and hold add up damage by soldier
 * id while their order runs, turn it into a level through a curve, and raise the level of the
 * effect found by its type. EMP sets its strength once from the number of targets, and the again
 * order shows two bars on the soldier's canvas until a timer or death removes them.
 */
#include "game/ui/battle/orders/OrderFxViews.h"

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/SharedConditionalLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/InGameFxCollection.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/ui/battle/effects/areas/AreaFxBehaviours.h"
#include "game/ui/battle/effects/shots/ExplosionFxBehaviours.h"
#include "game/ui/battle/effects/shots/ImpactFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/HoldCoverFxBehaviours.h"

namespace Halberd {

using Quillon::Agent;

namespace {

/// Plays the type on the soldier, with no source, the template's lifetime and no parameters.
constexpr float TEMPLATE_LIFETIME = -1;

// Finds an effect again by its type after it has been played. The result is null without a
// collection or when the behaviour is of another class, so callers have to test it.
template <class Effect>
Effect* EffectOf(const InGameFxCollection* collection, FxType type)
{
    return collection ? Cast<Effect>(collection->GetFxBehaviourByType(type)) : nullptr;
}

/// How the order logs call a soldier: its body's name in capitals, or its id when it has no body.
std::string LogName(const Quillon::Environment* world, Quillon::AgentId agentId)
{
    const Ref<Agent> agent = world ? world->GetAgentById(agentId) : nullptr;
    if (!agent || !agent->HasBody() || agent->actor->sceneObject->Name().empty()) {
        return std::to_string(agentId);
    }
    return Unicode::ToUpper(agent->actor->sceneObject->Name());
}

// A view that has no soldier set visits no one.
template <class View>
void ForEachSoldier(const View& view, FunctionRef<void(Agent&)> visit)
{
    const Ref<Quillon::AgentSet> soldiers = view.GetSoldiers("");
    if (!soldiers) {
        return;
    }
    for (const Ref<Agent>& agent : soldiers->Agents()) {
        visit(*agent);
    }
}

} // namespace

// Raises a level by at most one step per call and does not lower it; the top is 3. A jump in value
// is therefore caught up over several hits: from level 0 with a value of 3.4, three calls give 1,
// 2 and 3. At level 1 a value of 1.5 changes nothing.
int RaiseThreeStepLevel(int level, float value)
{
    const bool reachesNext = (level <= 0 && value >= 1) || (level <= 1 && value >= 2) || (level <= 2 && value >= 3);
    return reachesNext ? level + 1 : level;
}

// The same climb for a curve with any number of keys, the top level being keyCount - 1. With 4
// keys, level 1 and a value of 3.2, step 1 is already reached and step 2 matches, so the result is
// 2; the next call gives 3. With one key or none the loop does not run and the level stays.
int RaiseSteppedLevel(int level, float value, int keyCount)
{
    for (int step = 1; step < keyCount; ++step) {
        if (level < step && value >= static_cast<float>(step)) {
            return level + 1;
        }
    }
    return level;
}

void FireSupportOrderView::Describe(TypeBuilder<FireSupportOrderView>& type)
{
    type.Field("_scalingCurve", &Self::_scalingCurve).Required();
}

// Builds one line per soldier damaged since the last activation, because the totals are cleared
// there and not when the order ends.
std::string FireSupportOrderView::ScalingResultText() const
{
    std::string text;
    for (const auto& [agentId, data] : _agentIdToScalingData) {
        text += fmt::format("FIRE SUPPORT; DAMAGE INFLICTED TO {}= {}\n", LogName(_environment.Get(), agentId),
                            data.totalDamage);
    }
    return text;
}

void FireSupportOrderView::ConditionalLogScalingResult() const
{
    LOG_TOPIC(LogOrders, "{}", ScalingResultText());
}

// Tells whether a hit came from this fire support, by comparing the id with the main soldier and
// those assisting. Handles that have become empty are passed over.
bool FireSupportOrderView::IsFireSupportAgent(Quillon::AgentId agentId) const
{
    if (_mainAgent && _mainAgent->id == agentId) {
        return true;
    }
    return std::ranges::any_of(_assistingAgents,
                               [&](const Handle<Agent>& agent) { return agent && agent->id == agentId; });
}

void FireSupportOrderView::OnSoldierInitialized(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->fireSupportActivated.SetBound({this, &Self::OnFireSupportActivated}, true);
    }
}

void FireSupportOrderView::OnSoldierRemoved(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->fireSupportActivated.Unbind({this, &Self::OnFireSupportActivated});
    }
}

void FireSupportOrderView::OnBattleWaveEnded()
{
    // The effect is released only if fire support still runs, since a regular deactivation has
    // released it already.
    if (_isActive) {
        ClearAllAgents();
        ReleaseFxBehaviour(ORDER_FIRE_SUPPORT_DURATION);
    }
    _isActive = false;
}

void FireSupportOrderView::OnDestroy()
{
    HB_AbstractFxView::OnDestroy();
    // The soldiers' modules can outlive this view, so its bindings on assisting soldiers and
    // enemies are dropped here, and those on the order modules just after.
    if (_isActive) {
        ClearAllAgents();
    }
    ForEachSoldier(*this, [this](Agent& agent) { OnSoldierRemoved(agent); });
}

// Starts or ends fire support. On activation it collects where the assisting soldiers will stand,
// and the effect starts once the list holds as many positions as there are assistants. Those whose
// blackboard already has a position count at once, the others are awaited through their
// blackboard's signal. With three assistants and two positions known, the third one's change
// starts the effect.
void FireSupportOrderView::OnFireSupportActivated(OrderFxModule& module, bool active)
{
    _isActive = active;
    if (!active) {
        ClearAllAgents();
        ReleaseFxBehaviour(ORDER_FIRE_SUPPORT_DURATION);
        return;
    }
    _assistingAgents.clear();
    _assistingAgentCount = 0;
    _agentIdToScalingData.Clear();
    // The effect empties the list when it stops; the view gives it a fresh one at each activation.
    _assistingPositions = New<PositionList>();
    _mainAgent = module.owner;
    const Ref<Quillon::BlackboardModule> blackboard =
        _mainAgent ? _mainAgent->GetModule<Quillon::BlackboardModule>() : nullptr;
    const Ref<Quillon::AgentSet> assisting =
        blackboard && blackboard->data->ContainKey<Quillon::AgentSet>(BlackboardHelper::ASSISTING_AGENTS)
            ? blackboard->data->Get<Quillon::AgentSet>(BlackboardHelper::ASSISTING_AGENTS)
            : nullptr;
    // With no one assisting there is nothing to wait for, so the effect starts with an empty list
    // of positions.
    if (!assisting || assisting->Agents().empty()) {
        StartFireSupportDuration();
        return;
    }
    // Has to be set before the loop: the handler called from it compares the list with this count,
    // and a count still at 0 would not match once the first position is in.
    _assistingAgentCount = Count(assisting->Agents());
    // The loop runs over a copy, so a change to the set during the calls below cannot upset the
    // iteration.
    for (const Ref<Agent>& agent : std::vector(assisting->Agents())) {
        if (const Ref<Quillon::BlackboardModule> board = agent->GetModule<Quillon::BlackboardModule>()) {
            if (board->data->ContainKey<Quillon::SmartObject>(BlackboardHelper::ASSISTING_AGENT_POSITION)) {
                OnAssistingAgentBlackboardChanged(*board, BlackboardHelper::ASSISTING_AGENT_POSITION);
            } else {
                board->changed.SetBound({this, &Self::OnAssistingAgentBlackboardChanged}, true);
            }
        }
        _assistingAgents.emplace_back(agent.Get());
    }
}

void FireSupportOrderView::OnAssistingAgentBlackboardChanged(Quillon::BlackboardModule& blackboard,
                                                             const std::string& label)
{
    // The signal covers other labels too; for those the binding stays and the wait goes on.
    if (label != BlackboardHelper::ASSISTING_AGENT_POSITION) {
        return;
    }
    // Dropped at the first position, so that a soldier who moves to another spot later is not
    // counted twice.
    blackboard.changed.Unbind({this, &Self::OnAssistingAgentBlackboardChanged});
    const Ref<Quillon::SmartObject> spot =
        blackboard.data->Get<Quillon::SmartObject>(BlackboardHelper::ASSISTING_AGENT_POSITION);
    if (spot && spot->actor) {
        _assistingPositions->items.push_back(spot->actor->transform.Position());
    }
    if (Count(_assistingPositions->items) == _assistingAgentCount) {
        StartFireSupportDuration();
    }
}

void FireSupportOrderView::StartFireSupportDuration()
{
    // Enemies are bound here and not at activation, so no binding is made while assistants are
    // still awaited. Only the red team's health is followed.
    if (const Ref<Quillon::AgentSet> enemies = GetSoldiers(TeamHelper::RED)) {
        for (const Ref<Agent>& enemy : enemies->Agents()) {
            if (const Ref<HealthModule> health = enemy->GetModule<HealthModule>()) {
                health->healthChanged.SetBound({this, &Self::OnTargetHealthChanged}, true);
            }
        }
    }
    PlayInGameFxBehaviour(ORDER_FIRE_SUPPORT_DURATION, nullptr, _mainAgent.Get(), TEMPLATE_LIFETIME, std::nullopt, {});
    // The effect can be looked up only after it has been played. If none is found, the enemies
    // stay bound and their damage is still summed and logged.
    auto* effect = EffectOf<FireSupportDurationFxBehaviour>(_fxCollection.Get(), ORDER_FIRE_SUPPORT_DURATION);
    if (!effect) {
        return;
    }
    if (_mainAgent && _mainAgent->HasBody()) {
        effect->SetMainPosition(_mainAgent->actor->sceneObject->transform.Position());
    }
    effect->SetAssistingPositions(_assistingPositions);
    effect->Reset();
}

// Adds a hit by the fire support to its target's total, then rates the sum over all targets.
// Damage arrives as a negative delta, so healing and hits by other soldiers are left out. For
// example, deltas of -30 on one enemy and -20 on another give a sum of 50; if the curve returns
// 2.1 there, an effect at level 0 goes to 1 now and to 2 at the next counted hit, provided the
// curve stays at 2 or more.
void FireSupportOrderView::OnTargetHealthChanged(HealthModule& health)
{
    if (health.LastDamageDelta() >= 0 || !IsFireSupportAgent(health.LastOriginAgentId()) || !health.owner) {
        return;
    }
    _agentIdToScalingData.GetOrAdd(health.owner->id).totalDamage -= health.LastDamageDelta();
    float total = 0;
    for (const ScalingData& data : _agentIdToScalingData.Values()) {
        total += data.totalDamage;
    }
    ConditionalLogScalingResult();
    auto* effect = EffectOf<FireSupportDurationFxBehaviour>(_fxCollection.Get(), ORDER_FIRE_SUPPORT_DURATION);
    if (effect) {
        effect->SetFireSupportThreshold(
            RaiseThreeStepLevel(effect->FireSupportThreshold(), _scalingCurve.Evaluate(total)));
    }
}

// Takes back the bindings only. The list of assistants and the damage totals stay until the next
// activation replaces them.
void FireSupportOrderView::ClearAllAgents()
{
    for (const Handle<Agent>& agent : _assistingAgents) {
        if (!agent) {
            continue;
        }
        if (const Ref<Quillon::BlackboardModule> board = agent->GetModule<Quillon::BlackboardModule>()) {
            board->changed.Unbind({this, &Self::OnAssistingAgentBlackboardChanged});
        }
    }
    if (const Ref<Quillon::AgentSet> enemies = GetSoldiers(TeamHelper::RED)) {
        for (const Ref<Agent>& enemy : enemies->Agents()) {
            if (const Ref<HealthModule> health = enemy->GetModule<HealthModule>()) {
                health->healthChanged.Unbind({this, &Self::OnTargetHealthChanged});
            }
        }
    }
}

void FocusOrderView::Describe(TypeBuilder<FocusOrderView>& type)
{
    type.Field("_scalingCurve", &Self::_scalingCurve).Required();
}

void FocusOrderView::OnSoldierInitialized(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->focusedActivated.SetBound({this, &Self::OnFocusedActivated}, true);
    }
}

void FocusOrderView::OnSoldierRemoved(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->focusedActivated.Unbind({this, &Self::OnFocusedActivated});
    }
}

void FocusOrderView::OnBattleWaveEnded()
{
    // With the records gone, OnHealthChanged ignores further hits even where a soldier's health is
    // still bound.
    _agentIdToScalingData.Clear();
    ReleaseFxBehaviour(FxType::ORDER_FOCUSED_IMPACT_01);
}

void FocusOrderView::OnDestroy()
{
    HB_AbstractFxView::OnDestroy();
    ForEachSoldier(*this, [this](Agent& agent) {
        OnSoldierRemoved(agent);
        if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
            health->healthChanged.Unbind({this, &Self::OnHealthChanged});
            health->killed.Unbind({this, &Self::OnKilled});
        }
    });
}

// Opens a damage record for the focused soldier and follows its health until the order ends or the
// soldier is killed. The base is the health at this moment and not the maximum, so a soldier
// focused when half hurt reaches the higher levels with less damage. A soldier without a health
// module gets neither record nor effect.
void FocusOrderView::OnFocusedActivated(OrderFxModule& module, bool active)
{
    const Ref<HealthModule> health = module.owner ? module.owner->GetModule<HealthModule>() : nullptr;
    if (!health) {
        return;
    }
    // The record itself is kept, so that the next focus on this soldier can log what the last one
    // did.
    if (!active) {
        health->healthChanged.Unbind({this, &Self::OnHealthChanged});
        health->killed.Unbind({this, &Self::OnKilled});
        ReleaseFxBehaviour(FxType::ORDER_FOCUSED_IMPACT_01);
        return;
    }
    // Logged before the new record replaces the earlier one of the same soldier.
    LogPreviousAgent(module.owner->id);
    _agentIdToScalingData.Set(module.owner->id, {.baseHp = health->Health(), .totalDamage = 0});
    health->healthChanged.SetBound({this, &Self::OnHealthChanged}, true);
    health->killed.SetBound({this, &Self::OnKilled}, true);
    PlayInGameFxBehaviour(FxType::ORDER_FOCUSED_IMPACT_01, nullptr, module.owner.Get(), TEMPLATE_LIFETIME, std::nullopt,
                          {});
}

void FocusOrderView::OnHealthChanged(HealthModule& health)
{
    if (health.LastDamageDelta() >= 0 || !health.owner) {
        return;
    }
    ScalingData* data = _agentIdToScalingData.Find(health.owner->id);
    if (!data) {
        return;
    }
    // Subtracting the negative delta adds the damage. With a base of 200, an earlier total of 60
    // and a delta of -40, the damage is 100 and the ratio below 0.5, which the curve turns into a
    // level.
    const float damage = data->totalDamage - health.LastDamageDelta();
    if (auto* effect = EffectOf<FocusImpactFxBehaviour>(_fxCollection.Get(), FxType::ORDER_FOCUSED_IMPACT_01)) {
        // A soldier focused at no health has no share to lose.
        const float ratio = data->baseHp > 0 ? damage / data->baseHp : 0;
        effect->SetFocusThreshold(RaiseThreeStepLevel(effect->FocusThreshold(), _scalingCurve.Evaluate(ratio)));
        ConditionalLogFocusDamage(*health.owner, damage, ratio, effect->FocusThreshold());
    }
    // Stored outside the effect's branch, so the total keeps growing when no focus effect is
    // found.
    data->totalDamage = damage;
}

void FocusOrderView::LogPreviousAgent(Quillon::AgentId agentId) const
{
    const ScalingData* previous = _agentIdToScalingData.Find(agentId);
    LOG_TOPIC(LogOrders, "FOCUS; PREVIOUS AGENT {} {}", LogName(_environment.Get(), agentId),
              previous ? fmt::format("TOOK {} OF {}", previous->totalDamage, previous->baseHp) : "WAS NEVER FOCUSED");
}

void FocusOrderView::ConditionalLogFocusDamage(const Agent& agent, float totalDamage, float ratio, int level) const
{
    LOG_TOPIC(LogOrders, "FOCUS; DAMAGE INFLICTED TO {}= {} ({} OF ITS HEALTH), LEVEL {}",
              LogName(_environment.Get(), agent.id), totalDamage, ratio, level);
}

// A death ends the focus here, without waiting for the order's own deactivation.
void FocusOrderView::OnKilled(HealthModule& health)
{
    health.healthChanged.Unbind({this, &Self::OnHealthChanged});
    health.killed.Unbind({this, &Self::OnKilled});
    ReleaseFxBehaviour(FxType::ORDER_FOCUSED_IMPACT_01);
}

void HoldOrderView::Describe(TypeBuilder<HoldOrderView>& type)
{
    type.Field("_scalingCurve", &Self::_scalingCurve).Required();
}

void HoldOrderView::OnSoldierInitialized(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->holdActivated.SetBound({this, &Self::OnHoldActivated}, true);
    }
}

void HoldOrderView::OnSoldierRemoved(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->holdActivated.Unbind({this, &Self::OnHoldActivated});
    }
}

void HoldOrderView::OnBattleReady()
{
    // The scale is taken at the first wave and kept for the later ones, so losses in between do
    // not shift it.
    if (_battleModel->WaveIndex() != 0) {
        return;
    }
    // The number of keys sets the number of levels: RaiseSteppedLevel stops at one less than this
    // count.
    _tresholdCount = Count(_scalingCurve.Keys());
    const Ref<Quillon::AgentSet> squad = GetSoldiers(TeamHelper::BLUE);
    float sum = 0;
    int count = 0;
    for (const Ref<Agent>& soldier : squad ? squad->Agents() : Quillon::AgentList{}) {
        if (const Ref<HealthModule> health = soldier->GetModule<HealthModule>()) {
            sum += health->MaxHealth();
            ++count;
        }
    }
    // Maximum healths of 100, 150 and 200 give an average of 150. The -1 marks a squad without any
    // health module, and OnHealthChanged then leaves the level alone.
    _blueTeamAverageHealth = count > 0 ? sum / static_cast<float>(count) : -1;
}

void HoldOrderView::OnBattleWaveEnded()
{
    ReleaseFxBehaviour(FxType::ORDER_HOLD_COVER_DURATION);
}

void HoldOrderView::OnDestroy()
{
    HB_AbstractFxView::OnDestroy();
    ForEachSoldier(*this, [this](Agent& agent) {
        OnSoldierRemoved(agent);
        if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
            health->healthChanged.Unbind({this, &Self::OnHealthChanged});
        }
    });
}

// Follows the health of the soldier who holds and plays the effect on it. Each activation replaces
// the soldier's record, so damage from an earlier hold does not carry over. A soldier without a
// health module is ignored.
void HoldOrderView::OnHoldActivated(OrderFxModule& module, bool active)
{
    const Ref<HealthModule> health = module.owner ? module.owner->GetModule<HealthModule>() : nullptr;
    if (!health) {
        return;
    }
    if (!active) {
        health->healthChanged.Unbind({this, &Self::OnHealthChanged});
        ReleaseFxBehaviour(FxType::ORDER_HOLD_COVER_DURATION);
        return;
    }
    _agentIdToScalingData.Set(module.owner->id, {});
    health->healthChanged.SetBound({this, &Self::OnHealthChanged}, true);
    PlayInGameFxBehaviour(FxType::ORDER_HOLD_COVER_DURATION, nullptr, module.owner.Get(), TEMPLATE_LIFETIME,
                          std::nullopt, {});
}

// Rates the raw damage taken by a holding soldier against the squad's average maximum health, and
// not against the soldier's own. With an average of 150, 45 taken before and 30 now, the share is
// 75 / 150 = 0.5; the curve turns it into a value and the effect climbs at most one level towards
// it. Soldiers without a record, or whose health is not a SoldierHealthModule, are skipped.
void HoldOrderView::OnHealthChanged(HealthModule& health)
{
    auto* soldierHealth = Cast<SoldierHealthModule>(&health);
    ScalingData* data = health.owner ? _agentIdToScalingData.Find(health.owner->id) : nullptr;
    if (!soldierHealth || !data) {
        return;
    }
    const float rawDamage = soldierHealth->LastRawDamage();
    auto* effect = EffectOf<HoldCoverDurationFxBehaviour>(_fxCollection.Get(), FxType::ORDER_HOLD_COVER_DURATION);
    if (effect && _blueTeamAverageHealth > 0) {
        effect->SetMaximumTreshold(_tresholdCount);
        const float share = (data->totalDamage + rawDamage) / _blueTeamAverageHealth;
        effect->SetHoldThreshold(
            RaiseSteppedLevel(effect->HoldThreshold(), _scalingCurve.Evaluate(share), _tresholdCount));
    }
    // Added last, since the share above already includes this hit, and also when there is no
    // effect to update.
    data->totalDamage += rawDamage;
}

void EmpOrderView::Describe(TypeBuilder<EmpOrderView>& type)
{
    type.Field("_scalingCurve", &Self::_scalingCurve).Required();
}

void EmpOrderView::OnSoldierInitialized(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->empActivated.SetBound({this, &Self::OnEmpActivated}, true);
    }
}

void EmpOrderView::OnSoldierRemoved(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->empActivated.Unbind({this, &Self::OnEmpActivated});
    }
}

void EmpOrderView::OnDestroy()
{
    HB_AbstractFxView::OnDestroy();
    ForEachSoldier(*this, [this](Agent& agent) { OnSoldierRemoved(agent); });
}

// Sets the strength of an EMP explosion from the number of soldiers it targets. The effect comes
// with the signal instead of being looked up by type, and the targets are read from the module of
// the explosion's source, not from the one that sent the signal. Three targets evaluate the curve
// at 3; a source without a target set evaluates it at 0. Effects of another class, or without a
// source, are left as they are.
void EmpOrderView::OnEmpActivated(OrderFxModule&, AbstractInGameFxBehaviour* effect)
{
    auto* explosion = Cast<EmpExplosionFxBehaviour>(effect);
    if (!explosion || !explosion->sourceAgent) {
        return;
    }
    const Ref<OrderFxModule> source = explosion->sourceAgent->GetModule<OrderFxModule>();
    const int targeted = source && source->targetedAgents ? Count(source->targetedAgents->Agents()) : 0;
    explosion->SetEffectiveness(_scalingCurve.Evaluate(static_cast<float>(targeted)));
}

void AgainOrderView::Describe(TypeBuilder<AgainOrderView>& type)
{
    type.Field("_gaugeTemplate", &Self::_gaugeTemplate).Required();
    type.Field("_channelTemplate", &Self::_channelTemplate).Required();
}

void AgainOrderView::Initialize()
{
    HB_AbstractFxView::Initialize();
    _constantModel = GameAccessor::GetModel<ConstantsConfigModel>();
}

void AgainOrderView::OnSoldierInitialized(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->againActivated.SetBound({this, &Self::OnAgainActivated}, true);
    }
}

void AgainOrderView::OnSoldierRemoved(Agent& agent)
{
    if (const Ref<OrderFxModule> module = agent.GetModule<OrderFxModule>()) {
        module->againActivated.Unbind({this, &Self::OnAgainActivated});
    }
}

void AgainOrderView::OnDestroy()
{
    ClearOrderUI();
    HB_AbstractFxView::OnDestroy();
    ForEachSoldier(*this, [this](Agent& agent) { OnSoldierRemoved(agent); });
}

// Prepares the two bars on the canvas of the soldier who acts again, hidden at first. They appear
// when the ability starts to channel, or at once for a soldier without an ability module. The
// signal's inactive case is ignored, because the bars are taken away by the timer, by the
// soldier's death or with the view.
void AgainOrderView::OnAgainActivated(OrderFxModule& module, bool active)
{
    if (!active || !module.owner) {
        return;
    }
    _mainAgent = module.owner;
    const Handle<SceneObject>* canvas = _battleModel->agentIdToSoldierCanvasSceneObject.Find(_mainAgent->id);
    if (!canvas || !*canvas) {
        return;
    }
    // The bars are made once and then reused: ClearOrderUI detaches and hides them but does not
    // destroy them.
    if (!_gaugeSceneObject) {
        _gaugeSceneObject = &Instantiate(*_gaugeTemplate);
        _channelSceneObject = &Instantiate(*_channelTemplate);
        _gaugeImage = _gaugeSceneObject->GetComponentInChildren<Engine::Image>();
        _gaugeAnimator = _gaugeSceneObject->GetComponentInChildren<Engine::Animator>();
        _channelImage = _channelSceneObject->GetComponentInChildren<Engine::Image>();
        _channelAnimator = _channelSceneObject->GetComponentInChildren<Engine::Animator>();
    }
    // Both bars are put at the front of the sibling order in turn, so the channel bar ends at
    // index 0 and the gauge at 1. In the canvas's local space the channel bar sits 40 units above
    // the gauge.
    for (const auto& [bar, height] : {std::pair{_gaugeSceneObject, 17.0f}, std::pair{_channelSceneObject, 57.0f}}) {
        bar->SetParent(canvas->Get(), Engine::Keep::LOCAL_PLACE);
        bar->transform.SetLocalPosition({0, height, 0});
        bar->SetSiblingIndex(0);
        bar->SetActive(false);
    }
    if (const Ref<HealthModule> health = _mainAgent->GetModule<HealthModule>()) {
        // Bound before the wait for the channel, so a soldier who dies during the wait is cleaned
        // up as well.
        health->dying.SetBound({this, &Self::OnDying}, true);
    }
    if (const Ref<AbilityModule> ability = _mainAgent->GetModule<AbilityModule>()) {
        ability->abilityChannelStarted.SetBound({this, &Self::OnAbilityChannelStarted}, true);
        return;
    }
    ShowBars();
}

void AgainOrderView::OnAbilityChannelStarted(AbilityModule& abilityModule, const AbilityConfig&)
{
    // Answers a single channel start; otherwise later abilities of the same soldier would bring
    // the bars back.
    abilityModule.abilityChannelStarted.Unbind({this, &Self::OnAbilityChannelStarted});
    ShowBars();
}

void AgainOrderView::ShowBars()
{
    // Made at first use and kept, so the channel time is read from the constants once.
    if (!_timer) {
        const float channel = _constantModel->abilityModuleById.At(ConstantsIdHelper::ABILITY_CHANNEL_VALUE);
        _timer = New<Quillon::Timer>(TIMER_NAME, channel, false, _environment);
    }
    // Bound again at each showing, because ClearOrderUI takes the binding off.
    _timer->stopped.SetBound({this, &Self::OnTimerStopped}, true);
    _timer->Start();
    for (const Handle<SceneObject>& bar : {_gaugeSceneObject, _channelSceneObject}) {
        if (bar) {
            bar->SetActive(true);
        }
    }
    for (const Handle<Engine::Image>& image : {_gaugeImage, _channelImage}) {
        if (image) {
            image->SetEnabled(true);
        }
    }
    for (const Handle<Engine::Animator>& animator : {_gaugeAnimator, _channelAnimator}) {
        if (animator) {
            animator->SetEnabled(true);
            // The bars are reused, so their animators are reset here instead of going on from the
            // last showing.
            animator->Rebind();
        }
    }
}

void AgainOrderView::OnDying(HealthModule& health)
{
    health.dying.Unbind({this, &Self::OnDying});
    ClearOrderUI();
}

void AgainOrderView::OnTimerStopped(Quillon::Timer&)
{
    ClearOrderUI();
}

// Ends the order's display from whatever state it is in: waiting for the channel, showing, or
// already cleared. Each part tests what it touches, so repeated calls are fine, and so is a call
// before any bar was made.
void AgainOrderView::ClearOrderUI()
{
    // The unbinding has to precede the stop, which would otherwise lead back into this method
    // through OnTimerStopped.
    if (_timer) {
        // Its stop then reaches no one.
        _timer->stopped.Unbind({this, &Self::OnTimerStopped});
        _timer->CleanUp();
        _timer->Stop();
    }
    if (_mainAgent) {
        if (const Ref<HealthModule> health = _mainAgent->GetModule<HealthModule>()) {
            health->dying.Unbind({this, &Self::OnDying});
        }
        if (const Ref<AbilityModule> ability = _mainAgent->GetModule<AbilityModule>()) {
            ability->abilityChannelStarted.Unbind({this, &Self::OnAbilityChannelStarted});
        }
        _mainAgent = nullptr;
    }
    for (const Handle<SceneObject>& bar : {_gaugeSceneObject, _channelSceneObject}) {
        if (bar) {
            // Taken off the soldier's canvas so that the bars do not go away with it and can serve
            // the next soldier.
            bar->SetParent(nullptr);
            bar->SetActive(false);
        }
    }
}

void SoldierDeathView::OnSoldierInitialized(Agent& agent)
{
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.SetBound({this, &Self::OnSoldierKilled}, true);
    }
}

void SoldierDeathView::OnBattleCleaned()
{
    // The death effect is released when the battle is cleaned up, not when the soldier's killed
    // signal has been handled.
    ReleaseFxBehaviour(DEATH_FX);
}

void SoldierDeathView::OnDestroy()
{
    HB_AbstractFxView::OnDestroy();
    // Soldiers already killed have dropped their binding in OnSoldierKilled; this takes care of
    // the others.
    ForEachSoldier(*this, [this](Agent& agent) {
        if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
            health->killed.Unbind({this, &Self::OnSoldierKilled});
        }
    });
}

void SoldierDeathView::OnSoldierKilled(HealthModule& health)
{
    // A revived soldier gets no second death effect from here.
    health.killed.Unbind({this, &Self::OnSoldierKilled});
    PlayInGameFxBehaviour(DEATH_FX, nullptr, health.owner.Get(), TEMPLATE_LIFETIME, std::nullopt, {});
}

} // namespace Halberd
