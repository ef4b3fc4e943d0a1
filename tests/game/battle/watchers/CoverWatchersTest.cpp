/*
 * Checks the watchers that follow soldiers in and out of cover and the one that looks for a usable
 * cover near a soldier. Covers are smart objects placed in the world by the fixture, and soldiers
 * take and leave them through their smart object module without walking there. The first group of
 * tests reads the rule, the blackboard and the reported set right after a use or a release. The
 * second group depends on a periodic search, so the world has to be ticked before the result is
 * read.
 */
#include "game/battle/watchers/CoverWatchers.h"
#include "WatcherTest.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/TargetModule.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::SmartObject;
using testing::ElementsAre;

/// A spot that does nothing to the soldier that reaches it.
class PlainCover final : public AbstractCoverSmartObjectComponent
{
    DECLARE_TYPE(PlainCover, AbstractCoverSmartObjectComponent);

public:
    using AbstractCoverSmartObjectComponent::AbstractCoverSmartObjectComponent;

private:
    const char* _blackboardKey() const override { return "Cover"; }
    void ApplyCoverOnAgent() override {}
};

} // namespace

// Places covers and makes soldiers use them directly; the tests for nearby covers build on the
// same helpers.
class CoverWatchersTest : public WatcherTest
{
protected:
    /// A cover at the spot whose front looks along `front`, known to the world.
    Ref<SmartObject> PlaceCover(Vector3 spot, Vector3 front = Math::FORWARD, const char* layer = "Cover")
    {
        SceneObject& prop = SceneObject::Create("Cover");
        prop.transform.SetPosition(spot);
        prop.transform.SetRotation(Math::LookRotation(front, Math::UP));
        const auto cover = New<SmartObject>("Cover", layer, 0.5f, &prop);
        cover->AddComponent(New<PlainCover>(*cover));
        world->AddSmartObject(cover);
        return cover;
    }

    static Quillon::SmartObjectModule& SmartObjects(Agent& soldier)
    {
        // The module is added on the first call and reused afterwards, so a weapon and a cover
        // used by the same soldier go through one module.
        if (!soldier.GetModule<Quillon::SmartObjectModule>()) {
            soldier.AddModule(New<Quillon::SmartObjectModule>(New<Quillon::SmartObjectInteractor>()));
        }
        return *soldier.GetModule<Quillon::SmartObjectModule>();
    }

    static void Use(Agent& soldier, const Ref<SmartObject>& spot)
    {
        // Halts the soldier first, so that no walk goes on while it uses the spot.
        soldier.GetModule<Quillon::LocomotionModule>()->Stop();
        SmartObjects(soldier).Use(spot, "");
    }
};

TEST_F(CoverWatchersTest, TheTagFollowsTheUseOfACover)
{
    MountArchetype("Rifleman", "watchers: {hasCoverWatcher: , hasGridPointWatcher: }\n"
                               "rules: {Open: , Covered: {when: AT_COVER, priority: 5}}");
    const Ref<Agent> rifleman = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Rifleman"});
    SmartObjects(*rifleman);
    const Ref<SmartObject> first = PlaceCover(rifleman->actor->position);
    // Row and line are written on the cover, and the grid point watcher must copy them to the
    // soldier's blackboard.
    first->data->Set<int>(BlackboardHelper::GRID_ROW, 2);
    first->data->Set<int>(BlackboardHelper::GRID_LINE, 3);
    // The crate has the same component as a cover. What sets it apart is its layer and its place 3
    // along x, and using it must leave the soldier in the open.
    const Ref<SmartObject> crate = PlaceCover({3, 0, 0}, Math::FORWARD, "Crate");

    Use(*rifleman, crate);
    EXPECT_EQ(RuleOf(*rifleman), "Open");
    Use(*rifleman, first);
    EXPECT_EQ(RuleOf(*rifleman), "Covered");
    EXPECT_EQ(Blackboard(*rifleman).Get<int>(BlackboardHelper::GRID_ROW), 2);
    EXPECT_EQ(Blackboard(*rifleman).Get<int>(BlackboardHelper::GRID_LINE), 3);

    SmartObjects(*rifleman).Cease(first);
    EXPECT_EQ(RuleOf(*rifleman), "Open");
    // A new object rather than the first one again: the watcher must go on to other covers after
    // one has been left.
    Use(*rifleman, PlaceCover(rifleman->actor->position));
    EXPECT_EQ(RuleOf(*rifleman), "Covered");
}

