/*
 * Turns tag changes into running trees and state machines. A change reaches the parangon first,
 * then the listeners of that one tag, then those of any tag, and last an evaluation, which chooses
 * the main rule, brings the additive rules up to date and only then swaps the main rule. Nothing
 * is evaluated until the set-up has found both modules that rules act on. Listeners, watchers and
 * started rules may change tags in turn, so the evaluation must bear being entered again from
 * within itself.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/state-machines/FsmModule.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/world/Environment.h"

namespace Quillon {

void ArchetypeModule::AddTag(std::string_view tag)
{
    TagIdLookup lookup;
    AddTag(tag, lookup);
}

void ArchetypeModule::RemoveTag(std::string_view tag)
{
    TagIdLookup lookup;
    RemoveTag(tag, lookup);
}

void ArchetypeModule::AddTag(std::string_view tag, TagIdLookup& lookup)
{
    const int tagId = Parangon::GetTagId(tag, lookup);
    // False for a tag that is there already, so repeated adds reach neither listeners nor rules.
    if (_parangon->AddTag(tag, tagId)) {
        OnTagChanged(_tagAdded, std::string(tag), tagId);
    }
}

void ArchetypeModule::RemoveTag(std::string_view tag, TagIdLookup& lookup)
{
    // Watchers take away the tags they do not see at each look, most of them long gone. Such a tag is still
    // numbered, as every tag asked about is.
    const int tagId = Parangon::GetTagId(tag, lookup);
    if (!_parangon->HasTag(tagId)) {
        return;
    }
    // The view may point into the cloud itself.
    std::string name(tag);
    _parangon->RemoveTag(name, tagId);
    OnTagChanged(_tagRemoved, std::move(name), tagId);
}

bool ArchetypeModule::HasTag(std::span<const std::string> tags) const
{
    return std::ranges::any_of(tags, [this](const std::string& tag) { return HasTag(tag); });
}

void ArchetypeModule::SwitchArchetype(const Ref<Archetype>& archetype)
{
    // Built before the reset, so if this throws, the old archetype is still running.
    const auto parangon = New<Parangon>(archetype);
    Reset();
    _parangon = parangon;
    const Ref<Environment> environment = owner ? owner->GetEnvironment().Lock() : nullptr;
    if (!environment) {
        return;
    }
    Initialize(*environment);
    // The reset took these two modules with it, so they are initialised again, after Initialize
    // above has had its chance to give them the new brain.
    if (const auto behaviourModule = owner->GetModule<BehaviourModule>()) {
        behaviourModule->Initialize(*environment);
    }
    if (const auto fsmModule = owner->GetModule<FsmModule>()) {
        fsmModule->Initialize(*environment);
    }
}

void ArchetypeModule::Initialize(Environment& environment)
{
    TryCompleteSetUp();
}

void ArchetypeModule::Reset()
{
    const Ref<Agent> agent = owner.Lock();
    if (!agent) {
        return;
    }
    // The temporary Ref keeps this parangon alive through the call, even if a watcher's clean-up
    // replaces _parangon.
    Ref(_parangon)->ReleaseAgent(*agent);
    agent->moduleAdded.SetBound({this, &ArchetypeModule::ModuleAddedHandler}, false);
    // Comes before the modules are reset: tag changes that those resets cause then find no
    // listeners and, with both handles empty, evaluate nothing.
    ForgetRun();
    if (const auto behaviourModule = agent->GetModule<BehaviourModule>()) {
        behaviourModule->Reset();
    }
    if (const auto fsmModule = agent->GetModule<FsmModule>()) {
        fsmModule->Reset();
    }
}

void ArchetypeModule::OnDispose()
{
    _parangon->Dispose();
    ForgetRun();
    // A reset leaves these three bound, so listeners to rules outlast a switch of archetype. Only
    // disposal drops them.
    ruleChanged.Dispose();
    ruleAdditiveStart.Dispose();
    ruleAdditiveEnd.Dispose();
}

void ArchetypeModule::ModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    TryCompleteSetUp();
}

void ArchetypeModule::TryCompleteSetUp()
{
    // A set _behaviourModule also marks the set-up as done, so a later call does not add the brain
    // or initialise the watchers again.
    if (_behaviourModule || !owner) {
        return;
    }
    const auto behaviourModule = owner->GetModule<BehaviourModule>();
    const auto fsmModule = owner->GetModule<FsmModule>();
    const bool isWaiting = !behaviourModule || !fsmModule;
    // Bound only while a module is missing. With a BehaviourModule alone it listens on; when the
    // FsmModule arrives, the same call unbinds it and goes on to complete the set-up.
    owner->moduleAdded.SetBound({this, &ArchetypeModule::ModuleAddedHandler}, isWaiting);
    if (isWaiting) {
        return;
    }

    // The handles and the brain must be in place before the watchers are initialised, because a
    // tag given during that step can already start a rule, which looks up its trees and state
    // machines by key.
    _behaviourModule = behaviourModule;
    _fsmModule = fsmModule;
    fsmModule->AddBrain(*_parangon->archetype->brain);
    behaviourModule->AddBrain(*_parangon->archetype->brain);
    for (const Ref<AbstractArchetypePropertyWatcher>& watcher : std::vector(_parangon->watchers)) {
        watcher->Initialize(*owner->GetEnvironment(), *owner);
    }
    // Needed even if no watcher gave a tag, since a rule with an empty condition holds without
    // any.
    EvaluateRules();
}

void ArchetypeModule::OnTagChanged(TagSignals& signals, std::string tag, int id)
{
    // Keeps the module alive in case a listener lets go of the last other reference to it.
    const Ref<ArchetypeModule> keep = this;
    signals.Execute(*this, tag, id);
    // Most changes are of the tags that watchers give for the trees to read, which leave every rule as it was.
    if (_settledAt == _startsAndStops && !AnyRuleReads(tag)) {
        return;
    }
    Evaluate();
}

// Collects the names on first need and answers from them until EvaluateRules or a reset marks them
// as out of date.
bool ArchetypeModule::AnyRuleReads(const std::string& tag)
{
    if (!_isTagsReadKnown) {
        _tagsReadByRules.Clear();
        for (const RuleList* rules : {&_parangon->rules, &_parangon->additiveRules}) {
            for (const Ref<ArchetypeRule>& rule : *rules) {
                rule->ForEachTagRead([this](const std::string& name) { _tagsReadByRules.Add(name); });
            }
        }
        _isTagsReadKnown = true;
    }
    return _tagsReadByRules.Contains(tag);
}

void ArchetypeModule::EvaluateRules()
{
    _isTagsReadKnown = false;
    Evaluate();
}

void ArchetypeModule::Evaluate()
{
    if (!_behaviourModule || !_fsmModule) {
        return;
    }
    // Cleared first, so that a tag change in the middle of this evaluation is not skipped on the
    // strength of an earlier one.
    _settledAt.reset();
    const uint64_t startsAndStops = _startsAndStops;
    // What a rule starts or stops may change tags, and so evaluate again in between. This evaluation then keeps to its
    // choice, unless the archetype itself has been switched or reset.
    const Ref<Parangon> parangon = _parangon;
    // Chosen before any additive rule starts or stops, so it rests on the tags as they were on
    // entry.
    const Ref<ArchetypeRule> best = ChooseMainRule();
    // Goes by index and reads the size at each step, as starting a rule may lead to a change of
    // this list. The copied Ref keeps the rule alive meanwhile.
    for (size_t index = 0; index < parangon->additiveRules.size(); ++index) {
        EvaluateAdditiveRule(Ref(parangon->additiveRules[index]));
    }
    // If a nested evaluation has already made the same choice, best is the current rule by now and
    // is not started twice.
    if (parangon == _parangon && _behaviourModule && best != _currentRule) {
        ChangeMainRule(best);
    }
    // If the count was 4 on entry and a rule started, it is now at least 5 and nothing is marked
    // as settled here. If it is still 4, _settledAt becomes 4, and changes of tags that no rule
    // reads are skipped until the count moves.
    if (_startsAndStops == startsAndStops && !(_currentRule && _currentRule->useRunRule)) {
        _settledAt = startsAndStops;
    }
}

Ref<ArchetypeRule> ArchetypeModule::ChooseMainRule() const
{
    Ref<ArchetypeRule> best;
    for (const Ref<ArchetypeRule>& rule : _parangon->rules) {
        // Priority is compared first, so a condition is worked out only for a rule that would take
        // the lead. With priorities 2, 5 and 5, all able to run, the second replaces the first,
        // and the third is not tried because 5 < 5 fails.
        if ((!best || best->priority < rule->priority) && CanRun(*rule)) {
            best = rule;
        }
    }
    return best;
}

bool ArchetypeModule::CanRun(const ArchetypeRule& rule) const
{
    const TagCloud& tags = _parangon->tagCloud;
    // Once started, such a rule needs its run condition throughout. When its start condition has
    // lapsed, it also needs the agent to be at a node in each of its trees; state machines are not
    // asked, so a rule with none but those goes on by its run condition alone.
    if (rule.useRunRule && _currentRule == &rule) {
        return rule.IsRunningRuleValid(tags) && (rule.IsRuleValid(tags) || !IsBTNodeNull(rule));
    }
    return rule.IsRuleValid(tags);
}

/// True when the agent is outside one of the rule's trees, or does not have it.
bool ArchetypeModule::IsBTNodeNull(const ArchetypeRule& rule) const
{
    return std::ranges::any_of(rule.actionKeys, [this](const ArchetypeRule::RuleAction& action) {
        if (action.source != ArchetypeRule::RuleSource::BT) {
            return false;
        }
        const Ref<BehaviourTree> tree = _behaviourModule->GetBehaviourTree(action.key);
        return !tree || !tree->GetCurrentNode(*owner);
    });
}

void ArchetypeModule::EvaluateAdditiveRule(const Ref<ArchetypeRule>& rule)
{
    const TagCloud& tags = _parangon->tagCloud;
    if (!_runningRules.Contains(rule->id)) {
        if (rule->IsRuleValid(tags)) {
            StartRule(rule, true);
            ruleAdditiveStart.Execute(*this, rule.Get());
        }
    } else if (!(rule->useRunRule ? rule->IsRunningRuleValid(tags) : rule->IsRuleValid(tags))) {
        EndAdditiveRule(rule);
    }
}

void ArchetypeModule::EndAdditiveRule(const Ref<ArchetypeRule>& rule)
{
    // A rule that is not running is left alone, so a caller need not check first, and
    // ruleAdditiveEnd tells only of real ends.
    if (_runningRules.Contains(rule->id)) {
        StopRule(rule, false);
        ruleAdditiveEnd.Execute(*this, rule.Get());
    }
}

void ArchetypeModule::ChangeMainRule(const Ref<ArchetypeRule>& best)
{
    if (const Ref<ArchetypeRule> current = _currentRule) {
        // The incoming rule decides whether locks of the outgoing one are broken. Without a
        // successor they are not.
        StopRule(current, best && best->breakLock);
    }
    // Set before the start, so a tag change caused by starting the rule sees it as current and
    // does not start it again.
    _currentRule = best;
    if (best) {
        StartRule(best, false);
    }
    ruleChanged.Execute(*this, best.Get());
}

void ArchetypeModule::StartRule(const Ref<ArchetypeRule>& rule, bool isAdditive)
{
    ++_startsAndStops;
    const Ref<BehaviourModule> behaviourModule = _behaviourModule.Lock();
    const Ref<FsmModule> fsmModule = _fsmModule.Lock();
    // Noted before the actions start, for a tag change they cause must not start an additive rule
    // a second time.
    _runningRules.Add(rule->id);
    for (const auto& [key, source] : rule->actionKeys) {
        if (source == ArchetypeRule::RuleSource::FSM) {
            fsmModule->StartFSM(key, rule->breakLock);
        } else {
            behaviourModule->StartBehaviourTree(key, isAdditive, rule);
        }
    }
}

void ArchetypeModule::StopRule(const Ref<ArchetypeRule>& rule, bool breakLock)
{
    // EndAdditiveRule can be called from outside while the rules are settled. Raising the count
    // makes that mark stale, so the next tag change evaluates again.
    ++_startsAndStops;
    const Ref<BehaviourModule> behaviourModule = _behaviourModule.Lock();
    const Ref<FsmModule> fsmModule = _fsmModule.Lock();
    _runningRules.Remove(rule->id);
    for (const auto& [key, source] : rule->actionKeys) {
        if (source == ArchetypeRule::RuleSource::FSM) {
            fsmModule->StopFSM(key, breakLock);
        } else {
            behaviourModule->StopBehaviourTree(key, breakLock);
        }
    }
}

// Stops no tree or state machine and raises no rule event. Reset leaves the stopping to the
// modules' own resets.
void ArchetypeModule::ForgetRun()
{
    _tagAdded.Dispose();
    _tagRemoved.Dispose();
    _behaviourModule.Reset();
    _fsmModule.Reset();
    _currentRule.Reset();
    _runningRules.Clear();
    _settledAt.reset();
    _isTagsReadKnown = false;
}

void ArchetypeModule::TagSignals::Bind(std::string_view tag, const TagListener& callback)
{
    // GetTagId numbers a tag that is not known yet, so one can listen for it before it is first
    // added.
    tagIdToSignal.GetOrAdd(Parangon::GetTagId(tag)).SetBound(callback, true);
}

void ArchetypeModule::TagSignals::Unbind(std::string_view tag, const TagListener& callback)
{
    // A reset empties this map, so unbinding afterwards throws as well, until someone binds to the
    // tag again.
    Signal<ArchetypeModule&>* signal = tagIdToSignal.Find(Parangon::GetTagId(tag));
    if (!signal) {
        throw InvalidOperationError("This binding does not exist");
    }
    signal->SetBound(callback, false);
}

bool ArchetypeModule::TagSignals::Has(std::string_view tag, const TagListener& callback) const
{
    const Signal<ArchetypeModule&>* signal = tagIdToSignal.Find(Parangon::GetTagId(tag));
    return signal && signal->HasCallback(callback);
}

void ArchetypeModule::TagSignals::Execute(ArchetypeModule& module, const std::string& tag, int id)
{
    if (Signal<ArchetypeModule&>* signal = tagIdToSignal.Find(id)) {
        signal->Execute(module);
    }
    any.Execute(tag);
}

void ArchetypeModule::TagSignals::Dispose()
{
    tagIdToSignal.Clear();
    any.Dispose();
}

} // namespace Quillon
