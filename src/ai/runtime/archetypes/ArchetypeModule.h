#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/archetypes/Parangon.h"

#include <optional>
#include <span>

namespace Quillon {

class BehaviourModule;
class FsmModule;

/// Holds an agent's tags. Every change of them evaluates the archetype's rules at once, which start and stop trees and
/// state machines, unless no rule reads the tag and the last evaluation changed nothing (another would change nothing
/// either). No rule runs until the agent is in a world and has both a BehaviourModule and an FsmModule.
class ArchetypeModule : public AbstractModule
{
    DECLARE_TYPE(ArchetypeModule, AbstractModule);

public:
    /// Listens for one tag, and for every tag.
    using TagListener = Signal<ArchetypeModule&>::Listener;
    using AnyTagListener = Signal<const std::string&>::Listener;

    /// The rule is null when no main rule runs any more.
    Signal<ArchetypeModule&, ArchetypeRule*> ruleChanged;
    Signal<ArchetypeModule&, ArchetypeRule*> ruleAdditiveStart;
    Signal<ArchetypeModule&, ArchetypeRule*> ruleAdditiveEnd;

    explicit ArchetypeModule(const Ref<Archetype>& archetype) : _parangon(New<Parangon>(archetype)) {}

    const Ref<Parangon>& GetParangon() const { return _parangon; }

    /// The main rule that runs, if any.
    const Ref<ArchetypeRule>& CurrentRule() const { return _currentRule; }

    /// Neither does anything when the tag is there, or gone, already. A caller that adds or removes one tag again and
    /// again keeps a lookup of its id (Parangon::GetTagId), which spares the look for its name. A lookup serves the one
    /// tag that it was first given: given with another name, it would add or remove the first.
    void AddTag(std::string_view tag);
    void RemoveTag(std::string_view tag);
    void AddTag(std::string_view tag, TagIdLookup& lookup);
    void RemoveTag(std::string_view tag, TagIdLookup& lookup);
    bool HasTag(std::string_view tag) const { return _parangon->HashTag(tag); }

    /// True when the agent has at least one of them.
    bool HasTag(std::span<const std::string> tags) const;

    // Listeners run before the rules are evaluated. Unbinding from a tag that nobody has ever bound to throws.
    void BindTagAdded(std::string_view tag, const TagListener& callback) { _tagAdded.Bind(tag, callback); }
    void UnbindTagAdded(std::string_view tag, const TagListener& callback) { _tagAdded.Unbind(tag, callback); }
    bool HasTagAddedBinding(std::string_view tag, const TagListener& callback) const
    {
        return _tagAdded.Has(tag, callback);
    }
    void BindTagAdded(const AnyTagListener& callback) { _tagAdded.any.SetBound(callback, true); }
    void UnbindTagAdded(const AnyTagListener& callback) { _tagAdded.any.SetBound(callback, false); }
    bool HasTagAddedBinding(const AnyTagListener& callback) const { return _tagAdded.any.HasCallback(callback); }

    void BindTagRemoved(std::string_view tag, const TagListener& callback) { _tagRemoved.Bind(tag, callback); }
    void UnbindTagRemoved(std::string_view tag, const TagListener& callback) { _tagRemoved.Unbind(tag, callback); }
    bool HasTagRemovedBinding(std::string_view tag, const TagListener& callback) const
    {
        return _tagRemoved.Has(tag, callback);
    }
    void BindTagRemoved(const AnyTagListener& callback) { _tagRemoved.any.SetBound(callback, true); }
    void UnbindTagRemoved(const AnyTagListener& callback) { _tagRemoved.any.SetBound(callback, false); }
    bool HasTagRemovedBinding(const AnyTagListener& callback) const { return _tagRemoved.any.HasCallback(callback); }

    /// For whoever has changed the parangon's rules, which are read anew. An additive rule that was taken out for good
    /// must be ended.
    void EvaluateRules();
    void EndAdditiveRule(const Ref<ArchetypeRule>& rule);

    /// Resets the module and starts afresh, without tags.
    void SwitchArchetype(const Ref<Archetype>& archetype);

    void Initialize(Environment& environment) override;

    /// Drops the tags without telling, their listeners, and all of the agent's trees and state machines.
    void Reset() override;

protected:
    void OnDispose() override;

private:
    /// The listeners of one kind of change.
    struct TagSignals
    {
        void Bind(std::string_view tag, const TagListener& callback);
        void Unbind(std::string_view tag, const TagListener& callback);
        bool Has(std::string_view tag, const TagListener& callback) const;
        void Execute(ArchetypeModule& module, const std::string& tag, int id);
        void Dispose();

        OrderedMap<int, Signal<ArchetypeModule&>> tagIdToSignal;
        Signal<const std::string&> any;
    };

    void ModuleAddedHandler(Agent& agent, AbstractModule& module);
    void TryCompleteSetUp();
    void OnTagChanged(TagSignals& signals, std::string tag, int id);
    bool AnyRuleReads(const std::string& tag);
    void Evaluate();
    Ref<ArchetypeRule> ChooseMainRule() const;
    bool CanRun(const ArchetypeRule& rule) const;
    bool IsBTNodeNull(const ArchetypeRule& rule) const;
    void EvaluateAdditiveRule(const Ref<ArchetypeRule>& rule);
    void ChangeMainRule(const Ref<ArchetypeRule>& best);
    void StartRule(const Ref<ArchetypeRule>& rule, bool isAdditive);
    void StopRule(const Ref<ArchetypeRule>& rule, bool breakLock);
    void ForgetRun();

    Ref<Parangon> _parangon;
    TagSignals _tagAdded;
    TagSignals _tagRemoved;
    /// Both are set from the completion of the set-up until the next reset.
    Handle<BehaviourModule> _behaviourModule;
    Handle<FsmModule> _fsmModule;
    Ref<ArchetypeRule> _currentRule;
    OrderedSet<int> _runningRules;

    /// Counts the rules' starts and stops. The rules are settled while the count stays where an evaluation that
    /// started and stopped nothing left it, though never under a main rule with a run condition, which reads the
    /// state of its trees too.
    uint64_t _startsAndStops = 0;
    std::optional<uint64_t> _settledAt;

    /// The tags that the conditions of the parangon's rules name, worked out again when the rules are evaluated from
    /// outside, as after a change of them.
    OrderedSet<std::string> _tagsReadByRules;
    bool _isTagsReadKnown = false;
};

} // namespace Quillon
