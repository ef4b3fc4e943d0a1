/*
 * Loads small archetypes written inline, gives and takes tags, and reads back which rule holds and
 * which trees and machines run. A tag change makes the module look at its rules again: one main
 * rule is chosen by condition and priority, while additive rules start and stop beside it. The
 * rules do their work through the BehaviourModule and the FsmModule. Tags are told apart by ids
 * that Parangon hands out from process-wide state, so ids depend on the order in which tags are
 * first met.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/AbstractWatcherLoader.h"
#include "ai/runtime/archetypes/Parangon.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/trees/AbstractBTLoader.h"
#include "support/ai/BehaviourTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

// Its tree runs until something stops it, so a tree missing from the running ones was ended from
// outside and did not finish by itself.
class EndlessActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(EndlessActionNode, ActionBehaviourNode);

    bool Complete() override { return false; }
};

/// Gives its tag while the agent's scene object is said to be disabled.
class SleepWatcher final : public AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(SleepWatcher, AbstractArchetypePropertyWatcher);

    void Initialize(Environment& environment, Agent& agent) override
    {
        // The tag name is read when the signal is raised. The lambda refers to this watcher and to
        // the agent, so the binding is made under `this` and has to be removed through
        // ReleaseAgent.
        agent.actorSceneObjectDisabled.Bind(
            {this, [this, &agent] { AddTag(agent, AccessData<std::string>(_tagName)); }});
    }

    // Takes only this agent's binding away; other agents served by the same watcher keep theirs.
    void ReleaseAgent(Agent& agent) override { agent.actorSceneObjectDisabled.UnbindAll(this); }

    const Symbol _tagName = DeclareParameter("TagName");
};

class ArchetypeModuleTest : public BehaviourTest
{
protected:
    ArchetypeModuleTest()
    {
        // The files refer to the node and the watcher by these names, so both are registered
        // before any of them is loaded.
        AbstractBTLoader::LoadBTAction<EndlessActionNode>("Endless");
        AbstractWatcherLoader::LoadWatcher<SleepWatcher>("sleepWatcher");
        content.Mount({{"Work.tree.yaml", "root: Endless"},
                       {"Hum.tree.yaml", "root: Endless"},
                       {"Lock.machine.yaml", "states: {A: {before: Control/Start Lock Scope}}"},
                       {"Rest.machine.yaml", "states: {A: }"}});
    }

    ArchetypeModule& Spawn(const std::string& source)
    {
        // The name is the same each time, so a test can load the source again for a switch or for
        // a second agent.
        content.Mount({{"Kind.archetype.yaml", source}});
        agent = SpawnArchetype(BrainFiles::LoadArchetype("Kind"));
        return *agent->GetModule<ArchetypeModule>();
    }

    static std::string RuleOf(const ArchetypeModule& module)
    {
        // No rule may hold at all, and an empty name stands for that.
        return module.CurrentRule() ? module.CurrentRule()->name : "";
    }

    std::vector<std::string> Trees() const { return agent->GetModule<BehaviourModule>()->GetRunningBTNames(); }
    std::vector<std::string> Machines() const { return agent->GetModule<FsmModule>()->GetRunningFSMNames(); }

    Ref<Agent> agent;
};

TEST_F(ArchetypeModuleTest, ConditionsFollowPrecedenceAndFaultyOnesAlwaysHold)
{
    TagCloud tags;
    for (const char* tag : {"a", "ab", "t1.north-2"}) {
        tags.Add(tag, Parangon::GetTagId(tag));
    }
    // && binds tighter than ||, so "a || b && c" holds through `a` alone. Spaces are dropped even
    // inside a name: "a b" reads as the tag "ab", which is present, and "ab c" as "abc", which is
    // not. Names are case-sensitive, and an empty condition holds.
    const std::pair<const char*, bool> sound[] = {
        {"", true},           {"a || b && c", true}, {"(a || b) && c", false},
        {"!a && b", false},   {"!(!a)", true},       {"a && !b || c", true},
        {"a b", true},        {"ab c", false},       {"a & & b", false},
        {"t1.north-2", true}, {"A", false},
    };
    for (const auto& [text, holds] : sound) {
        ArchetypeRule rule;
        rule.ast.Initialize(text);
        EXPECT_EQ(rule.IsRuleValid(tags), holds) << text;
    }
    EXPECT_EQ(console.Take("Invalid rule syntax"), 0);

    // `b` is not among the tags, so a reading that merely overlooked the fault in "b)" or "b |"
    // would give false. A double "!" is faulty although "!(!a)" is sound.
    for (const char* text : {"b & c", "b |", "b &&", "|| b", "!", "!!b", "b)", "(b"}) {
        ArchetypeRule rule;
        rule.ast.Initialize(text);
        EXPECT_TRUE(rule.IsRuleValid(tags)) << text;
        EXPECT_EQ(console.Take("Invalid rule syntax"), 1) << text;
    }
}

TEST_F(ArchetypeModuleTest, ARunConditionKeepsARuleWhileItsTreesRun)
{
    ArchetypeModule& module = Spawn(R"(
rules:
  R1:
  R2: {when: p, while: "!x", priority: 5, run: Work}
  R3: {when: p && q, priority: 5}
)");
    EXPECT_EQ(RuleOf(module), "R1");
    module.AddTag("p");
    // The run condition counts only while the rule's trees run, so Work is given a tick.
    Tick();
    module.AddTag("q");
    // R2's `when` fails from here on, and R3 lacks `p` as well. What keeps R2 ahead of R1 is `!x`
    // together with the running Work.
    module.RemoveTag("p");
    EXPECT_EQ(RuleOf(module), "R2");
    // Breaks the run condition itself, so R2 gives way and its tree is stopped with it.
    module.AddTag("x");
    EXPECT_EQ(RuleOf(module), "R1");
    EXPECT_THAT(Trees(), ElementsAre());

    module.RemoveTag("x");
    module.AddTag("p");
    Tick();
    // With Work stopped, `!x` still holds but no longer keeps R2 once `p` is gone.
    agent->GetModule<BehaviourModule>()->StopBehaviourTree("Work");
    module.RemoveTag("p");
    EXPECT_EQ(RuleOf(module), "R1");

    // The end of its trees is read at the next change, of whatever tag.
    module.AddTag("p");
    Tick();
    module.RemoveTag("p");
    EXPECT_EQ(RuleOf(module), "R2");
    agent->GetModule<BehaviourModule>()->StopBehaviourTree("Work");
    module.AddTag("unread");
    EXPECT_EQ(RuleOf(module), "R1");
}

TEST_F(ArchetypeModuleTest, AdditiveRulesRunBesideTheMainOneAlsoAfterASwitch)
{
    ArchetypeModule& module = Spawn(R"(
rules: {Main: {run: Work}}
additive: {Hum: {when: "!quiet", run: Hum}, Nap: {when: tired, while: night, run: Rest}}
)");
    EXPECT_THAT(Trees(), ElementsAre("Work", "Hum"));
    // The same archetype loaded again: each rule's tree must be running once afterwards, neither
    // lost nor doubled.
    module.SwitchArchetype(BrainFiles::LoadArchetype("Kind"));
    Tick();
    EXPECT_THAT(Trees(), ElementsAre("Work", "Hum"));

    for (const char* tag : {"quiet", "night", "tired"}) {
        module.AddTag(tag);
    }
    // `tired` starts Nap, but `night` is its run condition, so Rest goes on without `tired` until
    // `night` goes too.
    module.RemoveTag("tired");
    EXPECT_THAT(Trees(), ElementsAre("Work"));
    EXPECT_THAT(Machines(), ElementsAre("Rest"));
    module.RemoveTag("night");
    EXPECT_THAT(Machines(), ElementsAre());
}

TEST_F(ArchetypeModuleTest, OnlyARuleThatBreaksLocksReplacesALockedMachine)
{
    ArchetypeModule& module = Spawn(R"(
rules:
  Busy: {run: Lock}
  Ask: {when: ask, priority: 2, run: Rest}
  Force: {when: force, priority: 3, breakLock: true, run: Rest}
)");
    // Lets the machine enter state A and take its lock before a rule tries to replace it.
    Tick();
    // Ask outranks Busy, but without breakLock it cannot push the locked machine aside.
    module.AddTag("ask");
    EXPECT_THAT(Machines(), ElementsAre("Lock"));
    module.AddTag("force");
    EXPECT_THAT(Machines(), ElementsAre("Rest"));
}

TEST_F(ArchetypeModuleTest, ListenersHearOfEachRealChangeBeforeTheRules)
{
    ArchetypeModule& module = Spawn("rules: {Hurt: {when: hurt}}");
    std::string heard;
    const ArchetypeModule::TagListener onHurt{&module, [&](ArchetypeModule&) { heard += "hurt "; }};
    module.BindTagAdded("hurt", onHurt);
    // Binding the same listener again adds nothing: "hurt" is heard once.
    module.BindTagAdded("hurt", onHurt);
    module.BindTagRemoved({&module, [&](const std::string& tag) { heard += "-" + tag + " "; }});
    module.ruleChanged.Bind(
        {&module, [&](ArchetypeModule&, ArchetypeRule* rule) { heard += rule ? "rule " : "none "; }});

    module.AddTag("hurt");
    module.AddTag("hurt");
    module.RemoveTag("hurt");
    module.RemoveTag("hurt");
    // Giving a tag twice or taking it twice is one change each. The tag's listener speaks before
    // the rule it brings about, and "none" is the null rule left when no condition holds.
    EXPECT_EQ(heard, "hurt rule -hurt none ");
    // The listener was bound to the giving of the tag and not to its removal.
    EXPECT_THROW(module.UnbindTagRemoved("hurt", onHurt), InvalidOperationError);

    // A tag first met as it is taken away is numbered then, before one met later.
    module.RemoveTag("woken-by-the-guns");
    const int later = Parangon::GetTagId("met-after-it");
    EXPECT_LT(Parangon::GetTagId("woken-by-the-guns"), later);
    EXPECT_EQ(heard, "hurt rule -hurt none ");
}

TEST_F(ArchetypeModuleTest, ATagGivenWithItsKeptIdIsHeardAndRuledAsByName)
{
    ArchetypeModule& module = Spawn("rules: {Hurt: {when: hurt}}");
    std::string heard;
    module.BindTagAdded({&module, [&](const std::string& tag) { heard += tag + " "; }});
    module.BindTagRemoved({&module, [&](const std::string& tag) { heard += "-" + tag + " "; }});
    // Filled at the first use and handed in again after that. Calls with it and calls by name must
    // work on the same tag.
    TagIdLookup hurt;

    module.AddTag("hurt", hurt);
    EXPECT_EQ(RuleOf(module), "Hurt");
    module.AddTag("hurt", hurt);
    module.RemoveTag("hurt");
    EXPECT_EQ(RuleOf(module), "");
    // The tag was already taken by name, so this must not be heard.
    module.RemoveTag("hurt", hurt);
    module.AddTag("hurt");
    EXPECT_TRUE(module.HasTag("hurt"));
    module.RemoveTag("hurt", hurt);
    EXPECT_FALSE(module.HasTag("hurt"));
    // Seven calls were made, but repeats are no change, so four are heard.
    EXPECT_EQ(heard, "hurt -hurt hurt -hurt ");

    // Taken away before it was ever given, a kept tag is numbered then, as one given by name is.
    TagIdLookup woken;
    module.RemoveTag("woken-by-the-guns", woken);
    EXPECT_LT(woken.id, Parangon::GetTagId("met-after-it"));
    EXPECT_EQ(Parangon::GetTagName(woken.id), "woken-by-the-guns");
}

TEST_F(ArchetypeModuleTest, AChangeThatNoRuleReadsStillLetsTheRulesCatchUp)
{
    ArchetypeModule& module = Spawn(R"(
rules: {Main: {run: Work}, Late: {when: named-late, priority: 2, run: Rest}}
additive: {Hum: {when: "!quiet", run: Hum}}
)");
    module.AddTag("unread-1");
    module.AddTag("unread-2");
    EXPECT_THAT(Trees(), ElementsAre("Work", "Hum"));

    // Ended from outside while its condition holds, a rule starts again at the next change, of whatever tag.
    module.EndAdditiveRule(module.GetParangon()->additiveRules.front());
    // Hum's condition still holds here, so its start at the next tag shows that rules are looked
    // at even for a tag no condition names.
    EXPECT_THAT(Trees(), ElementsAre("Work"));
    module.AddTag("unread-3");
    EXPECT_THAT(Trees(), ElementsAre("Work", "Hum"));

    // A tag that a condition names is read though no agent had met it when the rules were first read.
    module.AddTag("unread-4");
    module.AddTag("unread-5");
    module.AddTag("named-late");
    EXPECT_THAT(Machines(), ElementsAre("Rest"));
}

TEST_F(ArchetypeModuleTest, RulesChangedFromOutsideAreReadAtTheirEvaluation)
{
    ArchetypeModule& module = Spawn(R"({rules: {Main: {run: Work}}, additive: {Hum: {when: "!quiet", run: Hum}}})");
    module.AddTag("quiet");
    module.RemoveTag("quiet");
    EXPECT_THAT(Trees(), ElementsAre("Work", "Hum"));

    // A reference to the list the module itself reads, so the edits below change its rules in
    // place.
    RuleList& additive = module.GetParangon()->additiveRules;
    const Ref<ArchetypeRule> hum = additive.front();
    additive.clear();
    module.EndAdditiveRule(hum);
    // The module is not told when the list is edited, so the rules have to be evaluated
    // explicitly.
    module.EvaluateRules();
    // `!quiet` holds throughout, so a rule remembered from the old list would start Hum again
    // here.
    module.AddTag("unread-1");
    module.AddTag("unread-2");
    EXPECT_THAT(Trees(), ElementsAre("Work"));

    additive.push_back(hum);
    module.EvaluateRules();
    EXPECT_THAT(Trees(), ElementsAre("Work", "Hum"));
    module.RemoveTag("unread-1");
    // Back in the list, the rule must react to its own tag again and not merely run.
    module.AddTag("quiet");
    EXPECT_THAT(Trees(), ElementsAre("Work"));
}

TEST(TagIdTest, AKeptIdIsNumberedAgainInTheProcessNextRegistry)
{
    // Ids start from 0 in a fresh registry, so "first" gets 0 and "kept" gets 1.
    ResetGlobals();
    TagIdLookup kept;
    Parangon::GetTagId("first");
    EXPECT_EQ(Parangon::GetTagId("kept", kept), 1);
    EXPECT_EQ(Parangon::GetTagId("kept", kept), 1);

    ResetGlobals();
    for (const char* name : {"x", "y", "z"}) {
        Parangon::GetTagId(name);
    }
    // x, y and z have taken 0, 1 and 2. The old 1 would now name "y", so the lookup must notice
    // the new registry and ask again.
    EXPECT_EQ(Parangon::GetTagId("kept", kept), 3);
    EXPECT_EQ(Parangon::GetTagName(3), "kept");
    // Leaves no tags behind for the tests that follow in this process.
    ResetGlobals();
}

TEST_F(ArchetypeModuleTest, AConditionNumbersNoTagAndSeesOneNumberedAfterIt)
{
    ArchetypeRule rule;
    rule.ast.Initialize("first-heard && !later-heard");
    TagCloud tags;
    EXPECT_FALSE(rule.IsRuleValid(tags));
    // Evaluating the condition has looked the tag up without giving it an id.
    EXPECT_EQ(Parangon::FindTagId("first-heard"), -1);

    // Numbered in the order that agents meet them, which is not the condition's.
    const int later = Parangon::GetTagId("later-heard");
    // This tag gets the higher id although the condition names it first, so a match that relied on
    // ids rising with the text would go wrong here.
    tags.Add("first-heard", Parangon::GetTagId("first-heard"));
    EXPECT_LT(later, Parangon::GetTagId("first-heard"));
    EXPECT_TRUE(rule.IsRuleValid(tags));
    tags.Add("later-heard", later);
    EXPECT_FALSE(rule.IsRuleValid(tags));
    tags.Remove("later-heard", later);
    EXPECT_TRUE(rule.IsRuleValid(tags));
}

TEST_F(ArchetypeModuleTest, ATagKeepsTheIdItWasFirstGivenAndTheIdNamesIt)
{
    const int hurt = Parangon::GetTagId("hurt");
    const int asleep = Parangon::GetTagId("asleep");
    EXPECT_NE(hurt, asleep);
    EXPECT_EQ(Parangon::GetTagId("hurt"), hurt);
    EXPECT_EQ(Parangon::GetTagName(hurt), "hurt");
    EXPECT_EQ(Parangon::GetTagName(asleep), "asleep");
}

TEST_F(ArchetypeModuleTest, OneWatcherTagsEachOfItsAgentsApart)
{
    ArchetypeModule& module =
        Spawn("{rules: {Nap: {when: asleep, run: Rest}}, watchers: {sleepWatcher: {TagName: asleep}}}");
    const Ref<Agent> other = SpawnArchetype(BrainFiles::LoadArchetype("Kind"));
    agent->actorSceneObjectDisabled.Execute();
    EXPECT_THAT(Machines(), ElementsAre("Rest"));
    // The signal was raised for the first agent alone, and the watcher must not tag the other one.
    EXPECT_FALSE(other->GetModule<ArchetypeModule>()->HasTag("asleep"));

    // Clears the tag and releases the agent from the watcher, so raising the signal again gives no
    // tag.
    module.Reset();
    agent->actorSceneObjectDisabled.Execute();
    EXPECT_FALSE(module.HasTag("asleep"));
}

TEST_F(ArchetypeModuleTest, RulesWaitForBothOtherModules)
{
    content.Mount({{"Kind.archetype.yaml", "rules: {Main: {when: early, run: Work}}"}});
    // Built by hand, because the order in which the modules arrive is what is tested.
    agent = SpawnAgent();
    const auto module = New<ArchetypeModule>(BrainFiles::LoadArchetype("Kind"));
    agent->AddModule(module);
    agent->AddModule(New<BehaviourModule>());
    module->AddTag("early");
    // The condition holds and Work is a tree, yet nothing starts while the FsmModule is absent.
    EXPECT_THAT(Trees(), ElementsAre());
    agent->AddModule(New<FsmModule>());
    // The arrival of the last module is enough to start the rule, with no further tag change.
    EXPECT_THAT(Trees(), ElementsAre("Work"));
}

} // namespace

} // namespace Quillon
