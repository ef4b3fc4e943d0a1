/*
 * Checks the watchers that look at their own soldier or at its current target: damage taken,
 * heals, health ratio and shields. Haddad runs the watcher, while two Red soldiers serve as
 * attackers, healers and targets. Hits and ratio changes go through the health module, and the
 * results come back as the rule, a sum under DeltaDamage and a set of agents. Sums depend on the
 * tag: they grow while it stays and start again once it is removed.
 */
#include "game/battle/watchers/OwnerWatchers.h"
#include "WatcherTest.h"
#include "game/battle/modules/TargetModule.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using testing::ElementsAre;

/// A Blue soldier that watches what happens to itself, or to its target.
class OwnerWatchersTest : public WatcherTest
{
protected:
    Ref<Agent> SpawnWatched(const std::string& watchers)
    {
        MountArchetype("Watched", "watchers: {" + watchers + "}\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
        return SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Watched"});
    }

    static void Hit(Agent& soldier, float damage, const Agent& attacker, DamageType type = DamageType::TRUE_DAMAGE)
    {
        soldier.GetModule<HealthModule>()->DeltaHealth(-damage, type, attacker.id, attacker.teamName, false, 0, {});
    }

    // Inside this class the name hides a Blackboard from any outer scope. The tests here therefore
    // pass a key and get a float.
    static float Blackboard(const Agent& soldier, std::string_view key)
    {
        return soldier.GetModule<Quillon::BlackboardModule>()->data->Get<float>(key);
    }

    Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .team = "Red"});
    Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Red"});
};

TEST_F(OwnerWatchersTest, DamageTakenAddsUpWhileTheTagStaysAndTheLatestAttackerIsKept)
{
    const Ref<Agent> haddad = SpawnWatched("ownerDamagedWatcher: {TagName: ACT, WatchedDamageMask: 0x7FFFFFFF}");

    SetHealthRatio(*haddad, 1.0f, kowal.Get());
    EXPECT_EQ(RuleOf(*haddad), "Wait") << "heals never count";
    Hit(*haddad, 30, *kowal);
    EXPECT_EQ(RuleOf(*haddad), "Act");
    // The sum grows from 30 to 50, but the set is replaced: it holds Okoro alone and not both
    // attackers.
    Hit(*haddad, 20, *okoro);
    EXPECT_FLOAT_EQ(50, Blackboard(*haddad, "DeltaDamage"));
    EXPECT_THAT(AgentSetAt(*haddad, "SoldierAttackers"), ElementsAre("Okoro"));

    // With the tag gone, the next 10 starts a new sum. Otherwise it would read 60.
    RemoveTag(*haddad, "ACT");
    Hit(*haddad, 10, *kowal);
    EXPECT_FLOAT_EQ(10, Blackboard(*haddad, "DeltaDamage")) << "the sum starts again with the tag";
}

TEST_F(OwnerWatchersTest, WhatTheShieldsAbsorbCountsAsDamageTaken)
{
    const Ref<Agent> haddad = SpawnWatched("ownerDamagedWatcher: {TagName: ACT, BlackboardKey: Attackers}");
    HealthModule& health = *haddad->GetModule<HealthModule>();
    // The hit of 100 is larger than the shield of 40, so both shield and health take a part. The
    // watcher has to report the full 100, not only the health lost.
    haddad->GetModule<ShieldModule>()->AddShield(haddad->id, 40);
    const float healthBefore = health.Health();

    Hit(*haddad, 100, *kowal);
    EXPECT_LT(healthBefore - health.Health(), 100) << "the shield took part of it";
    EXPECT_FLOAT_EQ(100, Blackboard(*haddad, "DeltaDamage"));
    EXPECT_THAT(AgentSetAt(*haddad, "Attackers"), ElementsAre("Kowal"));
}

