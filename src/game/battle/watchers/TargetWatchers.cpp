/*
 * Tags are kept in step here with whom agents target and how many agents target them. One
 * HasTargetWatcher serves many agents: a change of target sets the tags at once, and a shared
 * looping timer measures the range again, since agents move without any signal. IsTargetedWatcher
 * looks from the other side and compares the number of agents targeting its agent with two bounds.
 * AllTargetWatcher keeps no state of its own and passes each target change on as a tag. Where a
 * module may be missing at first, Initialize listens to moduleAdded until it comes.
 */
#include "game/battle/watchers/TargetWatchers.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {

void HasTargetWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // The first agent creates the timer and later agents of the same environment share it. A timer
    // belongs to one environment, so a different one calls for a new timer.
    if (!_timer || _timer->GetEnvironment().Get() != &environment) {
        _timer = New<Quillon::Timer>(TIMER_NAME, CHECK_PERIOD, true, &environment);
        _timer->looped.Bind({this, &HasTargetWatcher::TimerTickedHandler});
        _timer->Start();
    }
    _monitoredAgents.Set(agent.id, &agent);
    agent.removed.Bind({this, &HasTargetWatcher::AgentRemovedHandler});
    // An existing TargetModule takes the same path as one added later. The handler's Unbind then
    // has no wait to remove.
    if (const Ref<TargetModule> target = agent.GetModule<TargetModule>()) {
        ModuleAddedHandler(agent, *target);
        return;
    }
    agent.moduleAdded.Bind({this, &HasTargetWatcher::ModuleAddedHandler});
}

void HasTargetWatcher::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    auto* target = Cast<TargetModule>(&module);
    if (!target) {
        return;
    }
    // The agent's other modules also raise moduleAdded, so the wait ends only here, once the
    // module is known to be a TargetModule.
    agent.moduleAdded.Unbind({this, &HasTargetWatcher::ModuleAddedHandler});
    target->targetAgentChanged.Bind({this, &HasTargetWatcher::TargetAgentChangedHandler});
}

void HasTargetWatcher::TargetAgentChangedHandler(TargetModule& targetModule)
{
    const Ref<Quillon::Agent> agent = targetModule.owner.Lock();
    if (!agent) {
        return;
    }
    if (!targetModule.TargetAgent()) {
        RemoveTag(*agent, TagHelper::HAS_TARGET, _hasTargetId);
        return;
    }
    // The range is measured first, so that the range tag already fits the new target when
    // HAS_TARGET is given.
    CheckRange(*agent);
    AddTag(*agent, TagHelper::HAS_TARGET, _hasTargetId);
}

float HasTargetWatcher::WeaponRange(const Quillon::Agent& agent)
{
    const Ref<WeaponModule> weapon = agent.GetModule<WeaponModule>();
    // A range of 0 makes the comparison in CheckRange fail at any distance above 0, so an unarmed
    // agent practically never has a target in range.
    if (!weapon || !weapon->Config()) {
        return 0;
    }
    const Ref<StatModule> stats = agent.GetModule<StatModule>();
    const float rangeModifier = stats ? stats->Stat().maxRange : 0.0f;
    // The stat is a fraction of the weapon's range, not a length: a range of 20 with a stat of
    // 0.25 gives 20 * 1.25 = 25, and with -0.5 it gives 10. Without a StatModule the range stays
    // 20.
    return weapon->Config()->maxRange * (1 + rangeModifier);
}

void HasTargetWatcher::CheckRange(Quillon::Agent& agent)
{
    const Ref<TargetModule> targetModule = agent.GetModule<TargetModule>();
    const Ref<Quillon::Agent> target = targetModule ? targetModule->TargetAgent().Lock() : nullptr;
    // Positions come from the actors, so without a target or without either actor nothing can be
    // measured, and the tag is taken away rather than left from an earlier measure.
    if (!target || !agent.actor || !target->actor) {
        RemoveTag(agent, TagHelper::HAS_TARGET_IN_RANGE, _inRangeId);
        return;
    }
    const float distance = Math::Distance(agent.actor->sceneObject->transform.Position(),
                                          target->actor->sceneObject->transform.Position());
    // The limit itself is in range: at a range of 25, a distance of 25 gives the tag and 25.1
    // removes it.
    if (distance <= WeaponRange(agent)) {
        AddTag(agent, TagHelper::HAS_TARGET_IN_RANGE, _inRangeId);
    } else {
        RemoveTag(agent, TagHelper::HAS_TARGET_IN_RANGE, _inRangeId);
    }
}

