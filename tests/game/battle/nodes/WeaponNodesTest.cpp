/*
 * Runs the weapon and burst-target nodes and reads their effect from the weapon module, from the
 * smart object in hand or from the node's output. The first fixture works with the runner's own
 * weapon and a Blue teammate's; the second equips the runner with a hand anchor and two weapons,
 * so that nodes can switch between them. Several tests run a node undoable and then stop the tree,
 * because what the node restores matters as much as what it changes.
 */
#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "base/math/Curve.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/symbols/TreeEnums.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;
using Quillon::SmartObject;

class WeaponNodesTest : public CombatNodeTest
{
protected:
    WeaponNodesTest()
    {
        mate = Soldier("Kowal", "Blue", {5, 0, 3});
        // The base fixture's soldier already has its weapon module, so one Ref can serve all
        // tests.
        weapon = me->GetModule<WeaponModule>();
    }

    static Ref<WeaponModule> WeaponOf(const Agent& agent) { return agent.GetModule<WeaponModule>(); }

    // The blockers are a bit mask and only the tree's own bit is looked at: a weapon blocked by
    // SANDBOX alone does not count as held.
    bool IsHeld() const { return weapon->ShootBlockers() & WeaponModule::BT_ACTION; }

    Ref<Agent> mate;
    Ref<WeaponModule> weapon;
};

TEST_F(WeaponNodesTest, AReloadOfASetRefillsEveryMagazineAtOnceOrStartsEachReload)
{
    const Ref<Agent> third = Soldier("Adeyemi", "Blue", {5, 0, 6});
    const Ref<Quillon::AgentSet> squad = SetOf({me, mate, third});
    for (const Ref<Agent>& soldier : squad->Agents()) {
        // Every magazine is emptied first, so a full one afterwards can only come from the reload.
        WeaponOf(*soldier)->RemoveAmmo(WeaponOf(*soldier)->AmmoLeft());
    }
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Reload", {squad, Enum(WeaponMagazineCriticalType::NORMAL),
                                                    Enum(WeaponMagazineReloadTypeEnum::INSTANT)}));
    for (const Ref<Agent>& soldier : squad->Agents()) {
        EXPECT_EQ(WeaponOf(*soldier)->Config()->magazineSize, WeaponOf(*soldier)->AmmoLeft()) << soldier->Name();
        EXPECT_NE(WeaponState::RELOADING, WeaponOf(*soldier)->State());
    }

    // A normal reload, the default, takes its time; "Wait weapon state" follows it.
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Reload", {mate}));
    EXPECT_EQ(WeaponState::RELOADING, WeaponOf(*mate)->State());
    // The wait follows the runner's weapon. The mate is already reloading, yet the node stays
    // IN_PROGRESS until the runner's own reload starts.
    Build("Combat/Weapon/Wait weapon state", {Enum(WeaponState::RELOADING)});
    EXPECT_EQ(IN_PROGRESS, Walk());
    weapon->StartReload();
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(WeaponNodesTest, TheMagazineIsEmptiedAndTested)
{
    EXPECT_EQ(FAILURE, Run("Combat/Weapon/Is Magazine Empty"));
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Empty magazine"));
    EXPECT_EQ(0, weapon->AmmoLeft());
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Is Magazine Empty"));

    // Without a parameter the node works on the runner; given a set, it works on the members
    // instead.
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Empty magazine", {SetOf({mate})}));
    EXPECT_EQ(0, WeaponOf(*mate)->AmmoLeft());
}

TEST_F(WeaponNodesTest, ABreakGivesItsLengthLessOneTick)
{
    // A reference into the module's own configuration, so the values written here are the ones the
    // node reads.
    WeaponConfig& config = *weapon->Config();
    config.breakDuration = 2;
    config.fireTick = 0.5f;
    EXPECT_EQ(FAILURE, Run("Combat/Weapon/Is Weapon Break"));
    EXPECT_FALSE(HasOutput<float>());

    weapon->SetState(WeaponState::BREAKING);
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Is Weapon Break"));
    // The break of 2 seconds less one fire tick of 0.5 gives 1.5. Outside a break the node fails
    // and writes no output, as checked above.
    EXPECT_FLOAT_EQ(1.5f, Output<float>());
}

