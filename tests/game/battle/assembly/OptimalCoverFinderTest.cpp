/*
 * Places covers and soldiers at round coordinates and checks which spots the cover finder lists
 * and what it measures between them. The distances it returns are squared, so 3 units read as 9. A
 * measure is kept for 0.2 s of real time, which is why the test that moves a soldier also has to
 * move the clock. Spots may exist before the finder starts or arrive later, and both ways lead
 * into the same lists.
 */
#include "ai/runtime/world/Job.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"
#include "game/helpers/battle/JobHelper.h"
#include "support/game/CoverBattleTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::SmartObject;
using testing::ElementsAre;

class OptimalCoverFinderTest : public Testing::CoverBattleTest
{
protected:
    static Ref<CoverSmartObjectComponent> CoverOf(const SmartObject& spot)
    {
        return spot.GetComponent<CoverSmartObjectComponent>();
    }

    /// Moves the soldier's body at once, as the next frame reads it.
    void Teleport(Agent& soldier, Vector3 position)
    {
        soldier.actor->sceneObject->transform.SetPosition(position);
        RunFrames(1);
    }

    // The distance reported when no soldier of that side counts, so that a real distance is
    // smaller.
    static constexpr float INFINITE = std::numeric_limits<float>::infinity();
};

TEST_F(OptimalCoverFinderTest, SpotsEnterTheListsWhenTheirComponentArrivesAndLeaveWithTheirSmartObject)
{
    const Ref<SmartObject> early = AddCover("Early", {2, 0, 2}, Math::FORWARD);
    const Ref<SmartObject> point = AddOutOfCover("Point", {3, 0, 3});
    OptimalCoverFinderPostAgentCreationController& finder = StartCoverFinder();
    const Handle<OptimalCoverFinderPostAgentCreationController> kept(&finder);
    ASSERT_THAT(finder.covers(), ElementsAre(CoverOf(*early)));
    EXPECT_THAT(finder.outOfCovers(), ElementsAre(point->GetComponent<OutOfCoverSmartObjectComponent>()));

    // A cover whose component comes after the smart object counts from the component on.
    SceneObject& lateBody = SceneObject::Create("Late");
    const auto late = New<SmartObject>("Late", "Cover", 0.5f, &lateBody);
    world->AddSmartObject(late);
    // Being on the Cover layer is not enough: Late stays out of the list until its component is
    // added below.
    EXPECT_EQ(finder.covers().size(), 1u);
    late->AddComponent(New<CoverSmartObjectComponent>(*late, CoverAnimationEnum::Vertical, 1));
    EXPECT_THAT(finder.covers(), ElementsAre(CoverOf(*early), CoverOf(*late)));

    // Other layers are not spots.
    world->AddSmartObject(New<SmartObject>("Rifle", "Weapon", 0.5f, nullptr));
    EXPECT_EQ(finder.covers().size(), 2u);

    world->RemoveSmartObject(*early);
    world->RemoveSmartObject(*point);
    Tick(2);
    EXPECT_THAT(finder.covers(), ElementsAre(CoverOf(*late)));
    EXPECT_TRUE(finder.outOfCovers().empty());
    EXPECT_TRUE(kept) << "it stays for the whole battle";
}