TEST_F(CoverWatchersTest, ASoldierIsReportedWhenItReachesOrLeavesACover)
{
    MountArchetype("Officer", "watchers: {allCoverWatcher: {TagName: ACT, KeepAgentsOnWatch: true}}\n"
                              "rules: {Wait: , Act: {when: ACT, priority: 5}}");
    const Ref<Agent> officer = SpawnSoldier({.name = "Haddad", .team = "Blue", .archetype = "Officer"});
    const Ref<Agent> okoro = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    SmartObjects(*okoro);
    const Ref<SmartObject> cover = PlaceCover(okoro->actor->position);

    Use(*okoro, cover);
    EXPECT_EQ(RuleOf(*officer), "Act");
    EXPECT_THAT(AgentSetAt(*officer, AllCoverWatcher::KEY), ElementsAre("Okoro"));

    // Clears the report of the arrival, so that Act below can only come from the soldier leaving
    // the cover.
    RemoveTag(*officer, "ACT");
    SmartObjects(*okoro).Cease(cover);
    EXPECT_EQ(RuleOf(*officer), "Act");
}

TEST_F(CoverWatchersTest, ASoldierInCoverWhenItStartsIsCoveredThenAndAfterwards)
{
    MountArchetype("Rifleman", "watchers: {hasCoverWatcher: , hasGridPointWatcher: }\n"
                               "rules: {Open: , Covered: {when: AT_COVER, priority: 5}}");
    // Spawned without the archetype, so its cover watchers are not yet running when it takes the
    // cover.
    const Ref<Agent> rifleman = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    const Ref<SmartObject> first = PlaceCover(rifleman->actor->position);
    first->data->Set<int>(BlackboardHelper::GRID_ROW, 1);
    Use(*rifleman, first);
    // The modules for its rules and behaviour are added by hand before the archetype is switched
    // in.
    rifleman->AddModule(New<Quillon::FsmModule>());
    rifleman->AddModule(New<Quillon::BehaviourModule>());
    // The watchers start here, after the cover was taken. They get no signal for it and have to
    // find the use that is already under way, together with its row.
    rifleman->GetModule<Quillon::ArchetypeModule>()->SwitchArchetype(Quillon::BrainFiles::LoadArchetype("Rifleman"));
    EXPECT_EQ(RuleOf(*rifleman), "Covered");
    EXPECT_EQ(Blackboard(*rifleman).Get<int>(BlackboardHelper::GRID_ROW), 1);

    SmartObjects(*rifleman).Cease(first);
    EXPECT_EQ(RuleOf(*rifleman), "Open");
    // Row 3 must replace the 1 read at the start, which shows that the watchers also listen from
    // then on.
    const Ref<SmartObject> second = PlaceCover(rifleman->actor->position);
    second->data->Set<int>(BlackboardHelper::GRID_ROW, 3);
    Use(*rifleman, second);
    EXPECT_EQ(RuleOf(*rifleman), "Covered") << "the next cover counts too";
    EXPECT_EQ(Blackboard(*rifleman).Get<int>(BlackboardHelper::GRID_ROW), 3);
}

