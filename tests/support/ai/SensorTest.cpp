/*
 * Builds agents with bounding spheres or boxes, moves their bodies and gathers the ids of their
 * answers. The agents join the world through SpawnAgent first and get their BodyModule after that.
 */
#include "support/ai/SensorTest.h"

#include "ai/navigation/ground/Occluder.h"

namespace Quillon {

Ref<Agent> SensorTest::SpawnBody(Vector3 position, float radius)
{
    const auto body = New<Body>();
    body->boundingSphereRadius = radius;
    Ref<Agent> agent = SpawnAgent("Sphere", position);
    agent->AddModule(New<BodyModule>(position, Math::IDENTITY, body));
    return agent;
}

Ref<Agent> SensorTest::SpawnBox(Vector3 position, Vector3 size)
{
    const auto body = New<Body>();
    body->shape = Shape::BOX;
    body->boxSize = size;
    Ref<Agent> agent = SpawnAgent("Box", position);
    agent->AddModule(New<BodyModule>(position, Math::IDENTITY, body));
    return agent;
}

void SensorTest::Place(Agent& agent, Vector3 position, float yaw)
{
    agent.GetModule<BodyModule>()->SetOrigin(position, Math::AngleAxis(yaw, Math::UP));
}

const SensorTest::Ids& SensorTest::RecordAnswers(const Agent& agent, MessageType type)
{
    // The callback keeps a reference to this element. A deque leaves references valid when it
    // grows at the end, so later calls can't invalidate earlier records.
    Ids& record = _records.emplace_back();
    world->proxy->RegisterMessageCallback(agent, type, {&agent, [&record](uint32_t id) { record.push_back(id); }});
    return record;
}

std::shared_ptr<const Occluder> SensorTest::MakeWall()
{
    constexpr int SIDE = 20;
    constexpr int WALL_ROW = 13;
    std::vector<float> heights(SIDE * SIDE);
    // Row 13 fills indices 260 to 279; counted from the origin's z of -10, it starts at 3.
    std::fill_n(heights.begin() + WALL_ROW * SIDE, SIDE, 2.0f);
    return std::make_shared<const Occluder>(SIDE, SIDE, Vector3(-10, 0, -10), LineOfSight::BRESENHAM, heights);
}

} // namespace Quillon
