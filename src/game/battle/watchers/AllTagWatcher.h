/*
 * Declares the watcher that turns a change of one tag on a soldier into a report on the watching
 * agents' blackboards.
 */
#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"

namespace Halberd {

/// Reports a soldier on which "WatchedTag" was added or removed.
class AllTagWatcher final : public AbstractAllSoldierBlackboardWatcher<Quillon::ArchetypeModule>
{
    DECLARE_TYPE(AllTagWatcher, AbstractAllSoldierBlackboardWatcher<Quillon::ArchetypeModule>);

public:
    // The blackboard key of the set unless "BlackboardKey" names another.
    static constexpr char KEY[] = "TagSoldiers";

private:
    void SetParams() override;
    void BindSignals(Quillon::ArchetypeModule& module) override;
    void UnbindSignals(Quillon::ArchetypeModule& module) override;
    // Adding and removing give the same report, so the set does not tell which happened.
    void TagAdded(Quillon::ArchetypeModule& module) { Apply(module); }
    void TagRemoved(Quillon::ArchetypeModule& module) { Apply(module); }

    const Quillon::Symbol _watchedTagSymbol = DeclareParameter("WatchedTag");
    // While it is empty, no listener is bound.
    std::string _watchedTag;
};

} // namespace Halberd
