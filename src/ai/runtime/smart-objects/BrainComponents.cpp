/*
 * Lends behaviour trees, state machines and archetype rules to the agent that uses a smart object,
 * and afterwards restores what they displaced. Each Lend records the agent's own entries under its
 * id before or while the lent ones go in; TakeBack removes the lent ones first and then uses up
 * that record. The two must stay paired for each agent, since the record is the only thing here
 * that remembers what the agent had.
 */
#include "ai/runtime/smart-objects/BrainComponents.h"

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/state-machines/FsmModule.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

namespace {

// Moves the entry out before removing it, so the caller owns the lists and the table keeps nothing
// for this agent. An agent without an entry yields an empty T.
template <class T>
T TakeEntry(AgentTable<T>& table, const Agent& agent)
{
    T entry = std::move(table.GetOrAdd(agent.id));
    table.Remove(agent.id);
    return entry;
}

/// Returns the rules that have made way.
RuleList LayOver(RuleList& rules, const RuleList& delta)
{
    const auto isReplaced = [&delta](const Ref<ArchetypeRule>& rule) {
        return std::ranges::any_of(delta, [&](const Ref<ArchetypeRule>& lent) { return lent->name == rule->name; });
    };
    // The copies must be taken before the erase, or the displaced rules would be lost. With rules
    // A, B, C and a delta of B2 and D, where B2 bears the name of B, the list becomes A, C, B2, D
    // and B is returned.
    RuleList replaced = Filter(rules, isReplaced);
    std::erase_if(rules, isReplaced);
    AddRange(rules, delta);
    return replaced;
}

// Undoes LayOver: from A, C, B2, D it removes B2 and D, then appends B, which gives A, C, B. Lent
// rules are matched by reference and not by name, so another rule of the same name stays.
void PutBack(RuleList& rules, const RuleList& delta, const RuleList& replaced)
{
    for (const Ref<ArchetypeRule>& rule : delta) {
        RemoveFirst(rules, rule);
    }
    AddRange(rules, replaced);
}

} // namespace

bool BehaviourSmartObjectComponent::HasModules(const Agent& agent) const
{
    return agent.GetModule<BehaviourModule>() != nullptr;
}

void BehaviourSmartObjectComponent::Lend(Agent& agent)
{
    const Ref<BehaviourModule> module = agent.GetModule<BehaviourModule>();
    // All are recorded first, because starting a lent tree stops the one that runs.
    std::vector<BehaviourBrain::BtBehaviour> replaced;
    for (const BehaviourBrain::BtBehaviour& entry : _btBrain->btBehaviours) {
        // A key that the agent has no tree for leaves no record, so after TakeBack it has none
        // again.
        if (const Ref<BehaviourTree> own = module->GetBehaviourTree(entry.btKey)) {
            replaced.push_back({entry.btKey, own, module->IsBTRunning(entry.btKey)});
        }
    }
    _agentIdToReplaced.Set(agent.id, std::move(replaced));
    module->AddBrain(*_btBrain);
}

void BehaviourSmartObjectComponent::TakeBack(Agent& agent)
{
    const Ref<BehaviourModule> module = agent.GetModule<BehaviourModule>();
    // Removal goes by key, so it has to finish before the agent's own trees return under the same
    // keys. The other way round, it would remove those too.
    for (const BehaviourBrain::BtBehaviour& entry : _btBrain->btBehaviours) {
        module->RemoveBehaviourTree(entry.btKey);
    }
    for (const BehaviourBrain::BtBehaviour& entry : TakeEntry(_agentIdToReplaced, agent)) {
        module->AddBehaviourTree(entry);
    }
}

void BehaviourSmartObjectComponent::OnDispose()
{
    Super::OnDispose();
    // Once the records are gone, nothing displaced can be put back, so whatever is to be returned
    // must be returned before this.
    _agentIdToReplaced.Clear();
}

bool FsmSmartObjectComponent::HasModules(const Agent& agent) const
{
    return agent.GetModule<FsmModule>() != nullptr;
}

