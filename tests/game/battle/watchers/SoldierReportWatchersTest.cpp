/*
 * Checks watchers that report other soldiers to the one that runs them: whom it damaged, who was
 * healed, who reloaded and who took it as a target. SpawnWatcher puts the watcher on Haddad, and
 * the tests then act on the soldiers around it. A report gives the tag ACT and adds the soldier to
 * a set on Haddad's blackboard. Some watchers drop a soldier after its first report, so earlier
 * steps decide what later ones can still show.
 */
#include "game/battle/watchers/SoldierReportWatchers.h"
#include "WatcherTest.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/StatusModule.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using testing::ElementsAre;
using testing::IsEmpty;

/// A Blue soldier that watches the others, with soldiers of both teams around it.
class SoldierReportWatchersTest : public WatcherTest
{
protected:
    /// Each archetype is loaded once: a new list of watchers needs a name of its own.
    Ref<Agent> SpawnWatcher(const std::string& watchers, const std::string& archetype = "Watcher")
    {
        MountArchetype(archetype, "watchers: {" + watchers + "}\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
        return SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = archetype});
    }

    static void Hit(Agent& soldier, float damage, const Agent& attacker, DamageType type = DamageType::TRUE_DAMAGE)
    {
        soldier.GetModule<HealthModule>()->DeltaHealth(-damage, type, attacker.id, attacker.teamName, false, 0, {});
    }

    static float Blackboard(const Agent& soldier, std::string_view key)
    {
        return soldier.GetModule<Quillon::BlackboardModule>()->data->Get<float>(key);
    }

    // These two are created with the fixture, before the watcher, while some tests add further
    // soldiers after it.
    Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red"});
    Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Red"});
};

TEST_F(SoldierReportWatchersTest, DamageDealtByTheWatcherOrItsTurretIsSummedWithTheSoldiersItHit)
{
    const Ref<Agent> haddad = SpawnWatcher("ownerDamageWatcher: {TagName: ACT, WatchEnemy: true}");
    const Ref<Agent> turret = SpawnSoldier({.name = "Adeyemi", .team = "Red"});
    // Makes Haddad the parent of a soldier on the Red team. Its damage is credited to Haddad
    // through this link, not through its team.
    turret->GetModule<FamilyModule>()->SetParent(*haddad);

    Hit(*kowal, 30, *haddad);
    EXPECT_EQ(RuleOf(*haddad), "Act");
    // The turret's 20 joins the watcher's own 30. Kowal is already in the set, so only the sum
    // changes.
    Hit(*kowal, 20, *turret);
    EXPECT_FLOAT_EQ(50, Blackboard(*haddad, "Damage"));
    EXPECT_THAT(AgentSetAt(*haddad, "Targets"), ElementsAre("Kowal")) << "hit twice, listed once";
    Hit(*okoro, 5, *haddad);
    EXPECT_THAT(AgentSetAt(*haddad, "Targets"), ElementsAre("Kowal", "Okoro"));

    // Kowal has no such link to Haddad, so its 7 is left out and the sum stays 55, not 62.
    Hit(*okoro, 7, *kowal);
    EXPECT_FLOAT_EQ(55, Blackboard(*haddad, "Damage")) << "another's damage is not the watcher's";
}

TEST_F(SoldierReportWatchersTest, TheDamageCanBeNarrowedToAbilitiesAndToControlledSoldiers)
{
    // Both filters have to hold at once: the hit comes from an ability, and the victim is under a
    // control status. The first two hits below each miss one of them.
    const Ref<Agent> haddad = SpawnWatcher(
        "ownerDamageWatcher: {TagName: ACT, WatchEnemy: true, WatchAbilityDamage: true, WatchCCStatus: true, "
        "DamageKey: Dealt, TargetsKey: Hit}");
    Hit(*kowal, 10, *haddad, DamageType::ABILITY);
    EXPECT_EQ(RuleOf(*haddad), "Wait") << "not controlled";
    kowal->GetModule<StatusModule>()->AddStatus(StatusKind::STUN, 5, *haddad);
    Hit(*kowal, 10, *haddad, DamageType::NORMAL);
    EXPECT_EQ(RuleOf(*haddad), "Wait") << "a weapon's hit";
    // Stunned and hit by an ability's critical, so this one counts. The sum is 10 and not 30,
    // because the two refused hits were never added.
    Hit(*kowal, 10, *haddad, DamageType::ABILITY_CRITICAL);
    EXPECT_EQ(RuleOf(*haddad), "Act");
    EXPECT_FLOAT_EQ(10, Blackboard(*haddad, "Dealt"));
    EXPECT_THAT(AgentSetAt(*haddad, "Hit"), ElementsAre("Kowal"));
}