TEST_F(OptimalCoverFinderTest, AMeasureHoldsForAFifthOfASecondOfRealTimeEvenWhileTheWorldIsPaused)
{
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 10}, Math::FORWARD);
    const Ref<Agent> soldier = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 13});
    OptimalCoverFinderPostAgentCreationController& finder = StartCoverFinder();
    const Ref<CoverSmartObjectComponent> component = CoverOf(*cover);

    // The soldier stands 3 units in front of the cover (z 13 against 10), so the squared distance
    // is 9 and the dot product is 1.
    EXPECT_FLOAT_EQ(finder.GetDistance(*component, *soldier), 9);
    EXPECT_FLOAT_EQ(finder.GetDotBetweenCoverForwardAndCoverToAgent(*component, *soldier), 1);
    const double measuredAt = Engine::Time::RealTime();
    Teleport(*soldier, {10, 0, 6});
    EXPECT_FLOAT_EQ(finder.GetDistance(*component, *soldier), 9) << "an old position";
    // Teleport ran a frame, so only what is left of the 0.2 s is added. The limit itself still
    // counts as fresh: the soldier is already at z 6, yet the old 9 comes back.
    TestClock().Advance(measuredAt + 0.2 - Engine::Time::RealTime());
    EXPECT_FLOAT_EQ(finder.GetDistance(*component, *soldier), 9) << "at 0.2 s exactly";

    // Pausing the world must not freeze the age of a measure. Another 0.01 s of real time passes
    // the limit, and the new values appear: z 6 against 10 is 4 units, squared 16, on the far side
    // of the cover.
    world->Pause(static_cast<float>(Engine::Time::RealTime()));
    TestClock().Advance(0.01);
    EXPECT_FLOAT_EQ(finder.GetDistance(*component, *soldier), 16);
    EXPECT_FLOAT_EQ(finder.GetDotBetweenCoverForwardAndCoverToAgent(*component, *soldier), -1) << "behind the cover";
}

TEST_F(OptimalCoverFinderTest, TheNearestSoldiersOfEachSideAreMeasuredWithoutTheAgentOrNonSoldiers)
{
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 10}, Math::FORWARD);
    const Ref<Agent> self = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 11});
    const Ref<Agent> enemy = SpawnCoverSoldier("Kowal", "Red", {10, 0, 16});
    OptimalCoverFinderPostAgentCreationController& finder = StartCoverFinder();
    const Ref<CoverSmartObjectComponent> component = CoverOf(*cover);

    // Haddad stands 1 unit from the cover; were the agent itself counted, the teammate distance
    // would be 1 and not infinite. Kowal is 6 units away, hence 36.
    auto closer = finder.SetCloserAgents(*component, *self);
    EXPECT_EQ(closer.minTeammateDistance, INFINITE) << "alone on its team";
    EXPECT_FLOAT_EQ(closer.minOpponentDistance, 36);

    const Ref<Agent> mate = SpawnCoverSoldier("Okoro", "Blue", {13, 0, 10});
    const Ref<Agent> turret = SpawnAgent("Turret", {10, 0, 12}, "Red");
    // The turret is 2 units from the cover and would win with 4 if it counted. Its DEPLOYED job
    // keeps it out, so Kowal's 36 stands.
    world->AddJob(New<Quillon::Job>(JobHelper::DEPLOYED))->Apply(*turret);
    closer = finder.SetCloserAgents(*component, *self);
    EXPECT_FLOAT_EQ(closer.minTeammateDistance, 9);
    EXPECT_FLOAT_EQ(closer.minOpponentDistance, 36) << "a turret is no soldier";

    // Seen from Kowal the sides swap. The turret is now on the agent's own team and is still
    // ignored, while Haddad at 1 unit is the nearest opponent.
    closer = finder.SetCloserAgents(*component, *enemy);
    EXPECT_EQ(closer.minTeammateDistance, INFINITE);
    EXPECT_FLOAT_EQ(closer.minOpponentDistance, 1);
}

TEST_F(OptimalCoverFinderTest, TheTargetIsInsideTheAreaWhenItStandsBetweenTheAgentAndTheCover)
{
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 10}, Math::FORWARD);
    const Ref<Agent> self = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
    const Ref<Agent> between = SpawnCoverSoldier("Kowal", "Red", {10, 0, 6});
    const Ref<Agent> beyond = SpawnCoverSoldier("Adeyemi", "Red", {10, 0, 15});
    OptimalCoverFinderPostAgentCreationController& finder = StartCoverFinder();
    // Everybody stands on the line x = 10, with the agent at z 2 and the cover at z 10. Kowal at z
    // 6 lies between them; Adeyemi at z 15 is past the cover.
    EXPECT_TRUE(finder.IsTargetInsideCoverCurrentAgentArea(*self, *between, *CoverOf(*cover)));
    EXPECT_FALSE(finder.IsTargetInsideCoverCurrentAgentArea(*self, *beyond, *CoverOf(*cover)));
}

} // namespace
} // namespace Halberd
