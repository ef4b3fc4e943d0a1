/*
 * Lets soldiers with the game's own animator and clips walk, turn, stop and die in a test world,
 * and checks the plan, the poses and the place where they end up. A path given to the animation
 * module becomes a plan of runs and walks, whose clips then carry the soldier by root motion until
 * the locomotion reports the arrival. Most tests therefore spawn a soldier, let two frames pass,
 * give a path and run frames until the animator stands still. The second fixture adds effects that
 * fire near the start or end of such a path. The reports of ended clips go through one global
 * object, so a test that listens there has to let go of it again.
 */
#include "game/battle/modules/SoldierAnimationModule.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/Gps.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/MoveAnimationModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/data/animation/AnimationDataTypes.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "support/ai/WalkerTest.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

#include <set>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

// Clip() appends a clip's name after the '#', so "Soldier_Death" becomes
// "Animations/Soldier/ManStd_ANY_2H#Soldier_Death".
constexpr char CLIPS[] = "Animations/Soldier/ManStd_ANY_2H#";

/// The distances of the standard soldier's clips, as its animation set gives them.
GraphCheckerDistance SoldierDistances()
{
    // Returned by value, so the caller does not depend on the asset staying loaded.
    return Engine::Resources::Require<AnimatorOverwriterAsset>("Animations/Soldier/Overrides/ManStd_ANY_2H")
        ->graphCheckerDistance;
}

Ref<Engine::AnimationClip> Clip(std::string_view name)
{
    return Engine::Resources::Require<Engine::AnimationClip>(CLIPS + std::string(name));
}

/// Soldiers with the game's own animator, which moves them by root motion.
class SoldierAnimationModuleTest : public Quillon::WalkerTest
{
protected:
    SoldierAnimationModuleTest()
    {
        // Both calls come before the first asset is required, as Spawn() takes its controller and
        // clips from this content.
        RegisterAnimationDataTypes(Global<TypeRegistry>());
        Testing::MountGameContent();
    }

    struct Soldier
    {
        Ref<Agent> agent;
        Ref<SoldierAnimationModule> module;
        // Belongs to the scene object of the agent above, so it may be used only as long as that
        // object lives.
        Engine::Animator* animator = nullptr;

        Vector3 Position() const { return agent->actor->sceneObject->transform.Position(); }
        /// From 0 to 360.
        float Yaw() const { return std::fmod(agent->actor->sceneObject->transform.EulerAngles().y + 360, 360.0f); }
        // Index 0 is the single animator wrapper that Spawn() puts into the collection.
        std::string Pose() const { return agent->GetModule<Quillon::AnimationModule>()->GetCurrentPoseName(0); }
    };

    Soldier Spawn(Vector3 position, std::string_view team = "Blue")
    {
        Soldier soldier;
        soldier.agent = MakeAgent("Soldier", position);
        Agent& agent = *soldier.agent;
        Engine::SceneObject& body = *agent.actor->sceneObject;
        auto& animator = body.AddComponent<Engine::Animator>();
        animator.SetController(Engine::Resources::Require<Engine::AnimatorController>("Animations/Soldier/Soldier"));
        // Makes the clips move the transform. Without it the soldier would play its walks on the
        // spot and no path would come to its end.
        animator.applyRootMotion = true;
        soldier.animator = &animator;

        // The order of the poses matters: the death clips below are given by pose index, so Stand
        // takes the first, Crouch the second, and Walk, the third, finds none.
        const auto collection = New<Quillon::AnimationCollection>();
        collection->animatorWrappers.push_back({.listenChangedStates = true,
                                                .animator = &animator,
                                                .hasPose = true,
                                                .poses = {{"Stand", true, "Pose_Stand"},
                                                          {"Crouch", false, "Pose_Crouch"},
                                                          {"Walk", false, "Pose_Strafing"},
                                                          {"Fast_Walk", false, "Pose_FastWalk"},
                                                          {"Run", false, "Pose_Run"},
                                                          {"Slow_Run", false, "Pose_SlowRun"},
                                                          {"Sprint", false, "Sprint"}}});
        agent.actor->animationCollection = collection;
        const auto shape = New<Quillon::Body>();
        shape->boundingSphereRadius = RADIUS;
        agent.AddModule(New<Quillon::BodyModule>(position, Math::IDENTITY, shape));
        // Hands the fixture's engine to this soldier and leaves a new one for the next, so that
        // two soldiers never share an engine.
        agent.AddModule(New<Quillon::LocomotionModule>(std::exchange(engine, MakeEngine())));
        agent.AddModule(New<Quillon::NavigationModule>(New<Quillon::Gps>()));
        agent.AddModule(New<Quillon::AnimationModule>(collection));
        agent.AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        agent.AddModule(New<HealthModule>(100.0f));
        agent.AddModule(New<TargetModule>());
        soldier.module = New<SoldierAnimationModule>(
            SoldierAnimationModule::Clips{Clip("Soldier_Death"), Clip("Soldier_CrouchDeath")},
            SoldierAnimationModule::Clips{Clip("Soldier_Dead"), Clip("Soldier_Dead")});
        // Set before a path can be given, because the plan is reckoned from these distances.
        soldier.module->SetupGraphDistance(SoldierDistances());
        agent.AddModule(soldier.module);
        world->AddAgent(soldier.agent);
        world->GetTeamByName(team)->Add(agent);
        return soldier;
    }

