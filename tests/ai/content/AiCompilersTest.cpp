/*
 * Compiles small YAML sources of trees, state machines and archetypes, and checks either what the
 * runtime then loads or the errors that the build gives. The nodes, the watcher and the enum
 * declared first are the vocabulary of those sources; the fixture registers them under the names
 * that the YAML uses. Some tests take an action out of the registry again, to show where the
 * compilers get their knowledge from. The last tests do so with a catalogue saved to a file, whose
 * output must equal that of the registries.
 */
#include "content-tool/ai/AiCompilers.h"
#include "ai/runtime/archetypes/AbstractWatcherLoader.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/symbols/AbstractSymbolLoader.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "base/files/Files.h"
#include "content-tool/ai/AiCatalogue.h"
#include "content-tool/pipeline/Compilers.h"
#include "support/ai/BehaviourTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The values are separate bits that differ from the positions 0 and 1, so a test can tell a value
// from a position and can combine both names: LOW|HIGH is 1 | 4 = 5.
enum class Stance
{
    LOW = 1,
    HIGH = 4
};
ENUM_NAMES(Stance, LOW, HIGH)

class StanceSymbol final : public AbstractEnumSymbol
{
    DECLARE_TYPE(StanceSymbol, AbstractEnumSymbol);

    // The names and values come from the table that ENUM_NAMES makes; the default Stance only
    // selects the type.
    const EnumTable* Names() const override { return &DescribeEnum(Stance()); }
    int DisplayEnum(int index) override { return index; }
    std::string KeyFromIndex(int index) const override { return {}; }
};

class SumActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(SumActionNode, ActionBehaviourNode);

    // Reads two inputs by position and writes output 0, which a tree's `out` ties to a blackboard
    // entry. With `[total, step]` and `out: total` it therefore counts up by step.
    void Step() override { SetOutput<int>(0, Parameter<int>(0) + Parameter<int>(1)); }
};

class VetoDecorator final : public AbstractBehaviourNodeDecorator
{
    DECLARE_TYPE(VetoDecorator, AbstractBehaviourNodeDecorator);

    // Interrupts whenever its one parameter is true, so a tree can switch a node off with `Veto:
    // true`.
    bool IsInterrupt() override { return Parameter<bool>(0); }
};

class RangeWatcher final : public AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(RangeWatcher, AbstractArchetypePropertyWatcher);

public:
    void Initialize(Environment& environment, Agent& agent) override {}
    void ReleaseAgent(Agent& agent) override {}

    // The name is matched with its case: a source that writes `range` is refused with a hint at
    // 'Range'.
    const Symbol range = DeclareParameter("Range");
};

class AiCompilersTest : public BehaviourTest
{
protected:
    // Runs before the body of each test, so the names are known by the time that a test mounts its
    // sources. Tests that remove an action rely on this to find it registered again.
    AiCompilersTest()
    {
        AbstractBTLoader::LoadBTAction<SumActionNode>("Math/Sum");
        AbstractBTLoader::LoadBTDecorator<VetoDecorator>("Veto");
        AbstractWatcherLoader::LoadWatcher<RangeWatcher>("rangeWatcher");
        AbstractSymbolLoader::LoadSymbol<StanceSymbol>("Test.Stance");
    }
};

