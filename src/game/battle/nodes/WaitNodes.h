#pragma once

#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Timer.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

class BattleModel;

// The nodes that make a soldier's tree wait, or time a stretch of it. One node waits for many agents at once, each
// with its own countdown.

/// "Structure/Quil Wait". Parameter 0: the number of the tree's steps that the node lasts, after the first. An
/// interrupted or terminated tree ends the wait.
class WaitQuilActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(WaitQuilActionNode, ActionBehaviourNode);

    void Start() override;
    void Step() override { --_agentIdToComplete.Current(); }
    bool Complete() override { return _agentIdToComplete.Current() < 1; }
    void Interrupt() override { _agentIdToComplete.Current() = 0; }
    void Terminate() override { _agentIdToComplete.Current() = 0; }

    /// The steps left.
    Quillon::PerAgent<int> _agentIdToComplete{this};
};

/// "Structure/HB Wait". Parameter 0: seconds of the world's time, which follows the battle's speed and stands still
/// while it is paused. The countdown moves at most once a frame, from the first step after the start.
class HBWaitActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(HBWaitActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    bool Complete() override;

    /// True when the agent's time has run out.
    bool CountDown();

private:
    struct Countdown
    {
        /// Seconds left.
        float timeLeft = 0;
        /// The frame in which the countdown last moved, 0 right after the start.
        int countedFrame = 0;
    };

    Quillon::PerAgent<Countdown> _agentIdToCountdown{this};
};

/// "Structure/Battle Wait": as HB Wait, but ends only while the battle is running. A countdown that ran out between
/// waves waits for the next one.
class WaitBattleTimerActionNode final : public HBWaitActionNode
{
    DECLARE_TYPE(WaitBattleTimerActionNode, HBWaitActionNode);

    void Start() override;
    bool Complete() override;
    void OnDispose() override { battleModel = nullptr; }

    Handle<BattleModel> battleModel;
};

/// "Combat/Wait focus time": a time drawn between the soldier's focus stats, which ends early when the soldier has
/// no target or its target dies. An interrupted tree ends it.
class WaitFocusTimeActionNode final : public AbstractGenericActionNode<StatModule, TargetModule>
{
    DECLARE_TYPE(WaitFocusTimeActionNode, AbstractGenericActionNode);

public:
    static constexpr char TIMER_NAME[] = "WaitFocusTimer";

private:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { agentIdToCompletion.Current() = true; }
    void OnDispose() override;

    void FocusTimeEndHandler(Quillon::Timer& timer);

    /// One for each agent, made at its first start.
    Quillon::PerAgent<Ref<Quillon::Timer>> agentIdToTimer{this};
    Quillon::PerAgent<bool> agentIdToCompletion{this};
    OrderedMap<int, Quillon::AgentId> agentIdByTimerId;
};

/// "Structure/Start counter". Parameter 0: the key under which the agent's blackboard keeps the real time since the
/// application started, in seconds.
class StartCounterActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule>
{
    DECLARE_TYPE(StartCounterActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Structure/Counter time passed". Parameter 0: the key of a counter. Output 0: the real seconds since it started,
/// whatever the battle's speed or pauses; since the application started when the counter never did.
class CounterTimePassedActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule>
{
    DECLARE_TYPE(CounterTimePassedActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

} // namespace Halberd