    /// Runs until the soldier stands still again, or for a minute.
    void WalkUntilStopped(const Soldier& soldier)
    {
        // Gives the animator time to leave its standing state; otherwise the loop below could end
        // before the walk has begun.
        RunFrames(2);
        // 3000 frames are the minute, at 50 frames a second. The limit keeps a soldier that never
        // stops from hanging the test, whose later checks then fail.
        for (int frame = 0; frame < 3000 && !soldier.module->animatorIsInStoppedState(); ++frame) {
            RunFrames(1);
        }
    }

    /// The poses in the order in which the soldier took them.
    std::vector<std::string> poses;
};

TEST_F(SoldierAnimationModuleTest, APathIsWalkedByRootMotionCycleByCycleToItsEnd)
{
    const Soldier soldier = Spawn(Math::ZERO);
    const auto locomotion = soldier.agent->GetModule<Quillon::LocomotionModule>();
    int arrivals = 0;
    On(locomotion->destinationReached, [&](Quillon::LocomotionModule&) { arrivals++; });
    On(soldier.agent->GetModule<Quillon::AnimationModule>()->poseChanged,
       [&](Quillon::AnimationModule&, int, const std::string& pose) { poses.push_back(pose); });
    RunFrames(2);
    int stops = 0;
    // Bound after the first two frames, so that a stop reported while the soldier settles is not
    // counted.
    On(soldier.module->soldierMovementStopped, [&](SoldierAnimationModule&) { stops++; });

    // A run of three cycles, then one fast walk stretched to end the path.
    soldier.module->FollowNewPath({{0, 0, 4}, {0, 0, 10}}, false);
    // The plan is read before a frame runs, while its counts are still those of the whole path.
    const GraphChecker& plan = soldier.module->graphChecker();
    EXPECT_TRUE(plan.playMinimumRun());
    EXPECT_EQ(plan.runCycleCount(), 3);
    EXPECT_EQ(plan.fastWalkCycleCount(), 1);
    EXPECT_EQ(soldier.animator->GetInteger(AnimatorHelper::INT_PACE), 1);

    WalkUntilStopped(soldier);
    EXPECT_THAT(poses, ElementsAre("Run", "Fast_Walk", "Stand"));
    // Along the path the clips decide where the soldier halts, so 0.05 is allowed. Nothing should
    // push it sideways, so x is held to a much smaller tolerance.
    EXPECT_NEAR(soldier.Position().z, 10, 0.05f);
    EXPECT_NEAR(soldier.Position().x, 0, 1e-3f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(soldier.animator->GetInteger(AnimatorHelper::INT_PACE), 0);
    EXPECT_FALSE(locomotion->CurrentPath());
    EXPECT_TRUE(soldier.module->IsReadyToMove());
}

TEST_F(SoldierAnimationModuleTest, EachLocomotionClipThatEndsIsReportedWithTheWayItCovered)
{
    // A short walk and a fast walk are stretched to end their path; a long path runs first.
    const struct
    {
        float length;
        std::vector<std::string> clips;
    } cases[] = {
        {0.5f, {"walk"}},
        {1.3f, {"fast_walk"}},
        {10, {"run_start", "run_cycle", "run_stop", "fast_walk"}},
    };
    float x = 0;
    for (const auto& [length, expected] : cases) {
        const Soldier soldier = Spawn({x, 0, 0});
        // Moves the next soldier aside, clear of the lane that this one walks.
        x += 3;
        RunFrames(2);
        std::vector<std::string> clips;
        float reported = 0;
        Global<PathCheckerReports>().endAnimation = Delegate<void(const std::string&, float, const Agent&)>::Unowned(
            [&](const std::string& clip, float distance, const Agent& agent) {
                // The report is global and not tied to a soldier, so the agent has to be checked
                // here.
                EXPECT_EQ(&agent, soldier.agent.Get());
                clips.push_back(clip);
                reported += distance;
            });

        soldier.module->FollowNewPath({soldier.Position() + Vector3{0, 0, length}}, false);
        WalkUntilStopped(soldier);
        // The delegate refers to locals of this round and does not own them, so it has to be
        // cleared before they go out of scope.
        Global<PathCheckerReports>().endAnimation = {};

        EXPECT_EQ(clips, expected) << length;
        // The soldier starts at z = 0, so its z is the way it went, and the reported distances
        // must add up to it.
        EXPECT_NEAR(reported, soldier.Position().z, 0.02f) << length;
    }
}

TEST_F(SoldierAnimationModuleTest, TheAnimationSetsPlanWithTheDistancesThatTheirClipsWalk)
{
    OrderedMap<std::string, float> measured;
    // Measures the clips themselves: the length of a clip's root motion is the distance that a
    // plan has to count on. Of the walk clips only the first is taken.
    for (const char* name : {GraphCheckerDistance::RUN_START, GraphCheckerDistance::RUN_CYCLE,
                             GraphCheckerDistance::RUN_END, GraphCheckerDistance::FAST_WALK_SMALL,
                             GraphCheckerDistance::FAST_WALK_FULL, GraphCheckerDistance::SLOW_RUN_CYCLE,
                             GraphCheckerDistance::SLOW_RUN_START_FROM_RUN, GraphCheckerDistance::SLOW_RUN_START,
                             GraphCheckerDistance::SLOW_RUN_STOP, GraphCheckerDistance::WALK_ANIMATIONS[0]}) {
        const Ref<Engine::AnimationClip> clip = Clip(name);
        measured.Set(name, Math::Length(clip->RootMotionBetween(0, 1).move));
    }
    GraphCheckerDistance distances;
    distances.Setup(measured);
    // Setup looks for the other walk clips too and reports 11 missing keys, so this count depends
    // on the list of walk clips.
    EXPECT_EQ(console.Take("unknow key ManStd_ANY_2H_Walk_ShootIdle_"), 11);

    // Both sets are held to the lengths measured from the 2H clips, so the 1H set has to plan with
    // the same distances.
    for (const char* set : {"ManStd_ANY_2H", "ManStd_ANY_1H"}) {
        const auto asset =
            Engine::Resources::Require<AnimatorOverwriterAsset>(std::string("Animations/Soldier/Overrides/") + set);
        const GraphCheckerDistance& planned = asset->graphCheckerDistance;
        EXPECT_FLOAT_EQ(planned.RunStartDistance, distances.RunStartDistance) << set;
        EXPECT_FLOAT_EQ(planned.RunCycleDistance, distances.RunCycleDistance) << set;
        EXPECT_FLOAT_EQ(planned.RunEndDistance, distances.RunEndDistance) << set;
        EXPECT_FLOAT_EQ(planned.WalkDistance, distances.WalkDistance) << set;
        EXPECT_FLOAT_EQ(planned.FastWalkSmallDistance, distances.FastWalkSmallDistance) << set;
        EXPECT_FLOAT_EQ(planned.FastWalkFullDistance, distances.FastWalkFullDistance) << set;
        EXPECT_FLOAT_EQ(planned.SlowRunCycleDistance, distances.SlowRunCycleDistance) << set;
        EXPECT_FLOAT_EQ(planned.SlowRunStartFromRunDistance, distances.SlowRunStartFromRunDistance) << set;
        EXPECT_FLOAT_EQ(planned.SlowRunStartDistance, distances.SlowRunStartDistance) << set;
        EXPECT_FLOAT_EQ(planned.SlowRunStopDistance, distances.SlowRunStopDistance) << set;
        // Names and clips go together in pairs, so the two lists must be equally long.
        EXPECT_EQ(asset->animatorOverwriter.animationName.size(), asset->animatorOverwriter.animationClip.size());
    }
}

TEST_F(SoldierAnimationModuleTest, ShortPathsEndInWalksAndASlowRun)
{
    const std::pair<float, std::vector<std::string>> cases[] = {
        {0.5f, {"Walk", "Stand"}},
        {3, {"Slow_Run", "Walk", "Stand"}},
        {2, {"Fast_Walk", "Walk", "Stand"}},
    };
    float x = 0;
    for (const auto& [length, expected] : cases) {
        SCOPED_TRACE(length);
        x += 5;
        const Soldier soldier = Spawn({x, 0, 0});
        // The list is a member shared by the rounds, so the poses of the soldier before must go.
        poses.clear();
        On(soldier.agent->GetModule<Quillon::AnimationModule>()->poseChanged,
           [this, agent = soldier.agent.Get()](Quillon::AnimationModule& module, int, const std::string& pose) {
               if (module.owner == agent) {
                   poses.push_back(pose);
               }
           });
        RunFrames(2);
        soldier.module->FollowNewPath({{x, 0, length}}, false);
        WalkUntilStopped(soldier);
        EXPECT_EQ(poses, expected);
        EXPECT_NEAR(soldier.Position().z, length, 0.06f);
    }
}

TEST_F(SoldierAnimationModuleTest, AWalkThatGoesOnWalksItsCorrectedStrideToTheEnd)
{
    const Soldier soldier = Spawn(Math::ZERO);
    RunFrames(2);
    std::vector<float> strides;
    Global<PathCheckerReports>().endAnimation = Delegate<void(const std::string&, float, const Agent&)>::Unowned(
        [&](const std::string& clip, float distance, const Agent&) {
            // Keeps the strides of the walk alone, so that an index into the list is a number of
            // walking steps.
            if (clip == "walk") {
                strides.push_back(distance);
            }
        });

    // Sent further while it walks a short way, the soldier cannot start the slow run of its new plan from the walk,
    // and walks on at the tiny stride that the plan left for its end, until a correction stretches the stride.
    soldier.module->FollowNewPath({{0, 0, 0.5f}}, false);
    // Waits for the walk to begin, for 600 frames at most, because the new path must meet the
    // soldier while it is walking.
    for (int frame = 0; frame < 600 && soldier.Pose() != "Walk"; ++frame) {
        RunFrames(1);
    }
    // Goes on a little, so that the new path comes in the middle of a step.
    RunFrames(10);
    soldier.module->FollowNewPath({{0, 0, 2.55f}}, false);
    WalkUntilStopped(soldier);
    Global<PathCheckerReports>().endAnimation = {};

    EXPECT_NEAR(soldier.Position().z, 2.55f, 0.1f);
    // An assertion that ends the test, because strides[3] below would otherwise read past the end
    // of the list.
    ASSERT_GE(strides.size(), 4u);
    EXPECT_LT(strides.front(), 0.1f);
    // The correction at the fourth step reaches the animator, which walks the rest at its stride.
    EXPECT_GT(strides[3], 0.5f);
    // At less than 0.1 a step, the 2.55 would take more than 25 steps. Ending within 8 shows that
    // the longer stride was really walked.
    EXPECT_LE(strides.size(), 8u);
}

TEST_F(SoldierAnimationModuleTest, EachFootOfAWalkCountsItsStepInTheFrameThatItBegins)
{
    const Soldier soldier = Spawn(Math::ZERO);
    RunFrames(2);
    // The left and the right foot are two states of the animator, told apart from all others by
    // the hash of their full path.
    const auto isFoot = [](const Engine::AnimatorStateInfo& state) {
        return state.fullPathHash == SoldierAnimationModule::WALK_BLEND_LEFT_FOOT ||
               state.fullPathHash == SoldierAnimationModule::WALK_BLEND_RIGHT_FOOT;
    };
    int feet = 0;
    // Hears each state that the animator enters, but counts the two feet only.
    On(soldier.animator->GetBehaviour<Quillon::StateMachineWatcher>()->stateEnter,
       [&](Engine::Animator&, const Engine::AnimatorStateInfo& state) { feet += isFoot(state) ? 1 : 0; });
    // Looked up by the left foot, yet the checks below expect this one tracker to count the steps
    // of both feet. It is held by reference, so startCount() gives the current count after each
    // frame.
    const AnimationTracker& walk =
        *soldier.module->TryGetAnimationTracker({.fullPathHash = SoldierAnimationModule::WALK_BLEND_LEFT_FOOT});

    // A short walk, sent further as it walks.
    int frame = 0;
    std::vector<int> feetBegun;
    std::set<int> stepsCounted;
    // Compares both counts before and after a frame, which dates each foot and each counted step
    // by the frame in which it showed up.
    const auto walkFrame = [&] {
        const int feetBefore = feet;
        const int stepsBefore = walk.startCount();
        RunFrames(1);
        if (feet > feetBefore) {
            feetBegun.push_back(frame);
        }
        if (walk.startCount() > stepsBefore) {
            stepsCounted.insert(frame);
        }
        frame++;
    };
    soldier.module->FollowNewPath({{0, 0, 0.5f}}, false);
    while (frame < 600 && soldier.Pose() != "Walk") {
        walkFrame();
    }
    for (int more = 0; more < 10; ++more) {
        walkFrame();
    }
    soldier.module->FollowNewPath({{0, 0, 2.55f}}, false);
    // The frame number runs on from the first walk, so 3000 limits both walks together.
    while (frame < 3000 && !soldier.module->animatorIsInStoppedState()) {
        walkFrame();
    }

    // The foot before has just left, and the walk's count goes on from it as soon as the new foot has played a
    // moment: in the frame that tells of both, or the next.
    EXPECT_GE(feetBegun.size(), 3u);
    // The minimum checked above matters here: without any foot this loop would pass without
    // checking anything.
    for (const int begun : feetBegun) {
        EXPECT_TRUE(stepsCounted.contains(begun) || stepsCounted.contains(begun + 1)) << "frame " << begun;
    }
}

TEST_F(SoldierAnimationModuleTest, ASingleStepIsAWalkUnlessItIsLongAndStraightAhead)
{
    const Soldier soldier = Spawn(Math::ZERO);
    RunFrames(2);
    // The soldier looks along +z. The rows are a short step ahead, a long one to the side, a long
    // one backwards, and a long one only about 1.1 degrees off the line ahead (0.1 over 5), which
    // still counts as straight.
    const std::tuple<float, Vector3, const char*> steps[] = {
        {0.5f, {0, 0, 5}, "Walk"},
        {1.3f, {3, 0, 0}, "Walk"},
        {1.3f, {0, 0, -5}, "Walk"},
        {1.3f, {0.1f, 0, 5}, "Fast_Walk"},
    };
    for (const auto& [distance, destination, pose] : steps) {
        // No frame runs between the step and the checks, so the pose and the pace must change
        // within the call.
        soldier.module->WalkOnce(0, 1, distance, destination);
        EXPECT_EQ(soldier.Pose(), pose) << distance;
        EXPECT_EQ(soldier.animator->GetInteger(AnimatorHelper::INT_PACE), 1);
    }
    // Belongs to the last step. The animator and the plan must hold the same blend, since one
    // plays the stride that the other reckons with. The plan holds a single entry, so nothing from
    // the earlier steps is left in it.
    EXPECT_NEAR(soldier.animator->GetFloat(AnimatorHelper::FLOAT_FASTWALK_BLEND), 0.5f, 1e-5f);
    ASSERT_EQ(soldier.module->graphChecker().fastWalkBlendCycle().size(), 1u);
    EXPECT_NEAR(soldier.module->graphChecker().fastWalkBlendCycle()[0], 0.5f, 1e-5f);
}

TEST_F(SoldierAnimationModuleTest, AStopInterruptsThePlanAndStandsTheSoldier)
{
    const Soldier soldier = Spawn(Math::ZERO);
    RunFrames(2);
    soldier.module->FollowNewPath({{0, 0, 20}}, false);
    // After one second most of the 20 still lies ahead, so the stop meets a running soldier.
    RunSeconds(1);
    soldier.module->StopSoldier();
    EXPECT_TRUE(soldier.module->graphChecker().isPathInterupted());
    // The cycles still planned are dropped at once, and the pose and pace follow without another
    // frame; otherwise the soldier would run on.
    EXPECT_EQ(soldier.module->graphChecker().runCycleCount(), 0);
    EXPECT_EQ(soldier.Pose(), "Stand");
    EXPECT_EQ(soldier.animator->GetInteger(AnimatorHelper::INT_PACE), 0);
}

TEST_F(SoldierAnimationModuleTest, ATargetFarToTheSideIsFacedByATurnOnTheSpot)
{
    const Soldier soldier = Spawn(Math::ZERO);
    // Seen from the origin along +z, this is atan(10 / 1) = 84.29 degrees to the left, so a turn
    // of 90 degrees goes 5.71 too far.
    const Soldier enemy = Spawn({-10, 0, 1}, "Red");
    std::vector<bool> turns;
    On(soldier.module->soldierTurnOnSpotChangedHandler,
       [&](ITurnOnSpotSource& source) { turns.push_back(source.IsWaitingTurnOnSpot()); });
    RunFrames(2);
    soldier.module->SetWantStraf(true);
    soldier.agent->GetModule<TargetModule>()->SetTargetAgent(enemy.agent.Get());
    Tick(1);

    // About 84 degrees to the left.
    EXPECT_TRUE(soldier.module->IsWaitingTurnOnSpot());
    EXPECT_TRUE(soldier.animator->GetBool(AnimatorHelper::BOOL_TURN_90L));
    RunSeconds(1.5);
    EXPECT_FALSE(soldier.module->IsWaitingTurnOnSpot());
    // The handler is called once when the turn begins and once when it ends, not on the frames
    // between.
    EXPECT_THAT(turns, ElementsAre(true, false));
    // A quarter turn to the left is -90, which Yaw() gives as 270, while the enemy stands at
    // 275.71. The last check maps the 5.71 left over from the range -45 to 45 onto -1 to 1: 2 *
    // 50.71 / 90 - 1 is about 0.13.
    EXPECT_NEAR(soldier.Yaw(), 270, 0.5f);
    EXPECT_FALSE(soldier.animator->GetBool(AnimatorHelper::BOOL_TURN_90L));

    // What is left of the angle is blended.
    EXPECT_NEAR(soldier.animator->GetFloat(AnimatorHelper::FLOAT_BLEND_HORIZONTAL), 2 * (5.71f + 45) / 90 - 1, 0.02f);
}

TEST_F(SoldierAnimationModuleTest, ADeployingSoldierOnlyBlendsTowardsItsTarget)
{
    const Soldier soldier = Spawn(Math::ZERO);
    // 45 degrees to the right, the end of the blend's range: 2 * (45 + 45) / 90 - 1 = 1.
    const Soldier enemy = Spawn({10, 0, 10}, "Red");
    // Tagged before the target is set, so that the soldier never sees the target without the tag.
    soldier.agent->GetModule<Quillon::ArchetypeModule>()->AddTag("DEPLOY");
    soldier.module->SetWantStraf(true);
    soldier.agent->GetModule<TargetModule>()->SetTargetAgent(enemy.agent.Get());
    RunSeconds(0.5);
    EXPECT_FALSE(soldier.module->IsWaitingTurnOnSpot());
    EXPECT_NEAR(soldier.animator->GetFloat(AnimatorHelper::FLOAT_BLEND_HORIZONTAL), 1, 0.01f);
}

TEST_F(SoldierAnimationModuleTest, DeathInstallsTheClipsOfThePoseUnlessThereAreNone)
{
    const Soldier soldier = Spawn(Math::ZERO);
    // The pose has to be taken before the death, which picks its clips by the pose of that moment.
    soldier.agent->GetModule<Quillon::AnimationModule>()->SwitchPose("Crouch");
    soldier.agent->GetModule<HealthModule>()->Kill();
    // An override controller made from the animator's current controller tells which clip now
    // plays in place of "Soldier_Death".
    EXPECT_EQ(Engine::AnimatorOverrideController(soldier.animator->Controller()).GetClip("Soldier_Death")->name,
              "Soldier_CrouchDeath");

    // The third pose has no clips: the graph's own death plays, and nothing fails.
    const Soldier other = Spawn({3, 0, 0});
    other.agent->GetModule<Quillon::AnimationModule>()->SwitchPose("Walk");
    other.agent->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(Engine::AnimatorOverrideController(other.animator->Controller()).GetClip("Soldier_Death")->name,
              "Soldier_Death");
}

/// A move to cover with one effect, which fires the trigger "Intro".
class MoveAnimationModuleTest : public SoldierAnimationModuleTest
{
protected:
    MoveAnimationModule& AddMoves(const Soldier& soldier, MoveCoverEffect effect)
    {
        // Replaces whatever triggers the caller gave, so the tests describe only the conditions of
        // an effect.
        effect.triggers = {"Intro"};
        // The module gets a copy of the effect. Whether it has triggered must be read from
        // moveCoverEffects(), not from the caller's own effect.
        soldier.agent->AddModule(New<MoveAnimationModule>(std::vector{effect}, ""));
        return *soldier.agent->GetModule<MoveAnimationModule>();
    }

    /// As the locomotion reports it when the soldier sets off or halts.
    static void SetPace(const Soldier& soldier, uint32_t paceId)
    {
        // Raises the event by hand with the given id: 0 stands for a halt, the other ids used here
        // for a move.
        const auto locomotion = soldier.agent->GetModule<Quillon::LocomotionModule>();
        locomotion->paceChanged.Execute(*locomotion, Quillon::Pace(paceId, "pace", 0, 1));
    }

    /// Walks until the effect fires, and gives the distance that was then left.
    float DistanceLeftWhenFired(const Soldier& soldier, float destination)
    {
        // The path comes before the pace, because a pace reported without a path does not start a
        // move.
        soldier.module->FollowNewPath({{soldier.Position().x, 0, destination}}, false);
        SetPace(soldier, 1);
        const auto locomotion = soldier.agent->GetModule<Quillon::LocomotionModule>();
        // Firing interrupts the path, and its disappearance ends the loop. A soldier that simply
        // arrives ends it too, but with about nothing left, which the caller's lower bound
        // rejects.
        for (int frame = 0; frame < 1000 && locomotion->CurrentPath(); ++frame) {
            RunFrames(1);
        }
        return destination - soldier.Position().z;
    }
};

TEST_F(MoveAnimationModuleTest, AnEffectFiresOnceAtItsDistanceFromTheEndOrTheStart)
{
    // The path is 10 long and the distance 2 in both cases: counted from the end, 2 is left when
    // the effect fires; counted from the start, 2 is walked and 8 is left.
    const std::pair<PathChecker, float> cases[] = {{PathChecker::AtEnd, 2}, {PathChecker::AtStart, 8}};
    float x = 0;
    for (const auto& [checker, left] : cases) {
        x += 5;
        const Soldier soldier = Spawn({x, 0, 0});
        MoveAnimationModule& moves = AddMoves(soldier, {.distance = 2, .pathChecker = checker});
        RunFrames(2);
        const float distanceLeft = DistanceLeftWhenFired(soldier, 10);
        EXPECT_LE(distanceLeft, left + 1e-3f) << EnumName(checker);
        // The check runs once a frame, and a run covers some 0.1 in one.
        EXPECT_GT(distanceLeft, left - 0.15f) << EnumName(checker);
        // The flag stays set after firing, which keeps the effect from firing twice on one move.
        EXPECT_TRUE(moves.moveCoverEffects().front().triggered);
        EXPECT_TRUE(soldier.module->graphChecker().isPathInterupted());
    }
}

TEST_F(MoveAnimationModuleTest, AMoveWithoutAPathOrWithTooManyNodesFiresNothing)
{
    const Soldier soldier = Spawn(Math::ZERO);
    // A distance of 100 is far more than the path of 4 used below, so the distance cannot be what
    // holds the effect back.
    MoveAnimationModule& moves = AddMoves(soldier, {.distance = 100, .checkSmallPath = true, .smallPathDistance = 50});
    RunFrames(2);
    SetPace(soldier, 1);
    RunFrames(2);
    EXPECT_FALSE(moves.isMoving());
    EXPECT_FALSE(moves.moveCoverEffects().front().triggered);

    // Reports a halt first, so that the next pace starts a new move, this time with a path.
    SetPace(soldier, 0);
    soldier.module->FollowNewPath({{0, 0, 2}, {0, 0, 4}}, false);
    SetPace(soldier, 1);
    RunFrames(2);
    // With two nodes the effect is marked as triggered, yet the path goes on. A fired effect would
    // have interrupted it, so the flag means that the effect is used up, not that it has fired.
    EXPECT_TRUE(moves.moveCoverEffects().front().triggered);
    EXPECT_TRUE(soldier.agent->GetModule<Quillon::LocomotionModule>()->CurrentPath());
}

TEST_F(MoveAnimationModuleTest, TheCautiousBoolIsClearedOnStoppingAndFiringOnly)
{
    const Soldier soldier = Spawn(Math::ZERO);
    AddMoves(soldier, {.distance = 0});
    soldier.animator->SetBool("Cautious", true);
    // Setting off and changing from one moving pace to another both leave the bool alone; the halt
    // clears it.
    SetPace(soldier, 1);
    SetPace(soldier, 2);
    EXPECT_TRUE(soldier.animator->GetBool("Cautious"));
    SetPace(soldier, 0);
    EXPECT_FALSE(soldier.animator->GetBool("Cautious"));

    soldier.animator->SetBool("Cautious", true);
    // The tag clears the bool as soon as it is added, without a frame in between.
    soldier.agent->GetModule<Quillon::ArchetypeModule>()->AddTag("FIRING");
    EXPECT_FALSE(soldier.animator->GetBool("Cautious"));
}

TEST_F(MoveAnimationModuleTest, TheCancelsOfAnEffectAreCheckedBeforeItsDistance)
{
    const Soldier soldier = Spawn(Math::ZERO);
    auto& animation = *soldier.agent->GetModule<Quillon::AnimationModule>();
    auto& archetype = *soldier.agent->GetModule<Quillon::ArchetypeModule>();
    archetype.AddTag("COVER");
    // Each row is an effect and whether it fires. All are checked with 0.5, a length of 10 and the
    // tag COVER. One missing tag, here HOLD, is enough to cancel, and a long path must be longer
    // than its limit: 10 against 10 cancels, 10 against 9 fires.
    const std::pair<MoveCoverEffect, bool> cases[] = {
        {{.cancelTagsIfExist = {"COVER"}}, false},
        {{.cancelTagsIfNotExist = {"COVER", "HOLD"}}, false},
        {{.cancelIfNotStrafing = true}, false},
        {{.checkLongPath = true, .longPathDistance = 10}, false},
        {{.distance = 1, .checkLongPath = true, .longPathDistance = 9}, true},
        {{.distance = 1, .triggers = {"Intro,Turn"}, .positives = {"Sprint"}}, true},
    };
    // Takes a copy of each row, because Check changes the effect and the table is const.
    for (auto [effect, fires] : cases) {
        EXPECT_EQ(effect.Check(0.5f, 10, 1, animation, *soldier.module, archetype), fires);
        // A cancelled effect is used up just like a fired one, so the second check gives false in
        // all the rows.
        EXPECT_TRUE(effect.triggered);
        EXPECT_FALSE(effect.Check(0.5f, 10, 1, animation, *soldier.module, archetype));
    }
    // Set by the last row, whose effect names "Sprint" among its positives.
    EXPECT_TRUE(soldier.animator->GetBool("Sprint"));

    // Being too far away, 1.5 against 1, does not use the effect up, so it can still fire on a
    // later check.
    MoveCoverEffect early{.distance = 1};
    EXPECT_FALSE(early.Check(1.5f, 10, 1, animation, *soldier.module, archetype));
    EXPECT_FALSE(early.triggered);
}

} // namespace
} // namespace Halberd