TEST_F(OwnerWatchersTest, HealsReceivedAreSummedWhateverTheMaskSays)
{
    const Ref<Agent> haddad = SpawnWatched("ownerHealedWatcher: {TagName: ACT, WatchedDamageMask: 0x7FFFFFFF}");
    // Takes 50 points away first, so that the heal to full has exactly 50 to give back. The hit
    // itself must not count as a heal.
    Hit(*haddad, 50, *kowal);
    EXPECT_EQ(RuleOf(*haddad), "Wait");
    SetHealthRatio(*haddad, 1.0f, okoro.Get());
    EXPECT_EQ(RuleOf(*haddad), "Act");
    EXPECT_FLOAT_EQ(50, Blackboard(*haddad, "DeltaDamage"));
    EXPECT_THAT(AgentSetAt(*haddad, "SoldierAttackers"), ElementsAre("Okoro"));
}

TEST_F(OwnerWatchersTest, TheHealthTagFollowsTheRatioAndAnEqualRatioChangesNothing)
{
    const Ref<Agent> haddad =
        SpawnWatched("ownerHealthWatcher: {TagName: ACT, TriggerAboveThreshold: false, HealthRatioThreshold: 0.5}");
    // The steps depend on each other. The ratio 0.5 comes twice: after 0.4 the tag stays, and
    // after 0.6 it stays away, because a ratio equal to the threshold keeps what was there.
    const struct
    {
        float ratio;
        const char* rule;
    } steps[] = {{0.4f, "Act"}, {0.5f, "Act"}, {0.6f, "Wait"}, {0.5f, "Wait"}, {0.2f, "Act"}};
    for (const auto& [ratio, rule] : steps) {
        SetHealthRatio(*haddad, ratio);
        EXPECT_EQ(RuleOf(*haddad), rule) << ratio;
    }

    MountArchetype("Healthy", "watchers: {ownerHealthWatcher: {TagName: ACT, TriggerAboveThreshold: true, "
                              "HealthRatioThreshold: 0.5}}\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
    // The soldier starts above 0.5 and its health never changes here, so the tag can only come
    // from the check made when the watcher is set up.
    const Ref<Agent> healthy = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Healthy"});
    EXPECT_EQ(RuleOf(*healthy), "Act") << "judged at registration";
}

TEST_F(OwnerWatchersTest, TheTargetsHealthIsJudgedAsSoonAsTheTargetChangesAndLosingItKeepsTheTag)
{
    const Ref<Agent> haddad =
        SpawnWatched("targetHealthWatcher: {TagName: ACT, TriggerAboveThreshold: false, HealthRatioThreshold: 0.25}");
    // Okoro is hurt before it becomes the target. No change of health follows, so the tag has to
    // come from the change of target, with 0.2 under 0.25.
    SetHealthRatio(*okoro, 0.2f);
    TargetModule& targeting = *haddad->GetModule<TargetModule>();
    targeting.SetTargetAgent(kowal.Get());
    EXPECT_EQ(RuleOf(*haddad), "Wait");
    targeting.SetTargetAgent(okoro.Get());
    EXPECT_EQ(RuleOf(*haddad), "Act");
    // Without a target there is no ratio to judge, so the tag stays until the next target is
    // judged. Kowal, at full health, then takes it away.
    targeting.SetTargetAgent(nullptr);
    EXPECT_EQ(RuleOf(*haddad), "Act");

    targeting.SetTargetAgent(kowal.Get());
    EXPECT_EQ(RuleOf(*haddad), "Wait");
    SetHealthRatio(*okoro, 0.1f);
    SetHealthRatio(*kowal, 0.1f);
    EXPECT_EQ(RuleOf(*haddad), "Act") << "only the current target is followed";
}

TEST_F(OwnerWatchersTest, AShieldGivesTheTag)
{
    const Ref<Agent> haddad = SpawnWatched("ownerShieldWatcher: {TagName: ACT}");
    // Kowal's id goes in with the shield, but the tag falls to Haddad, who carries it.
    haddad->GetModule<ShieldModule>()->AddShield(kowal->id, 10);
    EXPECT_EQ(RuleOf(*haddad), "Act");
}

} // namespace Halberd
