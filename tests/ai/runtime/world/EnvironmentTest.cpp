/*
 * Feeds a world of agents with clock times and checks which updates become ticks, what listeners
 * are told and what is left afterwards. The timing tests drive Update() by hand, two of them on an
 * Environment of their own, while the others mostly use the fixture's `world` and its Tick().
 * Agents, modules, teams and jobs act on each other through that world, so many tests bind
 * listeners that record into local variables and then compare the order of the entries as well as
 * their content.
 */
#include "ai/foundation/registries/Marker.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "engine/loop/Time.h"
#include "support/ai/WorldTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

// Counts the updates that reach it while it is bound: from Initialize() until Pause(), and again
// after Resume().
class CountingModule : public AbstractModule
{
    DECLARE_TYPE(CountingModule, AbstractModule);

public:
    int updates = 0;

    void Initialize(Environment& environment) override { BindUpdate(environment); }
    void Update(Environment& environment) override { ++updates; }
    void Pause() override { UnbindUpdate(); }
    // The environment is reached through the owner, so the module must belong to an agent that is
    // in a world by the time this is called.
    void Resume() override { BindUpdate(*owner->GetEnvironment()); }
};

// Adds nothing but a type of its own, so that lookups by the base and by the derived class can be
// told apart.
class DerivedModule final : public CountingModule
{
    DECLARE_TYPE(DerivedModule, CountingModule);
};

using EnvironmentTest = WorldTest;

TEST_F(EnvironmentTest, TicksAfterTheStartUpSkipAndNeverCatchesUp)
{
    Environment other(1);
    std::vector<int> tickSteps;
    int step = 0;
    other.updated.Bind({&other, [&](Environment&) { tickSteps.push_back(step); }});
    const auto advance = [&](double seconds) {
        ++step;
        TestClock().Advance(seconds);
        other.Update(Time::RealTime());
    };

    // Steps of 0.02 s against ticks of 1/30 s: one step is too short for a tick and two are
    // enough, so once the start-up is over the ticks fall on every second step, 13, 15 and 17.
    while (step < 17) {
        advance(0.02);
    }
    // Step 18 brings 5 s at once, time for about 150 ticks, and yields a single tick with all of
    // it as its delta. Step 19 adds no time and must not tick, which shows that no backlog is left
    // over.
    advance(5);
    EXPECT_NEAR(other.UpdateDeltaTime(), 5, 1e-4);
    advance(0);
    EXPECT_THAT(tickSteps, ElementsAre(13, 15, 17, 18));
}

TEST_F(EnvironmentTest, APauseKeepsTheTimeLeftAndAStrayResumeDoesNothing)
{
    const double start = Time::RealTime();
    int resumes = 0;
    world->resumed.Bind({world.Get(), [&](Environment&) { ++resumes; }});

    // At the pause 0.02 s of the 1/30 s are used up and about 0.013 s are left, so after the
    // resume at 5.02 the tick is due near 5.033: not yet at 5.03, but at 5.04. An interval begun
    // anew on resuming would be due only near 5.053.
    world->Pause(start + 0.02);
    world->Update(start + 3.0);
    world->Resume(start + 5.02);
    const float resumedAt = world->LastUpdateTime();
    world->Update(start + 5.03);
    EXPECT_EQ(world->LastUpdateTime(), resumedAt);
    world->Update(start + 5.04);
    // The delta counts from the resume, 5.04 - 5.02, and leaves out the 5 s spent paused.
    EXPECT_NEAR(world->UpdateDeltaTime(), 0.02f, 1e-4);

    // The world is running already, so this call may neither shift its time nor signal `resumed`
    // again. The next tick is then at 5.08, which is 0.06 s after the resume at 5.02.
    world->Resume(start + 5.05);
    world->Update(start + 5.08);
    EXPECT_NEAR(world->LastUpdateTime() - resumedAt, 0.06f, 1e-4);
    EXPECT_EQ(resumes, 1);
}

TEST_F(EnvironmentTest, AWorldMadeLateInALongRunStepsExactlyAsAnEarlyOne)
{
    // Frames of 1/60 s against ticks of 1/30 s: the ticks fall on frames, where rounding decides.
    const auto steps = [this] {
        Environment late(1);
        late.SetSkippedFrames(0);
        late.Start();
        std::vector<std::pair<int, float>> ticks;
        for (int frame = 0; frame < 600; ++frame) {
            TestClock().Advance(1.0 / 60);
            late.Update(Time::RealTime());
            // A tick is recognised by a changed LastUpdateTime. The last entry holds the previous
            // time, and -1 takes its place while the list is empty.
            if (late.LastUpdateTime() != (ticks.empty() ? -1.0f : ticks.back().second)) {
                ticks.emplace_back(frame, late.LastUpdateTime());
            }
        }
        return ticks;
    };
    const auto early = steps();
    TestClock().Advance(12345.678);
    const auto late = steps();

    // 600 frames of 1/60 s make 10 s, or about 300 ticks. Without a lower bound, two empty lists
    // would pass as equal.
    EXPECT_GT(early.size(), 250u);
    // Both the frames and the float times must match exactly, so a world has to count time from
    // its own start: the clock is more than 12345 s further on in the second run.
    EXPECT_EQ(early, late);
}

