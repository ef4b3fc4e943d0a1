/*
 * Supplies the actions, the decorator and the helpers with which the tree tests make a walk
 * visible. Actions append letters to one global recorder, and two flags on an agent's blackboard
 * steer them: "go" completes the waiting action, "stop" triggers the decorator. The constructor
 * registers these pieces under the names used in tree texts. Walk then updates a tree for one
 * agent and returns what was recorded.
 */
#include "ai/runtime/trees/TreeTest.h"

#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/trees/CompositeNodes.h"

namespace Quillon {

namespace {

struct Recorder
{
    std::string trace;
    TreeTest::Callback onCall;
};

bool IsFlagSet(Agent& agent, std::string_view flag)
{
    return agent.GetOrAddModule<BlackboardModule>()->data->Get<bool>(flag);
}

// The letter is written on start, so a failing action such as "x" still shows that it was tried.
template <char LETTER, bool SUCCEEDS>
class Instant final : public ActionBehaviourNode
{
    DECLARE_TYPE(Instant, ActionBehaviourNode);

    void Start() override { Global<Recorder>().trace += LETTER; }

    bool Complete() override
    {
        // Failure is reported through Fail; the return value only says that the action is over.
        if (!SUCCEEDS) {
            Fail();
        }
        return true;
    }
};

class Waiting final : public ActionBehaviourNode
{
    DECLARE_TYPE(Waiting, ActionBehaviourNode);

    void Start() override
    {
        if (!RequireValidAgent()) {
            // Nothing is written or bound for an invalid agent, so no hook of this run can fire
            // later.
            return;
        }
        Global<Recorder>().trace += 'w';
        // The node object is reused across runs, so the count has to start again here.
        _ticks.Current() = 0;
        // This hook and the next write their small letters at a stop or an end only if the node's
        // text sets "interupt" or "terminate". The inherent ones need no setting.
        BindTreeInteruption();
        BindTreeTerminate();
        BindTreeInherentInteruption();
        // Bound a second time on purpose of the check: the tests expect a single "I" for each
        // stop.
        BindTreeInherentInteruption();
        BindTreeInherentTerminate();
    }

    void Step() override { ++_ticks.Current(); }
    bool Complete() override { return IsFlagSet(CurrentAgent(), "go"); }
    void InherentInterrupt() override { Global<Recorder>().trace += 'I'; }
    void Interrupt() override { Global<Recorder>().trace += 'i'; }
    void InherentTerminate() override { Global<Recorder>().trace += 'T'; }
    void Terminate() override { Global<Recorder>().trace += 't'; }
    // Looks the count up by agent, because a module prints its trees outside a walk.
    std::string SpecialLog(Agent& agent) override { return std::to_string(_ticks.For(agent)); }

    PerAgent<int> _ticks{this};
};

class Call final : public ActionBehaviourNode
{
    DECLARE_TYPE(Call, ActionBehaviourNode);

    // The hook runs inside the step, so it can read parameters, stop the tree or throw as a real
    // action could.
    void Step() override { Global<Recorder>().onCall(*this); }
};

class Flag final : public AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(Flag, AbstractBehaviourNodeDecorator);

    bool IsInterrupt() override { return IsFlagSet(CurrentAgent(), "stop"); }
};

} // namespace

TreeTest::TreeTest()
{
    AbstractBTLoader::LoadBTAction<Instant<'a', true>>("a");
    AbstractBTLoader::LoadBTAction<Instant<'b', true>>("b");
    AbstractBTLoader::LoadBTAction<Instant<'c', true>>("c");
    AbstractBTLoader::LoadBTAction<Instant<'x', false>>("x");
    AbstractBTLoader::LoadBTAction<Instant<'y', false>>("y");
    AbstractBTLoader::LoadBTAction<Waiting>("w");
    AbstractBTLoader::LoadBTAction<Call>("Call");
    AbstractBTLoader::LoadBTDecorator<Flag>("Flag");
    AbstractBTLoader::LoadBTDecorator<LoopBehaviourNodeDecorator>("Structure/Loop Structure Node");
}

std::string TreeTest::TakeTrace()
{
    return std::exchange(Global<Recorder>().trace, {});
}

void TreeTest::SetFlag(Agent& agent, std::string_view flag, bool isSet)
{
    agent.GetOrAddModule<BlackboardModule>()->data->Set<bool>(flag, isSet);
}

void TreeTest::OnCall(Callback onCall)
{
    Global<Recorder>().onCall = std::move(onCall);
}

std::string TreeTest::Walk(BehaviourTree& tree, Agent& agent)
{
    // An agent that is already set up is not initialised again, so a walk resumes where the last
    // one stopped and a waiting "w" is not written twice.
    if (!tree.FindSignal(agent, TreeEvent::TERMINATED)) {
        tree.InitializeAgent(agent);
    }
    tree.Update(agent);
    // Includes letters recorded before the walk, such as the "I" of an earlier stop.
    return TakeTrace();
}

} // namespace Quillon
