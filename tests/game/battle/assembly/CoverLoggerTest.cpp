/*
 * Checks the logger's text logs and its record of deployments by spawn position. The fixture
 * redirects the application's profile folder to a temporary one before a test logs anything, and
 * the tests read back the files that Print() leaves in the folder it returns. Logged lines and
 * registered deployments stay in shared state until Print() or Reset() clears them.
 */
#include "game/battle/assembly/CoverLogger.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/files/Files.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/debug/CoverLoggerComponent.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;

class CoverLoggerTest : public EngineTest
{
protected:
    CoverLoggerTest() { Global<Engine::Application>().profileFolder = profile.Path(); }

    // Builds an agent by hand, without a world or an AgentController. The name goes to the body
    // only, and the agent's log file in the Print test starts with it.
    static Ref<Quillon::Agent> Soldier(std::string_view name, std::string_view team, Vector3 position)
    {
        const Ref<Quillon::Agent> agent = New<Quillon::Agent>();
        SceneObject& body = SceneObject::Create(std::string(name));
        body.transform.SetPosition(position);
        agent->actor = New<Quillon::Actor>(body);
        agent->teamName = team;
        return agent;
    }

    TemporaryFolder profile;
};

TEST_F(CoverLoggerTest, NamesAreCleanedForFiles)
{
    EXPECT_EQ(CoverLogger::CleanName("Cover Low (2)"), "CoverLow_2");
    EXPECT_EQ(CoverLogger::CleanSmartObject(nullptr), "null_smartobject");
    const Quillon::SmartObject bodiless("Cover", "Cover", 1, nullptr);
    EXPECT_EQ(CoverLogger::CleanSmartObject(&bodiless), "smartobject_without_gameobject");
    // The prefix is the frame number padded with zeros to eight digits: 42 frames give 00000042.
    RunFrames(42);
    EXPECT_EQ(CoverLogger::FramePrefix(), "00000042");
}

TEST_F(CoverLoggerTest, PrintWritesEveryLogAndEmptiesIt)
{
    const Ref<Quillon::Agent> okoro = Soldier("Okoro", "Blue", {});
    CoverLogger::LogInitAlive(*okoro, "alive");
    CoverLogger::LogAgentConditional(*okoro, "looks for a cover");
    CoverLogger::LogLookAtConditional(*okoro, Vector3{1, 0, 2});
    const std::string folder = CoverLogger::Print();
    EXPECT_EQ(console.Take("printed"), 1);
    const std::string agentText = okoro->Name();
    EXPECT_EQ(Files::ReadText(folder + "alives.log"), "00000000 \t" + agentText + "\t:alive\n");
    EXPECT_EQ(Files::ReadText(folder + "deploycover.log"), "");
    EXPECT_EQ(Files::ReadText(folder + fmt::format("Okoro_{}.log", okoro->id)),
              "00000000 \t" + agentText + "\t:looks for a cover\n");
    EXPECT_NE(Files::ReadText(folder + fmt::format("Okoro_{}_lookat.log", okoro->id)).find("look at (1, 0, 2)"),
              std::string::npos);

    // Nothing was logged since the first Print, so alives.log is now replaced by an empty one;
    // appending would leave the first line in it.
    CoverLogger::Print();
    EXPECT_EQ(Files::ReadText(folder + "alives.log"), "");
    console.Take("printed");
}

TEST_F(CoverLoggerTest, ADeploymentFromASpawnKeepsItsLatestCover)
{
    CoverLoggerComponent& logger = CoverLoggerComponent::instance();
    EXPECT_EQ(&CoverLoggerComponent::instance(), &logger);
    const Ref<Quillon::Agent> okoro = Soldier("Okoro", "Blue", {12, 0, 3});
    SceneObject& firstBody = SceneObject::Create("First");
    SceneObject& secondBody = SceneObject::Create("Second");
    Quillon::SmartObject first("First", "Cover", 1, &firstBody);
    Quillon::SmartObject second("Second", "Cover", 1, &secondBody);
    // Both covers are registered from the same place, (12, 0, 3), which is the entry's key, so the
    // list holds one entry after two calls.
    logger.RegisterDeploy(*okoro, first);
    logger.RegisterDeploy(*okoro, second);
    ASSERT_EQ(logger.blueSpawnToBlueDeploy().size(), 1u);
    EXPECT_EQ(logger.blueSpawnToBlueDeploy()[0].first, (Vector3{12, 0, 3}));
    EXPECT_TRUE(logger.redSpawnToRedDeploy().empty());
    logger.Reset();
    EXPECT_TRUE(logger.blueSpawnToBlueDeploy().empty());
}

} // namespace
} // namespace Testing