void FsmSmartObjectComponent::Lend(Agent& agent)
{
    const Ref<FsmModule> module = agent.GetModule<FsmModule>();
    // As with the trees, the running state is read before AddBrain, while the agent's own machines
    // are still in place.
    std::vector<BehaviourBrain::FsmBehaviour> replaced;
    for (const BehaviourBrain::FsmBehaviour& entry : _fsmBrain->fsmBehaviours) {
        if (const Ref<FSMGraph> own = module->GetFSM(entry.fsmKey)) {
            replaced.push_back({entry.fsmKey, own, module->IsFSMRunning(entry.fsmKey)});
        }
    }
    _agentIdToReplaced.Set(agent.id, std::move(replaced));
    module->AddBrain(*_fsmBrain);
}

void FsmSmartObjectComponent::TakeBack(Agent& agent)
{
    const Ref<FsmModule> module = agent.GetModule<FsmModule>();
    for (const BehaviourBrain::FsmBehaviour& entry : _fsmBrain->fsmBehaviours) {
        // The lent machines go first, because the agent's own return under the same keys.
        module->RemoveFSM(entry.fsmKey);
    }
    for (const BehaviourBrain::FsmBehaviour& entry : TakeEntry(_agentIdToReplaced, agent)) {
        module->AddFSM(entry);
    }
}

void FsmSmartObjectComponent::OnDispose()
{
    Super::OnDispose();
    _agentIdToReplaced.Clear();
}

bool ArchetypeSmartObjectComponent::HasModules(const Agent& agent) const
{
    // Lend itself uses only the ArchetypeModule. The other two are the modules to which the tree
    // and state machine components lend.
    return agent.GetModule<ArchetypeModule>() && agent.GetModule<FsmModule>() && agent.GetModule<BehaviourModule>();
}

void ArchetypeSmartObjectComponent::Lend(Agent& agent)
{
    const Ref<ArchetypeModule> module = agent.GetModule<ArchetypeModule>();
    const Ref<Parangon> parangon = module->GetParangon();
    for (const Ref<AbstractArchetypePropertyWatcher>& watcher : _deltaArchetype->watchers) {
        watcher->RegisterAgent(*agent.GetEnvironment(), agent);
        parangon->AddWatcher(watcher);
    }
    // The two lists are recorded apart, so that a displaced rule returns to the list it came from.
    _agentIdToReplaced.Set(agent.id, {LayOver(parangon->rules, _deltaArchetype->rules),
                                      LayOver(parangon->additiveRules, _deltaArchetype->additiveRules)});
    // Evaluation waits until the watchers and both lists are in place, so that it does not choose
    // from a half-changed set.
    module->EvaluateRules();
}

void ArchetypeSmartObjectComponent::TakeBack(Agent& agent)
{
    const Ref<ArchetypeModule> module = agent.GetModule<ArchetypeModule>();
    const Ref<Parangon> parangon = module->GetParangon();
    for (const Ref<AbstractArchetypePropertyWatcher>& watcher : _deltaArchetype->watchers) {
        watcher->ReleaseAgent(agent);
        watcher->Clean(agent);
        parangon->RemoveWatcher(watcher);
    }
    const ReplacedRules replaced = TakeEntry(_agentIdToReplaced, agent);
    PutBack(parangon->rules, _deltaArchetype->rules, replaced.rules);
    PutBack(parangon->additiveRules, _deltaArchetype->additiveRules, replaced.additiveRules);
    // Taking an additive rule off the list is not relied on to end it, so each lent one is ended
    // by itself before the remaining rules are evaluated.
    for (const Ref<ArchetypeRule>& rule : _deltaArchetype->additiveRules) {
        module->EndAdditiveRule(rule);
    }
    module->EvaluateRules();
}

void ArchetypeSmartObjectComponent::OnDispose()
{
    Super::OnDispose();
    _agentIdToReplaced.Clear();
}

} // namespace Quillon
