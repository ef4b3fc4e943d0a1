#include "ai/runtime/archetypes/Parangon.h"

#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

struct TagRegistry
{
    /// A tag's place is its id.
    OrderedSet<std::string> names;
};

} // namespace

Parangon::Parangon(const Ref<Archetype>& relatedArchetype)
    : archetype(relatedArchetype),
      rules(archetype->rules),
      additiveRules(archetype->additiveRules),
      watchers(archetype->watchers)
{
}

int Parangon::GetTagId(std::string_view name)
{
    OrderedSet<std::string>& names = Global<TagRegistry>().names;
    if (const int id = names.IndexOf(name); id >= 0) {
        return id;
    }
    names.Add(std::string(name));
    return names.Size() - 1;
}

std::string Parangon::GetTagName(int id)
{
    const std::vector<std::string>& names = Global<TagRegistry>().names.Values();
    if (!HasIndex(names, id)) {
        throw KeyNotFoundError(fmt::format("No tag has the id {}", id));
    }
    return names[id];
}

bool Parangon::HasTag(int id) const
{
    const std::vector<std::string>& names = Global<TagRegistry>().names.Values();
    return HasIndex(names, id) && HashTag(names[id]);
}

bool Parangon::AddTag(std::string_view name)
{
    // A tag in the cloud was given its id when it came, and watchers add the tags they see every frame.
    if (HashTag(name)) {
        return false;
    }
    GetTagId(name);
    return tagCloud.Add(std::string(name));
}

bool Parangon::RemoveTag(std::string_view name)
{
    GetTagId(name);
    return tagCloud.Remove(name);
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

void Parangon::ForgetRulesAndTags()
{
    rules.clear();
    additiveRules.clear();
    tagCloud.Clear();
}

} // namespace Quillon
