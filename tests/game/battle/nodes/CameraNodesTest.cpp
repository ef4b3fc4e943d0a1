/*
 * Runs the camera behaviour nodes by path and checks what they leave in two models. The
 * ignored-agent model reports through callbacks that append ids to two vectors, while the camera
 * model is read directly for its move and its shakes. The fixture creates both models before a
 * node runs, because the nodes and the accessors work on them. The look-at node changes no model
 * here: it is walked across simulated time until its agent has turned.
 */
#include "game/battle/nodes/art/CameraNodes.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "base/math/Curve.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using Vantor::GameAccessor;

class CameraNodesTest : public CombatNodeTest
{
protected:
    CameraNodesTest()
    {
        ProtoBehaviourNodeLibrary().Load();
        Vantor::Game::Instance().models.CreateModels(TypesOf<CameraModel, CameraIgnoreAgentModel>());
        // The accessors dereference the model pointer unchecked, so this must follow CreateModels.
        // The lambdas capture the fixture and fill its vectors, which are already constructed when
        // this body runs.
        ignored().onIgnoreAgentAdded.Bind({&ignored(), [this](Quillon::AgentId id) { added.push_back(id); }});
        ignored().onIgnoreAgentRemoved.Bind({&ignored(), [this](Quillon::AgentId id) { removed.push_back(id); }});
    }

    static CameraIgnoreAgentModel& ignored() { return *GameAccessor::GetModel<CameraIgnoreAgentModel>(); }
    static CameraModel& cameras() { return *GameAccessor::GetModel<CameraModel>(); }

    Ref<Agent> mate = Soldier("Kowal", "Blue", {5, 0, 3});
    std::vector<Quillon::AgentId> added;
    std::vector<Quillon::AgentId> removed;
};

TEST_F(CameraNodesTest, IgnoredAgentsAreAddedEachTimeAndRemovedOnlyIfThere)
{
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Add Ignored Agent To Camera", {SetOf({me, mate})}));
    // The mate is in the list already, yet the add is announced again, so three ids are heard: me,
    // mate, mate.
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Add Ignored Agent To Camera", {mate}));
    EXPECT_EQ((std::vector{me->id, mate->id, mate->id}), added);

    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Remove Ignored Agent To Camera", {mate}));
    // The first removal took the mate out although it was added twice. This one finds nothing,
    // still succeeds and announces nothing, which leaves a single id in removed.
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Remove Ignored Agent To Camera", {mate}));
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Remove Ignored Agent To Camera", {SetOf({})}));
    EXPECT_EQ(std::vector{mate->id}, removed);
    EXPECT_TRUE(ignored().IsAgentIgnored(me->id));

    EXPECT_EQ(FAILURE, Run("Scenario/Action/Add Ignored Agent To Camera", {Missing(Quillon::SymbolType::AGENT)}));
    EXPECT_EQ(1, console.Take("AddIgnoredAgentsToCameraActionNode param "));
}

TEST_F(CameraNodesTest, AMoveGoesToAnAgentOrAPlaceAndReplacesTheLastOne)
{
    const Curve in = Curve::Linear(0, 0, 1, 1);
    // The parameters that both moves share; the target goes in front of them, as an agent or as a
    // position.
    const Arguments trip{Vector3{0, 3, -4}, Vector3{0, 1, 0}, 0.5f, in, 1.0f, 0.25f, in};
    Arguments toMate{mate};
    toMate.insert(toMate.end(), trip.begin(), trip.end());
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Move Camera", toMate));
    EXPECT_EQ(mate.Get(), cameras().cameraMoveConfig->targetAgent.Get());
    EXPECT_EQ(Vector3(0, 0, 0), cameras().cameraMoveConfig->targetPosition);

    Arguments toPlace{Vector3{7, 0, 2}};
    toPlace.insert(toPlace.end(), trip.begin(), trip.end());
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Move Camera", toPlace));
    // Bound after the second run, so that it refers to the move to the place and not to the one to
    // the mate.
    const CameraMoveConfig& move = *cameras().cameraMoveConfig;
    EXPECT_FALSE(move.targetAgent);
    EXPECT_EQ(Vector3(7, 0, 2), move.targetPosition);
    EXPECT_EQ(Vector3(0, 3, -4), move.offsetPosition);
    EXPECT_EQ(Vector3(0, 1, 0), move.offsetLookAt);
    EXPECT_FLOAT_EQ(0.5f, move.lerpInDuration);
    EXPECT_FLOAT_EQ(1.0f, move.stayDuration);
    EXPECT_FLOAT_EQ(0.25f, move.lerpOutDuration);
}

TEST_F(CameraNodesTest, ShakesAddUpAndAreStamped)
{
    // Lets the clock advance before the shakes. No time passes between the runs and the last
    // check, so the stamp must equal the current time.
    RunSeconds(1);
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Shake Camera", {0.5f, 2.0f, 3}));
    EXPECT_EQ(SUCCESS, Run("Scenario/Action/Shake Camera", {0.1f, 1.0f, 1}));
    ASSERT_EQ(2, cameras().cameraShakeConfigs.size());
    const CameraShakeConfig& first = cameras().cameraShakeConfigs[0];
    EXPECT_FLOAT_EQ(0.5f, first.intensity);
    EXPECT_FLOAT_EQ(2.0f, first.duration);
    EXPECT_EQ(3, first.loopCount);
    EXPECT_FLOAT_EQ(Engine::Time::Now(), first.startTime);
}

TEST_F(CameraNodesTest, TheLookAtWaitsUntilTheAgentFacesWhatItWasGiven)
{
    Quillon::AbstractBTLoader::LoadBTAction<LookAtActionNode>("Test/Look At");
    // An agent that turns freely, as the soldiers do only on their animator.
    const Ref<Agent> turning = MakeAgent("Walker", {0, 0, 0});
    turning->AddModule(New<Quillon::BodyModule>(Vector3{}, Math::IDENTITY, New<Quillon::Body>()));
    turning->AddModule(New<Quillon::LocomotionModule>(New<Quillon::Engine>()));
    world->AddAgent(turning);
    turning->GetModule<Quillon::LocomotionModule>()->Restore();

    // The target lies along negative x from the origin, so an agent that faces it has a forward x
    // near -1. The bound of -0.9 accepts a rest of about 25 degrees.
    Build("Test/Look At", {turning, Vector3{-20, 0, 0}});
    EXPECT_EQ(IN_PROGRESS, Walk());
    RunSeconds(3);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_LT(turning->actor->sceneObject->transform.Forward().x, -0.9f);
}

} // namespace Halberd
