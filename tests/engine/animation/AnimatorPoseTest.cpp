#include "AnimationTest.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/animation/clips/PoseMixer.h"

#include <bit>
#include <functional>

namespace Testing {
namespace {

using AnimatorPose = AnimationTest;

TEST_F(AnimatorPose, KeysReachTransformsAndFieldsOfEveryKind)
{
    body.transform.SetLocalPosition({0, 1, 0});
    Animator& animator = Animate(R"(
        clips:
          Show:
            length: 2
            objects:
              .:
                Puppet.glow: {0: 0, 1: 1, 2: 1}
                Puppet.count: {0: 0, 100%: 8, blend: LINEAR}
                Puppet.tint.a: {0: 1, 1: 0}
              Body: {offset: {0: 0, 1: [0, 0, 4]}}
              Body/Arm: {rotation: {0: 0, 2: [0, 1080, 0], blend: LINEAR}, scale: 2}
              Leg: {active: {0: true, 0.6: false}}
              Tail: {position: 1}
        states: {A: Show}
    )");
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(puppet.glow, 0.5f);
    EXPECT_EQ(puppet.count, 2);
    EXPECT_EQ(puppet.tint, Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(Near(body.transform.LocalPosition(), {0, 1, 2}));
    EXPECT_TRUE(Near(arm.transform.Forward(), Math::LEFT));
    EXPECT_TRUE(Near(arm.transform.LocalScale(), Vector3(2)));
    EXPECT_TRUE(leg.IsActiveSelf());

    SceneObject& tail = SceneObject::Create("Tail", &body);
    arm.DestroyNow();
    animator.Rebind();
    animator.Update(1);
    EXPECT_FLOAT_EQ(puppet.glow, 1);
    EXPECT_FALSE(leg.IsActiveSelf());
    EXPECT_TRUE(Near(body.transform.LocalPosition(), {0, 1, 4}));
    EXPECT_TRUE(Near(tail.transform.LocalPosition(), Math::ONE));
}

TEST_F(AnimatorPose, AnInterruptedFadeDoesNotJumpAndAPropertyIsLetGoAtRest)
{
    puppet.glow = 100;
    Animator& animator = Animate(R"(
        parameters: {Go: trigger}
        clips:
          Low: {objects: {.: {Puppet.glow: 0}}}
          High: {objects: {.: {Puppet.glow: 8}}}
        fade: 1
        states: {A: Low, B: High, C: }
        transitions: {A -> B: Go, B -> C: Go}
    )");
    animator.SetTrigger("Go");
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(puppet.glow, 2);
    animator.SetTrigger("Go");
    animator.Update(0);
    EXPECT_FLOAT_EQ(puppet.glow, 2);
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(puppet.glow, (6 + 100) / 2.0f);
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(puppet.glow, 100);

    puppet.glow = 7;
    animator.Update(1);
    EXPECT_FLOAT_EQ(puppet.glow, 7);
}

TEST_F(AnimatorPose, FadesToAndFroBetweenABlendAndOneClipShowEachStateWhole)
{
    Animator& animator = Animate(R"(
        parameters: {Go: trigger, Back: trigger, Mix: 0.5}
        clips:
          Low: {objects: {.: {Puppet.glow: 2}}}
          High: {objects: {.: {Puppet.glow: 8}}}
          Top: {objects: {.: {Puppet.glow: 16}}}
        fade: 1
        states: {A: Low, B: {blend: Mix, at: {0: High, 1: Top}}}
        transitions: {A -> B: Go, B -> A: Back}
    )");
    const auto fade = [&](const char* trigger) {
        animator.SetTrigger(trigger);
        animator.Update(0.5f);
        const float halfway = puppet.glow;
        animator.Update(0.75f);
        return std::pair(halfway, puppet.glow);
    };
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(fade("Go"), std::pair(7.0f, 12.0f));
        EXPECT_EQ(fade("Back"), std::pair(7.0f, 2.0f));
    }

    // To and fro faster than a fade: each state left goes on fading in beneath those taken after it, and the oldest
    // go once a later one shows whole.
    struct Step
    {
        const char* trigger;
        float glow;
    };
    for (const Step& step : std::initializer_list<Step>{
             {"Go", 4.5f}, {"Back", 5.75f}, {"Go", 7.3125f}, {nullptr, 8.25f}, {nullptr, 9.5f}, {nullptr, 12}}) {
        if (step.trigger) {
            animator.SetTrigger(step.trigger);
        }
        animator.Update(0.25f);
        EXPECT_FLOAT_EQ(puppet.glow, step.glow) << (step.trigger ? step.trigger : "on");
    }
}

TEST_F(AnimatorPose, LayersOverrideOrAddByWeightWithinTheirMasks)
{
    Animator& animator = Animate(R"(
        clips:
          Stand: {objects: {Arm: {position: [2, 0, 0], rotation: [0, 170, 0]}, Leg: {position: [2, 0, 0]}}}
          Reach: {objects: {Arm: {position: [6, 0, 0], rotation: [0, -170, 0]}, Leg: {position: [6, 0, 0]}}}
          Kick: {objects: {Leg: {position: [0, 4, 0], rotation: [0, 180, 0], scale: 3}}}
        layers:
          Base: {states: {A: Stand}}
          Upper: {weight: 0.5, mask: [Nowhere, Arm], states: {B: Reach}}
          Recoil: {additive: true, weight: 0, states: {C: Kick}}
    )");
    animator.SetLayerWeight(2, 0.5f);
    animator.Update(0.1f);
    animator.Update(0.1f);
    EXPECT_TRUE(Near(arm.transform.LocalPosition(), {4, 0, 0}));
    EXPECT_TRUE(Near(arm.transform.Forward(), Math::BACK));
    EXPECT_TRUE(Near(leg.transform.LocalPosition(), {2, 2, 0}));
    EXPECT_TRUE(Near(leg.transform.Forward(), Math::RIGHT));
    EXPECT_TRUE(Near(leg.transform.LocalScale(), Vector3(2)));

    // A change that holds throughout still follows the layer's weight from one frame to the next.
    animator.SetLayerWeight(2, 1.0f);
    animator.Update(0.1f);
    EXPECT_TRUE(Near(leg.transform.Forward(), Math::BACK));
    animator.SetLayerWeight(2, 0.5f);
    animator.Update(0.1f);
    EXPECT_TRUE(Near(leg.transform.Forward(), Math::RIGHT));
}

TEST_F(AnimatorPose, RootMotionIsExactWhateverTheFrameLengthAndTheFades)
{
    Animator& animator = Animate(R"(
        clips:
          Run: {length: 0.7, loop: true, move: [0, 0, 3]}
          Turn: {length: 0.4, turn: 90}
        fade: 0.3
        states: {A: Run, B: Turn, C: Run, D: }
        transitions: {A -> B: {at: 3}, B -> C: , C -> D: }
    )");
    animator.Update(1);
    EXPECT_TRUE(Near(figure.transform.Position(), Math::ZERO));

    animator.applyRootMotion = true;
    for (const float frame : {1 / 60.0f, 0.07f, 0.33f}) {
        figure.transform.SetPosition(Math::ZERO);
        figure.transform.SetEulerAngles({0, 90, 0});
        animator.Play("A", 0, 0.0f);
        for (float time = 0; time < 4; time += frame) {
            animator.Update(frame);
        }
        EXPECT_TRUE(Near(figure.transform.Position(), {9, 0, -3})) << frame;
        EXPECT_TRUE(Near(figure.transform.Forward(), Math::BACK)) << frame;
    }
}

TEST_F(AnimatorPose, OneCycleOfABlendMovesAsFarAsItsParametersSay)
{
    Animator& animator = Animate(R"(
        parameters: {X: 0, Z: 0, Dead: false}
        clips:
          Still: {length: 1}
          Ahead: {length: 1, move: [0, 0, 2]}
          Back: {like: Ahead, move: [0, 0, -2]}
          Left: {length: 0.5, move: [-2, 0, 0]}
          Right: {like: Left, move: [2, 0, 0]}
          Far: {length: 2, move: [0, 0, 6]}
        layers:
          Legs:
            states:
              Strafe: {blend: [X, Z], at: {0 0: Still, 0 1: Ahead, 0 -1: Back, -1 0: Left, 1 0: Right}}
              Stride: {blend: Z, at: {1: Far, 0: Ahead}}
          Death: {states: {Alive: , Fallen: Still}, transitions: {Alive -> Fallen: Dead}}
    )");
    animator.applyRootMotion = true;
    const auto cycle = [&](const char* state, float x, float z) {
        figure.transform.SetPosition(Math::ZERO);
        animator.SetFloat("X", x);
        animator.SetFloat("Z", z);
        animator.Play(state, 0, 0.0f);
        animator.Update(3);
        return figure.transform.Position();
    };

    for (const Vector2& point :
         {Vector2(0, 0), {0, 1}, {0, -0.3f}, {0.8f, 0.6f}, {-0.1f, 0.2f}, {-0.7f, -0.7f}, {1.2f, 0}}) {
        EXPECT_TRUE(Near(cycle("Strafe", point.x, point.y), {2 * point.x, 0, 2 * point.y}));
    }
    EXPECT_TRUE(Near(cycle("Stride", 0, -1), {0, 0, 2}));
    EXPECT_TRUE(Near(cycle("Stride", 0, 7), {0, 0, 6}));
    EXPECT_TRUE(Near(cycle("Stride", 0, 0.25f), {0, 0, 3}));
    EXPECT_FLOAT_EQ(animator.GetCurrentState(0).length, 1.25f);

    animator.SetBool("Dead", true);
    EXPECT_TRUE(Near(cycle("Stride", 0, 1), Math::ZERO));
}

TEST_F(AnimatorPose, ABlendThatPlaysOnFollowsItsOwnParametersAndNoOthers)
{
    Animator& animator = Animate(R"(
        parameters: {Z: 1, Aim: 0, Pace: 1}
        clips:
          Ahead: {length: 1, loop: true, move: [0, 0, 2]}
          Back: {like: Ahead, move: [0, 0, -2]}
        states: {Stride: {blend: Z, at: {1: Ahead, -1: Back}, speedBy: Pace}}
    )");
    animator.applyRootMotion = true;
    const auto step = [&] {
        const Vector3 start = figure.transform.Position();
        animator.Update(0.25f);
        return figure.transform.Position().z - start.z;
    };
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(step(), 0.5f);
    animator.SetFloat("Aim", 30);
    EXPECT_FLOAT_EQ(step(), 0.5f);
    animator.SetFloat("Z", -1);
    EXPECT_FLOAT_EQ(step(), -0.5f);
    animator.SetFloat("Pace", 2);
    EXPECT_FLOAT_EQ(step(), -1.0f);
}

TEST_F(AnimatorPose, ASoldierRunsWholeCyclesWhileHeShootsAndThenTurns)
{
    MountTestContent("animation");
    Animator& animator = figure.AddComponent<Animator>();
    animator.SetController(Resources::Require<AnimatorController>("Trooper"));
    animator.applyRootMotion = true;
    const auto reaches = [&](const char* state, float time) {
        return RunUntil([&] {
            const AnimatorStateInfo current = animator.GetCurrentState(0);
            return current.IsName(state) && current.normalizedTime > time;
        });
    };

    animator.SetInteger("Pace", 1);
    animator.SetBool("Pose_Run", true);
    ASSERT_TRUE(reaches("Unit_Run", 0));
    animator.SetTrigger("ShootTrigger");
    animator.SetBool("Reload", true);
    ASSERT_TRUE(reaches("Unit_Run", 2));
    animator.SetBool("Pose_Run", false);
    animator.SetInteger("Pace", 0);
    animator.SetBool("Turn90L", true);
    animator.SetTrigger("Turn");
    ASSERT_TRUE(reaches("Main Layer Stances.Unit_Turns.Stand_Turn90L", 0));
    ASSERT_TRUE(reaches("Unit_Stand", 0));

    EXPECT_TRUE(Near(figure.transform.Position(), {0, 0, 1.5f + 3 * 3 + 1}));
    EXPECT_TRUE(Near(figure.transform.Forward(), Math::LEFT));
    EXPECT_TRUE(animator.GetCurrentState(1).IsName("Override_Idle.Unit Reload"));
}

TEST_F(AnimatorPose, AnOverrideSwapsClipsOnALiveAnimatorAndCanBeCopied)
{
    content.Mount(
        {{"Falls.clips.yaml", R"(
            Death: {length: 4, objects: {.: {Puppet.glow: 1, Puppet.count: 5}}}
            Crouched: {like: Death, length: 2, objects: {.: {Puppet.glow: 2}}})"},
         {"Heavy.asset.yaml", "AnimatorOverrideController: {controller: Figure, clips: {Death: Falls#Crouched}}"},
         {"Figure.animator.yaml", "{clipsFrom: Falls, states: {A: Death}}"}});
    Animator& animator = figure.AddComponent<Animator>();
    animator.SetController(Resources::Require<AnimatorController>("Figure"));
    animator.Update(1);

    const auto heavy = Resources::Require<AnimatorOverrideController>("Heavy");
    const auto copy = New<AnimatorOverrideController>(heavy);
    animator.SetController(copy);
    animator.Update(1);
    EXPECT_EQ(puppet.glow, 2);
    EXPECT_EQ(puppet.count, 5);
    EXPECT_EQ(animator.GetCurrentState(0).normalizedTime, 0.75f);

    EXPECT_FALSE(copy->SetClip("Unknown", nullptr));
    copy->ApplyOverrides({{copy->GetOverrides().front().first, nullptr}});
    animator.Update(0);
    EXPECT_EQ(puppet.glow, 1);
    EXPECT_EQ(animator.GetCurrentState(0).length, 4) << "the state is timed by the clip that it plays now";
    EXPECT_EQ(heavy->GetClip("Death")->name, "Crouched");
}

TEST_F(AnimatorPose, AnotherControllerOfTheSameGraphPlaysItsOwnClipsFromTheNextUpdate)
{
    content.Mount(
        {{"Falls.clips.yaml", R"(
            Death: {length: 4, objects: {.: {Puppet.glow: 1}}}
            Crouched: {like: Death, objects: {.: {Puppet.glow: 2}}})"},
         {"Heavy.asset.yaml", "AnimatorOverrideController: {controller: Figure, clips: {Death: Falls#Crouched}}"},
         {"Figure.animator.yaml", "{clipsFrom: Falls, states: {A: Death}}"}});
    const auto plain = Resources::Require<AnimatorController>("Figure");
    const auto heavy = Resources::Require<AnimatorController>("Heavy");
    Animator& animator = figure.AddComponent<Animator>();
    for (const auto& [controller, glow] : {std::pair(heavy, 2.0f), {plain, 1.0f}, {heavy, 2.0f}}) {
        animator.SetController(controller);
        animator.Update(0.5f);
        EXPECT_EQ(puppet.glow, glow) << controller->name;
    }
    EXPECT_EQ(animator.GetCurrentState(0).normalizedTime, 0.375f) << "the state plays on through each change";
}

TEST_F(AnimatorPose, ASmoothLoopClosesItselfWithoutOvershootingOrPausing)
{
    Animator& animator = Animate(R"(
        clips: {Sway: {length: 4, loop: true, objects: {.: {Puppet.glow: {0: 0, 1: 1, 1.5: 1, 3: -1}}}}}
        states: {A: Sway}
    )");
    for (int frame = 0; frame < 400; ++frame) {
        animator.Update(0.01f);
        ASSERT_LE(std::abs(puppet.glow), 1.0001f);
    }
    EXPECT_NEAR(puppet.glow, 0, 1e-3f);
    animator.Update(0.01f);
    EXPECT_NEAR(puppet.glow, 0.01f, 1e-3f);
}

/// The bits of where an object stands and how it is turned, locally and in the world.
std::vector<uint32_t> BitsOfPlace(const SceneObject& object)
{
    const Transform& transform = object.transform;
    const Vector3 position = transform.LocalPosition();
    const Quaternion rotation = transform.LocalRotation();
    const Vector3 world = transform.Position();
    std::vector<uint32_t> bits;
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                              world.x, world.y, world.z}) {
        bits.push_back(std::bit_cast<uint32_t>(value));
    }
    return bits;
}

