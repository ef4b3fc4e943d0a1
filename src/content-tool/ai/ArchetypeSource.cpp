/*
 * Expands an archetype's YAML into one JSON document. ReadWithBases first lays the source over the
 * archetypes that it uses, and ArchetypeExpander then walks the merged result. The expander's
 * methods share `_brain`, which maps keys to trees and state machines: the brain section fills it,
 * and names under `launch` and `run` may add to it. The order of steps in Expand follows from
 * that.
 */
#include "content-tool/ai/ArchetypeSource.h"

#include "content-tool/ai/BehaviourSource.h"
#include "content-tool/ai/KnownNames.h"
#include "content-tool/ai/RuleConditions.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

/// The source at the path, laid over the archetypes that it uses. `users` are those that led to it.
YamlNode ReadWithBases(SourceFile& file, const std::string& path, OrderedSet<std::string> users)
{
    const YamlNode own = file.Yaml(path);
    own.AllowOnly({"use", "name", "symbols", "blackboard", "shared", "global", "brain", "launch", "rules", "additive",
                   "watchers"});
    // Each call has its own copy of `users`, which holds just the path down to this file. If A
    // uses B and C, and both use D, then D is read twice without complaint; if A uses B and B uses
    // A, it fails.
    users.Add(path);

    YamlNode merged{.kind = YamlNode::Kind::MAP, .location = own.location};
    for (const YamlNode& base : OneOrMany(own.Find("use"))) {
        const std::string basePath = base.Text() + ARCHETYPE_SUFFIX;
        if (!file.Exists(basePath)) {
            base.Fail(fmt::format("There is no archetype at '{}'", base.text));
        }
        if (users.Contains(basePath)) {
            base.Fail(fmt::format("The archetype '{}' uses itself", base.text));
        }
        merged.Merge(ReadWithBases(file, basePath, users));
        // A name is not inherited. It is removed after each base and before the source's own
        // members are merged, so only a name of its own remains.
        std::erase_if(merged.children, [](const YamlNode& member) { return member.key == "name"; });
    }
    merged.Merge(own);
    return merged;
}

Json ExpandWatcher(const YamlNode& source, const AiCatalogue& catalogue)
{
    // What follows a '#' only tells entries apart: `health#low` and `health#high` both give
    // `health`. Without a '#', find returns npos and substr keeps the whole key.
    const std::string key = source.key.substr(0, source.key.find('#'));
    RequireKnown(source, "watcher", key, catalogue.parametersByWatcher.Keys());

    Json watcher;
    watcher.Set("key", key);
    Json& symbols = watcher.Set("symbols", Json::Array());
    for (const YamlNode& parameter : source.Members()) {
        RequireKnown(parameter, key + " parameter", parameter.key, catalogue.parametersByWatcher.At(key));
        // A parameter for which Read gives no value is kept as a string of its text, not refused.
        const SymbolValue value =
            SymbolValue::Read(parameter, catalogue).value_or(SymbolValue{SymbolType::STRING, parameter.text});
        symbols.Add(value.ToSymbol(parameter.key, SymbolSource::NODE));
    }
    return watcher;
}

class ArchetypeExpander
{
public:
    ArchetypeExpander(SourceFile& file, const YamlNode& document, const AiCatalogue& catalogue)
        : _document(document), _source(file, document, catalogue)
    {
    }

    Json Expand()
    {
        // The listed keys must be known before any name is looked up. With `boss: ai/boss` listed,
        // `launch: boss` finds that entry; otherwise `boss` itself would be taken for a path.
        for (const YamlNode& entry : _document.MembersOf("brain")) {
            AddToBrain(entry.key, entry);
        }
        for (const YamlNode& name : OneOrMany(_document.Find("launch"))) {
            // ActionKey adds a missing entry or fails, so At finds the key.
            _brain.At(ActionKey(name)).isLaunched = true;
        }

        Json archetype = _source.Head();
        for (const char* section : {"rules", "additive"}) {
            archetype.Set(section, ExpandEach(section, [this](const YamlNode& rule) { return ExpandRule(rule); }));
        }
        archetype.Set("watchers", ExpandEach("watchers", [this](const YamlNode& watcher) {
                          return ExpandWatcher(watcher, _source.catalogue);
                      }));
        // Must come after the rules, since a `run` that names an unlisted path adds it to
        // `_brain`. Written earlier, the brain would lack it.
        archetype.Set("brain", ExpandBrain());
        return archetype;
    }

private:
    struct BrainEntry
    {
        std::string path;
        bool isTree = false;
        bool isLaunched = false;
    };

    /// A member that is `false` takes away one that was inherited.
    Json ExpandEach(std::string_view section, FunctionRef<Json(const YamlNode&)> expand)
    {
        Json items = Json::Array();
        for (const YamlNode& member : _document.MembersOf(section)) {
            if (member.text != "false") {
                _source.Try([&] { items.Add(expand(member)); });
            }
        }
        return items;
    }

    Json ExpandRule(const YamlNode& source)
    {
        source.AllowOnly({"when", "while", "priority", "breakLock", "run"});
        const YamlNode* condition = source.Find("when");
        Json rule;
        rule.Set("name", source.key);
        rule.Set("priority", SourceFile::ReadMember(source, "priority", 1));
        rule.Set("condition", condition ? ReadCondition(*condition) : "");
        rule.Set("breakLock", SourceFile::ReadMember(source, "breakLock", false));
        // Without `when` the condition is written as an empty text, but without `while` both run
        // members are left out.
        if (const YamlNode* runCondition = source.Find("while")) {
            rule.Set("useRunCondition", true);
            rule.Set("runCondition", ReadCondition(*runCondition));
        }
        Json& actionKeys = rule.Set("actionKeys", Json::Array());
        for (const YamlNode& name : OneOrMany(source.Find("run"))) {
            actionKeys.Add(ActionKey(name));
        }
        return rule;
    }

    /// A path that the brain does not list becomes its own key.
    const std::string& ActionKey(const YamlNode& name)
    {
        if (!_brain.Contains(name.Text())) {
            AddToBrain(name.text, name);
        }
        // Refers to the node's own text, not to the key in `_brain`, so later additions to the map
        // do not affect it.
        return name.text;
    }

    void AddToBrain(const std::string& key, const YamlNode& path)
    {
        // The tree is looked for first, so it is taken if a state machine has the same path.
        const bool isTree = _source.file.Exists(path.Text() + TREE_SUFFIX);
        if (!isTree && !_source.file.Exists(path.text + MACHINE_SUFFIX)) {
            path.Fail(DescribeUnknown("tree or state machine", path.text, _brain.Keys()));
        }
        _brain.Add(key, {path.text, isTree});
    }

    Json ExpandBrain() const
    {
        Json brain = Json::Members{{"fsm", Json::Array()}, {"bt", Json::Array()}};
        // Trees and state machines share one set of keys, so each key ends up in just one of the
        // two lists.
        for (const auto& [key, entry] : _brain) {
            const Json::Members stored{{"key", key}, {"path", entry.path}, {"launchAtStart", entry.isLaunched}};
            brain.At(entry.isTree ? "bt" : "fsm").Add(stored);
        }
        return brain;
    }

    // Held by reference, so the merged document must outlive the expander.
    const YamlNode& _document;
    BehaviourSource _source;
    OrderedMap<std::string, BrainEntry> _brain;
};

} // namespace

Json ExpandArchetype(SourceFile& file, const AiCatalogue& catalogue)
{
    const YamlNode document = ReadWithBases(file, file.Path(), {});
    return ArchetypeExpander(file, document, catalogue).Expand();
}

} // namespace ContentTool
