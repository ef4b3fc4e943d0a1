/*
 * Checks two kinds of animation data without playing an animation. A state behaviour is given
 * listeners on its three signals and then driven by hand, to show which id it passes on. Stuff
 * records are then keyed, compared and asked for their low and high meshes, which covers how a key
 * is packed, what decides the sort order and what happens when a model variant is absent.
 */
#include "engine/animation/AnimationName.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/data/animation/IdentifiedStateMachineBehaviour.h"
#include "game/data/soldiers/SoldierGenerators.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

class AnimationRecordsTest : public Testing::EngineTest
{
};

TEST_F(AnimationRecordsTest, AStateHookTellsOfItsStateByTheHashOfItsName)
{
    const auto hook = New<IdentifiedStateMachineBehaviour>();
    hook->id = "Reload_End";
    std::vector<std::string> heard;
    // Builds a listener that hook owns. The word is captured by value because the listener
    // outlives this call, while heard is shared by reference so that the order across the three
    // signals shows.
    const auto note = [&](const char* word) {
        return IdentifiedStateMachineBehaviour::StateSignal::Listener{
            hook.Get(), [&heard, word](Engine::Animator&, const Engine::AnimatorStateInfo&, int id) {
                heard.push_back(word + std::string(id == Engine::AnimationHash("Reload_End") ? " reload" : " other"));
            }};
    };
    hook->stateEnter.Bind(note("enter"));
    hook->stateUpdate.Bind(note("update"));
    hook->stateExit.Bind(note("exit"));

    Engine::Animator& animator = Engine::SceneObject::Create("Rig").AddComponent<Engine::Animator>();
    const Engine::AnimatorStateInfo state;
    // The id that listeners get is the hash of hook->id. Neither the default state info nor the 3
    // passed here contributes to it.
    hook->OnStateEnter(animator, state, 3);
    hook->OnStateUpdate(animator, state, 3);
    hook->OnStateExit(animator, state, 3);
    EXPECT_THAT(heard, ElementsAre("enter reload", "update reload", "exit reload"));
    EXPECT_EQ(hook->Id(), Engine::AnimationHash("Reload_End"));
}

TEST_F(AnimationRecordsTest, AStuffKeyHoldsTheSoldierAboveTheIndexAndStuffSortsByFamily)
{
    SoldierStuffGenerator shield{.stuffFamily = SoldierStuffFamilyEnum::SHIELD, .indexByFamily = 0};
    shield.SetStuffKey(3, 7);
    // The soldier id takes the upper 32 bits: 3 * 4294967296 + 7 = 12884901895.
    EXPECT_EQ(shield.stuffKey, 12884901895u);
    EXPECT_EQ(shield.soldierId(), 3u);

    const SoldierStuffGenerator first{.stuffFamily = SoldierStuffFamilyEnum::ACTIVE_ABILITY, .indexByFamily = 2};
    const SoldierStuffGenerator second{.stuffFamily = SoldierStuffFamilyEnum::ACTIVE_ABILITY, .indexByFamily = 5};
    EXPECT_TRUE(first < second);
    // The family is compared before the index, so the shield comes last although its index 0 is
    // the lowest.
    EXPECT_TRUE(second < shield);
    EXPECT_FALSE(shield < first);

    // Without the other model in the project, both give the mesh itself.
    const SoldierStuffGenerator drone{.meshPath = "Templates/Stuff/Drone.template"};
    EXPECT_EQ(drone.GetLowModelMeshPath(), "Templates/Stuff/Drone.template");
    const SoldierStuffGenerator low{.meshPath = "Templates/Stuff/Drone_Low.template"};
    EXPECT_EQ(low.GetLowModelMeshPath(), "Templates/Stuff/Drone_Low.template");
    EXPECT_EQ(low.GetHighModelMeshPath(), "Templates/Stuff/Drone_Low.template");
}

} // namespace
} // namespace Halberd
