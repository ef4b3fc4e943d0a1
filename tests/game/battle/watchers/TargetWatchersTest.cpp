/*
 * Drives the target watchers through small archetypes whose rules depend on the tags those
 * watchers give, so the name of the current rule shows whether a tag is present. A test mounts an
 * archetype, spawns the soldiers, changes targets through the target module and reads the rule
 * back. Changes of target show at once, while a change of distance shows only after time has
 * passed.
 */
#include "game/battle/watchers/TargetWatchers.h"
#include "WatcherTest.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {
namespace {

using Quillon::Agent;

} // namespace

class TargetWatchersTest : public WatcherTest
{
protected:
    static void Aim(Agent& shooter, Agent* target) { shooter.GetModule<TargetModule>()->SetTargetAgent(target); }
};

TEST_F(TargetWatchersTest, TheTargetAndItsRangeGiveTheirTags)
{
    // In range both conditions hold and the higher priority, 3 over 2, decides for Shoot; Aim
    // therefore shows a target that is out of range.
    MountArchetype("Gunner", R"(
watchers: {hasTargetWatcher: }
rules:
  Idle:
  Aim: {when: HAS_TARGET, priority: 2}
  Shoot: {when: HAS_TARGET && HAS_TARGET_IN_RANGE, priority: 3}
)");
    const Ref<Agent> gunner = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Gunner"});
    const Ref<Agent> enemy = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {-11.9f, 0, 0}});
    gunner->GetModule<WeaponModule>()->Config()->maxRange = 10;
    // The stat raises the weapon's range by a share of it: 10 * (1 + 0.2) = 12. An enemy at 11.9
    // is thus inside only thanks to the stat, and one at 12.5 is outside.
    gunner->GetModule<StatModule>()->Stat().maxRange = 0.2f;
    EXPECT_FLOAT_EQ(HasTargetWatcher::WeaponRange(*gunner), 12);

    Aim(*gunner, enemy.Get());
    EXPECT_EQ(RuleOf(*gunner), "Shoot");

    enemy->actor->sceneObject->transform.SetPosition({-12.5f, 0, 0});
    EXPECT_EQ(RuleOf(*gunner), "Shoot") << "the range is measured every 0.1 s";
    Tick(4);
    EXPECT_EQ(RuleOf(*gunner), "Aim");
    EXPECT_FALSE(HasTag(*gunner, TagHelper::HAS_TARGET_IN_RANGE));

    enemy->actor->sceneObject->transform.SetPosition({-11, 0, 0});
    Tick(4);
    EXPECT_EQ(RuleOf(*gunner), "Shoot");
    Aim(*gunner, nullptr);
    EXPECT_EQ(RuleOf(*gunner), "Idle") << "a lost target drops the tag at once";
}

TEST_F(TargetWatchersTest, TheTagHoldsWhileTheNumberOfShootersIsWithinBounds)
{
    MountArchetype("Bait", "watchers: {isTargetedWatcher: {TagName: ACT, Min: 2, Max: 3}}\n"
                           "rules: {Wait: , Act: {when: ACT, priority: 5}}");
    const Ref<Agent> bait = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Bait"});
    std::vector<Ref<Agent>> shooters;
    // With bounds of 2 and 3, both inclusive, one to four shooters give Wait, Act, Act, Wait.
    for (int index = 0; index < 4; ++index) {
        shooters.push_back(SpawnSoldier({.name = "Kowal", .team = "Red"}));
    }
    const char* expected[] = {"Wait", "Act", "Act", "Wait"};
    for (int index = 0; index < 4; ++index) {
        Aim(*shooters[index], bait.Get());
        EXPECT_EQ(RuleOf(*bait), expected[index]) << index + 1 << " shooters";
    }
    // Going from four shooters back to three brings the tag back, so the count also follows those
    // who leave.
    Aim(*shooters[0], nullptr);
    EXPECT_EQ(RuleOf(*bait), "Act");
}

TEST_F(TargetWatchersTest, AnyTargetChangeOfAWatchedSoldierTagsTheWatchers)
{
    MountArchetype("Spotter", "watchers: {allTargetWatcher: {TagName: ACT, WatchEnemy: true}}\n"
                              "rules: {Wait: , Act: {when: ACT, priority: 5}}");
    const Ref<Agent> spotter = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Spotter"});
    const Ref<Agent> ally = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    const Ref<Agent> enemy = SpawnSoldier({.name = "Kowal", .team = "Red"});
    EXPECT_EQ(RuleOf(*spotter), "Act") << "binding a soldier counts as a change";

    // The tag stays until it is removed, so it is taken away by hand before a step that must prove
    // a new change.
    RemoveTag(*spotter, "ACT");
    Aim(*ally, enemy.Get());
    EXPECT_EQ(RuleOf(*spotter), "Wait") << "an ally is not watched";
    Aim(*enemy, ally.Get());
    EXPECT_EQ(RuleOf(*spotter), "Act");

    RemoveTag(*spotter, "ACT");
    // Losing a target is a change too, even though there is no new one.
    Aim(*enemy, nullptr);
    EXPECT_EQ(RuleOf(*spotter), "Act");
}

} // namespace Halberd