TEST_F(AnimatorPose, APoseReadOnlyNowAndThenIsThePoseOfEveryFrameToTheBit)
{
    Animator& animator = Animate(R"(
        parameters: {Kneel: trigger}
        clips:
          Swing:
            length: 0.7
            loop: true
            objects:
              Arm: {rotation: {0: [0, 0, 0], 50%: [40, 30, 0], blend: LINEAR}}
              Leg: {offset.y: {0: 0, 50%: 0.3}, position.x: {0: 1, 100%: 2}}
          Kneel: {objects: {Leg: {rotation: [-70, 0, 0]}}}
          Sway: {length: 0.9, loop: true, objects: {Body: {rotation: {0: [0, -10, 0], 50%: [0, 10, 0]}}, Arm: {rotation: [0, 0, 15]}}}
        layers:
          Base: {fade: 0.3, states: {A: Swing, B: Kneel}, transitions: {A -> B: Kneel}}
          Lean: {additive: true, weight: 0.5, states: {C: Sway}}
    )");
    SceneObject& hand = SceneObject::Create("Hand", &arm);
    hand.transform.SetLocalPosition({0, -1, 0});

    // A twin whose pose is read only every fourth frame: what it shows then is what the figure, read every frame,
    // shows.
    SceneObject& twin = SceneObject::Create("Twin");
    SceneObject& twinBody = SceneObject::Create("Body", &twin);
    SceneObject& twinArm = SceneObject::Create("Arm", &twinBody);
    SceneObject& twinLeg = SceneObject::Create("Leg", &twinBody);
    SceneObject& twinHand = SceneObject::Create("Hand", &twinArm);
    twinHand.transform.SetLocalPosition({0, -1, 0});
    Animator& twinAnimator = twin.AddComponent<Animator>();
    twinAnimator.SetController(animator.Controller());

    const std::vector<std::pair<SceneObject*, SceneObject*>> parts = {
        {&body, &twinBody}, {&arm, &twinArm}, {&leg, &twinLeg}, {&hand, &twinHand}};
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 9) {
            animator.SetTrigger("Kneel");
            twinAnimator.SetTrigger("Kneel");
        }
        const float seconds = 0.04f + 0.01f * static_cast<float>(frame % 3);
        animator.Update(seconds);
        twinAnimator.Update(seconds);
        for (const auto& [part, twinPart] : parts) {
            const std::vector<uint32_t> place = BitsOfPlace(*part);
            if (frame % 4 == 3) {
                EXPECT_EQ(BitsOfPlace(*twinPart), place) << part->Name() << " at frame " << frame;
            }
        }
    }
    // The leg's position is let go at rest in a frame that nobody read.
    EXPECT_TRUE(Near(twinLeg.transform.LocalPosition(), Math::ZERO));

    // A pose that waits is written before anybody else moves the object, so that their move holds.
    animator.Update(0.05f);
    twinAnimator.Update(0.05f);
    const Quaternion turn = Math::FromEuler({0, 90, 0});
    BitsOfPlace(arm);
    arm.transform.SetLocalRotation(turn);
    twinArm.transform.SetLocalRotation(turn);
    EXPECT_EQ(BitsOfPlace(twinArm), BitsOfPlace(arm));
    EXPECT_EQ(BitsOfPlace(twinHand), BitsOfPlace(hand));

    // And an animator that goes leaves its last pose.
    animator.Update(0.05f);
    twinAnimator.Update(0.05f);
    for (const auto& part : parts) {
        BitsOfPlace(*part.first);
    }
    twinAnimator.DestroyNow();
    for (const auto& [part, twinPart] : parts) {
        EXPECT_EQ(BitsOfPlace(*twinPart), BitsOfPlace(*part)) << part->Name();
    }
}

