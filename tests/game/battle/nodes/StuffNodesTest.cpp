/*
 * Checks the nodes that take an extra item into the hand and detach it again. The fixture builds a
 * soldier with two scene objects, a pouch where items are kept and a hand where they are used, and
 * joins them to a smart-object module by an anchor label. Each Run replaces the tree but not the
 * soldier, so an item held after one run is still there for the next. Tests follow an item by its
 * parent, its renderer and the module's current object on the extra layer.
 */
#include "game/battle/nodes/combat/StuffNodes.h"
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/trees/CompositeNodes.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/ExtraSmartObjectComponent.h"
#include "game/battle/modules/StuffModule.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::BehaviourState;
using Quillon::SmartObject;

} // namespace

class StuffNodesTest : public Testing::BattleAgentTest
{
protected:
    StuffNodesTest()
    {
        soldier = SpawnSoldier({.name = "Adeyemi"});
        SceneObject& body = *soldier->actor->sceneObject;
        hand = &SceneObject::Create("Hand", &body);
        pouch = &SceneObject::Create("Pouch", &body);
        const auto interactor = New<Quillon::SmartObjectInteractor>();
        // Labels and anchors are two lists with matching positions. The label has to equal the
        // ANCHOR value that AddItem stores, since that is how an item names the place where it is
        // carried.
        interactor->anchorLabels = {"Hand"};
        interactor->anchors = {hand};
        soldier->AddModule(New<Quillon::SmartObjectModule>(interactor));
        smartObjects = soldier->GetModule<Quillon::SmartObjectModule>();
    }

    /// An extra item of that index, kept in the pouch and carried in the hand, hidden until it is used.
    Ref<SmartObject> AddItem(int index)
    {
        // Created under the pouch, which thereby becomes the place the item goes back to when it
        // is put away.
        SceneObject& prop = SceneObject::Create("Item" + std::to_string(index), pouch.Get());
        prop.AddComponent<MeshRenderer>();
        const auto item = New<SmartObject>(prop.Name(), SmartObjectHelper::EXTRA_LAYER, 0.5f, &prop);
        // The index is stored in the item's own data, and nodes find the item by it, not by the
        // order in which items were added.
        item->data->Set<int>(BlackboardHelper::INDEX, index);
        item->data->Set<std::string>(BlackboardHelper::ANCHOR, "Hand");
        item->AddComponent(New<ExtraSmartObjectComponent>(prop));
        prop.GetComponent<MeshRenderer>()->SetEnabled(false);
        soldier->GetModule<StuffModule>()->AddStuff(WeaponSlot::EXTRA, item);
        return item;
    }

    /// The node alone in a sequence that then waits for ever, so that the tree can be stopped while it holds.
    BehaviourState Run(const Ref<Quillon::ActionBehaviourNode>& prototype, std::optional<int> index, bool undoable)
    {
        // The previous tree is disposed of before it is replaced; the soldier and whatever it
        // holds carry over.
        if (tree) {
            tree->Dispose();
        }
        tree = New<Quillon::BehaviourTree>();
        tree->SetRoot(New<Quillon::SequenceBehaviourNode>());
        // The node that runs is a clone, so the flag and parameters set below do not touch the
        // prototype.
        node = prototype->Clone();
        node->interruptActivated = undoable;
        tree->Root()->AddChild(node);
        tree->Root()->AddChild(New<Quillon::PauseEvaluationActionNode>());
        const auto parameter = [](std::string name, Quillon::SymbolType type) {
            return New<Quillon::Symbol>(std::move(name), Quillon::SymbolSource::NODE, type);
        };
        // The first parameter is the agent target, left undefined so that the node uses the
        // running soldier. The index comes second and is left out altogether when none is given,
        // which lets a test see the default.
        node->dataProxy->parameters = {parameter("", Quillon::SymbolType::UNDEFINED)};
        if (index) {
            node->dataProxy->parameters.push_back(parameter("index", Quillon::SymbolType::INT));
            // The symbol just names the parameter; its value lies in the internal data under the
            // same name.
            node->dataProxy->internalData.Set<int>("index", *index);
        }
        node->dataProxy->outputs = {parameter("item", Quillon::SymbolType::SMART_OBJECT)};
        tree->InitializeAgent(*soldier);
        tree->Update(*soldier);
        // The state of the node is returned, not that of the tree, which is still held by the
        // pause.
        return node->State();
    }

    static bool IsShown(const SmartObject& item) { return item.actor->GetComponent<MeshRenderer>()->IsEnabled(); }

