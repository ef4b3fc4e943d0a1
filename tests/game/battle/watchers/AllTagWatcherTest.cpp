/*
 * Checks a watcher that tags its own soldier when another one gains or loses a given tag, and that
 * collects the soldiers concerned in a set.
 */
#include "game/battle/watchers/AllTagWatcher.h"
#include "WatcherTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

} // namespace

using AllTagWatcherTest = WatcherTest;

TEST_F(AllTagWatcherTest, ASoldierThatGainsOrLosesTheTagIsReported)
{
    MountArchetype("Scout", "watchers: {allTagWatcher: {TagName: ACT, WatchedTag: MARKED, KeepAgentsOnWatch: true}}\n"
                            "rules: {Wait: , Act: {when: ACT, priority: 5}}");
    const Ref<Agent> scout = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Scout"});
    const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Red"});
    const Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red"});
    Quillon::ArchetypeModule& okoroTags = *okoro->GetModule<Quillon::ArchetypeModule>();

    // A tag other than the watched one must leave the scout undisturbed.
    okoroTags.AddTag("OTHER");
    EXPECT_EQ(RuleOf(*scout), "Wait");
    okoroTags.AddTag("MARKED");
    EXPECT_EQ(RuleOf(*scout), "Act");
    kowal->GetModule<Quillon::ArchetypeModule>()->AddTag("MARKED");
    EXPECT_THAT(AgentSetAt(*scout, AllTagWatcher::KEY), ElementsAre("Okoro", "Kowal"));

    // Cleared first, or the Act rule would merely be left over from the gain.
    RemoveTag(*scout, "ACT");
    okoroTags.RemoveTag("MARKED");
    EXPECT_EQ(RuleOf(*scout), "Act") << "losing the tag counts too";
    // The set names those whose tag changed, not those who carry it: Kowal still has MARKED but is
    // absent, while Okoro has just lost it.
    EXPECT_THAT(AgentSetAt(*scout, AllTagWatcher::KEY), ElementsAre("Okoro"));
}

} // namespace Halberd
