/*
 * Runs the health, shield, critical hit and kill watchers inside a small battle and checks them
 * through what they leave behind. An archetype written in the test names the watcher and the tag
 * it gives, and a rule that waits for that tag makes the result visible as the running rule. The
 * tests then change hit points, through ratios or signed hits, and read the rule, the tag or the
 * set of agents on the blackboard. Each check builds on the tags and counts left by the steps
 * before it, so the steps can't be reordered. A tag is removed by hand where a second report has
 * to be told from the first.
 */
#include "game/battle/watchers/HealthWatchers.h"
#include "WatcherTest.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/stats/StatType.h"
#include "game/helpers/battle/JobHelper.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;
using testing::IsEmpty;

} // namespace

/// A Blue medic that watches the others, and soldiers that die at 0 hit points.
class HealthWatchersTest : public WatcherTest
{
protected:
    Ref<Agent> SpawnMedic(const std::string& watchers)
    {
        // Wait has no condition, and Act needs the tag ACT. Its priority of 5 lets it win as soon
        // as the tag is there, so RuleOf answers "Act" or "Wait" for tag or no tag.
        MountArchetype("Medic", "watchers: {" + watchers + "}\nrules: {Wait: , Act: {when: ACT, priority: 5}}");
        return SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Medic"});
    }

    Ref<Agent> SpawnMortal(std::string_view name, std::string_view team = "Red")
    {
        return SpawnSoldier({.name = name, .team = team, .archetype = "Mortal"});
    }

    static void SetHealthPoints(Agent& soldier, float points)
    {
        // The helper takes a ratio, so the points are divided by the soldier's own maximum: 50
        // points of a maximum of 200 give 0.25. The soldier needs a health module with a maximum
        // above 0.
        SetHealthRatio(soldier, points / soldier.GetModule<HealthModule>()->MaxHealth());
    }
};

TEST_F(HealthWatchersTest, TheCountOfWoundedSoldiersGivesAndTakesTheTag)
{
    const Ref<Agent> medic =
        SpawnMedic("allHealthWatcher: {TagName: ACT, AgentCountThreshold: 2, HealthRatioThreshold: 0.5}");
    const Ref<Agent> okoro = SpawnMortal("Okoro");
    const Ref<Agent> kowal = SpawnMortal("Kowal");
    // Shares a name with the first soldier but belongs to the medic's own team. It only serves as
    // the one killed outright.
    const Ref<Agent> third = SpawnMortal("Okoro", "Blue");

    // Okoro at 0.4 is under 0.5 and makes the count 1. The third soldier goes from full health to
    // 0 without ever being wounded, so the count stays under the threshold of 2 until Kowal is
    // hurt.
    SetHealthRatio(*okoro, 0.4f);
    SetHealthRatio(*third, 0);
    EXPECT_EQ(RuleOf(*medic), "Wait") << "a soldier killed in one blow from above is no wounded one";
    SetHealthRatio(*kowal, 0.4f);
    EXPECT_EQ(RuleOf(*medic), "Act");
    // Okoro was counted at 0.4, and 0.5 is not above the threshold, so it stays counted. Only 0.6
    // takes it out and brings the count from 2 to 1.
    SetHealthRatio(*okoro, 0.5f);
    EXPECT_EQ(RuleOf(*medic), "Act") << "exactly at the threshold changes nothing";
    SetHealthRatio(*okoro, 0.6f);
    EXPECT_EQ(RuleOf(*medic), "Wait");

    // Kowal is still counted at 0.4, so this one fall is enough to reach 2 again. Kowal's death
    // then leaves Okoro alone in the count, and the tag goes.
    SetHealthRatio(*okoro, 0.3f);
    EXPECT_EQ(RuleOf(*medic), "Act");
    SetHealthRatio(*kowal, 0);
    EXPECT_EQ(RuleOf(*medic), "Wait") << "the dead leave the count";
}

