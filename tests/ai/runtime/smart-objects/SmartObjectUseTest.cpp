/*
 * Lets agents take up smart objects and checks what the objects lend them: a place in the hand,
 * animation clips, behaviour trees, state machines and archetype rules. Each test gives an agent
 * its own state first, activates an object that replaces part of it, and then ends the use to see
 * that state return. Objects are used either through the agent's module, which keeps one per
 * layer, or by activating them directly.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/smart-objects/BrainComponents.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/state-machines/FsmModule.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "engine/animation/clips/AnimationClip.h"
#include "support/ai/Puppet.h"
#include "support/ai/WalkerTest.h"
#include "support/engine/Near.h"

namespace Quillon {
namespace {

using Names = std::vector<std::string>;

class SmartObjectUseTest : public WalkerTest
{
protected:
    Ref<SmartObject> Place(const std::string& name, const std::string& layer, Vector3 position = {})
    {
        // The prop is a child of the shelf, so tests can tell whether an object was taken from its
        // parent and put back.
        SceneObject& prop = SceneObject::Create(name, &shelf);
        prop.transform.SetPosition(position);
        auto smartObject = New<SmartObject>(name, layer, 0.5f, &prop);
        world->AddSmartObject(smartObject);
        return smartObject;
    }

    Ref<SmartObjectModule> Equip(Agent& agent)
    {
        // Modules share the fixture's interactor, so a test sets its radius, method and anchors
        // before equipping an agent.
        agent.AddModule(New<SmartObjectModule>(interactor));
        return agent.GetModule<SmartObjectModule>();
    }

    /// A rule that always holds, and runs an endless tree of its own under the key.
    Ref<ArchetypeRule> AddTreeAndMakeRule(Archetype& archetype, const std::string& ruleName, const std::string& key)
    {
        // The tree goes into the archetype's brain under the same key that the rule names, as the
        // rule refers to it by key alone.
        archetype.brain->btBehaviours.push_back({key, ParseTree(R"({"sequence": []})")});
        auto rule = New<ArchetypeRule>();
        rule->name = ruleName;
        rule->actionKeys = {{key, ArchetypeRule::RuleSource::BT}};
        return rule;
    }

    SceneObject& shelf = SceneObject::Create("Shelf");
    const Ref<SmartObjectInteractor> interactor = New<SmartObjectInteractor>();
};

TEST_F(SmartObjectUseTest, UsesOneObjectOfEachLayer)
{
    const Ref<SmartObjectModule> module = Equip(*SpawnAgent());
    std::string heard;
    On(module->used, [&](SmartObjectModule&, SmartObject& object) { heard += "+" + object.name; });
    On(module->ceased, [&](SmartObjectModule&, SmartObject& object) { heard += "-" + object.name; });
    const Ref<SmartObject> wall = Place("Wall", "Cover");

    EXPECT_EQ(module->Use(wall), nullptr);
    // Use returns what was in use on that layer: null at first, then the wall itself. Using the
    // same object again raises no event, so "+Wall" is heard once.
    EXPECT_EQ(module->Use(wall), wall);
    module->Use(Place("Rifle", "Weapon"));
    // The crate shares the layer "Cover" with the wall and pushes it out, while the rifle on
    // "Weapon" stays in use.
    EXPECT_EQ(module->Use(Place("Crate", "Cover")), wall);
    EXPECT_EQ(module->Cease("Door"), nullptr);
    // Without an argument, Cease ends the use of the objects on all layers.
    module->Cease();
    EXPECT_EQ(heard, "+Wall+Rifle-Wall+Crate-Rifle-Crate");
}

TEST_F(SmartObjectUseTest, ACarriedObjectIsNearNobodyAndStaysWhereItIsDropped)
{
    const Ref<Agent> agent = SpawnWalker()->owner.Lock();
    SceneObject& hand = SceneObject::Create("Hand", agent->actor->sceneObject.Get());
    hand.transform.SetLocalPosition({0, 1, 0});
    // The second label has no anchor to go with it, so the lists differ in length; "Hand" must
    // still be found.
    interactor->anchorLabels = {"Hand", "Missing"};
    interactor->anchors = {&hand};
    interactor->radius = 5.0f;
    interactor->method = UpdateMethod::ON_UPDATE;
    const Ref<SmartObjectModule> module = Equip(*agent);
    const Ref<SmartObject> rifle = Place("Rifle", "Weapon", {3, 0, 0});
    const Ref<SmartObject> wall = Place("Wall", "Cover", {0, 0, 2});
    Place("Tower", "Cover", {0, 0, 30});
    Tick(3);
    // The nearest comes first: the wall at 2, then the rifle at 3. The tower at 30 is outside the
    // radius of 5.
    EXPECT_EQ(module->nearSmartObjectsId, (std::vector{wall->id, rifle->id}));

    // A static object is used where it stands: it stays on the shelf and in the list of near
    // objects. The rifle moves to the hand and leaves the list.
    wall->isStatic = true;
    module->Use(wall, "Hand");
    module->Use(rifle, "Hand");
    Tick(3);
    EXPECT_EQ(wall->actor->Parent(), &shelf);
    EXPECT_EQ(rifle->actor->Parent(), &hand);
    EXPECT_EQ(module->nearSmartObjectsId, std::vector{wall->id});

    module->Cease(rifle);
    EXPECT_EQ(rifle->actor->Parent(), &shelf);
    // Back under the shelf, the rifle keeps the world position that it had in the hand, not the
    // one from which it was taken.
    EXPECT_TRUE(Testing::Near(rifle->actor->transform.Position(), {0, 1, 0}));
}

TEST_F(SmartObjectUseTest, EachUserGetsItsOwnClipsBackEvenOneThatWasAnimatedLate)
{
    auto& controller = shelf.AddComponent<SmartObjectController>();
    controller.components = {SmartObjectController::ComponentsEnum::Animation};
    // The first and third entries replace the same clip for animator 0, and the later one wins, so
    // "Salute" is played. The second entry is for animator 1 and must not affect animator 0.
    controller.animationOverwritter.animatorOverwritter = {{0, {"Wave"}, {Puppet::Clip("Idle")}},
                                                           {1, {"Wave"}, {Puppet::Clip("Bow")}},
                                                           {0, {"Wave"}, {Puppet::Clip("Salute")}}};
    const Ref<SmartObject> flag = controller.CreateSmartObject();

    const Ref<Agent> early = SpawnAgent();
    const Ref<Agent> late = SpawnAgent();
    const Ref<AnimationModule> earlyAnimation = Puppet::Animate(*early);
    // This agent has an override of its own before the use; ending the use has to bring back "Bow"
    // and not the plain clip.
    earlyAnimation->OverrideAnimations(0, {"Wave"}, {Puppet::Clip("Bow")});
    Equip(*early)->Use(flag);
    Equip(*late)->Use(flag);
    // The animation module arrives after the use has begun, and the object's clips must still
    // reach it.
    const Ref<AnimationModule> lateAnimation = Puppet::Animate(*late);
    EXPECT_EQ(Puppet::PlayedAs(*earlyAnimation->GetAnimator(0), "Wave"), "Salute");
    EXPECT_EQ(Puppet::PlayedAs(*lateAnimation->GetAnimator(0), "Wave"), "Salute");

    flag->Deactivate(*early);
    flag->Deactivate(*late);
    EXPECT_EQ(Puppet::PlayedAs(*earlyAnimation->GetAnimator(0), "Wave"), "Bow");
    EXPECT_EQ(Puppet::PlayedAs(*lateAnimation->GetAnimator(0), "Wave"), "Wave");
}

TEST_F(SmartObjectUseTest, LentBrainsReplaceTheUsersOwnWhichRunAgainAfterwards)
{
    AddResources({{"Lent.json", TreeFile("Lent", R"({"sequence": []})")},
                  {"Watch.json", R"({"name": "Watch", "nodes": [{"id": 1, "action": "None"}], "bounds": []})"},
                  {"Aim.json", R"({"name": "Aim", "nodes": [{"id": 1, "action": "None"}], "bounds": []})"}});
    const Ref<Agent> agent = SpawnAgent();
    const Ref<BehaviourTree> own = ParseTree(R"({"sequence": []})");
    RunTree(*agent, own);
    agent->AddModule(New<FsmModule>(FSMProxy{{"Watch"}, {"Mind"}, {true}}.CreateBrain()));
    const Ref<BehaviourModule> trees = agent->GetModule<BehaviourModule>();
    const Ref<FsmModule> machines = agent->GetModule<FsmModule>();
    const Ref<FSMGraph> ownMachine = machines->GetFSM("Mind");

    auto& controller = shelf.AddComponent<SmartObjectController>();
    controller.components = {SmartObjectController::ComponentsEnum::Fsm,
                             SmartObjectController::ComponentsEnum::Behaviour};
    // The lists are read in parallel: the file "Lent" is loaded twice, once as "Extra", which
    // runs, and once under the id of the agent's own tree, which does not.
    controller.behaviourOverwritter = {{"Lent", "Lent"}, {"Extra", own->id}, {true, false}};
    controller.fsmOverwritter = {{"Aim"}, {"Mind"}, {true}};
    const Ref<SmartObject> turret = controller.CreateSmartObject();
    turret->Activate(*agent, false);
    EXPECT_EQ(trees->GetRunningBTNames(), Names{"Extra"});
    // The lent tree takes the place of the agent's own under the same id, so the lookup gives a
    // different object.
    EXPECT_NE(trees->GetBehaviourTree(own->id), own);
    EXPECT_NE(machines->GetFSM("Mind"), ownMachine);

    turret->Deactivate(*agent);
    // Ending the use a second time must change nothing; the agent's own tree and machine are still
    // in place and running.
    turret->Deactivate(*agent);
    EXPECT_EQ(trees->TreeIds(), Names{own->id});
    EXPECT_EQ(trees->GetBehaviourTree(own->id), own);
    EXPECT_TRUE(trees->IsBTRunning(own->id));
    EXPECT_EQ(machines->GetFSM("Mind"), ownMachine);
    EXPECT_TRUE(machines->IsFSMRunning("Mind"));
}

TEST_F(SmartObjectUseTest, ALentArchetypeRulesOnEveryUse)
{
    const auto soldier = New<Archetype>("Soldier");
    soldier->AddRule(AddTreeAndMakeRule(*soldier, "Attack", "Shoot"));
    const auto gunner = New<Archetype>("Gunner");
    // This rule has the same name as the soldier's, so during use "Barrage" runs instead of
    // "Shoot". The additive rule runs beside it.
    gunner->AddRule(AddTreeAndMakeRule(*gunner, "Attack", "Barrage"));
    gunner->AddAdditiveRule(AddTreeAndMakeRule(*gunner, "Cool", "Vent"));

    const Ref<Agent> agent = SpawnAgent();
    agent->AddModule(New<ArchetypeModule>(soldier));
    agent->GetOrAddModule<FsmModule>();
    const Ref<BehaviourModule> trees = agent->GetOrAddModule<BehaviourModule>();
    const Ref<SmartObject> turret = Place("Turret", "Weapon");
    // The brain component supplies the trees that the gunner's rules name by key; the archetype
    // component supplies the rules.
    turret->AddComponent(New<BehaviourSmartObjectComponent>(gunner->brain));
    turret->AddComponent(New<ArchetypeSmartObjectComponent>(gunner));

    // The second round shows that the first left nothing behind: lending works again, and the
    // soldier's rules come back unchanged.
    for (int use = 0; use < 2; ++use) {
        turret->Activate(*agent, false);
        EXPECT_EQ(trees->GetRunningBTNames(), (Names{"Barrage", "Vent"}));
        turret->Deactivate(*agent);
        EXPECT_EQ(trees->GetRunningBTNames(), Names{"Shoot"});
        EXPECT_EQ(agent->GetModule<ArchetypeModule>()->GetParangon()->rules, soldier->rules);
    }
}

} // namespace
} // namespace Quillon
