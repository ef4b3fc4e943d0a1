#include "game/tools/debug/AgentDebugLog.h"
#include "ai/runtime/agents/Agent.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;

class AgentDebugLogTest : public EngineTest
{
protected:
    /// Waits for the flush thread to merge text up to the size a test expects: text merged before the wait (a full
    /// buffer merges at once) says nothing of what the thread has merged since.
    static std::string Merged(const Quillon::Agent& agent, size_t expectedSize)
    {
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (AgentDebugLog::MergedText(agent.id).size() >= expectedSize) {
                break;
            }
            std::this_thread::sleep_for(AgentDebugLog::FLUSH_PERIOD);
        }
        return AgentDebugLog::MergedText(agent.id);
    }

    SceneObject& owner = SceneObject::Create("DebugLog");
    AgentDebugLog& log = owner.AddComponent<AgentDebugLog>();
    Ref<Quillon::Agent> agent = New<Quillon::Agent>();
};

TEST_F(AgentDebugLogTest, MergesAWatchedAgentsLinesAsTheyCame)
{
    AgentDebugLog::StartLog(*agent);
    AgentDebugLog::AddLog(*agent, "not watched");
    RunFrames(1);
    EXPECT_EQ(AgentDebugLog::MergedText(agent->id), "");

    AgentDebugLog::Watch(agent->id, true);
    AgentDebugLog::AddLog(*agent, "before its start");
    AgentDebugLog::StartLog(*agent);
    AgentDebugLog::AddLog(*agent, "one");
    AgentDebugLog::AddLog(*agent, "two\n");
    EXPECT_EQ(Merged(*agent, 7), "onetwo\n");

    AgentDebugLog::DebugLog(*agent);
    EXPECT_EQ(console.Take("onetwo"), 1);

    // A new start forgets the text so far.
    AgentDebugLog::StartLog(*agent);
    AgentDebugLog::AddLog(*agent, "three");
    EXPECT_EQ(Merged(*agent, 5), "three");
}

TEST_F(AgentDebugLogTest, AFullBufferMergesAtOnceAndTheThreadEndsWithTheComponent)
{
    AgentDebugLog::Watch(agent->id, true);
    AgentDebugLog::StartLog(*agent);
    // Before the first frame the thread has not started, so every line waits.
    for (int line = 0; line <= AgentDebugLog::BUFFER_SIZE; ++line) {
        AgentDebugLog::AddLog(*agent, "x");
    }
    EXPECT_EQ(AgentDebugLog::MergedText(agent->id).size(), static_cast<size_t>(AgentDebugLog::BUFFER_SIZE));

    RunFrames(1);
    const size_t everyLine = AgentDebugLog::BUFFER_SIZE + 1;
    EXPECT_EQ(Merged(*agent, everyLine).size(), everyLine);

    // Destroying a component whose thread runs must not end the program.
    owner.Destroy();
    RunFrames(1);
    EXPECT_FALSE(AgentDebugLog::CheckInstance());
    AgentDebugLog::AddLog(*agent, "after");
}

} // namespace
} // namespace Testing
