/*
 * Checks what the parser makes of tree texts: included sub-trees, unrolled loops, refused input
 * and names that are registered only later. Texts come from resources or are passed in directly,
 * and a parsed tree is judged by the trace of a walk or by the provider's keys. The last test
 * feeds in thousands of damaged texts, each of which must either fail with an Error or give a tree
 * that can be walked.
 */
#include "ai/runtime/trees/TreeTest.h"
#include "base/math/Random.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using BehaviourParserTest = TreeTest;

TEST_F(BehaviourParserTest, ASubTreeIsCopiedInWithItsSymbolsAndDecorators)
{
    AddResources(
        {{"AI/Sub.json",
          TreeFile(
              "Sub",
              R"({"select": [{"action": "a", "decorator": [1]}, {"action": "Call", "parameters": ["shared", "own"]}]})",
              R"([{"id": 1, "name": "Flag", "interupt": 3}])",
              R"([{"name": "shared", "source": 0, "type": 2, "initValue": 1}, {"name": "own", "source": 0, "type": 2, "initValue": 2}])")},
         {"AI/Main.json",
          TreeFile("Main", R"({"list": [{"subTree": "AI/Sub"}, {"subTree": "AI/Sub", "ignore": 1}, {"action": "b"}]})",
                   "[]", R"([{"name": "shared", "source": 0, "type": 2, "initValue": 7}])")}});
    const auto tree = BehaviourParser::Parse("AI/Main");
    // Each tree is registered under its name and its path. The sub-tree comes first because it is
    // parsed while Main is still being read.
    EXPECT_THAT(Provider<BehaviourTree>::Instance().GetKeys(),
                testing::ElementsAre("Sub", "AI/Sub", "Main", "AI/Main"));
    // The first copy succeeds with "a", the second is switched off by its ignore, and "b" follows.
    EXPECT_EQ(Walk(*tree, *ada), "ab");

    std::vector<int> values;
    OnCall([&](ActionBehaviourNode& node) { values = {node.Parameter<int>(0), node.Parameter<int>(1)}; });
    // The flag makes the copied decorator fail "a", so the select moves on to Call, which reads
    // the parameters.
    SetFlag(*ada, "stop");
    EXPECT_EQ(Walk(*tree, *ada), "b");
    // Both trees define "shared", and the including tree's 7 wins over the sub-tree's 1. "own"
    // exists only in the sub-tree and comes along with its 2.
    EXPECT_THAT(values, testing::ElementsAre(7, 2));
}

TEST_F(BehaviourParserTest, ALoopedSubTreeRunsOnceMoreThanItsCount)
{
    AddResources({{"Sub.json", TreeFile("Sub", R"({"sequence": [{"action": "a"}]})")}});
    const auto tree = ParseTree(R"({"sequence": [{"subTree": "Sub", "decorator": [1]}, {"action": "b"}]})",
                                R"([{"id": 1, "name": "Structure/Loop Structure Node",
             "symbols": [{"name": "n", "source": 3, "type": 2, "initValue": 2}],
             "parameters": [{"name": "n", "source": 3, "type": 2, "initValue": 2}]}])");
    // The loop is laid out as copies in the root: n = 2 gives three of them, and "b" is the fourth
    // child.
    EXPECT_EQ(tree->Root()->Children().size(), 4u);
    EXPECT_EQ(Walk(*tree, *ada), "aaab");
}

TEST_F(BehaviourParserTest, ATreeThatIncludesItselfIsRefused)
{
    AddResources({{"A.json", TreeFile("A", R"({"list": [{"subTree": "B"}]})")},
                  {"B.json", TreeFile("B", R"({"subTree": "A"})")}});
    // The message spells out the chain of includes, so it must keep its order.
    EXPECT_THAT([] { BehaviourParser::Parse("A"); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("A -> B -> A")));
    EXPECT_THAT([] { BehaviourParser::Parse("C"); },
                testing::ThrowsMessage<NullError>("Cannot load behaviour-tree from path C"));
}