TEST_F(HealthWatchersTest, ASoldierThatFallsUnderTheThresholdIsReportedOnce)
{
    const Ref<Agent> medic = SpawnMedic("agentsetHealthOnceWatcher: {TagName: ACT, HealthRatioThreshold: 0.3}");
    const Ref<Agent> okoro = SpawnMortal("Okoro");
    const Ref<Agent> kowal = SpawnMortal("Kowal");

    // Still above 0.3, so a loss of health alone reports nothing: the ratio has to fall under the
    // threshold.
    SetHealthRatio(*okoro, 0.35f);
    EXPECT_EQ(RuleOf(*medic), "Wait");
    SetHealthRatio(*okoro, 0.25f);
    EXPECT_EQ(RuleOf(*medic), "Act");
    EXPECT_THAT(AgentSetAt(*medic, AgentSetHealthOnceWatcher::KEY), ElementsAre("Okoro"));

    SetHealthRatio(*kowal, 0.1f);
    EXPECT_THAT(AgentSetAt(*medic, AgentSetHealthOnceWatcher::KEY), ElementsAre("Okoro", "Kowal"))
        << "while the tag stays, the set gathers";

    // Without the tag, a new report would show as "Act". The heal to full and the fall to 0.2
    // cross the threshold a second time, which would be reported if Okoro were still on watch.
    RemoveTag(*medic, "ACT");
    SetHealthRatio(*okoro, 1);
    SetHealthRatio(*okoro, 0.2f);
    EXPECT_EQ(RuleOf(*medic), "Wait") << "a reported soldier is no longer watched";
}

TEST_F(HealthWatchersTest, AKeptSoldierIsReportedAgainAndHeldOnce)
{
    const Ref<Agent> medic =
        SpawnMedic("agentsetHealthOnceWatcher: {TagName: ACT, HealthRatioThreshold: 0.3, KeepAgentsOnWatch: true, "
                   "BlackboardKey: Low}");
    const Ref<Agent> okoro = SpawnMortal("Okoro");

    // The first fall reports Okoro under the key Low, which the archetype names in place of the
    // watcher's own KEY.
    SetHealthRatio(*okoro, 0.25f);
    SetHealthRatio(*okoro, 0.9f);
    EXPECT_THAT(AgentSetAt(*medic, "Low"), ElementsAre("Okoro")) << "a heal reports nothing";
    // A second fall while the tag is still there. The soldier is reported again, but the set keeps
    // a single entry for it.
    SetHealthRatio(*okoro, 0.2f);
    EXPECT_THAT(AgentSetAt(*medic, "Low"), ElementsAre("Okoro"));

    // The old tag has to go first, or "Act" would prove nothing about the third fall. The heal in
    // between lets the ratio cross 0.3 once more.
    RemoveTag(*medic, "ACT");
    SetHealthRatio(*okoro, 0.9f);
    SetHealthRatio(*okoro, 0.2f);
    EXPECT_EQ(RuleOf(*medic), "Act");
}

TEST_F(HealthWatchersTest, HealthUnderAShareOfTheWatchersOwnStatCountsEachSoldierOnce)
{
    // Occurrence: 2 asks for two different soldiers under the limit at the same time, as the steps
    // below show.
    const Ref<Agent> medic = SpawnMedic("healthToStatWatcher: {TagName: ACT, IsInferior: true, StatId: 0, "
                                        "Percent: 0.5, Occurrence: 2}");
    // The limit comes from the medic's own stat, not from the maximum of the soldier that is hurt.
    // If the medic's stat were 200, the limit would be 100 points for every soldier watched.
    const float half = medic->GetModule<StatModule>()->Stat()[StatType::BS_HP] * 0.5f;
    const Ref<Agent> okoro = SpawnMortal("Okoro");
    const Ref<Agent> kowal = SpawnMortal("Kowal");

    SetHealthPoints(*okoro, half - 1);
    SetHealthPoints(*okoro, half - 2);
    EXPECT_EQ(RuleOf(*medic), "Wait") << "one soldier twice is one occurrence";
    // The next step lifts Okoro just over the limit. That needs a maximum above half + 1, so the
    // test stops here if the stats can't provide it.
    ASSERT_GT(okoro->GetModule<HealthModule>()->MaxHealth(), half + 1);
    // Okoro rises over the limit and leaves the count before Kowal enters it, so the count is 1
    // and not 2. Okoro's return below the limit completes the pair.
    SetHealthPoints(*okoro, half + 1);
    SetHealthPoints(*kowal, half - 1);
    EXPECT_EQ(RuleOf(*medic), "Wait") << "the first has left the count";
    SetHealthPoints(*okoro, half - 1);
    EXPECT_EQ(RuleOf(*medic), "Act");
}