/// A blackboard watcher, whether it keeps its soldiers on watch, and what makes a soldier reported.
struct ReportCase
{
    const char* watcher;
    const char* key;
    // Tells whether the second report is expected to give the tag again.
    bool keep;
};

class ReportedOnceTest : public SoldierReportWatchersTest, public testing::WithParamInterface<ReportCase>
{
protected:
    void Report()
    {
        if (std::string_view(GetParam().watcher) == "reloadWatcher") {
            kowal->GetModule<WeaponModule>()->ForceReload();
            return;
        }
        // The hit makes room for the heal, which would otherwise find the soldier at full health.
        // The heal counts as Okoro's.
        Hit(*kowal, 10, *okoro);
        SetHealthRatio(*kowal, 1, okoro.Get());
    }
};

TEST_P(ReportedOnceTest, ASoldierIsReportedOnceUnlessKeptOnWatch)
{
    const auto [watcher, key, keep] = GetParam();
    const std::string keepText = keep ? "true" : "false";
    const Ref<Agent> haddad =
        SpawnWatcher(std::string(watcher) + ": {TagName: ACT, WatchEnemy: true, KeepAgentsOnWatch: " + keepText + "}");
    Report();
    EXPECT_EQ(RuleOf(*haddad), "Act");
    EXPECT_THAT(AgentSetAt(*haddad, key), ElementsAre("Kowal"));
    // Without this the second check would only see the tag of the first report.
    RemoveTag(*haddad, "ACT");
    Report();
    EXPECT_EQ(RuleOf(*haddad), keep ? "Act" : "Wait");
}

// Two watchers, each with and without keeping its soldiers, make four runs of the same test.
INSTANTIATE_TEST_SUITE_P(HealsAndReloads, ReportedOnceTest,
                         testing::Values(ReportCase{"soldierHealedWatcher", SoldierHealedWatcher::KEY, false},
                                         ReportCase{"soldierHealedWatcher", SoldierHealedWatcher::KEY, true},
                                         ReportCase{"reloadWatcher", ReloadWatcher::KEY, false},
                                         ReportCase{"reloadWatcher", ReloadWatcher::KEY, true}));

TEST_F(SoldierReportWatchersTest, OnlyAnEnemysFirstChangeOfTargetIsSeenAndOnlyByTheOneItTargets)
{
    // WatchEnemy: false doesn't turn this watcher toward allies: the Blue mate is ignored and the
    // Red Kowal is reported.
    const Ref<Agent> haddad = SpawnWatcher("targetedWatcher: {TagName: ACT, WatchEnemy: false}");
    const Ref<Agent> mate = SpawnSoldier({.name = "Okoro", .team = "Blue"});

    mate->GetModule<TargetModule>()->SetTargetAgent(haddad.Get());
    EXPECT_EQ(RuleOf(*haddad), "Wait") << "an ally";
    kowal->GetModule<TargetModule>()->SetTargetAgent(haddad.Get());
    EXPECT_EQ(RuleOf(*haddad), "Act");
    EXPECT_THAT(AgentSetAt(*haddad, TargetedWatcher::KEY), ElementsAre("Kowal"));

    // Okoro's first target is the mate. That uses up the one change the watcher looks at, so
    // turning to Haddad afterwards adds nothing to the set.
    okoro->GetModule<TargetModule>()->SetTargetAgent(mate.Get());
    okoro->GetModule<TargetModule>()->SetTargetAgent(haddad.Get());
    EXPECT_THAT(AgentSetAt(*haddad, TargetedWatcher::KEY), ElementsAre("Kowal")) << "its first change was another";
}

} // namespace Halberd