void HasTargetWatcher::TimerTickedHandler(Quillon::Timer&)
{
    // A change of tags may release an agent, so the list is walked by index.
    for (int index = 0; index < _monitoredAgents.Size(); ++index) {
        // The table holds handles, which do not keep an agent alive, so each one is locked before
        // use and an agent that is gone is skipped.
        if (const Ref<Quillon::Agent> agent = _monitoredAgents.begin()[index].value.Lock()) {
            CheckRange(*agent);
        }
    }
}

void HasTargetWatcher::AgentRemovedHandler(Quillon::Agent& agent)
{
    // An agent that leaves the world drops out of the table, so the timer no longer measures for
    // it.
    _monitoredAgents.Remove(agent.id);
}

void HasTargetWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    // Undoes what Initialize set up, whichever stage the agent had reached: still waiting for its
    // TargetModule, or already bound to it.
    _monitoredAgents.Remove(agent.id);
    agent.removed.Unbind({this, &HasTargetWatcher::AgentRemovedHandler});
    agent.moduleAdded.Unbind({this, &HasTargetWatcher::ModuleAddedHandler});
    if (const Ref<TargetModule> target = agent.GetModule<TargetModule>()) {
        target->targetAgentChanged.Unbind({this, &HasTargetWatcher::TargetAgentChangedHandler});
    }
}

void HasTargetWatcher::OnDispose()
{
    _monitoredAgents.Clear();
    if (_timer) {
        _timer->Dispose();
        // The reset pointer makes a later Initialize create and start a new timer instead of
        // relying on the disposed one.
        _timer.Reset();
    }
}

void IsTargetedWatcher::Initialize(Quillon::Environment&, Quillon::Agent& agent)
{
    _tagName = AccessData<std::string>(_tagNameSymbol);
    // "TagName" has to be given, while the bounds are optional. Without them the range runs from 1
    // to the largest int, which means targeted by at least one agent.
    _min = HasData<int>(_minSymbol) ? AccessData<int>(_minSymbol) : 1;
    _max = HasData<int>(_maxSymbol) ? AccessData<int>(_maxSymbol) : std::numeric_limits<int>::max();
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        BindHealth(*health);
        return;
    }
    agent.moduleAdded.Bind({this, &IsTargetedWatcher::ModuleAddedHandler});
}

void IsTargetedWatcher::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* health = Cast<HealthModule>(&module)) {
        agent.moduleAdded.Unbind({this, &IsTargetedWatcher::ModuleAddedHandler});
        BindHealth(*health);
    }
}

void IsTargetedWatcher::BindHealth(HealthModule& health)
{
    // The count is judged once before binding, so an agent that is already targeted gets its tag
    // without waiting for the next change. With a "Min" of 0 the tag is given right away even if
    // nobody targets it.
    TargetedByAgentSetChangedHandler(health);
    health.targetedByAgentSetChanged.Bind({this, &IsTargetedWatcher::TargetedByAgentSetChangedHandler});
}

void IsTargetedWatcher::TargetedByAgentSetChangedHandler(HealthModule& health)
{
    const Ref<Quillon::Agent> agent = health.owner.Lock();
    if (!agent) {
        return;
    }
    const int count = health.TargetedByAgentSet()->Count();
    // Both bounds are included. With 2 and 3, a count of 1 has no tag, 2 and 3 have it, and a
    // fourth agent takes it away again.
    if (count >= _min && count <= _max) {
        AddTag(*agent, _tagName);
    } else {
        RemoveTag(*agent, _tagName);
    }
}

void IsTargetedWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    // Either the wait for the HealthModule or the listener on it may be in place, so both are
    // removed.
    agent.moduleAdded.Unbind({this, &IsTargetedWatcher::ModuleAddedHandler});
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->targetedByAgentSetChanged.Unbind({this, &IsTargetedWatcher::TargetedByAgentSetChangedHandler});
    }
}

void AllTargetWatcher::BindSignals(TargetModule& module)
{
    const Signal<TargetModule&>::Listener listener{this, &AllTargetWatcher::OnTargetChanged};
    if (!module.targetAgentChanged.HasCallback(listener)) {
        module.targetAgentChanged.Bind(listener);
        // A newly bound soldier counts as a change, so the watching agents are tagged without
        // waiting for its next target. Inside the check, this happens only when the listener is
        // really added, not on a repeated call.
        OnTargetChanged(module);
    }
}

void AllTargetWatcher::UnbindSignals(TargetModule& module)
{
    module.targetAgentChanged.Unbind({this, &AllTargetWatcher::OnTargetChanged});
}

void AllTargetWatcher::OnTargetChanged(TargetModule&)
{
    for (const Ref<Quillon::Agent>& watchingAgent : WatchingAgents()) {
        AddTag(*watchingAgent, _tagName);
    }
}

} // namespace Halberd
