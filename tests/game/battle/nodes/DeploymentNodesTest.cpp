/*
 * Drives the nodes that prepare, deploy and free pooled agents, and the smaller nodes for covers,
 * positions, parents, life and order efficiency. The constructor supplies a minimal "Sentry" agent
 * as resources, starts a battle context and fetches the pool whose free count the tests read.
 * Making an agent takes frames, so such tests go through Finish, which alternates walks and frames
 * until the node ends. Agents already parked in the pool are taken first, so what one run leaves
 * there shapes the next.
 */
#include "game/battle/nodes/DeploymentNodes.h"
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Team.h"
#include "base/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/AssemblyTypes.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleNodeTest.h"
#include "support/game/BuiltInAssets.h"

#include <gmock/gmock.h>
#include <set>

namespace Halberd {

using Quillon::Agent;
using Quillon::AgentList;

class DeploymentNodesTest : public Testing::BattleNodeTest
{
protected:
    DeploymentNodesTest()
    {
        BuiltInAssets::Install();
        // The sentry template below names its components by "$type", so their types are registered
        // before anything can load it.
        RegisterAssemblyTypes(Global<TypeRegistry>());
        AddResources({{"Sentry.json", R"({"name": "Sentry", "rules": [], "additive": [], "watchers": [],
                                          "symbols": [], "brain": {"bt": [], "fsm": []}})"},
                      {"Templates/Agents/Deployed/Sentry.template",
                       R"({"components": [{"$type": "AgentController", "modules": ["Archetype", "Blackboard"],
                                           "tagCard": {"archetype": "Sentry"}},
                                          {"$type": "DeployedAgentPostAgentCreationController",
                                           "destroyAfterInitialization": false, "_canBeTargeted": true}]})"}});
        ProtoBehaviourNodeLibrary().Load();
        StartBattleContext();
        pool = GetTesselModel<DeployedAgentModel>(nullptr);
    }

    /// Walks the tree once a frame until the node has ended, for at most a second.
    BehaviourState Finish(Agent& agent)
    {
        // Fifty frames make up the second, 0.02 s each. The walk comes first, so a node that is
        // ready ends without a frame passing; a node that never ends gives IN_PROGRESS, which
        // fails the caller's check.
        for (int frame = 0; frame < 50; ++frame) {
            if (const BehaviourState state = Walk(agent); state != IN_PROGRESS) {
                return state;
            }
            // Agents are made between walks, so walking again without a frame would find nothing
            // new.
            RunFrames();
        }
        return IN_PROGRESS;
    }

    BehaviourState Finish() { return Finish(*me); }

    // Swaps the node's first output for an agent set, so that it writes all the agents it prepared
    // instead of one. Call it after Build, which makes the node, and before the first walk.
    void WantSetOutput()
    {
        node->dataProxy->outputs[0] =
            New<Quillon::Symbol>("out0", Quillon::SymbolSource::NODE, Quillon::SymbolType::AGENT_SET);
    }

    // Counts the sentries parked in the pool, looked up by the hash of the same name that the
    // tests give to the nodes.
    int FreeSentries() const { return pool->GetTypeFreeObjectsCount(AbstractPoolObject::HashName("Sentry")); }

    static bool HasTag(const Agent& agent, std::string_view tag)
    {
        return agent.GetModule<Quillon::ArchetypeModule>()->HasTag(tag);
    }

    Handle<DeployedAgentModel> pool;
    // Member initialisers run before the constructor's body, so the enemy exists before the battle
    // context starts.
    Ref<Agent> enemy = SpawnSoldier({.name = "Brannock", .team = "Red", .position = {-4, 0, 0}});
};

TEST_F(DeploymentNodesTest, ADeployedAgentWorksForItsSoldierUntilTheTreeIsStopped)
{
    Build("Combat/Action/Deploy agent", {"Sentry", true, Vector3(2, 0, 3)});
    // The flag and the pause after the deploying node both serve the stop below: the tree must
    // still be going when it is stopped, and the node must hear of it.
    node->interruptActivated = true;
    tree->Root()->AddChild(New<Quillon::PauseEvaluationActionNode>());
    EXPECT_EQ(IN_PROGRESS, Walk()) << "the agent is made at the next frame";
    EXPECT_EQ(SUCCESS, Finish());

    const Ref<Agent> sentry = Output<Agent>();
    ASSERT_TRUE(sentry);
    EXPECT_EQ(me.Get(), sentry->GetModule<FamilyModule>()->Parent().Get());
    EXPECT_EQ(me->team, sentry->team);
    EXPECT_EQ(Vector3(2, 0, 3), sentry->actor->position);
    EXPECT_TRUE(sentry->GetModule<HealthModule>()->IsAlive());
    EXPECT_TRUE(sentry->GetModule<StatusModule>()->Invincible());

    // Stopping the tree parks the sentry instead of destroying it, so the reference held here can
    // still be asked for its team and tags.
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(1, FreeSentries());
    EXPECT_FALSE(sentry->team);
    EXPECT_TRUE(HasTag(*sentry, TagHelper::FREE));
}