TEST_F(EnvironmentTest, TheTimeScaleStretchesDeltasButNotTheTickRate)
{
    std::vector<float> previousScales;
    world->timeScaled.Bind({world.Get(), [&](float previous, Environment&) { previousScales.push_back(previous); }});
    // Setting the scale that is already in force signals nothing. Only the change to 2 is
    // recorded, with the scale that it replaced.
    world->SetTimeScale(1);
    world->SetTimeScale(2);
    Tick(2);

    EXPECT_NEAR(world->UpdateDeltaTime(), 2 * TICK, 1e-4);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THAT(previousScales, ElementsAre(1));
}

TEST_F(EnvironmentTest, ModulesRunFromJoiningUntilRemoval)
{
    const auto agent = MakeAgent();
    EXPECT_FALSE(agent->GetModule<CountingModule>());
    const auto module = New<DerivedModule>();
    agent->AddModule(module);
    // The derived module already serves as the agent's CountingModule, so this one is not kept and
    // the list stays at one. In the opposite order both are kept, as the next test shows.
    agent->AddModule(New<CountingModule>());
    world->AddAgent(agent);
    Tick(2);
    EXPECT_EQ(agent->GetModule<CountingModule>(), module);
    EXPECT_EQ(agent->Modules().size(), 1u);

    // Removal matches by class as the lookup does, so it takes out the derived module. Its count
    // stays at the two ticks before, and a second removal finds no match and throws.
    agent->RemoveModule<CountingModule>();
    Tick();
    EXPECT_EQ(module->updates, 2);
    EXPECT_THROW(agent->RemoveModule<CountingModule>(), InvalidOperationError);
}

TEST_F(EnvironmentTest, EachClassOfModuleAskedForFindsItsOwnFirstModule)
{
    const auto agent = MakeAgent();
    const auto counting = New<CountingModule>();
    agent->AddModule(counting);
    EXPECT_FALSE(agent->GetModule<DerivedModule>());
    EXPECT_EQ(agent->GetModule<CountingModule>(), counting);

    const auto derived = New<DerivedModule>();
    agent->AddModule(derived);
    EXPECT_EQ(agent->GetModule<DerivedModule>(), derived);
    EXPECT_EQ(agent->GetModule<CountingModule>(), counting);
    // Both modules match the common base, and the one added first is returned.
    EXPECT_EQ(agent->GetModule<AbstractModule>(), counting);
}

TEST_F(EnvironmentTest, PausingAndResumingDuringATickNeverDoublesAnUpdate)
{
    const auto module = SpawnAgent()->GetOrAddModule<CountingModule>();
    module->Pause();
    // The module is paused when the first tick begins, and the listener rebinds it twice in each
    // tick. Three ticks must still give two updates, not one for each of the six calls of
    // Resume().
    const Signal<Environment&>::Listener toggle{world.Get(), [&](Environment&) {
                                                    module->Resume();
                                                    module->Pause();
                                                    module->Resume();
                                                }};
    world->updated.Bind(toggle);
    Tick(3);
    EXPECT_EQ(module->updates, 2);
}

TEST_F(EnvironmentTest, AgentsLeaveAtTheEndOfATickInOrder)
{
    const auto agent = SpawnAgent("Ada", {}, "Blue");
    const auto follower = SpawnAgent();
    const auto heir = SpawnAgent();
    world->AddJob(New<Job>("Soldier"))->Apply(*agent);
    world->SetTag("leader", *agent);
    // The tag passes from the first agent to this one, so the first agent's departure must not
    // clear it.
    world->SetTag("leader", *heir);

    std::vector<std::string> events;
    // The world's signal comes while the agent still has its team and job, and the agent's own
    // `removed` comes after both are released. Handlers that need the membership belong on the
    // first.
    world->agentRemoved.Bind(
        {world.Get(), [&](Agent& left) { events.push_back(left.team && left.job ? "member" : "stray"); }});
    agent->removed.Bind({world.Get(), [&](Agent& left) {
                             events.push_back(left.team || left.job ? "still employed" : "released");
                             // A removal asked for while another is being carried out is still
                             // served in the same tick, hence "stray" as the third event.
                             world->RemoveAgent(*follower);
                         }});
    world->RemoveAgent(*agent);
    // Asking twice queues the agent once: each event appears a single time. Until the tick ends
    // the agent remains valid.
    world->RemoveAgent(*agent);
    EXPECT_TRUE(agent->IsValid());
    Tick();

    EXPECT_THAT(events, ElementsAre("member", "released", "stray"));
    EXPECT_TRUE(agent->IsDisposed());
    EXPECT_FALSE(agent->IsValid());
    EXPECT_EQ(agent->teamName, "Blue");
    EXPECT_THAT(world->Agents(), ElementsAre(heir));
    EXPECT_EQ(world->GetAgentByTag("leader"), heir);
}

