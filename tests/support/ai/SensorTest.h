#pragma once

#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/sensors/AiThreadDecorator.h"
#include "support/ai/WorldTest.h"

#include <deque>

namespace Quillon {

/// A world whose agents have bodies, and so are known to its sensor worker.
class SensorTest : public WorldTest
{
protected:
    using Ids = std::vector<uint32_t>;

    /// An agent that faces along z.
    Ref<Agent> SpawnBody(Vector3 position, float radius = 0.5f);
    Ref<Agent> SpawnBox(Vector3 position, Vector3 size);

    /// Moves the agent as far as the sensors are concerned.
    static void Place(Agent& agent, Vector3 position, float yaw = 0.0f);

    /// Ticks until the questions posted so far have been answered.
    void Settle() { Tick(2); }

    /// Gathers the feedback of the agent's answers of one type, for as long as the test runs.
    const Ids& RecordAnswers(const Agent& agent, MessageType type);

    /// A level square of 20 around the origin, with a wall across it from z = 3 to z = 4.
    static std::shared_ptr<const Occluder> MakeWall();

private:
    std::deque<Ids> _records;
};

} // namespace Quillon
