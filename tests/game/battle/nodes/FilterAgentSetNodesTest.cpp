/*
 * Exercises the behaviour-tree nodes that filter, order, count and extend sets of agents, and the
 * node that finds an agent by name. Each test builds a node from its library path and arguments,
 * walks it, and reads the result from outputs, sets and console. Filters with two outputs go
 * through Filter, which binds sets to the outputs before the walk, and are read with Kept and
 * Rejected; the other nodes go through Run. GoogleTest makes a new fixture for each test, so a
 * test may change or remove modules of the three soldiers without restoring them.
 */
#include "game/battle/nodes/FilterAgentSetNodes.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Job.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/symbols/EnumSymbols.h"
#include "game/helpers/battle/JobHelper.h"
#include "support/game/BattleNodeTest.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using Quillon::AgentList;
using Quillon::AgentSet;

class FilterAgentSetNodesTest : public Testing::BattleNodeTest
{
protected:
    // Nodes are built here by their path, so the library that knows these paths has to be loaded
    // before the first Build.
    FilterAgentSetNodesTest() { ProtoBehaviourNodeLibrary().Load(); }

    /// Runs a filter whose outputs hold sets, as a tree's symbols do.
    BehaviourState Filter(std::string_view path, const Arguments& arguments, int setOutputs = 2)
    {
        // The sets have to be bound between building and walking. The node skips an output that
        // holds no set, so a later binding would leave Kept and Rejected nothing to read.
        Build(path, arguments);
        BindSetOutputs(setOutputs);
        return Walk();
    }

    // Output 0 receives the agents that pass and output 1 the rest. Both helpers dereference the
    // set, so Rejected needs a run with two bound outputs; after a run with one, ask HasOutput
    // instead.
    AgentList Kept() { return Output<AgentSet>(0)->Agents(); }
    AgentList Rejected() { return Output<AgentSet>(1)->Agents(); }

    static Ref<Quillon::AbstractEnumSymbol> Status(StatusKind kind) { return New<StatusSymbolEnum>(kind); }
    static Ref<Quillon::AbstractEnumSymbol> StatOf(StatType stat) { return New<StatSymbolEnum>(stat); }

    static void Debuff(Agent& agent, int buffId)
    {
        // The negative amount makes this buff a debuff. The cleanse test adds a buff of +10 to the
        // same stat and expects it not to count.
        agent.GetModule<StatModule>()->AddBuff(buffId, static_cast<int>(StatType::BS_ARMOR), -10, 0, 0, true, false);
    }

    static void SetHealthRatio(Agent& agent, float ratio)
    {
        // The ratio is taken of the agent's own maximum: with a maximum of 200, a ratio of 0.4
        // sets the health to 80.
        const Ref<HealthModule> health = agent.GetModule<HealthModule>();
        health->SetHealth(health->MaxHealth() * ratio);
    }

    // Member initialisers run before the constructor's body, so the soldiers are spawned before
    // the node library is loaded.
    Ref<Agent> ada = SpawnSoldier({.name = "Adeyemi", .position = {2, 0, 0}});
    Ref<Agent> bran = SpawnSoldier({.name = "Brannock", .position = {4, 0, 0}});
    Ref<Agent> kit = SpawnSoldier({.name = "Okoro", .position = {6, 0, 0}});
};

TEST_F(FilterAgentSetNodesTest, ATwoOutputFilterSplitsTheSetInItsOrder)
{
    ada->GetModule<Quillon::ArchetypeModule>()->AddTag("MARKED");
    kit->GetModule<Quillon::ArchetypeModule>()->AddTag("MARKED");
    // The set is given against the order of spawning, so the expected {kit, ada} shows that the
    // filter keeps the order of its input and does not sort.
    EXPECT_EQ(SUCCESS, Filter("AgentSet/Filter/[Tag]", {SetOf({kit, bran, ada}), "MARKED"}));
    EXPECT_EQ((AgentList{kit, ada}), Kept());
    EXPECT_EQ((AgentList{bran}), Rejected());

    EXPECT_EQ(SUCCESS, Filter("AgentSet/Filter/[Tag]", {SetOf({kit, bran}), "MARKED"}, 1));
    EXPECT_EQ((AgentList{kit}), Kept());
    EXPECT_FALSE(HasOutput<AgentSet>(1)) << "an output that holds no set is left alone";

    // An empty set is valid input and gives two empty sets. A missing set, below, makes the node
    // fail with a warning.
    EXPECT_EQ(SUCCESS, Filter("AgentSet/Filter/[Tag]", {SetOf({}), "MARKED"}));
    EXPECT_TRUE(Kept().empty());
    EXPECT_TRUE(Rejected().empty());

    EXPECT_EQ(FAILURE, Filter("AgentSet/Filter/[Tag]", {Missing(Quillon::SymbolType::AGENT_SET), "MARKED"}));
    EXPECT_EQ(1, console.Take("FilterAgentSetByTagActionNode param missing was deemed invalid"));
}

