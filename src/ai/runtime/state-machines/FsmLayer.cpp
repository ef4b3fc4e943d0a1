/*
 * Takes one agent through the states of a machine that other agents may share, so progress is kept
 * per agent and the current agent is set around the hooks. Advance makes a Cycle for the tick,
 * which goes through entering, pre-flavours, evaluation, choice of a transition and post-flavours.
 * Hooks may call back into the layer, so Start, Stop and Dispose change _runId, and the Cycle
 * compares it with its own copy before it goes on. A new state is recorded at the end of one tick
 * and entered in the next.
 */
#include "ai/runtime/state-machines/FsmLayer.h"

#include "ai/runtime/state-machines/FsmModule.h"
#include "base/math/Random.h"

namespace Quillon {

namespace {

/// Makes the agent the piece's current one until the end of the scope. A hook of the same piece may be in progress for
/// another agent, which gets its place back.
template <class Piece>
auto Serve(Piece& piece, Agent& agent)
{
    return ScopeExit([&piece, previous = std::exchange(piece.currentAgent, &agent)] { piece.currentAgent = previous; });
}

void ForEachConnection(const FSMGraph::State& state, Agent& agent, FunctionRef<void(AbstractFSMConnection&)> visit)
{
    // The size is read again on each turn and the connection is held by its own Ref, so a visit
    // that adds edges does not upset the loop.
    for (size_t index = 0; index < state.Edges().size(); ++index) {
        const Ref<AbstractFSMConnection> connection = FSMGraph::ConnectionOf(state.Edges()[index]);
        const auto serving = Serve(*connection, agent);
        visit(*connection);
    }
}

void TerminateConnections(const FSMGraph::State& state, Agent& agent)
{
    ForEachConnection(state, agent, [](AbstractFSMConnection& connection) { connection.Terminate(); });
}

} // namespace

/// One tick in one state.
class FsmLayer::Cycle
{
public:
    Cycle(FsmLayer& layer, FsmModule& module, float deltaTime)
        : _layer(layer), _module(module), _agent(*module.owner), _deltaTime(deltaTime)
    {
    }

    // The phases are tested in sequence, not as alternatives, so a state whose flavours finish at
    // once can be entered, evaluated and left in a single tick.
    bool Run()
    {
        const auto serving = Serve(*_action, _agent);
        if (Progress().state == FSMStateEnum::TERMINATE || Progress().state == FSMStateEnum::INITIALIZED) {
            Enter();
        }
        // Comes before the phases, so that a state whose evaluateMethod is back at UPDATE after
        // this call goes on in the same tick.
        if (IsCurrent() && Progress().evaluateMethod == FSMEvaluationEnum::ON_TIMER) {
            _action->RemoveTime(_deltaTime);
        }
        if (IsUpdating(FSMStateEnum::PRE_UPDATE)) {
            RunPreFlavours();
        }
        if (IsUpdating(FSMStateEnum::UPDATE) && Progress().status == FSMStateStatusEnum::RUNNING) {
            Evaluate();
        }
        // Unlike evaluation, this does not ask for RUNNING: a state that has finished its work
        // keeps testing its transitions until one fits.
        if (IsUpdating(FSMStateEnum::UPDATE)) {
            ChooseTransition();
        }
        if (IsAt(FSMStateEnum::POST_UPDATE) && Progress().evaluateMethod != FSMEvaluationEnum::FREEZE) {
            RunPostFlavours();
        }
        // The kill is only reported here. The module stops the machine after all layers have had
        // their tick.
        return IsCurrent() && Progress().status == FSMStateStatusEnum::KILL;
    }

private:
    AbstractFSMAction::Progress& Progress() const { return _action->ProgressOf(_agent); }
    bool IsCurrent() const { return _layer._runId == _runId; }
    bool IsAt(FSMStateEnum state) const { return IsCurrent() && Progress().state == state; }

    bool IsUpdating(FSMStateEnum state) const
    {
        return IsAt(state) && Progress().evaluateMethod == FSMEvaluationEnum::UPDATE;
    }

    void MoveOnTo(FSMStateEnum state)
    {
        if (IsCurrent()) {
            Progress().state = state;
        }
    }

    void Enter()
    {
        _action->OnInitialize();
        ForEachConnection(*_state, _agent, [this](AbstractFSMConnection& connection) {
            if (IsCurrent()) {
                connection.timeSpent.Current() = 0.0f;
                connection.Initialize();
            }
        });
        MoveOnTo(FSMStateEnum::PRE_UPDATE);
    }

    void RunPreFlavours()
    {
        const AbstractFSMAction::FlavourPass pass = _action->PreUpdate();
        if (pass.isDone) {
            MoveOnTo(FSMStateEnum::UPDATE);
        }
        ApplyLocks(pass);
    }

