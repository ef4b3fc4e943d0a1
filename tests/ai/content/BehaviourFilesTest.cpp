/*
 * Runs a crew of agents on shared behaviour files, and then feeds damaged copies of these files to
 * the parsers. The crew test follows tags and ticks to see which behaviour each agent runs and
 * what its own blackboard holds. The mutation tests share one loop: it damages the text of a
 * compiled asset, lets the test parse and start it, and ticks the world a few times. A parser may
 * throw an Error, but whatever it accepts must run.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/ArchetypeParser.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/state-machines/FSMParser.h"
#include "ai/runtime/trees/BehaviourParser.h"
#include "base/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "support/ai/BehaviourTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

// With quotas of 1 to 20, ten ticks split the crew in halves: ten agents are done and ten still
// work.
constexpr int CREW_SIZE = 20;
constexpr int MUTATIONS = 600;

/// Workers count up to their quota and then rest, unless they are frightened or dismissed.
class BehaviourFilesTest : public BehaviourTest
{
protected:
    BehaviourFilesTest() { Testing::MountTestContent("behaviours"); }

    /// Each has a quota that is one more than that of the one before.
    AgentList SpawnCrew(const Ref<Archetype>& archetype)
    {
        AgentList crew;
        for (int index = 0; index < CREW_SIZE; ++index) {
            crew.push_back(SpawnArchetype(archetype));
            Blackboard(*crew.back()).Set<int>("quota", index + 1);
        }
        return crew;
    }

    // Trees are listed before state machines, and ElementsAre relies on that order. A single name
    // also proves that nothing of the other kind is running.
    static std::vector<std::string> Running(const Agent& agent)
    {
        std::vector<std::string> names = agent.GetModule<BehaviourModule>()->GetRunningBTNames();
        AddRange(names, agent.GetModule<FsmModule>()->GetRunningFSMNames());
        return names;
    }

    // Collects the value itself and everything below it. The pointers lead into the document, so
    // they hold only until its structure changes.
    static void GatherValues(Json& value, std::vector<Json*>& values)
    {
        values.push_back(&value);
        if (value.IsArray()) {
            for (Json& item : value.AsArray()) {
                GatherValues(item, values);
            }
        } else if (value.IsObject()) {
            for (auto& member : value.AsObject()) {
                GatherValues(member.value, values);
            }
        }
    }

    /// Cuts the text short, changes one byte, or puts another value in place of one.
    std::string Mutate(std::string text)
    {
        const int place = _random.Range(0, Count(text));
        // The upper bound is exclusive: of the six kinds, one cuts, one changes a byte, and the
        // other four swap a value. Most mutants thus remain well-formed JSON and get past the JSON
        // parser to the checks behind it.
        const int kind = _random.Range(0, 6);
        if (kind == 0) {
            return text.substr(0, place);
        }
        if (kind == 1) {
            // The new byte may equal the old one, so a mutant can also be the unchanged text.
            text[place] = static_cast<char>(_random.Range(0, 256));
            return text;
        }
        Json document = Json::Parse(text);
        std::vector<Json*> values;
        GatherValues(document, values);
        // Wrong types, negative and small numbers, an unfinished condition, and 1e40, which is
        // beyond the range of a float.
        Json::Array odd = Json::Parse(R"([null, -1, 0, 1, 2, 5, 1e40, "", "&& (", [], {}])").AsArray();
        // A value of the document itself joins the list as a copy, so it stays intact even if the
        // value replaced next is the one that holds it.
        odd.push_back(*values[_random.Range(0, Count(values))]);
        *values[_random.Range(0, Count(values))] = odd[_random.Range(0, Count(odd))];
        return document.ToText();
    }

    /// Each mutation must either be refused, or be safe to run.
    void TryMutations(const std::string& path, FunctionRef<Ref<Agent>(const std::string& text)> run)
    {
        const std::string text(Resources::Load<TextAsset>(path)->Text());
        int refused = 0;
        for (int attempt = 0; attempt < MUTATIONS; ++attempt) {
            try {
                // An Error from parsing, from starting or from a tick counts as a refusal. Any
                // other exception leaves the loop and fails the test.
                const Ref<Agent> agent = run(Mutate(text));
                Tick(3);
                world->RemoveAgent(*agent);
            } catch (const Error&) {
                ++refused;
            }
        }
        console.Take();
        // Of 600 mutants, 61 to 539 must be refused. Outside these bounds the parser would accept
        // or refuse nearly everything, and the test would show little.
        EXPECT_GT(refused, MUTATIONS / 10);
        EXPECT_LT(refused, MUTATIONS * 9 / 10);
    }

private:
    // The fixed seed gives each test the same mutants on every run, so a failure can be repeated.
    Random _random{7};
};

TEST_F(BehaviourFilesTest, TwentyAgentsShareTheirBehavioursAndNothingElseInOneWorldAfterAnother)
{
    const Ref<Archetype> worker = BrainFiles::LoadArchetype("Worker");
    for (int battle = 0; battle < 2; ++battle) {
        const AgentList crew = SpawnCrew(worker);
        Tick(10);
        for (int index = 0; index < CREW_SIZE; ++index) {
            EXPECT_EQ(crew[index]->GetModule<BehaviourModule>()->GetBehaviourTree("Work"),
                      worker->brain->btBehaviours[0].tree);
            // The agent at index 9 has a quota of 10, meets it in the tenth tick and already
            // rests; the next one has 10 of 11 and still works.
            EXPECT_EQ(Blackboard(*crew[index]).Get<int>("done"), std::min(index + 1, 10));
            EXPECT_THAT(Running(*crew[index]), ElementsAre(index < 10 ? "Rest" : "Work"));
        }

        // Fear is put on an agent that rests and on one that works. The latter stops at 10 while
        // its neighbour, with a quota of 18, goes on to 12.
        crew[0]->GetModule<ArchetypeModule>()->AddTag("frightened");
        crew[18]->GetModule<ArchetypeModule>()->AddTag("frightened");
        crew[19]->GetModule<ArchetypeModule>()->AddTag("dismissed");
        Tick(2);
        EXPECT_THAT(Running(*crew[0]), ElementsAre("Hide"));
        EXPECT_EQ(Blackboard(*crew[18]).Get<int>("done"), 10);
        EXPECT_EQ(Blackboard(*crew[17]).Get<int>("done"), 12);
        EXPECT_GT(Blackboard(*crew[1]).Get<int>("naps"), 0);
        EXPECT_TRUE(crew[19]->IsDisposed());
        EXPECT_EQ(world->NumAgents(), CREW_SIZE - 1);

        // Once the fear is gone the agent takes up its count where it left it, at 10, and does not
        // start again.
        crew[18]->GetModule<ArchetypeModule>()->RemoveTag("frightened");
        Tick();
        EXPECT_EQ(Blackboard(*crew[18]).Get<int>("done"), 11);
        RestartWorld();
    }
    // The old archetype, still held here, has served both battles, while a new load after the
    // restart gives another object.
    EXPECT_NE(BrainFiles::LoadArchetype("Worker"), worker);
}

TEST_F(BehaviourFilesTest, MutatedTreesAreRefusedOrRun)
{
    TryMutations("Work", [this](const std::string& text) {
        const Ref<BehaviourTree> tree = BehaviourParser::Parse("Mutant", text);
        const Ref<Agent> agent = SpawnAgent();
        RunTree(*agent, tree);
        return agent;
    });
}

TEST_F(BehaviourFilesTest, MutatedMachinesAreRefusedOrRun)
{
    TryMutations("Rest", [this](const std::string& text) {
        const Ref<FSMGraph> machine = FSMParser::Parse("Mutant", text);
        const Ref<Agent> agent = SpawnAgent();
        RunMachine(*agent, machine);
        return agent;
    });
}

TEST_F(BehaviourFilesTest, MutatedArchetypesAreRefusedOrRun)
{
    TryMutations("Worker",
                 [this](const std::string& text) { return SpawnArchetype(ArchetypeParser::Parse("Mutant", text)); });
}

} // namespace

} // namespace Quillon
