/*
 * Checks the pool that deploys turrets, takes them back and hands them out again. The model
 * creates only the scene object; the fixture then spawns the agent and passes it on through the
 * assembler's agentCreated signal. After that a turret can be freed by its agent's id, and it
 * keeps both object and agent for the next deployment.
 */
#include "game/data/pools/DeployedAgentModel.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Team.h"
#include "base/types/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/ai/WorldTest.h"
#include "support/game/BuiltInAssets.h"

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::ArchetypeModule;

class TurretAssembler final : public Component, public IDeployedAgentAssembler
{
    DECLARE_TYPE(TurretAssembler, Component);
};

class DeployedAgentModelTest : public Quillon::WorldTest
{
protected:
    DeployedAgentModelTest()
    {
        BuiltInAssets::Install();
        // The template names this type in its JSON, so it must be registered before the first
        // turret is built.
        Global<TypeRegistry>().Add<TurretAssembler>();
        AddResources(
            {{"Templates/Agents/Deployed/Turret.template", R"({"components": [{"$type": "TurretAssembler"}]})"}});
    }

    Ref<DeployedAgentPoolObject> Deploy(Vector3 position = {}, bool forceCreate = false)
    {
        const Ref<DeployedAgentPoolObject> turret = model.Instance("Turret", position, forceCreate);
        // A reused turret still has its agent; only a new one, or one freed too early, needs it
        // here.
        if (!turret->IsPrepared()) {
            const Ref<Agent> agent = SpawnAgent("Turret", position, "Blue");
            agent->AddModule(New<ArchetypeModule>(New<Quillon::Archetype>()));
            Assembler(*turret).agentCreated.Execute(*agent);
        }
        return turret;
    }

    static TurretAssembler& Assembler(const DeployedAgentPoolObject& turret)
    {
        return turret.Instance()->RequireComponent<TurretAssembler>();
    }

    int FreeCount() const { return model.GetTypeFreeObjectsCount(AbstractPoolObject::HashName("Turret")); }

    DeployedAgentModel model;
};

TEST_F(DeployedAgentModelTest, TheLastOneFreedIsDeployedFirst)
{
    const auto first = Deploy();
    const auto second = Deploy();
    // The second turret is freed twice but counts once, so two are free. Forcing a new one leaves
    // both in the pool.
    for (const auto& turret : {first, second, second}) {
        model.Free(turret->Agent()->id);
    }
    EXPECT_FALSE(second->Instance()->IsActiveSelf());
    EXPECT_NE(Deploy({}, true), second);
    EXPECT_EQ(FreeCount(), 2);

    EXPECT_EQ(Deploy({1, 0, 2}), second);
    EXPECT_TRUE(second->Instance()->IsActiveSelf());
    EXPECT_EQ(second->Instance()->transform.Position(), Vector3(1, 0, 2));
    EXPECT_EQ(second->Agent()->actor->position, Vector3(1, 0, 2));
    // Disabling by agent id also returns the turret to the pool, from one free back to two.
    model.DisableAgent(second->Agent()->id);
    EXPECT_EQ(FreeCount(), 2);

    const Handle<SceneObject> instance = first->Instance();
    model.Reset();
    RunFrames();
    EXPECT_FALSE(instance);
    EXPECT_EQ(FreeCount(), 0);
}

TEST_F(DeployedAgentModelTest, OnlyOneThatWasAttachedLeavesItsTeam)
{
    const auto created = Deploy();
    const auto attached = Deploy();
    // This signal marks the turret as attached. Freeing then takes it off its team and tags it
    // FREE, while the other one keeps its team and is tagged IDLE.
    Assembler(*attached).agentInitialized.Execute(*attached->Agent());
    model.FreeAll();

    EXPECT_TRUE(created->Agent()->GetModule<ArchetypeModule>()->HasTag("IDLE"));
    EXPECT_TRUE(created->Agent()->team);
    EXPECT_TRUE(attached->Agent()->GetModule<ArchetypeModule>()->HasTag("FREE"));
    EXPECT_FALSE(attached->Agent()->team);
}

TEST_F(DeployedAgentModelTest, OneThatWasFreedBeforeItsAgentCameIsNotBuiltTwice)
{
    // Called without Deploy, so no agent arrives before the turret is freed. The next deployment
    // must pick up the same scene object.
    const auto turret = model.Instance("Turret", {}, false);
    const Handle<SceneObject> instance = turret->Instance();
    turret->Free();
    EXPECT_EQ(Deploy()->Instance(), instance);

    RestartWorld();
    model.FreeAll();
    EXPECT_EQ(FreeCount(), 1);
}

} // namespace
} // namespace Halberd