TEST_F(AnimatorPose, APoseReadAfterItsLayersChangeIsThePoseOfItsUpdate)
{
    content.Mount({{"Moves.clips.yaml", R"(
            Swing:
              length: 0.7
              loop: true
              objects: {Arm: {rotation: {0: [0, 0, 0], 50%: [40, 30, 0]}}, Leg: {position.x: {0: 1, 100%: 2}}}
            Kneel: {length: 0.5, loop: true, objects: {Leg: {rotation: {0: [-70, 0, 0], 50%: [-20, 0, 0]}}, Arm: {rotation: [0, 0, 50]}}}
            Sway: {length: 0.9, loop: true, objects: {Body: {rotation: {0: [0, -10, 0], 50%: [0, 10, 0]}}}})"},
                   {"Heavy.asset.yaml", "AnimatorOverrideController: {controller: Figure, clips: {Sway: Moves#Kneel}}"},
                   {"Figure.animator.yaml", R"(
            clipsFrom: Moves
            layers:
              Base: {states: {A: Swing, B: Kneel}}
              Lean: {additive: true, weight: 0.5, states: {C: Sway, D: Swing}, transitions: {C -> D: Bow}}
            parameters: {Bow: trigger})"}});
    SceneObject& twin = SceneObject::Create("Twin");
    SceneObject& twinBody = SceneObject::Create("Body", &twin);
    SceneObject& twinArm = SceneObject::Create("Arm", &twinBody);
    SceneObject& twinLeg = SceneObject::Create("Leg", &twinBody);
    Animator& animator = figure.AddComponent<Animator>();
    Animator& twinAnimator = twin.AddComponent<Animator>();
    const auto shared = New<AnimatorOverrideController>(Resources::Require<AnimatorController>("Figure"));
    animator.SetController(shared);
    twinAnimator.SetController(shared);
    const Ref<AnimationClip> kneel = shared->GetClip("Kneel");
    const auto heavy = Resources::Require<AnimatorOverrideController>("Heavy");

    // Each change comes after frames in which nobody read the twin. The figure is read as soon as it is posed; the
    // twin is read only after the change, and shows what the figure showed.
    const std::vector<std::pair<std::string, std::function<void(Animator&)>>> changes = {
        {"a layer's weight", [](Animator& changed) { changed.SetLayerWeight(1, 0.2f); }},
        {"a clip replaced", [&](Animator&) { shared->SetClip("Swing", kneel); }},
        {"a jump to another state", [](Animator& changed) { changed.Play("B", 0); }},
        {"a jump in time", [](Animator& changed) { changed.Play("B", 0, 0.25f); }},
        {"another controller", [&](Animator& changed) { changed.SetController(heavy); }},
        {"a restart",
         [](Animator& changed) {
             changed.Owner().SetActive(false);
             changed.Owner().SetActive(true);
         }},
    };
    const std::vector<std::pair<SceneObject*, SceneObject*>> parts = {
        {&body, &twinBody}, {&arm, &twinArm}, {&leg, &twinLeg}};
    for (const auto& [name, change] : changes) {
        for (int frame = 0; frame < 5; ++frame) {
            animator.Update(0.04f);
            twinAnimator.Update(0.04f);
            for (const auto& part : parts) {
                BitsOfPlace(*part.first);
            }
        }
        std::vector<std::vector<uint32_t>> places;
        for (const auto& part : parts) {
            places.push_back(BitsOfPlace(*part.first));
        }
        change(twinAnimator);
        for (size_t index = 0; index < parts.size(); ++index) {
            EXPECT_EQ(BitsOfPlace(*parts[index].second), places[index])
                << parts[index].first->Name() << " after " << name;
        }
        change(animator);
    }

    // An upper layer binds a clip as it first plays it, after frames in which nobody read the twin.
    for (int frame = 0; frame < 5; ++frame) {
        animator.Update(0.04f);
        twinAnimator.Update(0.04f);
        for (const auto& part : parts) {
            BitsOfPlace(*part.first);
        }
    }
    animator.SetTrigger("Bow");
    twinAnimator.SetTrigger("Bow");
    animator.Update(0.04f);
    twinAnimator.Update(0.04f);
    for (const auto& [part, twinPart] : parts) {
        EXPECT_EQ(BitsOfPlace(*twinPart), BitsOfPlace(*part)) << part->Name() << " after a clip first played";
    }
}

TEST_F(AnimatorPose, SwitchesAndFieldsAreWrittenAtOnceAndTakenBackFromWhoeverChangedThem)
{
    Animator& animator = Animate(R"(
        parameters: {Wave: trigger}
        clips:
          Hold: {objects: {.: {Puppet.glow: 8}, Leg: {active: false}, Arm: {rotation: [0, 90, 0]}}}
          Wave: {length: 1, objects: {.: {Puppet.glow: {0: 0, 100%: 4, blend: LINEAR}}, Arm: {rotation: [0, -90, 0]}}}
        states: {A: Hold, B: Wave}
        transitions: {A -> B: Wave}
    )");
    // A pose that holds still is the same from one frame to the next.
    for (int frame = 0; frame < 3; ++frame) {
        animator.Update(0.1f);
        EXPECT_EQ(puppet.glow, 8) << frame;
        EXPECT_FALSE(leg.IsActiveSelf()) << frame;
    }
    EXPECT_TRUE(Near(arm.transform.Forward(), Math::RIGHT));

    // Written every frame, the pose would take back what somebody else wrote in between.
    puppet.glow = 3;
    leg.SetActive(true);
    animator.Update(0.1f);
    EXPECT_EQ(puppet.glow, 8);
    EXPECT_FALSE(leg.IsActiveSelf());

    animator.SetTrigger("Wave");
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(puppet.glow, 1);
    EXPECT_TRUE(leg.IsActiveSelf()) << "the switch is let go at rest";
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(puppet.glow, 2);
    EXPECT_TRUE(Near(arm.transform.Forward(), Math::LEFT));
}

TEST_F(AnimatorPose, ASwitchIsTakenBackOnlyFromWhoeverChangedIt)
{
    Animator& animator = Animate(R"(
        clips: {Hold: {objects: {Leg: {active: false}}}}
        states: {A: Hold}
    )");
    animator.Update(0.1f);
    animator.Update(0.1f);
    EXPECT_FALSE(leg.IsActiveSelf());

    // Another object's switch changes nothing of the pose's, and is not counted as a change that it must look for.
    const uint32_t changes = Global<SwitchChanges>().count;
    arm.SetActive(false);
    EXPECT_EQ(Global<SwitchChanges>().count, changes);
    animator.Update(0.1f);
    EXPECT_FALSE(leg.IsActiveSelf());
    EXPECT_FALSE(arm.IsActiveSelf());

    leg.SetActive(true);
    animator.Update(0.1f);
    EXPECT_FALSE(leg.IsActiveSelf());
}

TEST_F(AnimatorPose, AFieldIsTakenBackThoughNoSwitchChanged)
{
    Animator& animator = Animate(R"(
        clips: {Hold: {objects: {.: {Puppet.glow: 8}, Leg: {active: false}}}}
        states: {A: Hold}
    )");
    animator.Update(0.1f);
    animator.Update(0.1f);
    puppet.glow = 3;
    animator.Update(0.1f);
    EXPECT_EQ(puppet.glow, 8);
    EXPECT_FALSE(leg.IsActiveSelf());
}

TEST_F(AnimatorPose, AMoveThatSomebodyHearsIsWrittenAtOnce)
{
    Animator& animator = Animate(R"(
        clips:
          Slide: {length: 1, objects: {Body: {position: {0: [0, 0, 0], 100%: [4, 0, 0], blend: LINEAR}}}}
        states: {A: Slide}
    )");
    std::vector<float> heard;
    body.transform.localPositionChanged = {&puppet, [&] { heard.push_back(body.transform.LocalPosition().x); }};
    animator.Update(0.25f);
    animator.Update(0.25f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard[0], 1);
    EXPECT_FLOAT_EQ(heard[1], 2);
}

TEST_F(AnimatorPose, TheClipPlayerStartsItsFirstClipAndLeavesTheLastPose)
{
    content.Mount({{"Door.clips.yaml", R"(
        Open: {objects: {.: {Puppet.glow: {0: 0, 1: 1}}}, events: {1: Step}}
        Shut: {objects: {.: {Puppet.glow: {0: 1, 1: -1}}}})"}});
    ClipPlayer& player = figure.AddComponent<ClipPlayer>();
    player.clips = Resources::LoadAll<AnimationClip>("Door");
    RunSeconds(1.5);
    EXPECT_EQ(puppet.glow, 1);
    EXPECT_EQ(Journal::Take(), "step");
    EXPECT_FALSE(player.IsPlaying());

    EXPECT_FALSE(player.Play("Slam"));
    EXPECT_TRUE(player.Play("Shut"));
    RunSeconds(0.5);
    player.SetEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(puppet.glow, 0, 0.1f);
}

TEST(SlotSet, HoldsSlotsWithinItsFirstWordAndBeyondIt)
{
    SlotSet near;
    near.Add(3);
    near.Add(63);
    SlotSet far;
    far.Add(64);
    far.Add(130);
    EXPECT_FALSE(near.Meets(far));
    EXPECT_FALSE(far.Has(3));
    EXPECT_FALSE(near.Has(130));

    far.Merge(near);
    for (const int slot : {3, 63, 64, 130}) {
        EXPECT_TRUE(far.Has(slot)) << slot;
    }
    std::vector<int> walked;
    for (int slot = far.Next(0); slot >= 0; slot = far.Next(slot + 1)) {
        walked.push_back(slot);
    }
    EXPECT_EQ(walked, (std::vector<int>{3, 63, 64, 130}));
    EXPECT_TRUE(near.Meets(far));

    far.Remove(63);
    far.Remove(130);
    EXPECT_EQ(far.Next(4), 64);
    EXPECT_EQ(far.Next(65), -1);
    near.Merge(far);
    EXPECT_TRUE(near.Has(64));
    near.Clear();
    EXPECT_EQ(near.Next(0), -1);
    EXPECT_FALSE(near.Meets(far));
}

} // namespace
} // namespace Testing