TEST_F(AiCompilersTest, ValuesKeepTheirTypes)
{
    content.Mount({{"T.tree.yaml", R"(
root:
  Math/Sum: [3, 3.0, "3", true, [1, 2], [1, 2, 3], Stance.LOW|HIGH, {curve: [[0, 0], [2, 1]]}, {color: "#FF0000"}, ~]
)"}});
    AbstractBehaviourNode& node = *BrainFiles::LoadTree("T")->Root();
    EXPECT_EQ(node.Parameter<int>(0), 3);
    EXPECT_EQ(node.Parameter<float>(1), 3.0f);
    EXPECT_EQ(node.Parameter<std::string>(2), "3");
    EXPECT_TRUE(node.Parameter<bool>(3));
    EXPECT_EQ(node.Parameter<Vector2>(4), Vector2(1, 2));
    EXPECT_EQ(node.Parameter<Vector3>(5), Vector3(1, 2, 3));
    // The two flags are joined into one value, 1 | 4.
    EXPECT_EQ(node.Parameter<AbstractEnumSymbol>(6)->currentIndexEnum, 5);
    // The curve runs from (0, 0) to (2, 1), so a quarter of the way along it has risen to 0.25.
    EXPECT_FLOAT_EQ(node.Parameter<Curve>(7).Evaluate(0.5f), 0.25f);
    EXPECT_EQ(node.Parameter<Color>(8), Color(1, 0, 0, 1));
    // The null at the end of the list leaves its position without a parameter.
    EXPECT_FALSE(node.ParametersExist(9));
}

// Main's step of 10 replaces the 1 that Add declares, and both trees count in the same total. Add
// repeats its sum twice and is itself included three times over, so one tick gives 2 * 3 * 10 =
// 60. With Add's own step it would be 6. The vetoed first branch must add nothing and fail, or the
// select would never reach the subtree.
TEST_F(AiCompilersTest, SubTreesTakeTheirIncludersValuesAndKeepTheirLoops)
{
    content.Mount({{"Add.tree.yaml", R"(
symbols: {step: 1}
blackboard: {total: int}
root: {Math/Sum: [total, step], out: total, repeat: 2}
)"},
                   {"Main.tree.yaml", R"(
symbols: {step: 10}
blackboard: {total: 0}
root:
  select:
    - Math/Sum: [total, 1000]
      out: total
      with: {Veto: true, result: FAILURE}
    - subTree: Add
      repeat: 3
)"}});
    const Ref<Agent> agent = SpawnAgent();
    RunTree(*agent, BrainFiles::LoadTree("Main"));
    Tick();
    EXPECT_EQ(Blackboard(*agent).Get<int>("total"), 60);
}

TEST_F(AiCompilersTest, AnArchetypeBuildsOnAnother)
{
    content.Mount({{"Idle.tree.yaml", "root: Math/Sum"},
                   {"Blink.machine.yaml", "states: {A: }"},
                   {"Base.archetype.yaml", R"(
name: Basic
brain: {Main: Idle}
rules: {Idle: {run: Main}, Flee: {when: hurt}, Fight: {when: enemy}}
watchers: {rangeWatcher: {Range: 1.0}}
)"},
                   {"Brave.archetype.yaml", R"(
use: Base
launch: Blink
rules: {Flee: false, Fight: {priority: 7}}
watchers: {rangeWatcher#2: {Range: 2.0}}
)"}});
    const Ref<Archetype> brave = BrainFiles::LoadArchetype("Brave");
    // The base's name "Basic" is not inherited; the archetype is named after its own file.
    EXPECT_EQ(brave->name, "Brave");
    // `Flee: false` drops the inherited rule, which leaves Idle and Fight, in the order of the
    // base.
    ASSERT_EQ(brave->rules.size(), 2u);
    // Fight keeps the condition of the base although Brave states only a priority: the rules are
    // merged by field, not replaced.
    EXPECT_EQ(brave->rules[1]->ToString(), "ArchetypeRule (Fight - enemy)");
    EXPECT_EQ(brave->rules[1]->priority, 7);
    EXPECT_EQ(At(brave->brain->btBehaviours, 0).btKey, "Main");
    EXPECT_TRUE(At(brave->brain->fsmBehaviours, 0).launchAtStart);
    // The suffix `#2` lets a second watcher of the same type stand beside the inherited one, with
    // a range of its own: 2 here, 1 in the base.
    auto& second = *Cast<RangeWatcher>(At(brave->watchers, 1));
    EXPECT_EQ(second.AccessData<float>(second.range), 2.0f);
}

// Every source has its mistake on the second line, which is why even the short ones are broken in
// two. The source is named X, so the cases that refer to X refer to themselves.
TEST_F(AiCompilersTest, MistakesAreRefusedWithFileAndLine)
{
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"tree", "root:\n  Sum: [1, 2]", "no action 'Sum'. Did you mean 'Math/Sum'?"},
        {"tree", "symbols: {total: 0}\nroot: {Math/Sum: totl}", "no symbol 'totl'. Did you mean 'total'?"},
        {"tree", "root:\n  {Math/Sum: , out: 3}", "no symbol '3'"},
        {"tree", "root:\n  {Math/Sum: Stance.FLAT}", "FLAT"},
        {"tree", "root:\n  {Math/Sum: , with: Vote}", "no decorator 'Vote'"},
        {"tree", "root:\n  {Math/Sum: , repaet: 2}", "'repaet' cannot stand beside"},
        {"tree", "root:\n  subTree: Other", "no tree at 'Other'"},
        {"tree", "root:\n  subTree: X", "includes itself"},
        {"tree", "root: Math/Sum\nsymbols: {who: agnet}", "neither a value nor a type"},
        {"machine", "states:\n  A: {to: {B: }}", "no state 'B'"},
        {"machine", "states:\n  A: {to: {A: Math/Logic/True}}", "no connection"},
        {"machine", "states:\n  A: {before: Animation/Ploy}", "no flavour"},
        {"archetype", "watchers:\n  rageWatcher:", "no watcher 'rageWatcher'"},
        {"archetype", "watchers:\n  rangeWatcher: {range: 1}", "Did you mean 'Range'?"},
        {"archetype", "rules:\n  R: {run: Nothing}", "no tree or state machine"},
        {"archetype", "name: X\nuse: X", "uses itself"},
        {"archetype", "rules:\n  R: {when: a & b}", "single &"},
        {"archetype", "rules:\n  R: {when: a &&}", "lacks a tag"},
        {"archetype", "rules:\n  R: {while: a b}", "lacks an operator"},
        {"archetype", "rules:\n  R: {when: '!!a'}", "negates twice"},
        {"archetype", "rules:\n  R: {when: (a || b}", "leaves a parenthesis open"},
        {"archetype", "rules: {R: {\n  when: !hurt }}", "needs quotes"},
    };
    for (const auto& [kind, source, reason] : cases) {
        // A fresh folder for each case keeps the source of one from being compiled with the next.
        // ElementsAre with one matcher also demands that a mistake is reported once, without
        // errors that follow from it.
        Testing::ScratchContent scratch;
        scratch.seesEngineContent = false;
        const std::string path = "X." + kind + ".yaml";
        EXPECT_THAT(scratch.Build({{path, source}}).errors,
                    ElementsAre(AllOf(StartsWith(path + ":2:"), HasSubstr(reason))))
            << source;
    }
}

// The tree compiled when it was mounted. The second build is given no changed source, yet must
// refuse the tree, since the action that it names is gone: the result of an earlier build holds
// only for the catalogue it was made with.
TEST_F(AiCompilersTest, AnUnchangedSourceIsCheckedAgainstTheCatalogueOfEachBuild)
{
    content.Mount({{"T.tree.yaml", "root: Math/Sum"}});
    Provider<ActionBehaviourNode>::Instance().Remove("Math/Sum");
    EXPECT_THAT(content.Build({}).errors, ElementsAre(HasSubstr("no action 'Math/Sum'")));
}

// The content tool links none of the game's rules, and compiles against the catalogue that a program of the whole game
// wrote down. What it writes must be what the registries would have given.
TEST_F(AiCompilersTest, AWrittenCatalogueCompilesAsTheRegistriesDo)
{
    const OrderedMap<std::string, std::string> sources = {
        {"T.tree.yaml", "symbols: {stance: Stance.HIGH}\nroot:\n  {Math/Sum: [1, 2], with: {Veto: true}}"},
        {"A.archetype.yaml", "brain: {Main: T}\nrules: {Idle: {run: Main}}\nwatchers: {rangeWatcher: {Range: 2.5}}"},
    };
    content.Mount(sources);

    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "ai-catalogue.json";
    ContentTool::AiCatalogue::OfRegistries().Save(file);
    // The second save writes the same content and must not touch the file, which the time of its
    // last write shows.
    const auto written = std::filesystem::last_write_time(file);
    ContentTool::AiCatalogue::OfRegistries().Save(file);
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "an unchanged catalogue is left alone";

    // Only the file knows the action now.
    Provider<ActionBehaviourNode>::Instance().Remove("Math/Sum");
    // Drops the compilers that ask the registries, so that the build below can only use those made
    // with the loaded catalogue.
    Global<ContentTool::Compilers>() = {};
    const auto catalogue = std::make_shared<ContentTool::AiCatalogue>(ContentTool::AiCatalogue::Load(file));
    ContentTool::RegisterAiCompilers(Global<ContentTool::Compilers>(), catalogue);
    Testing::ScratchContent fromFile;
    fromFile.seesEngineContent = false;
    ASSERT_THAT(fromFile.Build(sources).errors, testing::IsEmpty());

    for (const char* output : {"T.json", "A.json"}) {
        // The content of the fixture was built from the registries before the action was removed,
        // so it serves as the expected text.
        EXPECT_EQ(Files::Read(fromFile.OutputFolder() / output), Files::Read(content.OutputFolder() / output))
            << output;
    }
    // The names of an enum's values must be in the file as well, for the message lists them.
    EXPECT_THAT(fromFile.Build({{"T.tree.yaml", "root:\n  {Math/Sum: Stance.FLAT}"}}).errors,
                ElementsAre(AllOf(StartsWith("T.tree.yaml:2:"), HasSubstr("'FLAT' is not a Stance (LOW, HIGH)"))));
}

} // namespace

} // namespace Quillon
