/*
 * Checks how a cover learns that its soldier has arrived, and what arriving, leaving and dying
 * change. Soldiers take a spot through Use and give it up through Cease on their
 * SmartObjectModule. The cover's component then keeps the current agent and the reached flag, and
 * reports arrivals through coverReached. The tests compare that state with the soldier's
 * blackboard, grid-bonus tag and pose. Arrivals are counted in one field of the fixture, fed by
 * the covers passed to Watch.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/CoverBattleTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::SmartObject;
using Quillon::SmartObjectModule;

class CoverComponentsTest : public Testing::CoverBattleTest
{
protected:
    /// Counts the arrivals that the cover reports.
    Ref<CoverSmartObjectComponent> Watch(const SmartObject& cover)
    {
        // Must be called before Use, since a soldier already on the spot is reported while Use is
        // still running. Returns the component so that the test can read its state.
        const Ref<CoverSmartObjectComponent> component = cover.GetComponent<CoverSmartObjectComponent>();
        component->coverReached.Bind(Signal<SmartObjectModule&, AbstractCoverSmartObjectComponent&>::Listener::Unowned(
            [this](SmartObjectModule&, AbstractCoverSmartObjectComponent&) { arrivals++; }));
        return component;
    }

    static bool HasGridBonus(const Agent& soldier)
    {
        // The bonus shows as a tag on the soldier, not as a value on the cover.
        return soldier.GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::ADD_GRID_BUFF);
    }

    static Ref<SmartObject> BlackboardCover(const Agent& soldier)
    {
        // The soldier's own record of its cover, separate from the component's currentAgent; the
        // two have to be set and cleared together.
        return soldier.GetModule<Quillon::BlackboardModule>()->data->Get<SmartObject>(BlackboardHelper::COVER);
    }

    int arrivals = 0;
};

TEST_F(CoverComponentsTest, ASoldierStandingAtTheCoverTakesItAtOnceAndStandsUpWhenItLeaves)
{
    // Squared distances: 0.04 is close, just over it is not.
    const std::pair<float, bool> cases[] = {{0.0f, true}, {0.2f, true}, {0.21f, false}};
    float x = 2;
    for (const auto& [offset, isReached] : cases) {
        SCOPED_TRACE(offset);
        // Each case gets its own ground, at x = 6, 10 and 14, so that a soldier left over from one
        // case is not near the cover of the next.
        x += 4;
        // The offset is the soldier's distance from the cover: 0.2 squared is 0.04, the limit
        // itself, and 0.21 squared is 0.0441, just beyond it.
        const Ref<Agent> soldier = SpawnCoverSoldier("Haddad", "Blue", {x + offset, 0, 2});
        const Ref<SmartObject> cover = AddCover("Cover", {x, 0, 2}, Math::FORWARD);
        const Ref<CoverSmartObjectComponent> component = Watch(*cover);
        // The counter belongs to the fixture and would otherwise carry the arrivals of earlier
        // cases along.
        arrivals = 0;

        soldier->GetModule<SmartObjectModule>()->Use(cover);
        // The cover is assigned in all three cases, near or not. Only the arrival, the bonus and
        // the crouch depend on the distance.
        EXPECT_EQ(component->currentAgent(), soldier.Get());
        EXPECT_EQ(BlackboardCover(*soldier), cover);
        EXPECT_EQ(arrivals, isReached ? 1 : 0) << "before Use returns";
        EXPECT_EQ(component->isCoverReached(), isReached);
        EXPECT_EQ(HasGridBonus(*soldier), isReached);
        EXPECT_EQ(Pose(*soldier), isReached ? "Crouch" : "Stand");

        // Leaving clears both sides at once, with no frame in between, also for the soldier who
        // never reached the spot.
        soldier->GetModule<SmartObjectModule>()->Cease(cover);
        EXPECT_FALSE(component->currentAgent());
        EXPECT_FALSE(component->isCoverReached());
        EXPECT_FALSE(BlackboardCover(*soldier));
        EXPECT_EQ(Pose(*soldier), "Stand");
    }
}

TEST_F(CoverComponentsTest, ASoldierWhoMayNotTakeCoverGetsTheBonusButKeepsStanding)
{
    const Ref<Agent> soldier = SpawnCoverSoldier("Kowal", "Blue", {5, 0, 5});
    const auto blackboard = soldier->GetModule<Quillon::BlackboardModule>();
    // Works on a copy, so that the score of 0 applies to this soldier alone and the config it was
    // taken from keeps its value.
    const auto tank = New<SoldierConfig>(*blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER));
    // A score of 0 is what bars the soldier from taking cover. It suppresses the crouch but not
    // the arrival, so the bonus is still given.
    tank->coverPriorityScore = 0;
    blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, tank);
    const Ref<SmartObject> cover = AddCover("Cover", {5, 0, 5}, Math::FORWARD);

    soldier->GetModule<SmartObjectModule>()->Use(cover);
    EXPECT_TRUE(HasGridBonus(*soldier));
    EXPECT_EQ(Pose(*soldier), "Stand");
}

TEST_F(CoverComponentsTest, EveryArrivalOnTheSpotIsReportedOnceAndEveryMoveAwayUndoesIt)
{
    const Ref<Agent> soldier = SpawnCoverSoldier("Okoro", "Blue", {10, 0, 2});
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 8}, Math::FORWARD);
    const Ref<CoverSmartObjectComponent> component = Watch(*cover);
    const auto animation = soldier->GetModule<SoldierAnimationModule>();

    // The soldier stands 6 away, from z = 2 to z = 8, so Use only assigns the cover and the
    // arrival has to come from walking.
    soldier->GetModule<SmartObjectModule>()->Use(cover);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(HasGridBonus(*soldier));

    animation->FollowNewPath({{10, 0, 8}}, true);
    WalkUntilStopped(*soldier);
    EXPECT_NEAR(Math::Distance(Position(*soldier), {10, 0, 8}), 0, 0.2f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(component->isCoverReached());
    EXPECT_EQ(Pose(*soldier), "Crouch");

    // Away, and the spot is no longer reached; back, and it is reached again.
    animation->FollowNewPath({{10, 0, 5}}, false);
    // Ten frames are enough to leave the spot but the walk is not over: the flag falls on the way
    // and not at the path's end.
    RunFrames(10);
    EXPECT_FALSE(component->isCoverReached());
    WalkUntilStopped(*soldier);
    // Walking away is no arrival, so the counter stays, and stopping elsewhere does not set the
    // flag again.
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(component->isCoverReached());
    animation->FollowNewPath({{10, 0, 8}}, true);
    WalkUntilStopped(*soldier);
    // Use was called once in this test. The cover stays assigned while the soldier is away, and
    // coming back counts as a new arrival.
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(component->isCoverReached());
}

TEST_F(CoverComponentsTest, ASoldierTurningOnTheSpotTakesTheCoverOnlyOnceTheTurnIsOver)
{
    const Ref<Agent> soldier = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 10});
    const Ref<Agent> enemy = SpawnCoverSoldier("Kowal", "Red", {0, 0, 11});
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 10}, Math::FORWARD);
    const Ref<CoverSmartObjectComponent> component = Watch(*cover);
    const auto animation = soldier->GetModule<SoldierAnimationModule>();
    // Wanting to strafe while targeting an enemy off to the side makes the soldier turn where it
    // stands.
    animation->SetWantStraf(true);
    soldier->GetModule<TargetModule>()->SetTargetAgent(enemy.Get());
    Tick(1);
    // The rest means nothing without this: a soldier on the spot who is not turning would be
    // reported as soon as Use is called.
    ASSERT_TRUE(animation->IsWaitingTurnOnSpot());

    soldier->GetModule<SmartObjectModule>()->Use(cover);
    // The distance is zero, yet the cover is not taken while the turn lasts.
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(HasGridBonus(*soldier));
    ASSERT_TRUE(RunUntil([&] { return !animation->IsWaitingTurnOnSpot(); }, 3));
    // No second Use is needed; the end of the turn itself brings the arrival that was held back.
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(HasGridBonus(*soldier));
}

TEST_F(CoverComponentsTest, TheOccupantsDeathFreesTheCoverAndAnotherDeathDoesNot)
{
    const Ref<Agent> occupant = SpawnCoverSoldier("Haddad", "Blue", {5, 0, 5});
    const Ref<Agent> teammate = SpawnCoverSoldier("Okoro", "Blue", {8, 0, 5});
    const Ref<SmartObject> cover = AddCover("Cover", {5, 0, 5}, Math::FORWARD);
    const Ref<CoverSmartObjectComponent> component = Watch(*cover);
    occupant->GetModule<SmartObjectModule>()->Use(cover);
    ASSERT_TRUE(component->isCoverReached());
    // The answer depends on who asks: the same cover is occupied for the teammate and free for its
    // own occupant.
    EXPECT_TRUE(component->IsOccupiedByAnotherAgent(*teammate));
    EXPECT_FALSE(component->IsOccupiedByAnotherAgent(*occupant));

    // The teammate dies first, while the cover is still held, to show that the component tells its
    // occupant's death from others.
    teammate->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(component->currentAgent(), occupant.Get());

    occupant->GetModule<HealthModule>()->Kill();
    EXPECT_FALSE(component->currentAgent());
    EXPECT_FALSE(component->isCoverReached());
    // Both ends of the link must be undone, the cover's count of users and the soldier's current
    // smart object, or the spot would still seem taken.
    EXPECT_EQ(cover->NumAgentsUsing(), 0);
    EXPECT_FALSE(occupant->GetModule<SmartObjectModule>()->GetCurrentSmartObject("Cover"));
    EXPECT_EQ(Pose(*occupant), "Stand");
}

TEST_F(CoverComponentsTest, ASecondUserTakesTheSpotAndAnyLeavingFreesIt)
{
    const Ref<Agent> first = SpawnCoverSoldier("Haddad", "Blue", {5, 0, 5});
    const Ref<Agent> second = SpawnCoverSoldier("Okoro", "Blue", {8, 0, 5});
    const Ref<SmartObject> point = AddOutOfCover("Point", {5, 0, 5});
    const auto component = point->GetComponent<OutOfCoverSmartObjectComponent>();
    first->GetModule<SmartObjectModule>()->Use(point);
    EXPECT_TRUE(component->isCoverReached());
    EXPECT_EQ(first->GetModule<Quillon::BlackboardModule>()->data->Get<SmartObject>(BlackboardHelper::OUT_OF_COVER),
              point);
    EXPECT_EQ(Pose(*first), "Stand") << "out of cover, nobody crouches";

    // The second user replaces the first as current agent, though the first has not ceased to use
    // the point.
    second->GetModule<SmartObjectModule>()->Use(point);
    EXPECT_EQ(component->currentAgent(), second.Get());
    // The first soldier is no longer the current agent, yet its leaving clears the field, so the
    // second loses the spot as well. Code that lets two soldiers share a point has to reckon with
    // this.
    first->GetModule<SmartObjectModule>()->Cease(point);
    EXPECT_FALSE(component->currentAgent()) << "whoever leaves";
}

TEST_F(CoverComponentsTest, ACoverIsNamedAfterItsIdAndIndexAndASpotWithoutComponentIsNoCover)
{
    // The last argument is the index that ends the name. The id is read back from the cover, as
    // the test does not choose it.
    const Ref<SmartObject> cover = AddCover("Low Wall (1)", {5, 0, 5}, Math::FORWARD, 3);
    EXPECT_EQ(cover->actor->Name(), "Low Wall (1)_" + std::to_string(cover->id) + "_3");
    // The printed form drops spaces and brackets, so Low Wall (1) becomes LowWall_1, while the
    // actor keeps the name as given.
    EXPECT_EQ(cover->GetComponent<CoverSmartObjectComponent>()->ToString(),
              "LowWall_1_" + std::to_string(cover->id) + "_3");
    // Points out of cover print a fixed prefix and the cleaned name, without id or index.
    EXPECT_EQ(AddOutOfCover("Open Ground", {1, 0, 1})->GetComponent<OutOfCoverSmartObjectComponent>()->ToString(),
              "OutOfCover_OpenGround");

    // Built directly instead of through AddCover, so no cover component is attached.
    const auto bare = New<SmartObject>("Crate", "Cover", 0.5f, nullptr);
    // The lookup gives null and logs one message, so callers have to be ready for a smart object
    // that is no cover.
    EXPECT_FALSE(AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(*bare));
    EXPECT_EQ(console.Take("AbstractCoverSmartObjectComponent cannot be null on "), 1);
}

} // namespace
} // namespace Halberd
