#pragma once

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Quillon {

class BehaviourTree;

/// A running AI world on layer 0, with the teams "Blue" and "Red". Frames last one fixed step, so that the world ticks
/// on every second one. The AI's files are taken from the resources: see AddResources.
class WorldTest : public Testing::EngineTest
{
protected:
    /// The length of a tick, in seconds.
    static constexpr float TICK = 0.04f;

    WorldTest();
    ~WorldTest() override;

    /// Disposes the world and starts another, as the next battle would.
    void RestartWorld();

    /// Runs frames until the world has ticked this many times.
    void Tick(int count = 1);

    /// An agent with a scene object of its own, in no world yet.
    Ref<Agent> MakeAgent(std::string name = "Agent", Vector3 position = {});

    /// The same in the world, and in a team unless its name is empty.
    Ref<Agent> SpawnAgent(std::string name = "Agent", Vector3 position = {}, std::string_view teamName = {});

    /// The text of a tree file, from the JSON of its three main members. Nodes may leave out an empty "decorator".
    static std::string TreeFile(std::string_view name, std::string_view root, std::string_view decorators = "[]",
                                std::string_view symbols = "[]");
    Ref<BehaviourTree> ParseTree(std::string_view root, std::string_view decorators = "[]",
                                 std::string_view symbols = "[]");

    /// Starts the tree on the agent's base layer, under the tree's name. It is first walked at the next tick.
    void RunTree(Agent& agent, const Ref<BehaviourTree>& tree);

    Ref<Environment> world;

private:
    void EndWorld();

    Handle<SceneObject> _driver;
    int _treeCount = 0;
};

} // namespace Quillon
