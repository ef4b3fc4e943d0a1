/*
 * Runs the deployment locomotion nodes on one soldier and reads the result back from its modules,
 * its actor and its scene object. The constructor loads the node library first, because the tests
 * name nodes by their library path. Run builds and walks a node in one go; the tag test uses Build
 * and Walk apart so that it can change the node in between. Several tests run a node repeatedly on
 * the same module, so what an earlier run left there is part of the next check.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/NonInPlaceModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"

namespace Halberd {

using Quillon::Agent;

class DeploymentLocomotionNodesTest : public CombatNodeTest
{
protected:
    DeploymentLocomotionNodesTest() { ProtoBehaviourNodeLibrary().Load(); }

    // Dereferences the module without a check, so it may be called only while the soldier has one.
    Quillon::LocomotionModule& Locomotion() const { return *me->GetModule<Quillon::LocomotionModule>(); }
    Quillon::ArchetypeModule& Archetype() const { return *me->GetModule<Quillon::ArchetypeModule>(); }

    Ref<Quillon::SmartObject> Spot(Vector3 position)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Spot");
        object.transform.SetPosition(position);
        const auto spot = New<Quillon::SmartObject>("Spot", "Cover", 0.5f, &object);
        world->AddSmartObject(spot);
        return spot;
    }
};

TEST_F(DeploymentLocomotionNodesTest, TheGuideStopsAnAgentThatIsThereAndSendsOnAnyOther)
{
    // A body one metre across.
    const auto body = New<Quillon::Body>();
    // The soldier stands at x = 5, so the target at 5.2 is 0.2 away, inside this radius of 0.5,
    // while the one at 12 is 7 away.
    body->boundingBoxRadius = 0.5f;
    me->AddModule(New<Quillon::BodyModule>(me->actor->position, Math::IDENTITY, body));
    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Guide [Agent]", {me, Vector3{5.2f, 0, 0}}));
    EXPECT_FALSE(Locomotion().Running()) << "within the body's radius";

    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Guide [Agent]", {me, Vector3{12, 0, 0}}));
    EXPECT_TRUE(Locomotion().Running());
    EXPECT_EQ(Vector3(12, 0, 0), me->actor->Target());

    // Locomotion still runs from the step before, so the check shows that the node stops it and
    // does not merely leave it unstarted.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Guide [Agent]", {me, Missing(Quillon::SymbolType::VECTOR3)}));
    EXPECT_FALSE(Locomotion().Running()) << "nothing usable: it stays where it stands";

    const Ref<Agent> gone = Soldier("Haddad", "Red", {20, 0, 0});
    gone->actor->sceneObject->Destroy();
    Tick();
    EXPECT_EQ(FAILURE, Run("Locomotion/Deploy/Guide [Agent]", {me, gone}));
    EXPECT_EQ(1, console.Take("GuideActionNode param "));
}

TEST_F(DeploymentLocomotionNodesTest, TheSnapOverrideSetsOnlyWhatItIsGiven)
{
    const auto nonInPlace = New<NonInPlaceModule>(std::vector<std::string>());
    me->AddModule(nonInPlace);
    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Override Snap [Agent]", {me, Spot({3, 0, 4})}));
    EXPECT_TRUE(nonInPlace->useSnapPosition);
    EXPECT_EQ(Vector3(3, 0, 4), nonInPlace->snapPosition);
    EXPECT_FALSE(nonInPlace->useSnapLookAt);

    const Ref<Agent> mate = Soldier("Kowal", "Blue", {5, 0, 3});
    // The missing first parameter keeps its slot, so the soldier still counts as the look-at. An
    // agent there sets the synced look-at with its scene object, where a vector sets a fixed
    // point.
    EXPECT_EQ(SUCCESS,
              Run("Locomotion/Deploy/Override Snap [Agent]", {me, Missing(Quillon::SymbolType::VECTOR3), mate}));
    EXPECT_TRUE(nonInPlace->useSyncSnapLookAt);
    EXPECT_EQ(mate->actor->sceneObject.Get(), nonInPlace->syncSnapLookAt.Get());
    EXPECT_EQ(Vector3(3, 0, 4), nonInPlace->snapPosition) << "a parameter left out leaves its snap";

    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Override Snap [Agent]", {me, Vector3{1, 0, 1}, Vector3{2, 0, 2}}));
    EXPECT_EQ(Vector3(1, 0, 1), nonInPlace->snapPosition);
    EXPECT_TRUE(nonInPlace->useSnapLookAt);
    EXPECT_EQ(Vector3(2, 0, 2), nonInPlace->snapLookAt);
}

TEST_F(DeploymentLocomotionNodesTest, TheResyncAddsTheHipsGroundOffsetAlongTheWorldAxes)
{
    // The turned soldier tells two results apart: the hips' local 0.3 and -0.2 are added unturned,
    // giving x = 5 + 0.3 and z = 0 - 0.2, and the height of 0.5 is dropped.
    me->actor->sceneObject->transform.SetRotation(Math::FromEuler(0, 90, 0));
    Engine::SceneObject& root = Engine::SceneObject::Create("_root", me->actor->sceneObject.Get());
    Engine::SceneObject::Create("Bip", &root).transform.SetLocalPosition({0.3f, 0.5f, -0.2f});

    EXPECT_EQ(SUCCESS, Run("Locomotion/Deploy/Resync Root To Bip Agent [Agent]", {me}));
    EXPECT_NEAR(5.3f, me->actor->position.x, 1e-5f);
    EXPECT_NEAR(0, me->actor->position.y, 1e-5f);
    EXPECT_NEAR(-0.2f, me->actor->position.z, 1e-5f);
    EXPECT_NEAR(5.3f, me->actor->sceneObject->transform.Position().x, 1e-5f);
}

TEST_F(DeploymentLocomotionNodesTest, TheTagsGoWhenTheTreeEndsAndAreTakenAsWritten)
{
    for (const char* tag : {"A", "B", "C", " C"}) {
        Archetype().AddTag(tag);
    }
    // The list is split at the comma alone, giving "B" and " C" with its blank, so the plain "C"
    // stays.
    Build("Locomotion/RemoveTagAfterBTEnding", {"B, C"});
    // Has to be set between Build and Walk, before the tree ends.
    node->terminateActivated = true;
    Walk();
    EXPECT_TRUE(Archetype().HasTag("A"));
    EXPECT_FALSE(Archetype().HasTag("B"));
    EXPECT_TRUE(Archetype().HasTag("C")) << "the blank belongs to the next tag";
    EXPECT_FALSE(Archetype().HasTag(" C"));
}

} // namespace Halberd