TEST_F(DeploymentNodesTest, APreparedAgentIsDeployedAtOnceAtTheOriginWithoutAPlace)
{
    Build("Combat/Action/Prepare agent", {"Sentry"});
    EXPECT_EQ(SUCCESS, Finish());
    const Ref<Agent> prepared = Output<Agent>();
    ASSERT_TRUE(prepared);
    EXPECT_EQ(1, FreeSentries());
    EXPECT_FALSE(prepared->actor->sceneObject->IsActiveSelf());

    // One walk is enough here, because a parked sentry is ready and no new one has to be made. The
    // 5 is no place, so the agent lands at the origin.
    EXPECT_EQ(SUCCESS, Run("Combat/Action/Deploy agent", {"Sentry", false, 5}));
    EXPECT_EQ(prepared, Output<Agent>());
    EXPECT_EQ(Vector3(), prepared->actor->position);
    EXPECT_TRUE(prepared->actor->sceneObject->IsActiveSelf());
    EXPECT_FALSE(prepared->team) << "it joins the soldier's team only when asked";
}

TEST_F(DeploymentNodesTest, AnAgentWithoutSmartObjectsIsDeployedAloneWhenOneIsAsked)
{
    Build("Combat/Action/Deploy agent", {"Sentry", false, Vector3(1, 0, 1)});
    // The tree gives output 1 a content, so it awaits the sentry's smart object, which never comes.
    node->dataProxy->outputs[1]->content = Ref<Object>();
    // The wait for a smart object has an end: the node succeeds with the agent alone, leaves
    // output 1 empty and logs the reason once, however many walks it took.
    EXPECT_EQ(SUCCESS, Finish());
    EXPECT_TRUE(Output<Agent>());
    EXPECT_FALSE(HasOutput<Quillon::SmartObject>(1));
    EXPECT_EQ(1, console.Take("Can't assign New Smart Object from deployed agent Sentry as SmartObjectController is "
                              "missing"));
}

TEST_F(DeploymentNodesTest, TwoSoldiersOnOneNodeEachGetTheirOwnAgent)
{
    Build("Combat/Action/Deploy agent", {"Sentry"});
    Join(*enemy);
    // Both soldiers start before either has finished, so two requests are pending on one node.
    // This would mix them up if the node kept its progress for itself and not for each agent.
    Walk();
    Walk(*enemy);
    EXPECT_EQ(SUCCESS, Finish());
    // Read before the enemy finishes, since the output then holds the enemy's agent.
    const Ref<Agent> mine = Output<Agent>();
    EXPECT_EQ(SUCCESS, Finish(*enemy));
    EXPECT_NE(mine, Output<Agent>());
    EXPECT_EQ(enemy.Get(), Output<Agent>()->GetModule<FamilyModule>()->Parent().Get());
}

TEST_F(DeploymentNodesTest, PreparingSeveralWritesThemAllAndFreeingLeavesOthersAlone)
{
    Build("Combat/Action/Prepare agent", {"Sentry", 3});
    WantSetOutput();
    EXPECT_EQ(SUCCESS, Finish());
    const AgentList prepared = Output<Quillon::AgentSet>()->Agents();
    ASSERT_EQ(3, Count(prepared));
    EXPECT_THAT(prepared, testing::Each(testing::Ne(nullptr)));
    EXPECT_EQ(3, FreeSentries());
    // The output lists the agents with the lower id first.
    EXPECT_LT(prepared[0]->id, prepared[1]->id);

    // With three parked already, preparing four takes them again and makes one more: none is counted twice.
    Build("Combat/Action/Prepare agent", {"Sentry", 4});
    WantSetOutput();
    EXPECT_EQ(SUCCESS, Finish());
    const AgentList again = Output<Quillon::AgentSet>()->Agents();
    ASSERT_EQ(4, Count(again));
    // A set of pointers drops repeats, so a size of 4 means four different agents.
    EXPECT_EQ(4u, (std::set<Agent*>{again[0].Get(), again[1].Get(), again[2].Get(), again[3].Get()}).size());
    // Four and not seven: the three parked ones were used again and one was added.
    EXPECT_EQ(4, FreeSentries());

    // Neither call names a deployed agent, as the enemy was spawned by the fixture and the second
    // call gives no parameter. Both succeed and the pool stays at four.
    EXPECT_EQ(SUCCESS, Run("Agent/Manage/Free deployed agent", {enemy}));
    EXPECT_EQ(SUCCESS, Run("Agent/Manage/Free deployed agent"));
    EXPECT_EQ(4, FreeSentries());
}