TEST_F(FilterAgentSetNodesTest, TheCoverFilterKeepsTheAgentsThatHaveReachedTheirCover)
{
    // Ada stands on her cover, Bran is still far from his, and Kit holds none. The test's animator has no poses to
    // crouch in.
    const auto takeCover = [](Agent& agent, Vector3 spot) {
        agent.RemoveModule<Quillon::AnimationModule>();
        SceneObject& prop = SceneObject::Create("Cover");
        prop.transform.SetPosition(spot);
        const auto cover = New<Quillon::SmartObject>("Cover", "Cover", 0.5f, &prop);
        cover->AddComponent(New<CoverSmartObjectComponent>(*cover, CoverAnimationEnum::Default, 1));
        agent.AddModule(New<Quillon::SmartObjectModule>(New<Quillon::SmartObjectInteractor>()));
        agent.GetModule<Quillon::LocomotionModule>()->Stop();
        agent.GetModule<Quillon::SmartObjectModule>()->Use(cover, "");
        return cover;
    };
    // Ada's cover is at her own position. Bran's is at x = 20 while he stands at x = 4, so 16
    // units are left. Both use a cover, so using one is not enough to pass.
    takeCover(*ada, ada->actor->position);
    takeCover(*bran, {20, 0, 0});

    EXPECT_EQ(SUCCESS, Filter("AgentSet/Filter/[Cover]", {SetOf({ada, bran, kit})}));
    EXPECT_EQ((AgentList{ada}), Kept());
    EXPECT_EQ((AgentList{bran, kit}), Rejected());
}

TEST_F(FilterAgentSetNodesTest, OnlySoldiersMakeTheirTargetsResistANegativeStatus)
{
    // Ada alone gets a tenacity of 1. Bran keeps the value he was spawned with and is expected not
    // to resist.
    ada->GetModule<StatModule>()->Stat()[StatType::TENACITY] = 1;
    int successes = 0;
    // Counts the successful checks over all three runs. It has to reach 1 in the first and stay
    // there, so the positive status and the runner's changed job must not raise it.
    ada->GetModule<StatModule>()->tenacitySuccess.Bind({ada.Get(), [&](StatModule&) { ++successes; }});

    EXPECT_EQ(SUCCESS, Filter("AgentSet/Filter/[Tenacity Check]", {SetOf({ada, bran}), Status(StatusKind::STUN)}));
    EXPECT_EQ((AgentList{ada}), Kept());
    EXPECT_EQ((AgentList{bran}), Rejected());
    EXPECT_EQ(1, successes);

    Filter("AgentSet/Filter/[Tenacity Check]", {SetOf({ada}), Status(StatusKind::STEALTH)});
    EXPECT_TRUE(Kept().empty()) << "a positive status is never resisted";

    world->AddJob(New<Quillon::Job>(JobHelper::HEAL_LABEL));
    // The job goes to the runner, not to the target. Ada and the stun are the same as in the first
    // run, so a different result can come only from who runs the node.
    world->GetJobByName(JobHelper::HEAL_LABEL)->Apply(*me);
    Filter("AgentSet/Filter/[Tenacity Check]", {SetOf({ada}), Status(StatusKind::STUN)});
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(1, successes);
}

TEST_F(FilterAgentSetNodesTest, DebuffedAgentsCanBeNarrowedToOneBuff)
{
    Debuff(*ada, 11);
    Debuff(*bran, 12);
    Filter("AgentSet/Filter/[Debuffed]", {SetOf({ada, bran, kit})});
    EXPECT_EQ((AgentList{ada, bran}), Kept());
    // The optional second argument is a buff id. Ada is debuffed as well, but by buff 11, so she
    // joins kit among the rejected.
    Filter("AgentSet/Filter/[Debuffed]", {SetOf({ada, bran, kit}), 12});
    EXPECT_EQ((AgentList{bran}), Kept());
    EXPECT_EQ((AgentList{ada, kit}), Rejected());
}

