/*
 * Runs behaviour tree nodes that play, end and await ability animations, read the animator or
 * switch a soldier's stance, and checks them against the animator's real states. Run starts a node
 * by its library path, RunSeconds lets the animator move on, and Walk asks the running node for
 * its result again. The first fixture uses a test graph with known lengths; the second uses the
 * game's animator and, where a test asks for it, the battle's pause service.
 */
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "engine/animation/animator/Animator.h"
#include "engine/device/Preferences.h"
#include "framework/core/GameAccessor.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/game/CoverBattleTest.h"

namespace Halberd {

using Quillon::Agent;

/// The soldier's test graph has an ability layer: each start state plays for 0.5 s and each end state for 0.4 s, the
/// end state following the start state once it has played whole and its end trigger is set.
class AbilityAnimationNodesTest : public CombatNodeTest
{
protected:
    // The nodes are looked up by path, so the library has to be loaded before a test runs one.
    AbilityAnimationNodesTest() { ProtoBehaviourNodeLibrary().Load(); }

    Quillon::AnimationModule& Animation() const { return *me->GetModule<Quillon::AnimationModule>(); }
    Engine::Animator& Animator() const { return *Animation().GetAnimator(0); }

    // Compares hashes of the full path, layer name included, so a state of the same name on
    // another layer does not match.
    bool IsInAbilityState(std::string_view state) const
    {
        const int layer = Animator().GetLayerIndex(AnimatorHelper::OVERRIDE_ABILITIES_LAYER);
        return Animator().GetCurrentState(layer).fullPathHash ==
               Engine::AnimationHash("Override_Abilities." + std::string(state));
    }

