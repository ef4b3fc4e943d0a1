/*
 * Runs pieces of the state machine library on a live agent, mostly inside tiny YAML machines. The
 * fixture's helpers wrap a path and its parameters in such a machine, start it on the shared
 * agent, tick the world and read the outcome from the blackboard or the state index. Blackboard
 * values outlast the machine that wrote them, so later steps of a test can build on earlier ones.
 * The first two tests walk whole catalogues instead.
 */
#include "ai/foundation/geometry/Polygon.h"
#include "ai/navigation/waypoints/PathManager.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/MailboxModule.h"
#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/state-machines/AbstractFSMLoader.h"
#include "ai/runtime/state-machines/FSMGraph.h"
#include "ai/runtime/world/Job.h"
#include "support/ai/BehaviourTest.h"
#include "support/ai/SampleNavmeshes.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Quillon {

namespace {

class FSMLibraryTest : public BehaviourTest
{
protected:
    FSMLibraryTest() { world->GetTeamByName("Blue")->Add(*agent); }

    /// Runs one action, which may use the blackboard's symbols below, for two ticks.
    void Act(std::string_view path, std::string_view parameters = "", std::string_view output = "")
    {
        // Doubled braces are fmt's escape for YAML's own. SYMBOLS comes in as an argument, so its
        // single braces stay as they are.
        RunMachine(*agent,
                   fmt::format("{}states: {{A: {{\"{}\": [{}], out: [{}]}}}}", SYMBOLS, path, parameters, output));
        Tick(2);
    }

    // States are numbered as written, so index 1 after one tick means the connection to B was met.
    // Each call starts a new machine in A.
    bool Holds(std::string_view path, std::string_view parameters = "")
    {
        RunMachine(*agent,
                   fmt::format("{}states: {{A: {{to: {{B: {{\"{}\": [{}]}}}}}}, B: }}", SYMBOLS, path, parameters));
        Tick();
        return StateOf(*agent) == 1;
    }

    // A search that finds no one writes null over the earlier pick.
    Ref<Agent> Pick(std::string_view path, std::string_view parameters = "")
    {
        Act(path, parameters, "other");
        return data.Get<Agent>("other");
    }

    Ref<Agent> SpawnIn(std::string_view teamName, Vector3 position)
    {
        const Ref<Agent> spawned = SpawnBody(position);
        world->GetTeamByName(teamName)->Add(*spawned);
        return spawned;
    }

    LocomotionModule& GiveLegs()
    {
        const auto engine = New<Engine>();
        engine->maxSpeed = 5;
        engine->angularSpeed = 720;
        agent->AddModule(New<LocomotionModule>(engine));
        return *agent->GetModule<LocomotionModule>();
    }

    // In parameters a bare name means one of these symbols, quoted text a literal. Declaring a
    // symbol stores no value: seat counts as missing until a test sets it.
    static constexpr std::string_view SYMBOLS =
        "blackboard: {i: int, f: float, v: vector3, nan: float, other: agent, set: agentSet, seat: smartObject}\n";

