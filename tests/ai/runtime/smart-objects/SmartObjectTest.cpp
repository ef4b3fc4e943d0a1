/*
 * Tests how a smart object is built from a scene controller, and how components that become ready
 * late are activated. The scene objects exist first, a tick lets the controller create the smart
 * object in the world, and a set-up controller then adds its component. In the second test the
 * object is assembled by hand, and the component's initialized event is raised after agents have
 * begun or ended their use.
 */
#include "ai/runtime/smart-objects/PostSmartObjectCreationController.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "support/ai/WorldTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

// Reports from Initialize that it is not ready, so activation has to wait for the initialized
// event. It records the agents it is active for in the order of activation.
class LateComponent final : public AbstractSmartObjectComponent
{
    DECLARE_TYPE(LateComponent, AbstractSmartObjectComponent);

public:
    std::vector<AgentId> activeFor;

    bool Initialize(Agent& agent) override { return false; }
    void Activate(Agent& agent) override { activeFor.push_back(agent.id); }
    void Deactivate(Agent& agent) override { std::erase(activeFor, agent.id); }
};

class CoverSetUp final : public PostSmartObjectCreationController
{
    DECLARE_TYPE(CoverSetUp, PostSmartObjectCreationController);

    void PostInitialization(SmartObject& smartObject) override { smartObject.AddComponent(New<LateComponent>()); }
};

using SmartObjectTest = WorldTest;

TEST_F(SmartObjectTest, IsBuiltFromTheSceneAndLeavesWithItsTag)
{
    SceneObject& cover = SceneObject::Create("Crate");
    // The handle does not keep the component alive, so it shows below that the set-up controller
    // is gone once its work is done.
    const Handle<CoverSetUp> setUp = &cover.AddComponent<CoverSetUp>();
    auto& controller = cover.AddComponent<SmartObjectController>();
    controller.layer = "Cover";
    controller.key = "crate";
    controller.includeInEnvironment = true;
    controller.blackboardData.rawList.push_back(
        {.key = "index", .typeId = BlackboardRawDataType::INT, .int32Value = 4});
    Tick();

    const Ref<SmartObject> object = world->GetSmartObjectByTag("crate");
    EXPECT_THAT(world->GetSmartObjectsByLayer("Cover"), ElementsAre(object));
    EXPECT_EQ(object->data->Get<int>("index"), 4);
    EXPECT_TRUE(object->HasComponent<AbstractSmartObjectComponent>());
    EXPECT_FALSE(setUp);

    world->RemoveSmartObject(*object);
    Tick();
    EXPECT_FALSE(world->GetSmartObjectByTag("crate"));
    // The test still holds the object after its removal, but its scene object has been destroyed,
    // hence the null in the text.
    EXPECT_EQ(object->ToString(), "SmartObject (null)");
}

TEST_F(SmartObjectTest, ALateComponentIsActivatedForThoseStillUsingTheObject)
{
    const auto object = New<SmartObject>("Turret", "Weapon", 1.0f, nullptr);
    const auto component = New<LateComponent>();
    object->AddComponent(component);
    world->AddSmartObject(object);
    const AgentList agents = {SpawnAgent(), SpawnAgent(), SpawnAgent()};
    for (const Ref<Agent>& agent : agents) {
        // The first agent alone is anchored; the flag is checked per agent at the end.
        object->Activate(*agent, agent == agents[0]);
    }
    object->Deactivate(*agents[1]);
    for (const Ref<Agent>& agent : agents) {
        // The event is raised for all three agents. The second stopped using the object before it
        // was ready, so it must not be activated.
        component->initialized.Execute(*component, *agent);
    }

    EXPECT_THAT(component->activeFor, ElementsAre(agents[0]->id, agents[2]->id));
    EXPECT_THAT(object->AgentsUsing(), ElementsAre(agents[0], agents[2]));
    EXPECT_TRUE(object->IsAnchored(*agents[0]));
    EXPECT_FALSE(object->IsAnchored(*agents[2]));
}

} // namespace

} // namespace Quillon