/// A gunner at the origin whose target stands 10 along x; its weapon reaches 12.
class CoverNearbyTest : public CoverWatchersTest
{
protected:
    CoverNearbyTest()
    {
        MountArchetype("Scout", "watchers: {hasSmartCoverNearby: }\n"
                                "rules: {Open: , Seek: {when: HAS_SMART_COVER, priority: 5}}");
        scout = SpawnSoldier({.name = "Okoro", .team = "Blue", .archetype = "Scout"});
        enemy = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {10, 0, 0}});
        // The weapon is a smart object too, without a scene object; using it is what gives the
        // scout the reach of 12.
        const auto weapon = New<SmartObject>("Rifle", "Weapon", 0.1f, nullptr);
        weapon->data->Set<float>(BlackboardHelper::RANGE, 12);
        SmartObjects(*scout).Use(weapon, "");
        // The target is set by hand, so the tests do not depend on how a soldier chooses one.
        scout->GetModule<TargetModule>()->SetTargetAgent(enemy.Get());
    }

    /// Whether the scout sees a cover after the next search.
    bool SeesCover()
    {
        Tick(4);
        return HasTag(*scout, TagHelper::HAS_SMART_COVER);
    }

    Ref<Agent> scout;
    Ref<Agent> enemy;
};

TEST_F(CoverNearbyTest, ACoverCountsWhenItFacesTheTargetFromTheScoutsSide)
{
    EXPECT_FALSE(SeesCover());
    // From -3 to the target at 10 is 13, just over the weapon's 12, while the front and the side
    // are right.
    PlaceCover({-3, 0, 0}, Math::RIGHT);
    EXPECT_FALSE(SeesCover()) << "beyond the weapon's reach of the target";
    // The distance to the target is the root of 2² + 8², about 8.2, so reach does not rule it out.
    // Seen from the target it lies far off the line to the scout.
    PlaceCover({8, 0, 8}, Math::RIGHT);
    EXPECT_FALSE(SeesCover()) << "not on the scout's side of the target";
    // It stands on the line between the two, 8 from the target, so only its front can disqualify
    // it.
    const Ref<SmartObject> turned = PlaceCover({2, 0, 0}, -Math::RIGHT);
    EXPECT_FALSE(SeesCover()) << "its front looks away from the target";
    world->RemoveSmartObject(*turned);

    // About 8.1 from the target, on the scout's side and facing the right way. The two covers that
    // failed on reach and side are still in the world and must not get in its way.
    PlaceCover({2, 0, 1}, Math::RIGHT);
    EXPECT_TRUE(SeesCover());
    // Without a target there is nothing to take cover from, and the next search has to take the
    // tag back.
    scout->GetModule<TargetModule>()->SetTargetAgent(nullptr);
    EXPECT_FALSE(SeesCover());
}

TEST_F(CoverNearbyTest, ACloseFreeCoverCountsWhateverItsReach)
{
    // The enemy is moved to 1 along x, so the cover at 0.5 is half a unit from both. That is too
    // near the target by the usual rule, but within 1 of the scout.
    enemy->actor->sceneObject->transform.SetPosition({1, 0, 0});
    PlaceCover({0.5f, 0, 0}, Math::RIGHT);
    EXPECT_TRUE(SeesCover()) << "within 1 of the scout, though nearer than 7.5 to the target";
}

TEST_F(CoverNearbyTest, ACoverHeldByAnotherNeverCounts)
{
    const Ref<Agent> other = SpawnSoldier({.name = "Haddad", .team = "Blue", .position = {2, 0, 1}});
    // The same spot and front that count in the first test, so only its being held by another can
    // make the search fail.
    const Ref<SmartObject> cover = PlaceCover({2, 0, 1}, Math::RIGHT);
    Use(*other, cover);
    EXPECT_FALSE(SeesCover());
    // The other soldier has to let go before the scout can take the cover. A cover in use must
    // still count when the scout itself is the user.
    SmartObjects(*other).Cease(cover);
    Use(*scout, cover);
    EXPECT_TRUE(SeesCover()) << "its own cover counts";
}

} // namespace Halberd