TEST_F(HealthWatchersTest, AShieldedSoldierIsReported)
{
    const Ref<Agent> medic = SpawnMedic("allShieldWatcher: {TagName: ACT}");
    const Ref<Agent> okoro = SpawnMortal("Okoro");
    // The medic's id goes in with the shield, yet the reported set names Okoro, who carries it.
    okoro->GetModule<ShieldModule>()->AddShield(medic->id, 100);
    EXPECT_EQ(RuleOf(*medic), "Act");
    EXPECT_THAT(AgentSetAt(*medic, AllShieldWatcher::KEY), ElementsAre("Okoro"));
}

/// Every soldier runs the same archetype: critical hits and kills tag the soldier that dealt them.
class SquadWatchersTest : public WatcherTest
{
protected:
    SquadWatchersTest()
    {
        // All four soldiers run the same rules, so each can be attacker, victim or bystander. Dead
        // has priority 100 against 5 for Boast, so a soldier with both KILLED and KILLER shows
        // "Dead".
        MountArchetype("Squad", R"(
watchers:
  healthWatcher:
  criticalDamageWatcher: {TagName: CRIT, WatchEnemy: true}
  killWatcher: {TagName: KILLER}
rules:
  Fight:
  Boast: {when: KILLER, priority: 5}
  Dead: {when: KILLED, priority: 100}
)");
        blue = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Squad"});
        blue2 = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Squad"});
        red = SpawnSoldier({.name = "Kowal", .team = "Red", .archetype = "Squad"});
        red2 = SpawnSoldier({.name = "Kowal", .team = "Red", .archetype = "Squad"});
    }

    static void Hit(Agent& attacker, Agent& victim, DamageType type, float damage = 10)
    {
        // DeltaHealth takes a signed change, so damage goes in negated. The attacker's id is what
        // lets a watcher find out whether the blow was its own.
        victim.GetModule<HealthModule>()->DeltaHealth(-damage, type, attacker.id, attacker.teamName, false, 0, {});
    }

    std::vector<std::string> Tagged(std::string_view tag) const
    {
        std::vector<std::string> names;
        // The order of this list is the order of the names in the result, which ElementsAre
        // compares strictly. Both Red soldiers are called Kowal, so a name alone doesn't tell them
        // apart.
        for (const Ref<Agent>& soldier : {blue, blue2, red, red2}) {
            if (HasTag(*soldier, tag)) {
                names.push_back(NameOf(*soldier));
            }
        }
        return names;
    }

    Ref<Agent> blue;
    Ref<Agent> blue2;
    Ref<Agent> red;
    Ref<Agent> red2;
};

TEST_F(SquadWatchersTest, ACriticalHitTagsItsAttackerWhenItWatchesTheVictim)
{
    Hit(*blue, *red, DamageType::NORMAL);
    Hit(*blue, *red, DamageType::ABILITY_CRITICAL);
    EXPECT_THAT(Tagged("CRIT"), IsEmpty()) << "only a weapon's critical counts";

    Hit(*red2, *red, DamageType::NORMAL_CRITICAL);
    EXPECT_THAT(Tagged("CRIT"), IsEmpty()) << "an ally is not watched";

    Hit(*blue, *red, DamageType::NORMAL_CRITICAL);
    EXPECT_THAT(Tagged("CRIT"), ElementsAre("Okoro"));
}

TEST_F(SquadWatchersTest, TheKillingBlowTagsOnlyItsAuthor)
{
    // Leaves Red with exactly 1 hit point, so that the next blow of 1 kills. With 100 points it
    // would be 99 and then 1: the soldier that did nearly all the damage gets no KILLER tag.
    Hit(*blue, *red, DamageType::TRUE_DAMAGE, red->GetModule<HealthModule>()->Health() - 1);
    Hit(*blue2, *red, DamageType::TRUE_DAMAGE, 1);
    EXPECT_EQ(RuleOf(*red), "Dead");
    EXPECT_THAT(Tagged("KILLER"), ElementsAre("Haddad"));
    EXPECT_EQ(RuleOf(*blue2), "Boast");
}