TEST_F(BehaviourParserTest, AFaultyFileRegistersNothing)
{
    // Among the faults are a decorator id that is not listed, a misspelt key, a "not" without a
    // child and an interrupt state of 9. An empty "not" is refused although an empty sequence is
    // accepted.
    for (const std::string& file :
         {std::string(R"({"name": "Bad", "root": {"action": "a"}, "decorator": []})"),
          TreeFile("Bad", R"({"action": "a", "decorator": [4]})"), TreeFile("Bad", R"({"actoin": "a", "id": 1})"),
          TreeFile("Bad", R"({"not": []})"), TreeFile("Bad", R"({"subTree": ""})"),
          TreeFile("Bad", R"({"action": "a", "decorator": [1]})", R"([{"id": 1, "name": "Flag", "interupt": 9}])")}) {
        EXPECT_THROW(BehaviourParser::Parse("Bad", file), Error) << file;
    }
    // All the texts carry this name, so a tree registered before its parse had succeeded would
    // show up here.
    EXPECT_FALSE(Provider<BehaviourTree>::Instance().Contains("Bad"));
}

TEST_F(BehaviourParserTest, PlaceholdersGiveWayToLateRegistrations)
{
    const auto tree =
        ParseTree(R"({"sequence": [{"action": "Late", "interupt": 1, "decorator": [1]}, {"action": "b"}]})",
                  R"([{"id": 1, "name": "Later", "interupt": 3}])");
    // An unregistered action fails, which ends the sequence before "b".
    EXPECT_EQ(Walk(*tree, *ada), "");

    auto& actions = Provider<ActionBehaviourNode>::Instance();
    actions.Register("Late", actions.Get("w"));
    SetFlag(*ada, "stop");
    // The tree parsed earlier picks up the new action. The "stop" flag is already set but has no
    // effect, since the decorator is still a placeholder.
    EXPECT_EQ(Walk(*tree, *ada), "w");
    tree->StopBehaviourTree(*ada);
    // The lower-case "i" needs the node's "interupt": 1, so the settings given to the placeholder
    // have carried over.
    EXPECT_EQ(TakeTrace(), "Ii");

    auto& decorators = Provider<AbstractBehaviourNodeDecorator>::Instance();
    decorators.Register("Later", decorators.Get("Flag"));
    // With the decorator in place, the node is interrupted on entry and writes no "w".
    EXPECT_EQ(Walk(*tree, *ada), "Ii");
}

TEST_F(BehaviourParserTest, AMutatedFileFailsOrRunsButNeverCrashesOrHangs)
{
    const std::string file = TreeFile(
        "Fuzz",
        R"({"select": [{"sequence": [{"not": [{"action": "x", "ignore": 0}]}, {"action": "w", "decorator": [2], "parameters": ["v"]}], "decorator": [1]},
                       {"random": [{"list": [{"action": "a"}], "ignore": 0, "decorator": [2]}]}]})",
        R"([{"id": 1, "name": "Structure/Loop Structure Node", "parameters": ["n"]}, {"id": 2, "name": "Flag", "interupt": 3}])",
        R"([{"name": "n", "source": 0, "type": 2, "initValue": 2}, {"name": "v", "source": 1, "type": 6, "initValue": [1, 2, 3]}])");
    const std::string_view alphabet = "0123456789-.,:\"{}[]a";
    // The fixed seed makes a failing round repeatable.
    Random random(1);
    int survivors = 0;
    for (int round = 0; round < 3000; ++round) {
        // Every tenth round cuts the text short. The prefix has at least one character, so there
        // is always one to overwrite in the next step.
        std::string mutant = round % 10 == 0 ? file.substr(0, random.Range(1, Count(file))) : file;
        mutant[random.Range(0, Count(mutant))] = alphabet[random.Range(0, Count(alphabet))];
        try {
            const auto tree = BehaviourParser::Parse("Fuzz", mutant);
            // The walks run plain, with "go", with "stop" and plain again, so a waiting action can
            // start, complete and be interrupted.
            for (int walk = 0; walk < 4; ++walk) {
                SetFlag(*ada, "stop", walk == 2);
                SetFlag(*ada, "go", walk == 1);
                Walk(*tree, *ada);
            }
            ++survivors;
        } catch (const Error&) {
            // An error is a sound outcome too.
        }
    }
    // Keeps the test from passing when nearly every mutant is refused by the parser and hardly any
    // tree is walked.
    EXPECT_GT(survivors, 100);
}

} // namespace

} // namespace Quillon
