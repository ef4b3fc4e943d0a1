/*
 * Parses one archetype from inline JSON and checks what is kept of it. The one description mixes
 * usable and unusable entries for the brain, the rules and the watchers, so a single parse feeds
 * all the checks. The tree file joins the resources first, because parsing the brain reads it.
 */
#include "ai/runtime/archetypes/ArchetypeParser.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "support/ai/WorldTest.h"

namespace Quillon {

namespace {

using ArchetypeParserTest = WorldTest;

std::vector<std::string> KeysOf(const ArchetypeRule& rule)
{
    std::vector<std::string> keys;
    for (const ArchetypeRule::RuleAction& action : rule.actionKeys) {
        keys.push_back(action.key);
    }
    return keys;
}

TEST_F(ArchetypeParserTest, RulesKeepTheBrainsKeysAndATreeNamedTwiceIsReadOnce)
{
    AddResources({{"Idle.json", TreeFile("Idle", R"({"sequence": []})")}});
    // The state machine has no key, so its file, which does not exist, is never looked for.
    const Ref<Archetype> archetype = ArchetypeParser::Parse("AI/Kind", R"({"name": "Kind", "symbols": [],
        "brain": {"fsm": [{"key": "", "path": "Absent"}],
                  "bt": [{"key": "work", "path": "Idle", "launchAtStart": true},
                         {"key": "rest", "path": "Idle", "launchAtStart": false}]},
        "rules": [{"name": "busy", "priority": 2, "condition": "hurt && !calm", "actionKeys": ["rest", "ghost", "work"],
                   "runCondition": "calm"}],
        "additive": [{"name": "odd", "priority": 1, "condition": "hurt & calm", "actionKeys": [],
                      "useRunCondition": true, "runCondition": "calm"}],
        "watchers": [{"key": "Unregistered", "symbols": []}]})");

    // The archetype is registered under the path passed to the parser and also under the name
    // inside the JSON.
    EXPECT_EQ(Provider<Archetype>::Instance().Get("AI/Kind"), archetype);
    EXPECT_EQ(Provider<Archetype>::Instance().Get("Kind"), archetype);
    const BehaviourBrain& brain = *archetype->brain;
    EXPECT_TRUE(brain.fsmBehaviours.empty());
    ASSERT_EQ(brain.btBehaviours.size(), 2u);
    EXPECT_TRUE(brain.btBehaviours[0].tree);
    // Both entries point at the same tree object, while key and launch flag stay separate per
    // entry.
    EXPECT_EQ(brain.btBehaviours[0].tree, brain.btBehaviours[1].tree);
    EXPECT_FALSE(brain.btBehaviours[1].launchAtStart);
    EXPECT_TRUE(archetype->watchers.empty());

    const ArchetypeRule& busy = *archetype->rules.at(0);
    // "ghost" is no key of the brain and is dropped. The rest follow the rule's order, not the
    // brain's, which lists "work" first.
    EXPECT_EQ(KeysOf(busy), (std::vector<std::string>{"rest", "work"}));
    EXPECT_TRUE(busy.ast.root);
    EXPECT_EQ(busy.rawRunRule, "calm");
    EXPECT_FALSE(busy.astRun.root) << "a run condition counts only with useRunCondition";

    const ArchetypeRule& odd = *archetype->additiveRules.at(0);
    // A single & does not parse, so this condition has no tree and logs one error, yet the run
    // condition beside it is still parsed.
    EXPECT_FALSE(odd.ast.root);
    EXPECT_TRUE(odd.astRun.root);
    EXPECT_EQ(console.Take("Invalid rule syntax"), 1);
}

} // namespace

} // namespace Quillon
