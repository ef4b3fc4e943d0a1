/*
 * Holds back a behaviour tree, or times a stretch of it, by three different clocks: the tree's own
 * steps, the world's update delta and the application's real time. Start sets an agent's wait and
 * Complete is asked until it is over, with the state kept apart for each agent. The focus wait
 * leaves the counting to a timer of the agent's environment, and the counters keep their start
 * time on the agent's blackboard, where a later node reads it.
 */
#include "game/battle/nodes/WaitNodes.h"

#include "ai/runtime/world/Environment.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"

#include <limits>

namespace Halberd {

namespace {

using Quillon::WarnOn;

float WorldDelta(const Quillon::Agent& agent)
{
    return agent.GetEnvironment()->UpdateDeltaTime();
}

float RealTime()
{
    return static_cast<float>(Engine::Time::RealTime());
}

} // namespace

void WaitQuilActionNode::Start()
{
    // The extra one pays for the first step. With a parameter of 2 the count starts at 3, the
    // steps take it to 2, 1 and 0, and the node completes on the third.
    _agentIdToComplete.Current() = Parameter<int>(0) + 1;
    BindTreeInteruption();
    BindTreeTerminate();
}

void HBWaitActionNode::Start()
{
    if (!RequireValidAgent()) {
        return;
    }
    // The first step takes this delta away again, so the wait counts from that step.
    _agentIdToCountdown.Current() = {.timeLeft = NumberParameter(0) + WorldDelta(CurrentAgent()), .countedFrame = 0};
}

bool HBWaitActionNode::Complete()
{
    return CountDown();
}

bool HBWaitActionNode::CountDown()
{
    if (!RequireValidAgent()) {
        return false;
    }
    const Quillon::Agent& agent = CurrentAgent();
    Countdown& countdown = _agentIdToCountdown.For(agent);
    const int frame = Engine::Time::FrameCount();
    // Complete may be asked more than once in a frame, and only the first call may take time away.
    // A wait of 1 second with a delta of 0.1 starts at 1.1, and one frame's calls together bring
    // it to 1.0.
    if (countdown.countedFrame != frame) {
        countdown.timeLeft -= WorldDelta(agent);
        countdown.countedFrame = frame;
    }
    return countdown.timeLeft <= std::numeric_limits<float>::denorm_min();
}

void WaitBattleTimerActionNode::Start()
{
    HBWaitActionNode::Start();
    battleModel = GetTesselModel<BattleModel>(this);
}

bool WaitBattleTimerActionNode::Complete()
{
    // Called before the battle state is looked at, so that time also runs down while the battle is
    // not running. Inside the condition below it could be skipped.
    const bool isOver = CountDown();
    return isOver && battleModel && battleModel->BattleState() == BattleStateType::BATTLE_RUNNING;
}

void WaitFocusTimeActionNode::Start()
{
    BindTreeInteruption();
    Quillon::Agent& agent = CurrentAgent();
    // A soldier without stats has no focus time.
    float duration = 0;
    if (const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(&agent)) {
        const Stat& stat = stats->Stat();
        // With a minimum of 2, a maximum of 4 and a draw of 0.25, the focus time is 2.5 seconds.
        duration = stat.focusMin + (stat.focusMax - stat.focusMin) * Global<Random>().Value();
    }
    Ref<Quillon::Timer>& timer = agentIdToTimer.Current();
    // The timer is made once and reused by later starts, so the handler is bound and the id
    // recorded only here.
    if (!timer) {
        timer = New<Quillon::Timer>(TIMER_NAME + std::to_string(agent.id), duration, false, agent.GetEnvironment());
        timer->stopped.Bind({this, &WaitFocusTimeActionNode::FocusTimeEndHandler});
        agentIdByTimerId.Set(timer->id, agent.id);
    }
    const Ref<Quillon::Timer> started = timer;
    // Cleared before the timer starts, so that an end signalled from then on is not overwritten.
    agentIdToCompletion.Current() = false;
    // Starting brings back the first duration, so the new one is set afterwards.
    started->Start();
    started->SetTime(duration);
}

bool WaitFocusTimeActionNode::Complete()
{
    const Quillon::Agent& agent = CurrentAgent();
    if (agentIdToCompletion.For(agent)) {
        return true;
    }
    const Ref<TargetModule> targets = GetModuleFromAgent<TargetModule>(&agent);
    const Quillon::Agent* target = targets ? targets->TargetAgent().Get() : nullptr;
    // With nobody to focus on, the rest of the time is not waited out. A target without a health
    // module counts as dead below.
    if (!target) {
        return true;
    }
    const Ref<HealthModule> health = target->GetModule<HealthModule>();
    return !health || !health->IsAlive();
}

// The signal carries only the timer, so the agent is found by the timer's id.
void WaitFocusTimeActionNode::FocusTimeEndHandler(Quillon::Timer& timer)
{
    if (const Quillon::AgentId* agentId = agentIdByTimerId.Find(timer.id)) {
        agentIdToCompletion.GetOrAdd(*agentId) = true;
    }
}

void WaitFocusTimeActionNode::OnDispose()
{
    for (const Ref<Quillon::Timer>& timer : agentIdToTimer.Values()) {
        timer->CleanUp();
    }
    agentIdByTimerId.Clear();
}

bool StartCounterActionNode::Complete()
{
    const Ref<Quillon::BlackboardModule> blackboard = RequireModule<Quillon::BlackboardModule>(WarnOn::CONSOLE);
    if (!blackboard) {
        return false;
    }
    blackboard->data->Set<float>(Parameter<std::string>(0), RealTime());
    return true;
}

bool CounterTimePassedActionNode::Complete()
{
    const Ref<Quillon::BlackboardModule> blackboard = RequireModule<Quillon::BlackboardModule>(WarnOn::CONSOLE);
    if (!blackboard) {
        return false;
    }
    // A counter started at 12.5 and read at 20 gives 7.5. A missing key reads as 0, which yields
    // the whole real time.
    const float startTime = blackboard->data->Get<float>(Parameter<std::string>(0), 0.0f);
    SetOutput<float>(0, RealTime() - startTime);
    return true;
}

} // namespace Halberd