    // Must stay above data, whose initialiser needs the agent.
    const Ref<Agent> agent = SpawnBody({});
    DataContainer& data = Blackboard(*agent);
};

// Add is expected to be true for each path, so a second path with the same type fails by name.
// typeid compares the real classes and GetType what they report, which catches both a Clone that
// yields a base class and a class that reports its parent's type.
template <class Piece>
void ExpectDistinctPrototypes(int count)
{
    const auto& catalogue = Provider<Piece>::Instance();
    OrderedSet<const TypeInfo*> types;
    for (const std::string& path : catalogue.GetKeys()) {
        const Ref<Piece> prototype = catalogue.Get(path);
        const Ref<Piece> clone = prototype->Clone();
        EXPECT_NE(clone, prototype) << path;
        EXPECT_EQ(typeid(*clone.Get()), typeid(*prototype.Get())) << path;
        EXPECT_TRUE(types.Add(&clone->GetType())) << path;
    }
    EXPECT_EQ(types.Size(), count);
}

TEST_F(FSMLibraryTest, EveryPathResolvesAndClonesToAClassOfItsOwn)
{
    ExpectDistinctPrototypes<AbstractFSMConnection>(47);
    ExpectDistinctPrototypes<AbstractFSMAction>(67);
    ExpectDistinctPrototypes<AbstractFSMFlavour>(8);
}

TEST_F(FSMLibraryTest, NoPieceStopsTheTickOfAnAgentWithoutModulesOrData)
{
    // Each path gets an agent and a machine of its own with null parameters, and the single tick
    // below runs them all. The pattern arrives at run time, hence fmt::runtime.
    const auto run = [this](std::string_view pattern, const IProvider& catalogue) {
        for (const std::string& path : catalogue.GetKeys()) {
            RunMachine(*SpawnAgent(), fmt::format(fmt::runtime(pattern), path));
        }
    };
    run(R"(states: {{A: {{"{}": [~, ~, ~], out: [~]}}}})", Provider<AbstractFSMAction>::Instance());
    run(R"(states: {{A: {{to: {{A: {{"{}": [~, ~]}}}}}}}})", Provider<AbstractFSMConnection>::Instance());
    run(R"(states: {{A: {{before: {{"{}": [~, ~]}}}}}})", Provider<AbstractFSMFlavour>::Instance());
    Tick();
    EXPECT_EQ(console.Take("AgentSet is Empty in Node"), 3);
}

TEST_F(FSMLibraryTest, ConnectionsCompareValuesAndSides)
{
    data.Set<float>("nan", std::nanf(""));
    data.Set<Agent>("other", SpawnBody({-2, 0, 1}));
    // No value is converted: 3.0 is not the int 3, and the float nan does not exist as an int. NaN
    // equals itself and sorts below -1000, unlike with the C++ operators. The agent stands at the
    // origin facing +z; its own position counts as behind it, and a point straight behind counts
    // as on the right.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Math/Numeric/Less Than [int]", "3, 3", false},
        {"Math/Numeric/Greater Than [int]", "4, 3", true},
        {"Math/Numeric/Equal [int]", "3, 3.0", false},
        {"Math/Numeric/!Equal [int]", "3, i", true},
        {"Math/Numeric/Equal [float]", "nan, nan", true},
        {"Math/Numeric/Less Than [float]", "nan, -1000.0", true},
        {"Math/Numeric/Greater Than [float]", "nan, -1000.0", false},
        {"Math/Logic/Equal [bool]", "false, false", true},
        {"Math/Logic/Is False?", "~", true},
        {"Knowledge/Data Exist [int]", "nan", false},
        {"Knowledge/Data Missing [SmartObject]", "seat", true},
        {"Math/Agent - Point/Is Point Behind", "ME, ME.position", true},
        {"Math/Agent - Point/Is Point On Right", "ME, [0, 0, -1]", true},
        {"Math/Agent - Point/Is Point On Left", "ME, [1, 0, 0]", false},
        {"Math/Agent - Agent/Is Agent On Left", "ME, other", true},
        {"Math/Agent - Agent/Is Agent Infront", "ME, other", true},
        {"Math/Agent - Agent/Is Agent Behind", "ME, ~", false},
    };
    for (const auto& [path, parameters, isMet] : cases) {
        EXPECT_EQ(Holds(path, parameters), isMet) << path << " of " << parameters;
    }
}

TEST_F(FSMLibraryTest, NumbersAreComputedOnceInEachVisit)
{
    // Act ticks twice, so repeated work would show: Sub leaves i at 5, Increment makes it 8 and
    // not 11, Mult 16 and not 32. These rows depend on their order. Division truncates towards
    // zero, gives 0 for a zero divisor, and wraps like addition. In Sub, 2.0 is no int and counts
    // as 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Math/Divide", "7, -2", -3},
        {"Math/Divide", "5, 0", 0},
        {"Math/Divide", "-2147483648, -1", INT_MIN},
        {"Math/Add", "2147483647, 1", INT_MIN},
        {"Math/Sub", "5, 2.0", 5},
        {"Math/Increment [int]", "i, 3", 8},
        {"Math/Mult", "i, 2", 16},
    };
    for (const auto& [path, parameters, result] : cases) {
        Act(path, parameters, "i");
        EXPECT_EQ(data.Get<int>("i"), result) << path << " of " << parameters;
    }
    Act("Math/Vector3/Distance", "ME, [3, 0, 4]", "f");
    EXPECT_EQ(data.Get<float>("f"), 5.0f);
    Act("Math/Vector3/Cross [Normalized]", "[2, 0, 0], [0, 3, 0]", "v");
    EXPECT_EQ(data.Get<Vector3>("v"), Vector3(0, 0, 1));
}