    Ref<Agent> soldier;
    Handle<SceneObject> hand;
    Handle<SceneObject> pouch;
    Ref<Quillon::SmartObjectModule> smartObjects;
    Ref<Quillon::BehaviourTree> tree;
    Ref<Quillon::AbstractBehaviourNode> node;
};

TEST_F(StuffNodesTest, TheItemOfAnIndexIsTakenInHandAndReplacesTheOneHeld)
{
    // Added with index 1 before index 0, so that taking the charge by default shows that index 0
    // is meant and not the first item added.
    const Ref<SmartObject> flare = AddItem(1);
    const Ref<SmartObject> charge = AddItem(0);
    EXPECT_EQ(BehaviourState::SUCCESS, Run(New<UseExtraStuffActionNode>(), std::nullopt, false));
    EXPECT_EQ(charge, smartObjects->GetCurrentSmartObject(SmartObjectHelper::EXTRA_LAYER));
    EXPECT_EQ(hand.Get(), charge->actor->Parent());
    EXPECT_TRUE(IsShown(*charge));
    EXPECT_EQ(charge, node->dataProxy->internalData.Get<SmartObject>("item"));

    // The layer holds one item at a time: taking the flare sends the charge back to the pouch and
    // hides it.
    Run(New<UseExtraStuffActionNode>(), 1, false);
    EXPECT_EQ(flare, smartObjects->GetCurrentSmartObject(SmartObjectHelper::EXTRA_LAYER));
    EXPECT_EQ(pouch.Get(), charge->actor->Parent()) << "put back where it is kept";
    EXPECT_FALSE(IsShown(*charge));
}

TEST_F(StuffNodesTest, AStoppedTreePutsAwayTheItemThatItTook)
{
    const Ref<SmartObject> charge = AddItem(0);
    Run(New<UseExtraStuffActionNode>(), 0, true);
    ASSERT_EQ(hand.Get(), charge->actor->Parent());
    tree->StopBehaviourTree(*soldier);
    EXPECT_FALSE(smartObjects->GetCurrentSmartObject(SmartObjectHelper::EXTRA_LAYER));
    EXPECT_EQ(pouch.Get(), charge->actor->Parent());
    EXPECT_FALSE(IsShown(*charge));
}

TEST_F(StuffNodesTest, AMissingItemOnlyLogsAndANodeWithoutModulesDoesNothing)
{
    // Index 3 does not exist. The node still succeeds, so a tree goes on, but it logs the miss and
    // leaves its output empty.
    AddItem(0);
    EXPECT_EQ(BehaviourState::SUCCESS, Run(New<UseExtraStuffActionNode>(), 3, false));
    EXPECT_EQ(1, console.Take("has no stuff on this slot EXTRA at index 3."));
    EXPECT_FALSE(node->dataProxy->internalData.Get<SmartObject>("item"));

    // Without the module the node also succeeds, and this time the test expects no item in hand.
    soldier->RemoveModule<StuffModule>();
    EXPECT_EQ(BehaviourState::SUCCESS, Run(New<UseExtraStuffActionNode>(), 0, false));
    EXPECT_FALSE(smartObjects->GetCurrentSmartObject(SmartObjectHelper::EXTRA_LAYER));

    // A soldier without a body takes nothing in hand.
    soldier->actor->sceneObject->Destroy();
    // Destroy is followed by a frame so that the body is gone before the node looks for it. Unlike
    // a missing item or module, this makes the node fail.
    RunFrames(1);
    EXPECT_EQ(BehaviourState::FAILURE, Run(New<UseExtraStuffActionNode>(), 0, false));
    EXPECT_EQ(1, console.Take("UseExtraStuffActionNode agent target was deemed invalid therefore the bt has failed."));
}

TEST_F(StuffNodesTest, AnUnparentedItemStaysWhereItWasLeft)
{
    const Ref<SmartObject> charge = AddItem(0);
    Run(New<UseExtraStuffActionNode>(), 0, false);
    EXPECT_EQ(BehaviourState::SUCCESS, Run(New<UnparentExtraStuffActionNode>(), std::nullopt, false));
    EXPECT_FALSE(charge->actor->Parent());
    // The soldier moves to x = 3 while the item stays at the origin, so it no longer follows the
    // hand.
    soldier->actor->sceneObject->transform.SetPosition({3, 0, 0});
    EXPECT_EQ(Vector3(), charge->actor->transform.Position());

    // Putting the item away returns it to the pouch although it had no parent any more, so its
    // home is remembered and not derived from where it is.
    smartObjects->Cease(charge);
    EXPECT_EQ(pouch.Get(), charge->actor->Parent());
}

} // namespace Halberd
