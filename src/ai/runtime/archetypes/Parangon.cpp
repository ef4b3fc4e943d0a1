/*
 * Holds what one agent has of its archetype, namely its own lists of rules and watchers and its
 * tags, and gives tag names their ids. The ids come from one registry shared by all parangons, in
 * the order in which names are first asked for, and are not given out again.
 */
#include "ai/runtime/archetypes/Parangon.h"

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

/// Counts on across the registries of a process's runs (ResetGlobals), so that no lookup made in one holds in the next.
uint64_t NextRegistryNumber()
{
    static uint64_t registries = 0;
    return ++registries;
}

struct TagRegistry
{
    /// A tag's place is its id.
    OrderedSet<std::string> names;
    const uint64_t number = NextRegistryNumber();
};

} // namespace

// Copies the lists but not the rules and watchers in them. Adding to a list here concerns this
// agent alone, while a change to a rule object reaches every agent that shares it. The archetype
// member must be declared before the three lists, which are read from it.
Parangon::Parangon(const Ref<Archetype>& relatedArchetype)
    : archetype(relatedArchetype),
      rules(archetype->rules),
      additiveRules(archetype->additiveRules),
      watchers(archetype->watchers)
{
}

int Parangon::GetTagId(std::string_view name)
{
    if (const int id = FindTagId(name); id >= 0) {
        return id;
    }
    OrderedSet<std::string>& names = Global<TagRegistry>().names;
    names.Add(std::string(name));
    // With three names known, a new one takes place 3, and the size of 4 less 1 gives just that.
    // This holds only because the name was not found above.
    return names.Size() - 1;
}

int Parangon::GetTagId(std::string_view name, TagIdLookup& lookup)
{
    const uint64_t registry = Global<TagRegistry>().number;
    if (lookup.registry != registry || lookup.id < 0) {
        lookup = {.id = GetTagId(name), .registry = registry};
    }
    return lookup.id;
}

int Parangon::FindTagId(std::string_view name)
{
    return Global<TagRegistry>().names.IndexOf(name);
}

int Parangon::FindTagId(std::string_view name, TagIdLookup& last)
{
    const TagRegistry& registry = Global<TagRegistry>();
    if (last.registry != registry.number) {
        last = {.registry = registry.number};
    }
    // A failed search is remembered by the number of names it covered. After a miss among 10 names
    // the next search waits until there are more, since names are only ever added.
    if (last.id < 0 && last.numbered != registry.names.Size()) {
        last.id = registry.names.IndexOf(name);
        last.numbered = registry.names.Size();
    }
    return last.id;
}

std::string Parangon::GetTagName(int id)
{
    const std::vector<std::string>& names = Global<TagRegistry>().names.Values();
    if (!HasIndex(names, id)) {
        throw KeyNotFoundError(fmt::format("No tag has the id {}", id));
    }
    return names[id];
}

bool Parangon::AddTag(std::string_view name, int id)
{
    // Watchers add the tags they see at every look, and most are there already.
    if (HasTag(id)) {
        return false;
    }
    return tagCloud.Add(name, id);
}

bool Parangon::RemoveTag(std::string_view name, int id)
{
    return HasTag(id) && tagCloud.Remove(name, id);
}

void Parangon::AddWatcher(const Ref<AbstractArchetypePropertyWatcher>& watcher)
{
    watchers.push_back(watcher);
}

void Parangon::RemoveWatcher(const Ref<AbstractArchetypePropertyWatcher>& watcher)
{
    RemoveFirst(watchers, watcher);
}

void Parangon::ReleaseAgent(Agent& agent)
{
    // Copied because a watcher may be removed from the list while it lets go of the agent.
    for (const Ref<AbstractArchetypePropertyWatcher>& watcher : std::vector(watchers)) {
        watcher->ReleaseAgent(agent);
        watcher->Clean(agent);
    }
    ForgetRulesAndTags();
}

void Parangon::Dispose()
{
    watchers.clear();
    archetype.Reset();
    ForgetRulesAndTags();
}

// Empties only this agent's copies; the archetype keeps its rules.
void Parangon::ForgetRulesAndTags()
{
    rules.clear();
    additiveRules.clear();
    tagCloud.Clear();
}

} // namespace Quillon