TEST_F(FSMLibraryTest, AgentsArePickedSeenAndFiltered)
{
    const Ref<Agent> far = SpawnIn("Red", {0, 0, 6});
    const Ref<Agent> near = SpawnIn("Red", {0, 0, 3});
    const Ref<Agent> behind = SpawnIn("Red", {0, 0, -3});
    const Ref<Agent> mate = SpawnIn("Blue", {0, 0, 2});
    // near and behind are both 3 away; the tie goes to near, spawned first. mate is closer but on
    // the agent's own team.
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Enemy, Closest]"), near);
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Team, Last]", "'Red'"), behind);
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Job, First]", "'Cook'"), nullptr);

    const auto eyes = New<VisionModule>(New<Vision>());
    agent->AddModule(eyes);
    eyes->Pause();
    Settle();
    // Parallel lists: a distance belongs to the id at the same index.
    eyes->nearAgentsId = {mate->id, near->id, far->id};
    eyes->nearAgentsDistance = {2, 3, 6};
    EXPECT_TRUE(Holds("Vision/See Agent [Team]", "'Red'"));
    EXPECT_FALSE(Holds("Vision/See Agent [Team]", "'Green'"));
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Team, Visible]", "~, 'Blue'"), mate);
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Enemy, Visible]"), near);
    world->AddJob(New<Job>("Cook"))->Apply(*far);
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Job, Visible]", "'Cook'"), far);
    // other still holds far from the pick above.
    EXPECT_TRUE(Holds("Vision/See Agent", "other"));

    // The filters change the set in place, from mate, near and far to near and far, then to near:
    // far is exactly 6 away, and the limit itself is left out. A single remaining agent makes the
    // random pick certain.
    Act("Vision/Seen Agents", "", "set");
    Act("Knowledge/AgentSet/Filter/Filter [Team]", "set, 'Red'");
    Act("Knowledge/AgentSet/Filter/Filter [Distance]", "set, 6.0");
    EXPECT_EQ(data.Get<AgentSet>("set")->Matches(), AgentList{near});
    EXPECT_EQ(Pick("Knowledge/AgentSet/Select/Pick [Random]", "set"), near);
}

TEST_F(FSMLibraryTest, APickByKeyKeepsWhatItFoundUntilItsStateIsEnteredAgain)
{
    const Ref<Agent> scout = SpawnIn("Red", {0, 0, 3});
    world->SetTag("scout", *scout);
    Act("Knowledge/Agent/Pick [Tag]", "'scout'", "other");
    // The machine stays in A, so the search is not repeated. Pick then starts another machine,
    // which searches afresh and finds no one.
    world->RemoveAgent(*scout);
    Tick(2);
    EXPECT_EQ(data.Get<Agent>("other"), scout);
    EXPECT_EQ(Pick("Knowledge/Agent/Pick [Tag]", "'scout'"), nullptr);
}

TEST_F(FSMLibraryTest, MailAndBlackboardsReachOtherAgents)
{
    const Ref<Agent> mate = SpawnIn("Blue", {});
    RunMachine(*mate, R"(
states:
  Wait: {to: {Read: {Message/Has Mail: "help"}}}
  Read: {before: {Message/Read: "help"}, to: {Done: {Message/!Has Mail: "help"}}}
  Done:
)");
    Tick(2);
    EXPECT_EQ(StateOf(*mate), 0);
    Act("Message/Broadcast", "'help'");
    Tick();
    // Done needs the mail gone, so index 2 also shows that Message/Read took it from the box.
    EXPECT_EQ(StateOf(*mate), 2);

    data.Set<Agent>("other", mate);
    Act("Knowledge/Agent Blackboard/Write [int]", "other, 'rank', 4");
    EXPECT_EQ(Blackboard(*mate).Get<int>("rank"), 4);
}

TEST_F(FSMLibraryTest, ASmartObjectIsUsedUntilItsLayerIsCeased)
{
    const auto hands = New<SmartObjectModule>(New<SmartObjectInteractor>());
    agent->AddModule(hands);
    const auto seat = New<SmartObject>("Seat", "Furniture", 1.0f, &SceneObject::Create("Seat"));
    world->AddSmartObject(seat);
    data.Set<SmartObject>("seat", seat);

    Act("SmartObject/Use", "seat, false, ~");
    EXPECT_EQ(hands->GetCurrentSmartObject("Furniture"), seat);
    Act("SmartObject/Cease", "'Furniture'");
    EXPECT_EQ(seat->NumAgentsUsing(), 0);
}

