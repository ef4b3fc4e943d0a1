/*
 * Builds an archetype from JSON text. The brain is read first, then the watchers, and the rules
 * last, because their action keys are matched against the brain's trees and state machines. Fields
 * read with At belong in every file, while those read through ReadOptional may be left out. The
 * finished archetype is registered at the very end, so a half-read one cannot be found in the
 * provider.
 */
#include "ai/runtime/archetypes/ArchetypeParser.h"

#include "ai/foundation/registries/AssetsHelper.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/symbols/SymbolParser.h"
#include "base/json/JsonConversions.h"
#include "base/json/JsonView.h"

namespace Quillon::ArchetypeParser {

namespace {

// The field names of the archetype file format. Changing one breaks the files already written with
// it. KEY serves both watchers and brain entries, and SYMBOLS both the archetype and each watcher.
constexpr std::string_view NAME = "name";
constexpr std::string_view WATCHER = "watchers";
constexpr std::string_view RULES = "rules";
constexpr std::string_view PRIORITY = "priority";
constexpr std::string_view TARGET = "actionKeys";
constexpr std::string_view FSM = "fsm";
constexpr std::string_view CONDITION = "condition";
constexpr std::string_view BRAIN = "brain";
constexpr std::string_view LAUNCH_AT_START = "launchAtStart";
constexpr std::string_view KEY = "key";
constexpr std::string_view PATH = "path";
constexpr std::string_view SYMBOLS = "symbols";
constexpr std::string_view BT = "bt";
constexpr std::string_view BREAK_LOCK = "breakLock";
constexpr std::string_view ADDITIVE = "additive";
constexpr std::string_view USE_RUN_CONDITION = "useRunCondition";
constexpr std::string_view RUN_CONDITION = "runCondition";

using ActionKeys = OrderedMap<std::string, ArchetypeRule::RuleSource>;

template <class T>
T ReadOptional(const Json& owner, std::string_view key)
{
    const Json* value = owner.Find(key);
    // A missing field gives T(), which is false for the two flags and an empty string for the run
    // condition.
    return value ? ConvertTo<T>(*value) : T();
}

template <class Entry, class Behaviour>
std::vector<Entry> ParseBrainEntries(const Json& entries, Ref<Behaviour> (*load)(const std::string&))
{
    std::vector<Entry> behaviours;
    for (const Json& entry : entries.AsArray()) {
        const auto key = ConvertTo<std::string>(entry.At(KEY));
        const auto path = ConvertTo<std::string>(entry.At(PATH));
        // An entry with an empty key or path is skipped before anything is loaded for it.
        if (!key.empty() && !path.empty()) {
            // The braces fill the entry by position, so both entry types must take key, behaviour,
            // launch flag and path in this order.
            behaviours.push_back({key, load(path), ConvertTo<bool>(entry.At(LAUNCH_AT_START)), path});
        }
    }
    return behaviours;
}

/// A key that names both a state machine and a tree means the tree.
ActionKeys ActionKeysOf(const BehaviourBrain& brain)
{
    ActionKeys keys;
    for (const BehaviourBrain::FsmBehaviour& entry : brain.fsmBehaviours) {
        keys.Set(entry.fsmKey, ArchetypeRule::RuleSource::FSM);
    }
    // Trees come second so that they overwrite: a key "patrol" in both lists is first set to FSM
    // and ends as BT.
    for (const BehaviourBrain::BtBehaviour& entry : brain.btBehaviours) {
        keys.Set(entry.btKey, ArchetypeRule::RuleSource::BT);
    }
    return keys;
}

void ParseWatcher(Archetype& archetype, const Json& entry)
{
    const auto key = ConvertTo<std::string>(entry.At(KEY));
    const Json& symbols = entry.At(SYMBOLS);
    if (const auto prototype = Provider<AbstractArchetypePropertyWatcher>::Instance().Get(key)) {
        // The registered watcher serves only as a prototype. Each archetype gets its own clone,
        // since the key, the data proxy and the symbols set here belong to one entry of one file.
        const Ref<AbstractArchetypePropertyWatcher> watcher = prototype->Clone();
        watcher->watcherKey = key;
        archetype.AddWatcher(watcher);
        // Must follow AddWatcher, which creates the data proxy that takes these symbols.
        watcher->dataProxy->SetInternalSymbols(SymbolParser::ParseSymbols(symbols));
    }
}

Ref<ArchetypeRule> ParseRule(const Json& entry, const ActionKeys& actionKeys)
{
    const auto rule = New<ArchetypeRule>();
    rule->name = ConvertTo<std::string>(entry.At(NAME));
    rule->priority = ConvertTo<int>(entry.At(PRIORITY));
    rule->rawRule = ConvertTo<std::string>(entry.At(CONDITION));
    rule->breakLock = ReadOptional<bool>(entry, BREAK_LOCK);
    rule->useRunRule = ReadOptional<bool>(entry, USE_RUN_CONDITION);
    rule->rawRunRule = ReadOptional<std::string>(entry, RUN_CONDITION);
    for (const Json& target : entry.At(TARGET).AsArray()) {
        const auto key = ConvertTo<std::string>(target);
        // Only the unknown key is dropped, not the rule. A rule left without actions can still win
        // as the main rule: it then starts nothing, but keeps lower priorities from running.
        if (const ArchetypeRule::RuleSource* source = actionKeys.Find(key)) {
            rule->actionKeys.push_back({key, *source});
        }
    }

    rule->ast.Initialize(rule->rawRule);
    // Parsed only when switched on, so tags in an unused run condition do not count as read by the
    // rule.
    if (rule->useRunRule) {
        rule->astRun.Initialize(rule->rawRunRule);
    }
    return rule;
}

Ref<Archetype> ParseArchetype(const Json& document)
{
    const auto archetype = New<Archetype>(ConvertTo<std::string>(document.At(NAME)));
    // All sections are looked up before the brain is read, so a file that lacks one fails before
    // any of its trees or state machines is loaded.
    const Json::Array& watchers = document.At(WATCHER).AsArray();
    const Json::Array& rules = document.At(RULES).AsArray();
    const Json::Array& additiveRules = document.At(ADDITIVE).AsArray();
    const Json& machines = document.At(BRAIN).At(FSM);
    const Json& trees = document.At(BRAIN).At(BT);
    archetype->rootSource->SetSymbols(SymbolParser::ParseSymbols(document.At(SYMBOLS)));

    BehaviourBrain& brain = *archetype->brain;
    brain.fsmBehaviours = ParseBrainEntries<BehaviourBrain::FsmBehaviour>(machines, &BrainFiles::LoadStateMachine);
    brain.btBehaviours = ParseBrainEntries<BehaviourBrain::BtBehaviour>(trees, &BrainFiles::LoadTree);
    for (const Json& watcher : watchers) {
        ParseWatcher(*archetype, watcher);
    }

    // Needs the filled brain. Taken any earlier, the map would be empty and every rule would lose
    // its actions.
    const ActionKeys actionKeys = ActionKeysOf(brain);
    for (const Json& rule : rules) {
        archetype->AddRule(ParseRule(rule, actionKeys));
    }
    for (const Json& rule : additiveRules) {
        archetype->AddAdditiveRule(ParseRule(rule, actionKeys));
    }
    return archetype;
}

} // namespace

Ref<Archetype> Parse(const std::string& path)
{
    return Parse(path, AssetsHelper::LoadFromLibrary(path, "archetype"));
}

Ref<Archetype> Parse(const std::string& path, std::string_view text)
{
    const Ref<Archetype> archetype = ParseArchetype(JSON::CreateFromText(text).Value());
    // The path that found the text is also a key here. Both entries hold the same object, so a
    // lookup by path and one by name share the archetype.
    Provider<Archetype>::Instance().Register(path, archetype);
    Provider<Archetype>::Instance().Register(archetype->name, archetype);
    return archetype;
}

} // namespace Quillon::ArchetypeParser