    // The end time is passed on only when given. Without it the node waits until the state is
    // left; with it, until that fraction of the state has played.
    BehaviourState WaitFor(WaitAbilityAnimationEnum state, std::optional<float> endTime = {})
    {
        Arguments arguments{Enum(state)};
        if (endTime) {
            arguments.emplace_back(*endTime);
        }
        return Run("Art/Animation/Ability/Wait Ability Animation", arguments);
    }
};

TEST_F(AbilityAnimationNodesTest, TheWaitForTheStartFollowsThePlayNodeAndEndsWhenTheStartHasPlayed)
{
    EXPECT_EQ(SUCCESS, WaitFor(WaitAbilityAnimationEnum::ACTIVE_START)) << "nothing plays and nothing is to come";

    // The argument tells the two kinds of ability apart: false is the active one, true the passive
    // one.
    EXPECT_EQ(SUCCESS, Run("Art/Animation/Ability/Play Ability Animation", {false}));
    EXPECT_TRUE(Animator().GetBool(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_START));
    // The start state has not been entered yet, and the trigger that is still set is enough to
    // keep the wait going. Without that the node would succeed at once, as it did when nothing was
    // to come.
    EXPECT_EQ(IN_PROGRESS, WaitFor(WaitAbilityAnimationEnum::ACTIVE_START));
    RunSeconds(0.3);
    EXPECT_TRUE(IsInAbilityState("Unit_Ability_Active_Start"));
    EXPECT_EQ(IN_PROGRESS, Walk());
    // This makes 0.7 s since the trigger, past the 0.5 s of the start state.
    RunSeconds(0.4);
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(AbilityAnimationNodesTest, AnEndStateIsAwaitedUntilItIsLeftOrUntilItsGivenTime)
{
    // Sets the end trigger while the start state still has about 0.4 s to play, so the end state
    // is yet to come when the wait begins.
    const auto playPassiveToTheEnd = [this] {
        EXPECT_EQ(SUCCESS, Run("Art/Animation/Ability/Play Ability Animation", {true}));
        RunSeconds(0.1);
        EXPECT_EQ(SUCCESS, Run("Art/Animation/Ability/End Ability Animation", {true}));
    };

    playPassiveToTheEnd();
    // An end time of 1 is refused outright. The refusal leaves the animator as it was, so the next
    // wait uses the same play.
    EXPECT_EQ(FAILURE, WaitFor(WaitAbilityAnimationEnum::PASSIVE_END, 1.0f)) << "the end of an end is its exit";

    EXPECT_EQ(IN_PROGRESS, WaitFor(WaitAbilityAnimationEnum::PASSIVE_END, 0.5f));
    // Now 0.55 s after the play began, about the time at which the start state gives way.
    RunSeconds(0.45);
    EXPECT_EQ(IN_PROGRESS, Walk()) << "the start state still plays";
    RunSeconds(0.3);
    EXPECT_TRUE(IsInAbilityState("Unit_Ability_Passive_End"));
    // At 0.85 s the end state has played for at most 0.35 s of its 0.4 s. An end time of 0.5 is
    // thus a share of the length, 0.2 s here, and not half a second.
    EXPECT_EQ(SUCCESS, Walk());

    // Lets the first end state run out, so that the second play begins from rest.
    RunSeconds(1);
    playPassiveToTheEnd();
    EXPECT_EQ(IN_PROGRESS, WaitFor(WaitAbilityAnimationEnum::PASSIVE_END));
    RunSeconds(0.7);
    EXPECT_TRUE(IsInAbilityState("Unit_Ability_Passive_End"));
    // After 0.8 s the end state is past its half, yet a wait without an end time goes on until the
    // layer is back in NulState.
    EXPECT_EQ(IN_PROGRESS, Walk());
    RunSeconds(0.4);
    EXPECT_TRUE(IsInAbilityState("NulState"));
    EXPECT_EQ(SUCCESS, Walk());
}

TEST_F(AbilityAnimationNodesTest, TheLockedEndTriggerIsKeptUntilTheNextPlay)
{
    EXPECT_EQ(SUCCESS, Run("Art/Animation/Ability/End Ability Animation", {false}));
    EXPECT_TRUE(Animator().GetBool(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END));
    // The reset goes through the module, which honours the lock that the end node has set, and so
    // the trigger stays.
    Animation().ResetTrigger(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END);
    EXPECT_TRUE(Animator().GetBool(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END));

    // The play node releases it without resetting it.
    EXPECT_EQ(SUCCESS, Run("Art/Animation/Ability/Play Ability Animation", {false}));
    // Three things are told apart here: the lock is gone, the end trigger is still set, and the
    // start trigger has joined it. The end state can therefore follow this play without another
    // call of the end node.
    EXPECT_FALSE(Animation().IsLocked(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END));
    EXPECT_TRUE(Animator().GetBool(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_END));
    EXPECT_TRUE(Animator().GetBool(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_START));
}

TEST_F(AbilityAnimationNodesTest, AnInterruptedPlayPutsTheAbilityLayerBackAtRest)
{
    EXPECT_EQ(SUCCESS, RunUndoable("Art/Animation/Ability/Play Ability Animation", {false}));
    RunSeconds(0.2);
    ASSERT_TRUE(IsInAbilityState("Unit_Ability_Active_Start"));
    // Stopped 0.2 s into a start state of 0.5 s. No time runs before the checks, so the layer must
    // be at rest within the call itself.
    tree->StopBehaviourTree(*me);
    EXPECT_TRUE(IsInAbilityState("NulState"));
    EXPECT_FALSE(Animator().GetBool(AnimatorHelper::TRIGGER_ABILITY_ACTIVE_START));
}

TEST_F(AbilityAnimationNodesTest, TheShotDurationIsOneOverTheFamilyRate)
{
    const Ref<Agent> mate = Soldier("Kowal", "Blue", {5, 0, 3});
    // The rate is set on the mate's weapon, since the node reads the agent it is given and not the
    // one that runs it: 1 / 4 = 0.25 s.
    mate->GetModule<WeaponModule>()->Config()->familyShootingRate = 4;
    EXPECT_EQ(SUCCESS, Run("Art/Animation/GetShotAnimationDuration", {Missing(Quillon::SymbolType::FLOAT), mate}));
    EXPECT_FLOAT_EQ(0.25f, Output<float>(0));

    // The test still holds its reference, but the soldier's scene object is gone after the tick.
    // The node then fails and reports its parameter once.
    mate->actor->sceneObject->Destroy();
    Tick();
    EXPECT_EQ(FAILURE, Run("Art/Animation/GetShotAnimationDuration", {Missing(Quillon::SymbolType::FLOAT), mate}));
    EXPECT_EQ(1, console.Take("GetShotAnimationDurationActionNode param "));
}

TEST_F(AbilityAnimationNodesTest, TheBoolTestReadsTheFirstAnimator)
{
    // The parameter is false until it is set, and a false value makes the node fail instead of
    // keeping it in progress.
    EXPECT_EQ(FAILURE, Run("Art/Animation/Is Animator Bool True", {"Shooting"}));
    Animator().SetBool(AnimatorHelper::BOOL_SHOOTING, true);
    EXPECT_EQ(SUCCESS, Run("Art/Animation/Is Animator Bool True", {"Shooting"}));
}

/// The battle's pause service, which counts the sources of the pause.
class PauseContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(PauseContext, AbstractContext);

    void Bind() override { BindModel<BattleModel>(); }
    void BindServices() override { BindService<BattlePauseService>(); }
};

/// Soldiers on the game's animator, with its stances.
class StanceSwitchTest : public Testing::CoverBattleTest
{
protected:
    StanceSwitchTest() { ProtoBehaviourNodeLibrary().Load(); }

