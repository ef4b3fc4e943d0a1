/*
 * Walks agents through a shared tree of nodes, with an AgentRun for each agent that holds its
 * cursor, its signals and its registration. Update resumes at the cursor, or at the root for a new
 * run, and Walk visits nodes until one stays in progress or no ancestor is left to continue. Visit
 * consults the decorators around a node's Initialize and Update. When a run ends or is stopped,
 * the bound hooks fire, inherent ones first, and the listeners are then dropped. Agents must be
 * initialised before Update or a stop has an effect on them.
 */
#include "ai/runtime/trees/BehaviourTree.h"

namespace Quillon {

namespace {

using enum BehaviourState;

/// Initialises and asks every decorator. The last that interrupts decides.
std::optional<BehaviourState> EnterDecorators(const AbstractBehaviourNode& node)
{
    std::optional<BehaviourState> interruption;
    // Going by index and holding a reference keeps the loop valid if a decorator's call changes
    // the list.
    for (size_t index = 0; index < node.Decorators().size(); ++index) {
        const Ref<AbstractBehaviourNodeDecorator> decorator = node.Decorators()[index];
        decorator->Initialize();
        // The loop goes on after an interruption, so that the remaining decorators are initialised
        // too. If one asks for FAILURE and a later one for SUCCESS, entry gives SUCCESS, whereas
        // AskDecorators would give FAILURE.
        if (decorator->IsInterrupt()) {
            interruption = decorator->interruptState;
        }
    }
    return interruption;
}

/// The first decorator that interrupts decides.
std::optional<BehaviourState> AskDecorators(const AbstractBehaviourNode& node)
{
    for (size_t index = 0; index < node.Decorators().size(); ++index) {
        const Ref<AbstractBehaviourNodeDecorator> decorator = node.Decorators()[index];
        if (decorator->IsInterrupt()) {
            return decorator->interruptState;
        }
    }
    return std::nullopt;
}

void InterruptNode(AbstractBehaviourNode& node, BehaviourState state)
{
    node.InherentInterrupt();
    node.Interrupt();
    // Left at INITIALIZE, the node would be picked by its parent again and again.
    node.SetState(state == INITIALIZE ? IGNORE : state);
}

/// The nearest ancestor that is in progress, or null when the run is over.
AbstractBehaviourNode* Climb(const AbstractBehaviourNode& from, Agent& agent)
{
    for (AbstractBehaviourNode* node = from.Parent(); node; node = node->Parent()) {
        // State reads the current agent's row, and the ancestor may last have served another
        // agent.
        node->SetCurrentAgent(&agent);
        if (node->State() == IN_PROGRESS) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

void BehaviourTree::SetRoot(const Ref<AbstractBehaviourNode>& node)
{
    // A root without a parent is where Climb stops.
    node->_parent.Reset();
    node->UseRootSource(rootSource);
    _root = node;
}

Ref<AbstractBehaviourNode> BehaviourTree::CopyHierarchy(const Ref<RootSource>& mainTreeRootSource) const
{
    if (!_root) {
        return nullptr;
    }
    for (const Ref<Symbol>& symbol : rootSource->Symbols()) {
        // A name that the main tree already has keeps the main tree's symbol, so both trees then
        // share the data under that name.
        if (!mainTreeRootSource->FindSymbol(symbol->name)) {
            mainTreeRootSource->AddSymbol(symbol);
        }
    }
    return CopyNode(*_root, mainTreeRootSource);
}

void BehaviourTree::InitializeAgent(Agent& agent)
{
    // An agent that was removed still has its run here, which is taken up again. Joining also
    // cancels a removal that is pending.
    if (!_agentIdToRun.Contains(agent.id)) {
        _agentIdToRun.Add(agent.id, New<AgentRun>());
    }
    const Ref<AgentRun> run = _agentIdToRun.At(agent.id);
    run->isRegistered = true;
    run->isRemovalPending = false;
    Restart(*run, agent);
}

void BehaviourTree::Update(Agent& agent)
{
    const Ref<AgentRun> run = FindRun(agent);
    if (!_root || !run) {
        return;
    }
    // A node may cause the last outside reference to the tree to be dropped during the walk.
    const Ref<BehaviourTree> keep = this;

    // A node may have another agent take a step of this same tree, and must then find its own agent current again.
    // The agent stays owned: by the tree while it walks, and by this call while a nested walk goes on.
    Ref<Agent> outerWalker = std::exchange(_walkingAgent, Ref<Agent>(&agent));
    // Also runs on a throw. The nested walk left its own agent on the nodes it visited, so the
    // outer agent is set again on the whole tree.
    const ScopeExit endWalk([&] {
        _walkingAgent = std::move(outerWalker);
        if (_walkingAgent) {
            SetCurrentAgentBeneath(*_root, *_walkingAgent);
        }
    });

    run->cursor = Walk(*run, agent);
    // No cursor means that the run is over. The next Update then starts a new one at the root.
    if (!run->cursor) {
        run->SignalOf(TreeEvent::INHERENT_TERMINATED).Execute(agent);
        run->SignalOf(TreeEvent::TERMINATED).Execute(agent);
        run->DropListeners();
    }
    // Removal waits until the walk is done, so nodes do not lose the agent's row in the middle of
    // a call.
    if (run->isRemovalPending) {
        RemoveAgentFinished(agent);
    }
}

void BehaviourTree::StopBehaviourTree(Agent& agent)
{
    if (GetCurrentNode(agent)) {
        Interupt(agent);
    } else {
        Terminate(agent);
    }
}

void BehaviourTree::Interupt(Agent& agent)
{
    Stop(agent, TreeEvent::INHERENT_INTERRUPTED, TreeEvent::INTERRUPTED);
}

void BehaviourTree::Terminate(Agent& agent)
{
    Stop(agent, TreeEvent::INHERENT_TERMINATED, TreeEvent::TERMINATED);
}

// Only marks the run. The agent is taken out at the end of its current or next Update, and that
// Update still walks the tree.
void BehaviourTree::RemoveAgent(const Agent& agent)
{
    if (const Ref<AgentRun> run = FindRun(agent)) {
        run->isRemovalPending = true;
    }
}

void BehaviourTree::RemoveAgentFinished(const Agent& agent)
{
    if (const Ref<AgentRun> run = FindRun(agent)) {
        run->cursor.Reset();
        // The run stays in the table, so FindSignal still finds its signals while FindRun no
        // longer returns it.
        run->isRegistered = false;
        run->isRemovalPending = false;
    }
    if (_root) {
        _root->RemoveAgent(agent);
    }
}

Ref<AbstractBehaviourNode> BehaviourTree::GetCurrentNode(const Agent& agent) const
{
    const Ref<AgentRun> run = FindRun(agent);
    return run ? run->cursor : nullptr;
}

void BehaviourTree::SetCurrentNode(const Agent& agent, AbstractBehaviourNode& node)
{
    // The agent must have a registered run.
    FindRun(agent)->cursor = &node;
}

void BehaviourTree::EventTriggeredHandler(Agent& agent, AbstractBehaviourNode& node)
{
    if (GetCurrentNode(agent)) {
        // Interupt clears the cursor and takes the nodes back to INITIALIZE, so the new cursor has
        // to be set after it. The next Update then enters the event's node instead of the root.
        Interupt(agent);
        SetCurrentNode(agent, node);
    }
}

Signal<Agent&>* BehaviourTree::FindSignal(const Agent& agent, TreeEvent event) const
{
    const Ref<AgentRun>* run = _agentIdToRun.Find(agent.id);
    return run ? &(*run)->SignalOf(event) : nullptr;
}

void BehaviourTree::Dispose()
{
    if (_root) {
        _root->Dispose();
    }
    rootSource->Dispose();
    currentArchetypeRule.Reset();
    for (const auto& [agentId, run] : _agentIdToRun) {
        // A call in progress may still hold the run, so its listeners are dropped explicitly
        // before the table lets go of it.
        run->DropListeners();
    }
    _agentIdToRun.Clear();
}

void BehaviourTree::AgentRun::DropListeners()
{
    for (Signal<Agent&>& signal : signals) {
        signal.Dispose();
    }
}

// Flags and decorators are copied by the loop over the children, so the topmost copy comes back
// without its own.
Ref<AbstractBehaviourNode> BehaviourTree::CopyNode(const AbstractBehaviourNode& node, const Ref<RootSource>& source)
{
    const Ref<AbstractBehaviourNode> copy = node.Clone();
    copy->UseRootSource(source);
    copy->dataProxy->CopySymbolsFrom(*node.dataProxy);
    for (const Ref<AbstractBehaviourNode>& child : node.Children()) {
        const Ref<AbstractBehaviourNode> childCopy = CopyNode(*child, source);
        childCopy->CopyFlagsFrom(*child);
        for (const Ref<AbstractBehaviourNodeDecorator>& decorator : child->Decorators()) {
            const Ref<AbstractBehaviourNodeDecorator> decoratorCopy = decorator->Clone();
            // Comes before the symbols are copied, because it gives the decorator a new proxy.
            childCopy->AddDecorator(decoratorCopy);
            decoratorCopy->interruptState = decorator->interruptState;
            decoratorCopy->dataProxy->CopySymbolsFrom(*decorator->dataProxy);
        }
        copy->AddChild(childCopy);
    }
    return copy;
}

void BehaviourTree::SetCurrentAgentBeneath(AbstractBehaviourNode& node, Agent& agent)
{
    node.SetCurrentAgent(&agent);
    for (const Ref<AbstractBehaviourNode>& child : node.Children()) {
        SetCurrentAgentBeneath(*child, agent);
    }
}

Ref<BehaviourTree::AgentRun> BehaviourTree::FindRun(const Agent& agent) const
{
    const Ref<AgentRun>* run = _agentIdToRun.Find(agent.id);
    return run && (*run)->isRegistered ? *run : nullptr;
}

void BehaviourTree::Restart(AgentRun& run, Agent& agent)
{
    // Without a cursor the next walk begins at the root.
    run.cursor.Reset();
    rootSource->DeclareMe();
    rootSource->InitializeAgent(agent);
    if (_root) {
        _root->InitializeAgent(agent);
    }
    rootSource->GetAgentData(agent).Set<Agent>(Symbol::ME, &agent);
}

void BehaviourTree::Stop(Agent& agent, TreeEvent inherentEvent, TreeEvent plainEvent)
{
    const Ref<AgentRun> run = FindRun(agent);
    if (!run) {
        return;
    }
    const Ref<BehaviourTree> keep = this;
    run->SignalOf(inherentEvent).Execute(agent);
    run->SignalOf(plainEvent).Execute(agent);
    run->DropListeners();
    // Follows the hooks, which may still need the agent's data and states as they were.
    Restart(*run, agent);
}

/// Returns the node at which the agent stays, or nothing when the run is over.
Ref<AbstractBehaviourNode> BehaviourTree::Walk(AgentRun& run, Agent& agent)
{
    const bool isNewRun = !run.cursor;
    Ref<AbstractBehaviourNode> node = isNewRun ? _root : run.cursor;
    // Reset hands this node's current agent down to its children, so it must be set first.
    node->SetCurrentAgent(&agent);
    if (isNewRun) {
        run.cursor = _root;
        _root->Reset();
    }

    while (node) {
        const Visited visited = Visit(*node, run);
        if (node->State() != IN_PROGRESS) {
            // A finished node hands control back to its nearest ancestor in progress, which is
            // visited again in the same tick to choose what comes next.
            node = Climb(*node, agent);
            continue;
        }
        // A decorator may interrupt with IN_PROGRESS. The agent then stays at this node until the
        // next tick; going on would visit it again at once.
        if (visited == Visited::INTERRUPTED) {
            break;
        }
        node = node->NextNode();
        if (node) {
            node->SetCurrentAgent(&agent);
            // An action names itself as the next node, so one still in progress ends the tick
            // here. A leaf that has not started yet is visited in this tick.
            if (node->Children().empty() && node->State() == IN_PROGRESS) {
                break;
            }
        }
    }
    return node;
}

BehaviourTree::Visited BehaviourTree::Visit(AbstractBehaviourNode& node, AgentRun& run)
{
    // Set before the node starts, because an action binds its hooks through this tree.
    node.currentBehaviourTree = this;
    std::optional<BehaviourState> interruption;
    if (node.State() == INITIALIZE) {
        interruption = EnterDecorators(node);
        if (!interruption) {
            // Start can already see the node as the agent's current one.
            run.cursor = &node;
            node.Initialize();
        }
    }
    // Comes before the interruption is handled, so an ignored node ends as IGNORE without its
    // interrupt hooks, even if a decorator asked to interrupt.
    if (node.ignoreActivated) {
        node.SetState(IGNORE);
        return Visited::UPDATED;
    }
    if (!interruption) {
        // On entry this asks the decorators a second time, now that Initialize has run, so one
        // that reacts to what Start did can still prevent the first Update.
        interruption = AskDecorators(node);
    }
    if (interruption) {
        InterruptNode(node, *interruption);
        return Visited::INTERRUPTED;
    }
    node.Update();
    return Visited::UPDATED;
}

} // namespace Quillon
