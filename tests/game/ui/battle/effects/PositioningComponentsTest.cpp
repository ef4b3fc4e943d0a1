/*
 * Checks where battle effects end up when components place them: turned towards a target, kept
 * over a walking or crouching soldier, scattered around a point, or stretched between two
 * soldiers. Single components are made on a bare scene object and reset by hand, while whole
 * effects come from the effect service and a mounted template. The tests then move an agent, fire
 * a module's signal or run frames, and compare transforms. Which of these a step uses matters:
 * some components answer a signal at once, others look at the world once a frame.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/battle/effects/MovingFx.h"
#include "game/ui/battle/effects/TargetFxComponents.h"
#include "game/ui/settings/SettingsTypes.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

class PositioningComponentsTest : public Quillon::WorldTest
{
protected:
    PositioningComponentsTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterFxTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        RegisterSettingsTypes(Global<TypeRegistry>());
    }

    template <class T>
    static T& Make()
    {
        return Engine::SceneObject::Create("Effect").AddComponent<T>();
    }

    /// Moves the agent's body and where the world holds it, as a step of its locomotion does, and tells of it.
    static void Walk(Quillon::Agent& agent, Vector3 position)
    {
        // Both places are written because they have different readers: a head is a child of the
        // scene object and moves with its transform, while the actor's position is what a followed
        // step is measured from. The signal goes out last, so that its listeners already read the
        // new place.
        agent.actor->sceneObject->transform.SetPosition(position);
        agent.actor->position = position;
        Quillon::LocomotionModule& legs = *agent.GetModule<Quillon::LocomotionModule>();
        legs.moved.Execute(legs);
    }
};

TEST_F(PositioningComponentsTest, AnEffectTurnsTowardsItsTargetOnTheGroundPlaneOnly)
{
    struct Case
    {
        Vector3 target;
        float yaw;
    };
    // From the muzzle height of a drone down to the ground, and up to a roof.
    const std::vector<Case> cases = {{{0, -3, 5}, 0}, {{-6, 0, 1.5f}, -90}, {{0, 4, -5}, 180}, {{2, -8, 3.5f}, 45}};
    // One component serves the whole table, so a direction left from the row before would show.
    // The target {2, -8, 3.5} seen from {0, 0, 1.5} is off by (2, -8, 2); without the height that
    // is (2, 2), a yaw of 45, and the drop of 8 must not tilt the effect.
    InitToTargetDirectionFxComponent& direction = Make<InitToTargetDirectionFxComponent>();
    for (const Case& place : cases) {
        direction.Reset({0, 0, 1.5f}, place.target);
        const Vector3 turned = Math::FromEuler(0, place.yaw, 0) * Math::FORWARD;
        EXPECT_TRUE(Testing::Near(direction.Owner().transform.Forward(), turned, 1e-4f)) << place.yaw;
    }
}

TEST_F(PositioningComponentsTest, AMarkFollowsItsSoldiersStepsOrItsHeadWhileItDeploys)
{
    const Ref<Quillon::Agent> soldier = SpawnAgent("Soldier", {2, 0, 2});
    Engine::SceneObject::Create("Bip Head", soldier->actor->sceneObject.Get())
        .transform.SetLocalPosition({0.5f, 1.8f, 0});
    soldier->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
    soldier->AddModule(New<Quillon::LocomotionModule>(New<Quillon::Engine>()));
    Quillon::ArchetypeModule& tags = *soldier->GetModule<Quillon::ArchetypeModule>();

    FellowTargetPositionXZFxComponent& mark = Make<FellowTargetPositionXZFxComponent>();
    mark.Owner().transform.SetPosition({0, 3, 0});
    // The offset is in x and z: {2, 2} plus {1, -1} gives {3, 1}, and the 3 of height comes from
    // the mark itself.
    mark.Reset(*soldier, {1, -1});
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {3, 3, 1})) << "at once, at its own height";
    Walk(*soldier, {4, 0, 4});
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {5, 3, 3}));

    tags.AddTag(TagHelper::DEPLOY);
    Walk(*soldier, {6, 0, 4});
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {5, 3, 3}))
        << "a deploying soldier's steps are not heard";
    // The head is now at x 6 + 0.5, and the offset of 1 still applies, hence 7.5; z is 4 - 1.
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {7.5f, 3, 3})) << "its head is followed every frame";

    // The body is not moved and the signal is not fired here, so landing on {8 + 1, 8 - 1} proves
    // that losing the tag places the mark again from the actor's position.
    soldier->actor->position = {8, 0, 8};
    tags.RemoveTag(TagHelper::DEPLOY);
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {9, 3, 7})) << "back on its place at once";

    mark.Stop();
    Walk(*soldier, {0, 0, 0});
    tags.AddTag(TagHelper::DEPLOY);
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(mark.Owner().transform.Position(), {9, 3, 7})) << "a stopped mark follows nobody";
}

TEST_F(PositioningComponentsTest, AMarkStandsAsHighAsItsSoldiersPoseForItsBuild)
{
    struct Case
    {
        const char* morphology;
        /// Heights after the reset, then after each of: crouch, an unknown pose, crouch again, stand.
        std::vector<float> heights;
    };
    // A build without a crouching height keeps where it is, and adds the offset to it at every crouch.
    const std::vector<Case> cases = {{"ManStd", {2.1f, 1.8f, 1.8f, 1.8f, 2.1f}},
                                     {"ManHvy", {2.7f, 3.2f, 3.2f, 3.7f, 2.7f}},
                                     {"Drone", {5.5f, 6, 6, 6.5f, 7}}};
    // The drone has no height for standing either: from 5 it gains 0.5 at the reset, at both
    // crouches and at the stand, ending at 7, while the unknown pose adds nothing. ManHvy has a
    // standing height, so its climb from 2.7 to 3.7 is undone when it stands.
    for (const Case& build : cases) {
        const Ref<Quillon::Agent> soldier = SpawnAgent(build.morphology);
        const Ref<SoldierConfig> config = New<SoldierConfig>();
        config->morphology = build.morphology;
        const Ref<Quillon::BlackboardModule> blackboard = New<Quillon::BlackboardModule>();
        // The build is read from the config on the agent's blackboard, so the blackboard and
        // animation modules must be in place before the mark is reset.
        blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, config);
        soldier->AddModule(blackboard);
        soldier->AddModule(New<Quillon::AnimationModule>(New<Quillon::AnimationCollection>()));
        Quillon::AnimationModule& animation = *soldier->GetModule<Quillon::AnimationModule>();

        FellowTargetPositionYFxComponent& mark = Make<FellowTargetPositionYFxComponent>();
        mark.Owner().transform.SetPosition({1, 5, 2});
        mark.Reset(*soldier, 0.5f);
        std::vector<float> heights = {mark.Owner().transform.Position().y};
        for (const char* pose : {"Crouch", "Prone", "Crouch", "Stand"}) {
            animation.poseChanged.Execute(animation, 0, pose);
            heights.push_back(mark.Owner().transform.Position().y);
        }
        EXPECT_THAT(heights, testing::Pointwise(testing::FloatNear(1e-5f), build.heights)) << build.morphology;
        EXPECT_EQ(mark.Owner().transform.Position().x, 1) << "only the height changes";

        mark.Stop();
        animation.poseChanged.Execute(animation, 0, "Crouch");
        EXPECT_EQ(mark.Owner().transform.Position().y, heights.back()) << "a stopped mark keeps its height";
    }
}

TEST_F(PositioningComponentsTest, ARandomPlaceStaysWithinTheRadiusOfTheTarget)
{
    Testing::ScratchContent content;
    content.Mount({{"Fx/Scatter.template.yaml", R"(
AbstractInGameFxBehaviour:
InitToTargetPositionRandomizeComponent: {radius: 2, heightToZero: true}
)"}});
    const Ref<Quillon::Agent> target = SpawnAgent("Target", {5, 1, 5});
    const Ref<HB_FxService> service = New<HB_FxService>();
    AbstractInGameFxBehaviour& effect = *service->GetInGameFxBehaviour("Fx/Scatter", nullptr, target.Get(), -1, {}, {});
    // The place is random, so one draw proves little; the reset at the end of a turn makes the
    // draw that the next turn looks at.
    for (int reset = 0; reset < 20; ++reset) {
        RunFrames(1);
        const Vector3 placed = effect.Owner().transform.Position();
        EXPECT_EQ(placed.y, 0) << "on the ground";
        // The target stands at height 1, so both points are laid on the ground before measuring;
        // the extra 0.0001 is room for rounding at the rim.
        EXPECT_LE(Math::Distance(Math::Flatten(placed), Vector3(5, 0, 5)), 2.0001f);
        ASSERT_TRUE(effect.position);
        EXPECT_EQ(*effect.position, placed) << "and kept as the effect's place";
        effect.Reset();
    }
}

TEST_F(PositioningComponentsTest, ALinkKeepsItsFixedSourceWhileItsTargetEndFollows)
{
    Testing::MountGameContent();
    const Ref<Quillon::Agent> caster = SpawnAgent("Caster", {0, 0, 0});
    const Ref<Quillon::Agent> target = SpawnAgent("Target", {3, 0, 3});
    const Ref<HB_FxService> service = New<HB_FxService>();
    // The fixed source of (-2, 0, 1) is given together with a caster at the origin, and the place
    // wins over the caster. Both ends are expected 1.3 above the points handed in.
    AbstractInGameFxBehaviour& link =
        *service->GetInGameFxBehaviour("Fx/Links/Tether", caster.Get(), target.Get(), -1, Vector3(-2, 0, 1), {});
    RunFrames(1);
    // The body is moved without a signal, so the target end has to be read again during the frame.
    target->actor->sceneObject->transform.SetPosition({6, 0, 2});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(link.Owner().FindDescendant("Source")->transform.Position(), {-2, 1.3f, 1}));
    EXPECT_TRUE(Testing::Near(link.Owner().FindDescendant("Target")->transform.Position(), {6, 1.3f, 2}));

    link.Stop();
    target->actor->sceneObject->transform.SetPosition({9, 0, 9});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(link.Owner().FindDescendant("Target")->transform.Position(), {6, 1.3f, 2}))
        << "a stopped link follows nobody";
}

TEST_F(PositioningComponentsTest, DetachingNobodyIsReported)
{
    const Ref<MovingFx> moving = New<MovingFx>(Vector3(0, 2, 0));
    const Ref<Quillon::Agent> stranger = SpawnAgent("Stranger");
    moving->Detach(stranger.Get());
    moving->Detach(nullptr);
    // Two calls, one message: an agent that was never attached is no null target, so the log tells
    // the two apart.
    EXPECT_EQ(console.Take("[MovingFx] Null target to detach"), 1);
}

} // namespace
} // namespace Halberd