    ~StanceSwitchTest() override
    {
        // Only StartPauseService makes a context, so a test that does not call it has none to
        // destroy.
        if (context) {
            context->Destroy();
        }
    }

    /// The player casts by hand.
    BattlePauseService& StartPauseService()
    {
        // A stored choice of automatic casting would carry over into the test, so it is deleted
        // before the models are made.
        Global<Preferences>().DeleteKey(PrefHelper::ABILITY_AUTO_MODE);
        Vantor::Game::Instance().models.CreateModels(TypesOf<AbilityModel, TesselStateModel, GameInitModel>());
        EXPECT_FALSE(Vantor::GameAccessor::GetModel<AbilityModel>()->IsAutoMode());
        context = New<PauseContext>();
        // The service can be fetched only after the context has been set up and its initialization
        // completed.
        context->Setup();
        context->ContextInitializationComplete();
        return *GetTesselService<BattlePauseService>();
    }

    Ref<PauseContext> context;

    /// A switch that the tree's interruption undoes. Parameter 0: crouch.
    Quillon::BehaviourState StartSwitch(bool crouch)
    {
        // The node is cloned, so that the flag and the parameter set below stay out of the
        // library's own instance.
        const Ref<Quillon::AbstractBehaviourNode> copy = Quillon::Provider<Quillon::ActionBehaviourNode>::Instance()
                                                             .Get("Art/Animation/Pose/Switch And Wait Pose")
                                                             ->Clone();
        Build(Ref(Cast<Quillon::ActionBehaviourNode>(copy)), {});
        node->interruptActivated = true;
        // Build is given no arguments, so the parameter is filled in afterwards and before the
        // restart that reads it.
        SetParameter(0, Quillon::SymbolType::BOOL,
                     [crouch](Quillon::DataContainer& data) { data.Set<bool>("q0", crouch); });
        return Restart(*soldier);
    }

    Ref<Agent> soldier = SpawnCoverSoldier("Okoro", "Red", {2, 0, 2});
};

TEST_F(StanceSwitchTest, APlayerSoldiersSwitchHoldsTheBattleForAQuarterSecondWhileThePlayerCastsByHand)
{
    BattlePauseService& pause = StartPauseService();
    StartSwitch(true);
    EXPECT_EQ(0, pause.PauseSourceCount()) << "the enemy's switch holds nothing";

    // The switch acts on whichever soldier this field holds, so replacing it moves the next switch
    // to the player's side.
    soldier = SpawnCoverSoldier("Kowal", "Blue", {6, 0, 2});
    StartSwitch(true);
    EXPECT_EQ(1, pause.PauseSourceCount());
    // The hold lasts 0.25 s: it is still there at 0.2 s and gone at 0.3 s.
    RunSeconds(0.2);
    EXPECT_EQ(1, pause.PauseSourceCount());
    RunSeconds(0.1);
    EXPECT_EQ(0, pause.PauseSourceCount());
}

TEST_F(StanceSwitchTest, TheSwitchWaitsForTheStanceAndAnInterruptionTakesItBack)
{
    EXPECT_EQ(Quillon::BehaviourState::IN_PROGRESS, StartSwitch(true));
    RunSeconds(2);
    EXPECT_EQ(Quillon::BehaviourState::SUCCESS, Update(*soldier));
    EXPECT_EQ("Crouch", Pose(*soldier));
    // The node has already succeeded, and the interruption still undoes its switch. The pose reads
    // Stand at once, before any time runs.
    tree->Interupt(*soldier);
    EXPECT_EQ("Stand", Pose(*soldier));

    // Asking for the stance that it has changes nothing, and so takes nothing back.
    RunSeconds(2);
    // The soldier already stands, so the switch has no earlier stance to restore. Undoing it
    // blindly would leave the soldier crouching.
    StartSwitch(false);
    RunSeconds(1);
    EXPECT_EQ(Quillon::BehaviourState::SUCCESS, Update(*soldier));
    tree->Interupt(*soldier);
    EXPECT_EQ("Stand", Pose(*soldier));
}

} // namespace Halberd