TEST_F(EnvironmentTest, DisposalFreesEverythingAndForgetsTheLoadedFiles)
{
    const Handle<Agent> agent = SpawnAgent("Ada", {}, "Red");
    // The agent's own blackboard is given a reference to the agent, and the handle must still find
    // it gone after disposal.
    agent->GetOrAddModule<BlackboardModule>()->data->Set<Agent>("self", agent.Lock());
    Marker::GetInstance(MarkerKeyEnum::NAVMESH).Register("Arena");
    world->SetTimeScale(2);
    // The world is disposed of from inside its own tick and then once more below. Both must be
    // harmless, and the agent count is logged only once.
    world->updated.Bind({world.Get(), [](Environment& ticking) { ticking.Dispose(); }});
    Tick();
    world->Dispose();

    EXPECT_FALSE(agent);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Marker::GetInstance(MarkerKeyEnum::NAVMESH).HasElement("Arena"));
    EXPECT_EQ(console.Take("Agent diff: 0"), 1);
    EXPECT_EQ(EnvironmentManager::Instance().GetEnvironment(0), world);
}

TEST_F(EnvironmentTest, AlliancesAreOneSided)
{
    const auto blue = SpawnAgent("", {}, "Blue");
    const auto red = SpawnAgent("", {}, "Red");
    EXPECT_THAT(blue->team->GetOpponents(), ElementsAre(red));

    blue->team->DefineTeamAsAlly(*red->team);
    // A team's allies include its own members. Red has declared nothing, so it still counts blue
    // as an opponent.
    EXPECT_THAT(blue->team->GetAllies(), ElementsAre(blue, red));
    EXPECT_THAT(blue->team->GetOpponents(), ElementsAre());
    EXPECT_THAT(red->team->GetOpponents(), ElementsAre(blue));
    // An ally is not a member: there is no list of mates for it, which differs from an empty list,
    // and it cannot be removed from the team.
    EXPECT_EQ(blue->team->TeamMate(*red), std::nullopt);
    EXPECT_THROW(blue->team->Remove(*red), InvalidOperationError);

    // Joining a team takes the agent out of its former one, and the list of mates leaves out the
    // agent asked about.
    blue->team->Add(*red);
    EXPECT_THAT(*blue->team->TeamMate(*blue), ElementsAre(red));
    EXPECT_THAT(world->GetTeamByName("Red")->Agents(), ElementsAre());
}

TEST_F(EnvironmentTest, ListenersSeeAMemberLeaveAndJoinAsTheTeamsAndJobsSayIt)
{
    const Ref<Team> blue = world->GetTeamByName("Blue");
    const Ref<Team> red = world->GetTeamByName("Red");
    const Ref<Job> medic = world->AddJob(New<Job>("Medic"));
    const auto ada = SpawnAgent("Ada", {}, "Blue");
    const auto bob = SpawnAgent("Bob", {}, "Blue");

    std::vector<std::string> events;
    const auto note = [&](std::string_view what, const Agent& agent) {
        const std::string team = agent.team ? agent.team->name : "none";
        const std::string job = agent.job ? agent.job->name : "none";
        const std::string_view who = &agent == ada.Get() ? "Ada" : "Bob";
        events.push_back(
            fmt::format("{} {} team {} ({}) job {} ({})", what, who, team, agent.teamName, job, agent.jobName));
    };
    // `name` is captured by value because it ends with each turn of the loop, while the listeners
    // are called later.
    for (const auto& [side, name] : {std::pair(blue, "Blue"), {red, "Red"}}) {
        side->agentRemoved.Bind({world.Get(), [&, name](Agent& agent) { note(std::string("-") + name, agent); }});
        side->agentAdded.Bind({world.Get(), [&, name](Agent& agent) { note(std::string("+") + name, agent); }});
    }
    medic->agentRemoved.Bind({world.Get(), [&](Agent& agent) { note("-Medic", agent); }});

    // Adding a member again makes it leave and rejoin, so both signals are sent and Ada moves
    // behind Bob.
    blue->Add(*ada);
    EXPECT_THAT(blue->Agents(), ElementsAre(bob, ada));
    red->Add(*ada);
    blue->Remove(*bob);
    medic->Apply(*ada);
    medic->Quit(*ada);
    EXPECT_THROW(medic->Quit(*ada), InvalidOperationError);

    // When a team signals a departure the agent still points to it, but when a job does, `job` is
    // already empty and only `jobName` tells which it was.
    EXPECT_THAT(events,
                ElementsAre("-Blue Ada team Blue (Blue) job none ()", "+Blue Ada team Blue (Blue) job none ()",
                            "-Blue Ada team Blue (Blue) job none ()", "+Red Ada team Red (Red) job none ()",
                            "-Blue Bob team Blue (Blue) job none ()", "-Medic Ada team Red (Red) job none (Medic)"));
    // Leaving clears the pointer but keeps the name of the last team.
    EXPECT_FALSE(bob->team);
    EXPECT_EQ(bob->teamName, "Blue");
}

} // namespace

} // namespace Quillon