TEST_F(FSMLibraryTest, AllWhoDestroyAnAgentGoOnOnceItHasLeft)
{
    // Both killers share one compiled graph; their own blackboards name the victim.
    const Ref<FSMGraph> machine = CompileMachine(R"(
blackboard: {victim: agent}
states: {Kill: {Agent/Destroy: victim, to: {Done: {Agent/Agent Removed: victim}}}, Done: }
)");
    const Ref<Agent> victim = SpawnAgent();
    const Handle<SceneObject> body = victim->actor->sceneObject;
    const AgentList killers{agent, SpawnAgent()};
    for (const Ref<Agent>& killer : killers) {
        Blackboard(*killer).Set<Agent>("victim", victim);
        RunMachine(*killer, machine);
    }
    Tick(2);
    EXPECT_FALSE(body);
    EXPECT_EQ(StateOf(*killers[0]), 1);
    EXPECT_EQ(StateOf(*killers[1]), 1);
}

TEST_F(FSMLibraryTest, APatrolTurnsAndThenFollowsItsPath)
{
    GiveLegs();
    const auto path = New<Graph<Vector3>>(true);
    path->FillFromList({{3, 0, 0}, {6, 0, 0}, {6, 0, 3}}, false);
    path->Nodes()[2]->tag = "gate";
    world->pathManager->AddWaypointsGraph("Walls", path);
    // Lost names an unknown path and must not hold the machine up; a connection without a
    // condition is simply taken. Half gives no order, so the walk begun in Walk has to carry on to
    // the gate. Adding ~ leaves a vector unchanged, which copies it into the blackboard.
    RunMachine(*agent, R"(
blackboard: {facing: vector3, end: vector3}
states:
  Lost: {Navigation/Follow Path: "Nowhere", to: {Turn: }}
  Turn: {before: {Locomotion/Look At: [[9, 0, 0]]}, Math/Add: [ME.direction, ~], out: facing, to: {Walk: }}
  Walk: {Navigation/Follow Path: "Walls", to: {Half: {Navigation/Count Waypoint: 2}}}
  Half: {to: {End: {Navigation/Has Waypoint Tag: "gate"}}}
  End: {Math/Add: [ME.position, ~], out: end}
)");
    // Index 3 is Half, entered at the second waypoint, (6, 0, 0).
    ASSERT_TRUE(RunUntil([&] { return StateOf(*agent) == 3; }));
    EXPECT_NEAR(agent->actor->position.x, 6, 0.6f);
    ASSERT_TRUE(RunUntil([&] { return data.ContainKey("end"); }));
    EXPECT_NEAR(data.Get<Vector3>("end").z, 3, 0.6f);
}

TEST_F(FSMLibraryTest, AChaseFollowsATargetThatOnlyCreeps)
{
    LocomotionModule& legs = GiveLegs();
    const Ref<Agent> target = SpawnBody({0, 0, 2});
    data.Set<Agent>("other", target);
    Act("Locomotion/Move [Dynamic]", "other, 0.5");
    // Eighty steps of 0.1 take the target from z = 2 to 10. A move that ignored each small step by
    // itself would stay near 2.
    for (int step = 0; step < 80; ++step) {
        target->actor->position.z += 0.1f;
        Tick();
    }
    EXPECT_NEAR(agent->actor->position.z, 10, 1.5f);

    Act("Locomotion/Move [Static]", "[0, 0, 50]");
    // This is the machine of the second Act; stopping it must halt the legs too.
    agent->GetModule<FsmModule>()->StopFSM("Machine2");
    EXPECT_FALSE(legs.Running());
}

TEST_F(FSMLibraryTest, ExploringCoversTheMeshAndSurvivesMovesThatArriveAtOnce)
{
    LocomotionModule& legs = GiveLegs();
    int arrivals = 0;
    legs.destinationReached.Bind({&legs, [&](LocomotionModule&) { ++arrivals; }});
    Act("Locomotion/Explore", "0.1");
    // Without a mesh, each of the two ticks brings an arrival at once, and exploring goes on.
    EXPECT_EQ(arrivals, 2);

    // Four cells of size 4 span x from 0 to 16, so the checks below ask for the last cell and then
    // the first.
    const auto mesh = Testing::MakeSquareNavmesh({"...."}, 4);
    world->AddNavigationSupport(mesh);
    agent->AddModule(New<NavigationModule>(New<Gps>()));
    Act("Navigation/Defination Navigation", "'" + mesh->name + "'");
    Act("Locomotion/Explore", "0.1");
    EXPECT_TRUE(RunUntil([&] { return agent->actor->position.x > 12; }));
    EXPECT_TRUE(RunUntil([&] { return agent->actor->position.x < 4; }));

    // The new machine ends the exploring, but a move already under way may still arrive once.
    Act("Wait/Wait [Edge]");
    arrivals = 0;
    RunSeconds(10);
    EXPECT_LE(arrivals, 1);
}

} // namespace

} // namespace Quillon