TEST_F(FilterAgentSetNodesTest, HealthAndStatThresholdsAreStrict)
{
    SetHealthRatio(*ada, 0.4f);
    SetHealthRatio(*bran, 0.5f);
    SetHealthRatio(*kit, 0.6f);
    const Ref<AgentSet> all = SetOf({ada, bran, kit});
    // The last argument picks the side: false keeps the agents below the threshold, true those
    // above it. Bran sits exactly on 0.5 and so appears in neither result.
    Run("AgentSet/Filter/[Health]", {all, 0.5f, false});
    EXPECT_EQ((AgentList{ada}), Output<AgentSet>()->Agents());
    Run("AgentSet/Filter/[Health]", {all, 0.5f, true});
    EXPECT_EQ((AgentList{kit}), Output<AgentSet>()->Agents());

    bran->GetModule<StatModule>()->Stat()[StatType::TENACITY] = 0.2f;
    // Ada and kit are put exactly on the threshold of 0.0, which a strict comparison leaves out;
    // bran's 0.2 is above it.
    ada->GetModule<StatModule>()->Stat()[StatType::TENACITY] = 0;
    kit->GetModule<StatModule>()->Stat()[StatType::TENACITY] = 0;
    Run("AgentSet/Filter/[Stat]", {all, StatOf(StatType::TENACITY), 0.0f, true});
    EXPECT_EQ((AgentList{bran}), Output<AgentSet>()->Agents());
}

TEST_F(FilterAgentSetNodesTest, AgentsToCleanseAreDebuffedOrUnderCrowdControl)
{
    // Each agent shows one case: ada has a crowd control and no added debuff, bran a debuff and no
    // crowd control, and kit a buff that raises the stat. Either of the first two is enough by
    // itself.
    ada->GetModule<StatusModule>()->AddStatus(StatusKind::ROOT, 5, *me);
    Debuff(*bran, 3);
    kit->GetModule<StatModule>()->AddBuff(4, static_cast<int>(StatType::BS_ARMOR), 10, 0, 0, true, false);
    EXPECT_EQ(SUCCESS, Run("AgentSet/Filter/[ToCleanse]", {SetOf({ada, bran, kit})}));
    EXPECT_EQ((AgentList{ada, bran}), Output<AgentSet>()->Agents());
}

TEST_F(FilterAgentSetNodesTest, AliveKeepsLivingSoldiersAndOtherJobsOnRequest)
{
    world->AddJob(New<Quillon::Job>(JobHelper::DEPLOYED));
    world->GetJobByName(JobHelper::DEPLOYED)->Apply(*bran);
    kit->GetModule<HealthModule>()->Kill();
    const Ref<AgentSet> all = SetOf({ada, bran, kit});
    // Without the flag, bran is left out for his job although he lives. With it he is kept, while
    // kit stays out both times because he is dead.
    Run("AgentSet/Filter/[Alive]", {all});
    EXPECT_EQ((AgentList{ada}), Output<AgentSet>()->Agents());
    Run("AgentSet/Filter/[Alive]", {all, true});
    EXPECT_EQ((AgentList{ada, bran}), Output<AgentSet>()->Agents());
}

TEST_F(FilterAgentSetNodesTest, ImmuneAndVulnerablePartTheAgentsThatHaveStats)
{
    // The stat table is indexed by status kind as well as by stat type. A value of 1 at the index
    // of STUN makes ada immune to it.
    ada->GetModule<StatModule>()->Stat()[static_cast<int>(StatusKind::STUN)] = 1;
    // Without stats bran is in neither result, so the two filters do not add up to the whole set.
    // Kit has stats but no immunity set, and counts as vulnerable.
    bran->RemoveModule<StatModule>();
    const Ref<AgentSet> all = SetOf({ada, bran, kit});
    Run("AgentSet/Filter/[Immune]", {all, Status(StatusKind::STUN)});
    EXPECT_EQ((AgentList{ada}), Output<AgentSet>()->Agents());
    Run("AgentSet/Filter/[Vulnerable]", {all, Status(StatusKind::STUN)});
    EXPECT_EQ((AgentList{kit}), Output<AgentSet>()->Agents());
}