TEST_F(WeaponNodesTest, TheFireTypeIsComparedForTheRunnerOrTheGivenSoldier)
{
    const WeaponFireType own = weapon->Config()->FireType();
    // Takes whichever of the two types the weapon does not have, so the test holds for any weapon
    // that the fixture hands out.
    const WeaponFireType other = own == WeaponFireType::AUTO ? WeaponFireType::MANUAL : WeaponFireType::AUTO;
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Is Weapon Fire Type", {Enum(own)}));
    EXPECT_EQ(FAILURE, Run("Combat/Weapon/Is Weapon Fire Type", {Enum(other)}));
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Is Weapon Fire Type", {Enum(WeaponOf(*mate)->Config()->FireType()), mate}));
}

TEST_F(WeaponNodesTest, ADeactivatedWeaponFiresAgainWhenTheTreeStopsOrOnReactivation)
{
    // Undoable, the block ends with the tree. Run plainly, as below, it lasts until the
    // reactivation node lifts it.
    RunUndoable("Combat/Weapon/Deactivate Weapon", {});
    EXPECT_TRUE(IsHeld());
    tree->StopBehaviourTree(*me);
    EXPECT_FALSE(IsHeld());

    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Deactivate Weapon"));
    EXPECT_TRUE(IsHeld());
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Reativate Weapon"));
    EXPECT_FALSE(IsHeld());

    // Another blocker keeps the weapon idle after the release.
    weapon->UpdateShootBlockers(true, WeaponModule::SANDBOX);
    RunUndoable("Combat/Weapon/Deactivate Weapon", {});
    tree->StopBehaviourTree(*me);
    // Masked to the two bits, the result must be SANDBOX alone: the tree's bit is cleared and the
    // other blocker's is untouched.
    EXPECT_EQ(WeaponModule::SANDBOX, weapon->ShootBlockers() & (WeaponModule::SANDBOX | WeaponModule::BT_ACTION));
}

TEST_F(WeaponNodesTest, AnInterruptionCutsAReloadShortUnlessTheReloadIsKept)
{
    // The node's second parameter names a state that survives the interruption. With RELOADING the
    // reload goes on after the stop; with NONE it is cut short.
    for (const WeaponState kept : {WeaponState::RELOADING, WeaponState::NONE}) {
        RunUndoable("Combat/Weapon/Set weapon state", {Enum(WeaponState::NONE), Enum(kept)});
        weapon->StartReload();
        ASSERT_EQ(WeaponState::RELOADING, weapon->State());
        tree->StopBehaviourTree(*me);
        // Compares two truth values, so one line covers both passes: kept and still reloading, or
        // not kept and no longer reloading.
        EXPECT_EQ(kept == WeaponState::RELOADING, weapon->State() == WeaponState::RELOADING);
    }

    // Setting a state cuts a running reload short first.
    weapon->StartReload();
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Set weapon state", {Enum(WeaponState::BREAKING), Enum(WeaponState::NONE)}));
    EXPECT_EQ(WeaponState::BREAKING, weapon->State());
}

TEST_F(WeaponNodesTest, TheMaximumRangeIsWritten)
{
    weapon->Config()->maxRange = 22;
    EXPECT_EQ(SUCCESS, Run("Agent/Modify/Write Max Range"));
    EXPECT_FLOAT_EQ(22, Output<float>());
}

TEST_F(WeaponNodesTest, ABurstAimsAtTheBestScoredLivingOpponent)
{
    const Curve noDistanceScore = Curve::Constant(0);
    // Falls from 1 at no health to 0 at full health, so the weaker soldier scores higher. The
    // constant 0 takes distance out of the score.
    const Curve lowHealthFirst = Curve::Linear(0, 1, 1, 0);
    // Both curves are required; with one missing the node fails and says so.
    EXPECT_EQ(FAILURE, Run("Combat/Order/Burst/Define Burst Target", {noDistanceScore}));
    EXPECT_EQ(1, console.Take("One of DefineBurstTargetActionNode params was deemed invalid"));

    // No opponent exists yet, which is a reason to wait and not a failure. The same tree finds its
    // target once the two Red soldiers are there.
    EXPECT_EQ(IN_PROGRESS, Run("Combat/Order/Burst/Define Burst Target", {noDistanceScore, lowHealthFirst}));

    const Ref<Agent> strong = Soldier("Garrity", "Red", {-5, 0, 0});
    const Ref<Agent> weak = Soldier("Haddad", "Red", {-5, 0, 3});
    weak->GetModule<HealthModule>()->SetHealth(10);
    EXPECT_EQ(SUCCESS, Walk());
    EXPECT_EQ(weak, Output<Agent>());

    // The nearer one wins when distance counts for more.
    const Curve nearFirst = Curve::Linear(0, 100, 100, 0);
    strong->actor->position = {0, 0, 0};
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Burst/Define Burst Target", {nearFirst, lowHealthFirst}));
    EXPECT_EQ(strong, Output<Agent>());

    // The dead are never chosen.
    strong->GetModule<HealthModule>()->Kill();
    EXPECT_EQ(SUCCESS, Run("Combat/Order/Burst/Define Burst Target", {nearFirst, lowHealthFirst}));
    EXPECT_EQ(weak, Output<Agent>());
}

