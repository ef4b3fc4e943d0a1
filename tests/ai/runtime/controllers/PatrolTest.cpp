/*
 * Plays a whole patrol scene from compiled content and watches three agents interact. The
 * constructor registers types, state machines and compilers, mounts the content, loads the scene
 * and looks the agents up by tag. The test then moves the intruder in two stages and polls for the
 * results: sight by the scout, an alarm in the sentry's mailbox, and finally both guards beside
 * the intruder.
 */
#include "ai/AiTypes.h"
#include "ai/foundation/graph/Graph.h"
#include "ai/nodes/state-machines/FSMLibrary.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/MailboxModule.h"
#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/math/Rect.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/ai/AiCompilers.h"
#include "content-tool/ai/navmesh/NavmeshCompiler.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace Quillon {
namespace {

using Points = std::vector<Vector3>;

/// Plays tests/content/patrol. Only the intruder takes orders from here.
class PatrolTest : public Testing::EngineTest
{
protected:
    PatrolTest()
    {
        // Registration precedes mounting and loading, since the scene's content needs these types
        // and compilers. The agents are looked up last, after some frames have run.
        RegisterAiTypes(Global<TypeRegistry>());
        FSMLibrary().Load();
        ContentTool::RegisterAiCompilers(Testing::TestCompilers());
        Testing::TestCompilers().Add<ContentTool::NavmeshCompiler>(".navmesh.yaml", "");
        Testing::MountTestContent("patrol");
        Global<Scenes>().LoadNow("Yard");
        RunFrames();

        const Ref<Environment> world = EnvironmentManager::Instance().GetEnvironment(0);
        scout = world->GetAgentByTag("Scout");
        sentry = world->GetAgentByTag("Sentry");
        intruder = world->GetAgentByTag("Intruder");
    }

    void SendIntruder(const Points& path)
    {
        const Ref<LocomotionModule> locomotion = intruder->GetModule<LocomotionModule>();
        // A walker does not move until it is restored, so this comes with the order.
        locomotion->Restore();
        locomotion->FollowPath(path, false);
    }

    bool HasCaughtIntruder(const Agent& guard) const
    {
        const Vector3 position = guard.actor->sceneObject->transform.Position();
        // The check sits inside a polled condition, so it is made on every poll and not just at
        // the end. The ground plane is x and z, hence z as the second coordinate.
        EXPECT_FALSE(Rect(10, 0, 2, 12).Contains({position.x, position.z})) << guard.agentKey << " is in the wall";
        // The intruder's last waypoint is at z = 2. Requiring z < 5 rules out a catch made while
        // it is still on its way there.
        return position.z < 5 && Math::Distance(position, intruder->actor->position) < 1.5f;
    }

    Ref<Agent> scout;
    Ref<Agent> sentry;
    Ref<Agent> intruder;
};

TEST_F(PatrolTest, SeesTheIntruderOnceItLeavesCoverCallsForHelpAndChasesItRoundTheWall)
{
    Points beat;
    scout->GetModule<LocomotionModule>()->waypointChanged.Bind(
        {scout.Get(), [&](LocomotionModule&, GraphNode<Vector3>& node) { beat.push_back(node.content); }});
    const auto isSeen = [&] { return scout->GetModule<VisionModule>()->IsOnSight(*intruder) >= 0; };
    const auto isAlarmed = [&] { return sentry->GetModule<MailboxModule>()->GetMail("Alarm") != nullptr; };

    // A lap takes five seconds at the pace of the clip. On its first leg the scout looks straight at the intruder.
    ASSERT_TRUE(RunUntil([&] { return isSeen() || beat.size() == 4; }, 8));
    EXPECT_EQ(beat, (Points{{3, 0, 3}, {7, 0, 3}, {7, 0, 8}, {3, 0, 3}}));
    EXPECT_FALSE(isAlarmed());
    EXPECT_EQ(sentry->actor->position, Vector3(2, 0, 12));

    SendIntruder({{15, 0, 18}, {11, 0, 18}});
    ASSERT_TRUE(RunUntil(isSeen, 10));
    EXPECT_GT(intruder->actor->position.z, 12.0f);
    ASSERT_TRUE(RunUntil(isAlarmed, 1));
    EXPECT_EQ(sentry->GetModule<MailboxModule>()->GetMail("Alarm")->sender, scout);

    SendIntruder({{15, 0, 15}, {15, 0, 2}});
    EXPECT_TRUE(RunUntil(
        [&] {
            // Asked before the && so that the scout's wall check also runs on polls where the
            // sentry has not caught up yet.
            const bool hasScoutCaught = HasCaughtIntruder(*scout);
            return HasCaughtIntruder(*sentry) && hasScoutCaught;
        },
        20));
}

} // namespace
} // namespace Quillon