TEST_F(FilterAgentSetNodesTest, TargetingAgentKeepsThoseThatAimAtIt)
{
    ada->GetModule<TargetModule>()->SetTargetAgent(me.Get());
    kit->GetModule<TargetModule>()->SetTargetAgent(bran.Get());
    // With no second argument the runner is the agent aimed at, so ada passes. Given bran below,
    // the same set yields kit.
    Filter("AgentSet/Filter/[Targeting Agent]", {SetOf({ada, bran, kit})});
    EXPECT_EQ((AgentList{ada}), Kept());
    EXPECT_EQ((AgentList{bran, kit}), Rejected());
    Filter("AgentSet/Filter/[Targeting Agent]", {SetOf({ada, bran, kit}), bran});
    EXPECT_EQ((AgentList{kit}), Kept());
}

TEST_F(FilterAgentSetNodesTest, OrderByHealthPutsAgentsWithoutHealthFirstThenTheLowest)
{
    ada->GetModule<HealthModule>()->SetHealth(500);
    bran->GetModule<HealthModule>()->SetHealth(100);
    kit->GetModule<HealthModule>()->SetHealth(300);
    me->RemoveModule<HealthModule>();
    const Ref<AgentSet> set = SetOf({ada, bran, me, kit});
    // The node sorts the given set itself, so the order is read from that set and not from an
    // output. An agent without health comes before the lowest value: me, then 100, 300 and 500.
    EXPECT_EQ(SUCCESS, Run("AgentSet/Order/[Health]", {set}));
    EXPECT_EQ((AgentList{me, bran, kit, ada}), set->Matches());
}

TEST_F(FilterAgentSetNodesTest, OrderByStatNamesAnAgentWithoutStatsAndPutsItFirst)
{
    ada->GetModule<StatModule>()->Stat()[StatType::TENACITY] = 0.5f;
    kit->GetModule<StatModule>()->Stat()[StatType::TENACITY] = 0.1f;
    bran->RemoveModule<StatModule>();
    const Ref<AgentSet> set = SetOf({ada, kit, bran});
    EXPECT_EQ(SUCCESS, Run("AgentSet/Order/[Stat]", {set, StatOf(StatType::TENACITY)}));
    EXPECT_EQ((AgentList{bran, kit, ada}), set->Matches());
    // The message is expected once, although a sort may look at the same agent in several
    // comparisons.
    EXPECT_EQ(1, console.Take("Name: Brannock has no stat module."));
}

TEST_F(FilterAgentSetNodesTest, CountAndExpendWorkOnTheSet)
{
    const Ref<AgentSet> set = SetOf({ada, bran});
    EXPECT_EQ(SUCCESS, Run("AgentSet/Manage/Count", {set}));
    EXPECT_EQ(2, Output<int>());

    // The argument is kept in a variable because its symbol is needed after the run: the node
    // stores the longer set under that symbol, where it is read back through the data proxy.
    const Testing::BattleNodeTest::Argument parameter(set);
    EXPECT_EQ(SUCCESS, Run("AgentSet/Manage/Expend Agent Set", {parameter, ada}));
    const Ref<AgentSet> expended = node->dataProxy->AccessData<AgentSet>(me.Get(), *parameter.symbol);
    // Ada was in the set already and is appended again, so the node does not remove duplicates.
    EXPECT_EQ((AgentList{ada, bran, ada}), expended->Agents());
    EXPECT_EQ((AgentList{ada, bran}), set->Agents()) << "the old set is left as it was";
}

TEST_F(FilterAgentSetNodesTest, FindAgentByNameNeedsAnAgentsObject)
{
    EXPECT_EQ(FAILURE, Run("Agent/Find/Find Agent [Name]", {"Nobody"}));
    EXPECT_EQ(1, console.Take("Find Agent Action node : Not found"));

    // An object of that name exists but has no AgentController, which gives another warning than a
    // name that is not found.
    SceneObject::Create("Crate");
    EXPECT_EQ(FAILURE, Run("Agent/Find/Find Agent [Name]", {"Crate"}));
    EXPECT_EQ(1, console.Take("Find Agent Action node : Game object found is not an agent"));

    SceneObject& sentry = SceneObject::Create("Sentry");
    // The search goes by the name of the scene object, and the controller links it to the agent.
    // Ada is therefore found as "Sentry", though her own name is "Adeyemi".
    sentry.AddComponent<Quillon::AgentController>().agent = ada;
    EXPECT_EQ(SUCCESS, Run("Agent/Find/Find Agent [Name]", {"Sentry"}));
    EXPECT_EQ(ada, Output<Agent>());
}

} // namespace Halberd
