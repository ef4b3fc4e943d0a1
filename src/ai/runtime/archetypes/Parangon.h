#pragma once

#include "ai/runtime/archetypes/Archetype.h"

namespace Quillon {

class Agent;

/// One agent's instance of its archetype: its tags, and its own lists of the shared rules and watchers, to which a
/// smart object may add while it is used. Changing tags here tells nobody; see ArchetypeModule.
class Parangon final : public Object
{
public:
    Ref<Archetype> archetype;
    RuleList rules;
    RuleList additiveRules;
    WatcherList watchers;
    TagCloud tagCloud;

    explicit Parangon(const Ref<Archetype>& relatedArchetype);

    /// A tag is numbered when it is first seen, for as long as the process lives. The second keeps the id in the
    /// lookup that it is given and looks the name up again only in a new registry: for a caller that adds and removes
    /// the same tag again and again, as a watcher does at each of its looks. A lookup serves one name only, the one it
    /// was first given: the id that it keeps is returned whatever name comes with it.
    static int GetTagId(std::string_view name);
    static int GetTagId(std::string_view name, TagIdLookup& lookup);

    /// The id of a tag already numbered, else -1. Numbers nothing. The second keeps what it finds in the lookup that
    /// it is given, which serves that one name as well, and looks again only for a tag that had no id then and only
    /// once more tags have been numbered.
    static int FindTagId(std::string_view name);
    static int FindTagId(std::string_view name, TagIdLookup& last);

    /// Throws KeyNotFoundError for an id that was never given.
    static std::string GetTagName(int id);

    bool HashTag(std::string_view name) const { return tagCloud.Contains(name); }
    bool HasTag(int id) const { return tagCloud.ContainsId(id); }

    /// Both take the tag's id (GetTagId) beside its name, and say whether the cloud has changed.
    bool AddTag(std::string_view name, int id);
    bool RemoveTag(std::string_view name, int id);

    void AddWatcher(const Ref<AbstractArchetypePropertyWatcher>& watcher);
    void RemoveWatcher(const Ref<AbstractArchetypePropertyWatcher>& watcher);

    /// Has every watcher let go of the agent, and forgets the rules and the tags.
    void ReleaseAgent(Agent& agent);
    void Dispose();

private:
    void ForgetRulesAndTags();
};

} // namespace Quillon