TEST_F(SquadWatchersTest, ADeadSoldierWatchesAndIsWatchedUntilTheNextFrame)
{
    // Far more than a soldier's health, so that one blow kills.
    Hit(*red, *blue, DamageType::TRUE_DAMAGE, 100000);
    ASSERT_EQ(RuleOf(*blue), "Dead");
    Hit(*blue, *red, DamageType::NORMAL_CRITICAL);
    EXPECT_THAT(Tagged("CRIT"), ElementsAre("Okoro")) << "the frame of the death sees it as it was";

    // The tag from the hit above would hide the result of the next one. Tick then ends the frame
    // of the death, after which the same critical hit gives no tag.
    RemoveTag(*blue, "CRIT");
    Tick();
    Hit(*blue, *red, DamageType::NORMAL_CRITICAL);
    Hit(*blue2, *blue, DamageType::TRUE_DAMAGE, 10);
    EXPECT_THAT(Tagged("CRIT"), IsEmpty());
}

/// Which soldiers a Blue watcher follows under each scope: a critical hit by the watcher tags it only then.
TEST_F(HealthWatchersTest, TheScopesChooseTheWatchedSoldiers)
{
    // With no scope given the watcher leaves itself out, while an explicit WatchOnlyOwner: false
    // adds it. WatchOnlyOwner and WatchEnemy both true leave nobody, since the owner is not its
    // own enemy.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {"Kowal", "Okoro"}},
        {"WatchOnlyOwner: false", {"Haddad", "Kowal", "Okoro"}},
        {"WatchOnlyOwner: true", {"Haddad"}},
        {"WatchOnlyOwner: true, WatchEnemy: true", {}},
        {"WatchEnemy: true", {"Kowal"}},
        {"WatchEnemy: false", {"Okoro"}},
    };
    for (const auto& [scope, watched] : cases) {
        // Each case mounts "Medic" with other watchers, so it needs a new world. Soldiers and tags
        // of the case before would also disturb the result.
        RestartWorld();
        const Ref<Agent> watcher = SpawnMedic(std::string("criticalDamageWatcher: {TagName: ACT, ") + scope + "}");
        const Ref<Agent> ally = SpawnSoldier({.name = "Okoro", .team = "Blue"});
        const Ref<Agent> enemy = SpawnSoldier({.name = "Kowal", .team = "Red"});
        std::vector<std::string> seen;
        for (const Ref<Agent>& victim : {watcher, enemy, ally}) {
            victim->GetModule<HealthModule>()->DeltaHealth(-1, DamageType::NORMAL_CRITICAL, watcher->id, "Blue", false,
                                                           0, {});
            if (HasTag(*watcher, "ACT")) {
                seen.push_back(NameOf(*victim));
                // Taking the tag away after each victim ties the next answer to that victim alone.
                RemoveTag(*watcher, "ACT");
            }
        }
        // The expected names are in alphabetical order, so sorting keeps the comparison
        // independent of the order of the hits.
        std::ranges::sort(seen);
        EXPECT_EQ(seen, watched) << scope;
    }
}

TEST_F(HealthWatchersTest, OnlySoldiersAreWatchedAlsoThoseThatComeLater)
{
    const Ref<Agent> watcher = SpawnMedic("criticalDamageWatcher: {TagName: ACT}");
    const Ref<Agent> turret = SpawnAgent("Turret", {}, "Red");
    // The turret gets the deployed job and a health module of its own. It is on the Red team and
    // can be hit like a soldier, so being no soldier is what keeps it from being watched.
    world->AddJob(New<Quillon::Job>(JobHelper::DEPLOYED));
    world->GetJobByName(JobHelper::DEPLOYED)->Apply(*turret);
    turret->AddModule(New<HealthModule>(100));
    turret->GetModule<HealthModule>()->DeltaHealth(-1, DamageType::NORMAL_CRITICAL, watcher->id, "Blue", false, 0, {});
    EXPECT_FALSE(HasTag(*watcher, "ACT"));

    // Spawned after the watcher was set up, and the same hit as on the turret now gives the tag.
    const Ref<Agent> late = SpawnSoldier({.name = "Kowal", .team = "Red"});
    late->GetModule<HealthModule>()->DeltaHealth(-1, DamageType::NORMAL_CRITICAL, watcher->id, "Blue", false, 0, {});
    EXPECT_TRUE(HasTag(*watcher, "ACT"));
}

} // namespace Halberd