TEST_F(DeploymentNodesTest, DestroyCoverMarksTheCoversThatTheSoldiersHold)
{
    const auto cover = New<Quillon::SmartObject>("Cover", "Cover", 0.5f, &SceneObject::Create("Cover"));
    me->AddModule(New<Quillon::SmartObjectModule>(New<Quillon::SmartObjectInteractor>()));
    // The hold is recorded twice, in the module and on the blackboard, and only for this soldier;
    // the enemy holds nothing.
    me->GetModule<Quillon::SmartObjectModule>()->Use(cover, "");
    me->GetModule<Quillon::BlackboardModule>()->data->Set<Quillon::SmartObject>(BlackboardHelper::COVER, cover);

    // One holder in the set is enough for success. The enemy alone, further down, makes the node
    // fail.
    EXPECT_EQ(SUCCESS, Run("Combat/Action/Destroy Cover", {SetOf({me, enemy})}));
    // The cover is only flagged in its own data, and the soldier's hold on it is released in the
    // same walk.
    EXPECT_TRUE(cover->data->Get<bool>(CoverSmartObjectComponent::DESTROY));
    EXPECT_FALSE(me->GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("Cover"));

    EXPECT_EQ(FAILURE, Run("Combat/Action/Destroy Cover", {enemy}));
}

TEST_F(DeploymentNodesTest, PositionsAreReadAndAnOriginIsSet)
{
    EXPECT_EQ(SUCCESS, Run("Agent/Get/Position", {enemy}));
    EXPECT_EQ(Vector3(-4, 0, 0), Output<Vector3>());

    SceneObject& crate = SceneObject::Create("Crate");
    crate.transform.SetPosition({1, 2, 3});
    EXPECT_EQ(SUCCESS, Run("SmartObject/Get/Position", {New<Quillon::SmartObject>("Crate", "Cover", 0.5f, &crate)}));
    EXPECT_EQ(Vector3(1, 2, 3), Output<Vector3>());

    // The origin can come from an agent, whose position is copied, or from a plain vector. A
    // missing agent fails the tree with one log line.
    EXPECT_EQ(SUCCESS, Run("Agent/Modify/Set Agent Origin", {me, enemy}));
    EXPECT_EQ(Vector3(-4, 0, 0), me->actor->position);
    EXPECT_EQ(SUCCESS, Run("Agent/Modify/Set Agent Origin", {me, Vector3(0, 0, 7)}));
    EXPECT_EQ(Vector3(0, 0, 7), me->actor->position);
    EXPECT_EQ(FAILURE, Run("Agent/Modify/Set Agent Origin", {me, Missing(Quillon::SymbolType::AGENT)}));
    EXPECT_EQ(1,
              console.Take("One of SetAgentOriginActionNode params was deemed invalid therefore the bt has failed."));
}

TEST_F(DeploymentNodesTest, TheParentIsAwaitedAndLifeIsTested)
{
    // Without the module there is no parent to read, and the node waits instead of failing. The
    // enemy next has the module but no parent yet, which is also a wait.
    me->RemoveModule<FamilyModule>();
    EXPECT_EQ(IN_PROGRESS, Run("Agent/Get/Parent"));
    EXPECT_EQ(IN_PROGRESS, Run("Agent/Get/Parent", {enemy}));
    enemy->GetModule<FamilyModule>()->SetParent(*me);
    // Walks the tree that the last Run built, so the waiting node itself picks up the new parent.
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_EQ(me, Output<Agent>());

    EXPECT_EQ(SUCCESS, Run("Combat/Target/Is Alive", {enemy}));
    EXPECT_EQ(FAILURE, Run("Combat/Target/Is Dead", {enemy}));
    enemy->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(FAILURE, Run("Combat/Target/Is Alive", {enemy}));
    EXPECT_EQ(SUCCESS, Run("Combat/Target/Is Dead", {enemy}));
    // Waiting for a parent and answering no to a life test are ordinary results and log nothing.
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(DeploymentNodesTest, OnlyTheBlueSideReportsAnOrdersEfficiency)
{
    std::vector<int> reported;
    for (const Ref<Agent>& soldier : {me, enemy}) {
        // Both soldiers get a listening module, so the enemy's silence can only come from its side
        // and not from a lack of feedback.
        const auto feedback = New<FeedbackModule>(nullptr, nullptr, nullptr);
        feedback->efficiencyAchieved.Bind({soldier.Get(), [&reported](int index) { reported.push_back(index); }});
        soldier->AddModule(feedback);
    }
    Build("Combat/Order/Register Efficiency", {2});
    Join(*enemy);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_EQ(SUCCESS, Walk(*enemy));
    // The index arrives as written, 2, and once, although both walks succeed.
    EXPECT_EQ(std::vector<int>{2}, reported);
}

} // namespace Halberd