/// A soldier with two main weapons, of which it holds the first.
class UseWeaponNodesTest : public CombatNodeTest
{
protected:
    UseWeaponNodesTest()
    {
        // The order of the steps matters: the hand anchor goes into the interactor, the module is
        // built on that, the weapons are created, and only then can the rifle be put in the hand.
        SceneObject& body = *me->actor->sceneObject;
        SceneObject& hand = SceneObject::Create("Hand", &body);
        const auto interactor = New<Quillon::SmartObjectInteractor>();
        // Labels and anchors are matched by position, and "Hand" is also the anchor name stored on
        // each weapon by AddWeapon.
        interactor->anchorLabels = {"Hand"};
        interactor->anchors = {&hand};
        me->AddModule(New<Quillon::SmartObjectModule>(interactor));
        smartObjects = me->GetModule<Quillon::SmartObjectModule>();
        rifle = AddWeapon(0);
        pistol = AddWeapon(1);
        smartObjects->Use(rifle, "Hand");
    }

    Ref<SmartObject> AddWeapon(int index)
    {
        SceneObject& prop = SceneObject::Create("Weapon" + std::to_string(index), me->actor->sceneObject.Get());
        const auto item = New<SmartObject>(prop.Name(), SmartObjectHelper::WEAPON_LAYER, 0.5f, &prop);
        // Index and anchor live on the weapon's own blackboard. The index is what the nodes'
        // second parameter refers to: 0 is the rifle, 1 the pistol.
        item->data->Set<int>(BlackboardHelper::INDEX, index);
        item->data->Set<std::string>(BlackboardHelper::ANCHOR, "Hand");
        me->GetModule<StuffModule>()->AddStuff(WeaponSlot::MAIN, item);
        return item;
    }

    // Gives an empty Ref when nothing is held on the weapon layer, which is how a ceased weapon
    // shows.
    Ref<SmartObject> Held() const { return smartObjects->GetCurrentSmartObject(SmartObjectHelper::WEAPON_LAYER); }

    Ref<Quillon::SmartObjectModule> smartObjects;
    Ref<SmartObject> rifle;
    Ref<SmartObject> pistol;
};

TEST_F(UseWeaponNodesTest, AWeaponTakenForATreeIsPutBackWhenItStops)
{
    RunUndoable("Combat/Weapon/Use Weapon", {Enum(WeaponSlot::MAIN), 1});
    EXPECT_EQ(pistol, Held());
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(rifle, Held());

    // The weapon in hand already: nothing to switch, now or later.
    RunUndoable("Combat/Weapon/Use Weapon", {Enum(WeaponSlot::MAIN), 0});
    smartObjects->Use(pistol, "Hand");
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(pistol, Held());

    // Without the undo, the switch stays.
    EXPECT_EQ(SUCCESS, Run("Combat/Weapon/Use Weapon", {Enum(WeaponSlot::MAIN)}));
    EXPECT_EQ(rifle, Held());
}

TEST_F(UseWeaponNodesTest, ACeasedWeaponComesBackWhenTheTreeStops)
{
    // Ceasing the pistol while the rifle is held does nothing, neither at once nor when the tree
    // stops.
    RunUndoable("Combat/Weapon/Cease Weapon", {Enum(WeaponSlot::MAIN), 1});
    EXPECT_EQ(rifle, Held()) << "another weapon is in hand";
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(rifle, Held());

    // The weapon in hand is put away, leaving the hand empty until the stop brings the rifle back.
    RunUndoable("Combat/Weapon/Cease Weapon", {Enum(WeaponSlot::MAIN), 0});
    EXPECT_FALSE(Held());
    tree->StopBehaviourTree(*me);
    EXPECT_EQ(rifle, Held());
}

} // namespace Halberd