    void Evaluate()
    {
        // Time counts in a skipped tick too; only the action's Evaluate is left out.
        Progress().timeSpent += _deltaTime;
        if (!Progress().skipNextUpdate) {
            _action->Evaluate();
        }
        if (IsCurrent()) {
            Progress().skipNextUpdate = false;
        }
    }

    // Draws one transition at random, in proportion to the weights. Weights 2, 0 and 3 give the
    // scores 2, 2 and 5: a draw of 1.5 takes the first, a draw of 4 the third. Negative weights
    // count as 0. With no positive weight no score is above 0, so nothing is chosen and the state
    // stays.
    void ChooseTransition()
    {
        std::vector<float>& scores = _layer._scores;
        scores.clear();
        float sum = 0.0f;
        ForEachConnection(*_state, _agent, [&](AbstractFSMConnection& connection) {
            connection.timeSpent.Current() += _deltaTime;
            const float weight = connection.Evaluate();
            sum += weight > 0.0f ? weight : 0.0f;
            scores.push_back(sum);
        });

        // A transition without weight repeats the score before it, so the first that fits is never one of those.
        const float draw = Global<Random>().Range(0.0f, sum);
        const int chosen = FindIndex(scores, [draw](float score) { return score > 0.0f && score >= draw; });
        if (chosen < 0 || !IsCurrent()) {
            return;
        }
        // If the end state no longer exists this is empty. RunPostFlavours then keeps the current
        // node, which is entered afresh at the next tick.
        _layer._nextNode = At(_state->Edges(), chosen).endNode.Lock();
        TerminateConnections(*_state, _agent);
        MoveOnTo(FSMStateEnum::POST_UPDATE);
    }

    void RunPostFlavours()
    {
        const AbstractFSMAction::FlavourPass pass = _action->PostUpdate();
        if (pass.isDone && IsCurrent()) {
            // Marks the state as left, so that Run enters it anew if the machine comes back to it.
            Progress().state = FSMStateEnum::TERMINATE;
            _action->Terminate();
            _action->Clean();
            if (IsCurrent() && _layer._nextNode) {
                _layer._currentNode = _layer._nextNode;
            }
        }
        ApplyLocks(pass);
    }

    // Called last in its phase, because Unlock may carry out a waiting stop or start and so end
    // this run. The run is checked again before the unlock, since the lock signal may have ended
    // it as well. Lock and Unlock take the key by value, so it outlives the layer's own copy.
    void ApplyLocks(const AbstractFSMAction::FlavourPass& pass)
    {
        if (pass.hasLock && IsCurrent()) {
            _module.Lock(_layer._currentGraphKey);
        }
        if (pass.hasUnlock && IsCurrent()) {
            _module.Unlock(_layer._currentGraphKey);
        }
    }

    FsmLayer& _layer;
    FsmModule& _module;
    Agent& _agent;
    const float _deltaTime;
    // Copies taken when the tick begins. The Refs keep the state and its action alive even if a
    // hook empties the layer.
    const int _runId = _layer._runId;
    const Ref<FSMGraph::State> _state = _layer._currentNode;
    const Ref<AbstractFSMAction> _action = _state->content;
};

void FsmLayer::Start(std::string key, const Ref<FSMGraph>& graph)
{
    Dispose();
    _currentGraph = graph;
    _currentGraphKey = std::move(key);
    _currentNode = graph->graph->startNode;
    running = true;
    stopWhenUnlock = false;
    nextGraph.reset();
}

void FsmLayer::Stop(Agent* agent)
{
    // The layer is emptied first, so that a hook which stops or starts a machine finds it free.
    const Ref<FSMGraph::State> state = _currentNode;
    Dispose();
    if (!state || !agent) {
        return;
    }
    const Ref<AbstractFSMAction> action = state->content;
    const auto serving = Serve(*action, *agent);
    action->Interupt();
    TerminateConnections(*state, *agent);
    action->Clean();
    // The action is shared and outlives this run, so the agent's progress is set back for the next
    // start to enter the state from the beginning.
    action->SetStateFor(*agent, FSMStateEnum::TERMINATE);
}

// Leaves _runId and the agent's phase alone: a tick in progress runs to its end, and a resumed
// machine goes on where it was.
void FsmLayer::SetPaused(Agent* agent, bool isPaused)
{
    running = !isPaused;
    if (!_currentNode || !agent) {
        return;
    }
    const Ref<AbstractFSMAction> action = _currentNode->content;
    const auto serving = Serve(*action, *agent);
    if (isPaused) {
        action->Pause();
    } else {
        action->Resume();
    }
}

void FsmLayer::Dispose()
{
    // Raised even when the layer is already empty. This is what makes a Cycle in progress drop the
    // rest of its tick.
    ++_runId;
    running = false;
    _currentGraph.Reset();
    _currentGraphKey.clear();
    _currentNode.Reset();
    _nextNode.Reset();
}

bool FsmLayer::Advance(FsmModule& module, float deltaTime)
{
    return running && _currentNode && Cycle(*this, module, deltaTime).Run();
}

} // namespace Quillon
