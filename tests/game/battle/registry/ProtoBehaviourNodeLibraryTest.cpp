/*
 * Loads the library of battle behaviour nodes and checks, path by path, what the shared providers
 * then hand out. Each test runs Load() first, looks up a prototype by its path in the provider for
 * its kind of node, clones it and compares the type name the clone reports with the expected
 * class. The paths are text that tree files refer to, so the tables pin their exact spelling,
 * however irregular it looks. One table holds the general action nodes and the other those for
 * abilities and orders, while the single decorator is looked up in a provider of its own.
 */
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {

// Adds nothing to the engine fixture. It exists so that the tests get the set-up of EngineTest and
// are reported under this library's name.
class ProtoBehaviourNodeLibraryTest : public Testing::EngineTest
{
};

// Fails on a path that is missing, on a path bound to another class, and on a clone that comes out
// as something other than its expected class. The table says what must be present, not what may
// be: a node published under a further path goes unnoticed, because nothing here counts the keys.
TEST_F(ProtoBehaviourNodeLibraryTest, EveryNodeIsPublishedUnderItsPathAndClonesToItsOwnClass)
{
    // Load() runs on a temporary that is gone by the next statement. The lookups below still work
    // because they go to the shared provider instances, not to the library object, but they have
    // to come after this call.
    ProtoBehaviourNodeLibrary().Load();

    // On the left is the exact key, on the right the text that TypeName() must give. Neither can
    // be worked out from the other: "Locomotion/Agent/Stop and Wait" gives StopSoldierActionNode.
    // Nodes made from a template carry their argument in the name, so one template fills several
    // rows, each with its own path, and the string version shows as std::basic_string<char>. A new
    // node needs a new row; a changed path on the left also means changing the tree files that use
    // it.
    const std::vector<std::pair<std::string, std::string>> pathToClass{
        {"Combat/Weapon/Reativate Weapon", "ReactivateWeaponActionNode"},
        {"Agent/Manage/Kill Healthmodule", "KillHealthModuleActionNode"},
        {"Agent/Manage/Neutralize HealthModule", "NeutralizeHealthModuleActionNode"},
        {"Combat/Threat/Generate Threat", "GenerateThreatActionNode"},
        {"Combat/Threat/Remove Threat", "RemoveThreatActionNode"},
        {"Combat/Threat/Set Threat", "SetThreatActionNode"},
        {"Combat/Threat/Set As Ignored Threat", "SetAsIgnoredThreatActionNode"},
        {"Combat/Threat/Unset As Ignored Threat", "UnsetAsIgnoredThreatActionNode"},
        {"Combat/Threat/Set Target As Highest Threat", "SetAgentAsHighestThreatActionNode"},
        {"Combat/Threat/Unset Target As Highest Threat", "UnsetAgentAsHighestThreatActionNode"},
        {"Combat/Target/Define Threat Target", "DefineThreatTargetActionNode"},
        {"AgentSet/Order/[Threat]", "OrderAgentSetByThreatActionNode"},
        {"Agent/Find/Pick In AgentSet [Threat]", "PickAgentByThreatInAgentSetActionNode"},
        {"Combat/Target/Get Target", "GetTargetActionNode"},
        {"Combat/Target/Set Target", "SetTargetActionNode"},
        {"Combat/Target/Get Owner's Target", "GetOwnerTargetActionNode"},
        {"AgentSet/Filter/[Cover]", "FilterAgentSetByCoverActionNode"},
        {"AgentSet/Filter/[Tag]", "FilterAgentSetByTagActionNode"},
        {"AgentSet/Filter/[Tenacity Check]", "FilterAgentSetByTenacityActionNode"},
        {"AgentSet/Filter/[Debuffed]", "FilterDebuffedAgentInAgentSetActionNode"},
        {"AgentSet/Filter/[Health]", "FilterAgentSetByHealthActionNode"},
        {"AgentSet/Filter/[Stat]", "FilterAgentSetByStatActionNode"},
        {"AgentSet/Filter/[ToCleanse]", "FilterAgentsToCleanseInAgentSetActionNode"},
        {"AgentSet/Filter/[Alive]", "FilterAliveAgentInAgentSetActionNode"},
        {"AgentSet/Filter/[Immune]", "FilterImmuneAgentInAgentSetActionNode"},
        {"AgentSet/Filter/[Vulnerable]", "FilterVulnerableAgentInAgentSetActionNode"},
        {"AgentSet/Filter/[Targeting Agent]", "FilterTargetingAgentInAgentSetActionNode"},
        {"AgentSet/Order/[Health]", "OrderAgentSetByHealthActionNode"},
        {"AgentSet/Order/[Stat]", "OrderAgentSetByStatActionNode"},
        {"AgentSet/Manage/Count", "CountAgentSetActionNode"},
        {"AgentSet/Manage/Expend Agent Set", "ExpendAgentSetActionNode"},
        {"Agent/Find/Find Agent [Name]", "FindAgentByNameActionNode"},
        {"Symbol/Blackboard/Write Agent To Agent Blackboard", "WriteDataToAgentBlackboardActionNode<Quillon::Agent>"},
        {"Symbol/Blackboard/Write string To Agent Blackboard",
         "WriteDataToAgentBlackboardActionNode<std::basic_string<char>>"},
        {"Debug/Print/Curve", "PrintSymbolActionNode<Base::Curve>"},
        {"Debug/Print/SmartObject", "PrintSymbolActionNode<Quillon::SmartObject>"},
        {"Structure/Quil Wait", "WaitQuilActionNode"},
        {"Structure/HB Wait", "HBWaitActionNode"},
        {"Structure/Battle Wait", "WaitBattleTimerActionNode"},
        {"Combat/Wait focus time", "WaitFocusTimeActionNode"},
        {"Structure/Start counter", "StartCounterActionNode"},
        {"Structure/Counter time passed", "CounterTimePassedActionNode"},
        {"Combat/Action/Deploy agent", "DeployAgentActionNode"},
        {"Combat/Action/Prepare agent", "PrepareAgentActionNode"},
        {"Agent/Manage/Free deployed agent", "FreeDeployedAgentActionNode"},
        {"Combat/Action/Destroy Cover", "DestroyAgentCoverActionNode"},
        {"SmartObject/Get/Position", "GetSmartObjectPositionActionNode"},
        {"Agent/Get/Position", "GetAgentPositionActionNode"},
        {"Agent/Modify/Set Agent Origin", "SetAgentOriginActionNode"},
        {"Agent/Get/Parent", "GetParentAgentActionNode"},
        {"Combat/Target/Is Alive", "IsAliveActionNode"},
        {"Combat/Target/Is Dead", "IsDeadActionNode"},
        {"Combat/Order/Register Efficiency", "RegisterEfficiencyAchievedNode"},
        {"Locomotion/Cover/Move To Optimal Cover", "MoveToOptimalCoverActionNode"},
        {"Locomotion/Cover/Move To Optimal Out Of Cover", "MoveToOptimalOutOfCoverActionNode"},
        {"Locomotion/Cover/Search Nearest Cover", "SearchNearestCoverActionNode"},
        {"Locomotion/Cover/Search Nearest Out of cover", "SearchNearestOutOfCoverActionNode"},
        {"Locomotion/Cover/Free Cover", "FreeCoverActionNode"},
        {"Locomotion/Cover/Free OutOfCover", "FreeOutOfCoverActionNode"},
        {"Art/Fx/Play/Play Shooting Effect", "PlayShootingFxActionNode"},
        {"Art/Fx/Play/Set Bullet Reflection Effect", "SetBulletReflectionFxActionNode"},
        {"Art/Fx/Stop/Stop Effect", "StopFxActionNode"},
        {"Art/Fx/Stop/Stop Order Effect", "StopOrderFxActionNode"},
        {"Art/Fx/Stop/Stop MuzzleFlash Effect", "StopMuzzleFlashFxActionNode"},
        {"Art/Fx/Wait End Effect", "WaitFxEndActionNode"},
        {"Art/Feedback/Show Order Selection", "ShowOrderSelectionActionNode"},
        {"Locomotion/Agent/Set Strafing", "SetStrafingActionNode"},
        {"Locomotion/Agent/Set Sprint", "SetSprintActionNode"},
        {"Locomotion/Agent/Stop and Wait", "StopSoldierActionNode"},
        {"Locomotion/Agent/Stop Blended Lookat", "StopBlendedLookAtActionNode"},
        {"Locomotion/Cover/Set Cover To Cover", "SetCoverToCoverActionNode"},
        {"Scenario/Action/Set Hp", "SetHpActionNode"},
        {"Art/Animation/Ability/Play Ability Animation", "PlayAbilityAnimationActionNode"},
        {"Art/Animation/Ability/End Ability Animation", "EndAbilityAnimationActionNode"},
        {"Art/Animation/Ability/Wait Ability Animation", "WaitAbilityAnimationActionNode"},
        {"Art/Animation/Is Animator Bool True", "IsAnimatiorBoolTrueActionNode"},
        {"Art/Animation/GetShotAnimationDuration", "GetShotAnimationDurationActionNode"},
        {"Art/Animation/Pose/Switch And Wait Pose", "SwitchAndWaitPoseActionNode"},
        {"Art/Animation/Cinematic/Is Soldier Cinematic Available", "IsSoldierAbilityCinematicAvailableActionNode"},
        {"Scenario/Action/Flash Cinematic", "FlashCinematicActionNode"},
        {"Locomotion/Deploy/Guide [Agent]", "GuideActionNode"},
        {"Locomotion/Deploy/Override Snap [Agent]", "OverrideNonInPlaceSnapActionNode"},
        {"Locomotion/Deploy/Resync Root To Bip Agent [Agent]", "ResyncRootToBipActionNode"},
        {"Locomotion/RemoveTagAfterBTEnding", "RemoveTagAfterBTEndingActionNode"},
        {"Art/Feedback/Show Feedback", "ShowFeedbackActionNode"},
        {"Art/Feedback/Show Team Bonus Feedback", "ShowTeamBonusFeedbackActionNode"},
        {"Art/Feedback/Show Text Feedback", "ShowTextFeedbackActionNode"},
        {"Art/Sfx/Play Quick Sound", "PlayQuickSoundActionNode"},
        {"Scenario/Action/Add Ignored Agent To Camera", "AddIgnoredAgentsToCameraActionNode"},
        {"Scenario/Action/Remove Ignored Agent To Camera", "RemoveIgnoredAgentsToCameraActionNode"},
        {"Scenario/Action/Move Camera", "MoveCameraActionNode"},
        {"Scenario/Action/Shake Camera", "ShakeCameraActionNode"},
        {"Locomotion/Agent/Start Blended Lookat", "StartBlendedLookAtActionNode"},
        {"Scenario/Manage Soldier/Create Standalone Soldier", "CreateStandaloneSoldierAgentActionNode"},
        {"Scenario/Manage Soldier/Attach Agent Transform To Agent", "AttachTransformAgentToAgentActionNode"},
        {"Scenario/Action/Start Ability In Sandbox", "StartAbilityInSandboxActionNode"},
        {"Scenario/Action/Hide Soldiers", "HideSoldiersActionNode"},
        {"Scenario/Action/Show Soldiers", "ShowSoldiersActionNode"},
        {"Art/Arena/Create Object", "CreateArenaObjectActionNode"},
    };
    // Bound by reference so that the lookups use the shared instance that Load() filled. The same
    // reference serves the check for unpublished spellings further down.
    auto& actions = Quillon::Provider<Quillon::ActionBehaviourNode>::Instance();
    for (const auto& [path, className] : pathToClass) {
        const Ref<Quillon::ActionBehaviourNode> prototype = actions.Get(path);
        // An assertion that ends the test, because the next line goes through this pointer. The
        // first missing path therefore leaves the later rows unchecked, as well as the spelling
        // and decorator checks below. All rows share this line, so the path is added to the
        // message to tell which one failed.
        ASSERT_TRUE(prototype) << path;
        // The clone is asked, not the prototype: a prototype of the right class whose Clone()
        // built another class would pass a check on the prototype alone. For "Combat/Target/Is
        // Dead" the chain is Get(), Clone(), then a type name that must read "IsDeadActionNode". A
        // mismatch is reported and the loop goes on to the next row.
        EXPECT_EQ(className, prototype->Clone()->TypeName()) << path;
    }

    // Tree files spell these paths so; a tidier spelling must not be published in their place.
    for (const char* unpublished : {"Combat/Weapon/Reactivate Weapon", "Agent/Manage/Kill HealthModule",
                                    "Agent/Manage/Neutralize Healthmodule"}) {
        // Keys match by exact text, capitals included. "Agent/Manage/Kill Healthmodule" is in the
        // table, so "Kill HealthModule" must find nothing; for Neutralize it is the other way
        // round, and the form with the capital M is the published one. An unknown path is expected
        // to give an empty reference and not an exception, which is also what lets the null check
        // in the loop above report a missing row.
        EXPECT_FALSE(actions.Get(unpublished)) << unpublished;
    }

    // The provider is chosen by its template argument, so decorators are looked up apart from
    // actions and this path could not be a row of the table above.
    const Ref<Quillon::AbstractBehaviourNodeDecorator> atCover =
        Quillon::Provider<Quillon::AbstractBehaviourNodeDecorator>::Instance().Get("Locomotion/Cover/At Cover");
    // Guards the dereference on the next line, as in the loop.
    ASSERT_TRUE(atCover);
    // As with the actions, going through Clone() covers both the class registered under the path
    // and the class its copies have.
    EXPECT_EQ("AtCoverBehaviourDecorator", atCover->Clone()->TypeName());
}

// Makes the same checks as the first test for the nodes of abilities, orders and soldier orders,
// along with two related ones kept under "Agent" and "AgentSet". Being a test of its own, it still
// runs when a missing path has ended the other one, and the reverse.
TEST_F(ProtoBehaviourNodeLibraryTest, TheAbilityAndOrderNodesArePublishedUnderTheirPathsAndCloneToTheirOwnClass)
{
    // Each test loads the library for itself, so neither depends on the other having run before
    // it.
    ProtoBehaviourNodeLibrary().Load();
    // The literals last as long as the program, so the pairs can hold bare pointers and need no
    // strings of their own. Wording and capitals vary from row to row and have to be kept: "Reload
    // ability" stands beside "Start Ability", and the path "Cancel last channelling ability" has a
    // double l where its class, CancelLastChannelingAbilityActionNode, has one.
    const std::pair<const char*, const char*> pathToClass[] = {
        {"Combat/Ability/Start Ability", "StartAbilityActionNode"},
        {"Combat/Ability/End Ability", "EndAbilityActionNode"},
        {"Combat/Ability/Channel Ability", "ChannelAbilityActionNode"},
        {"Combat/Ability/Wait Ability Duration", "WaitAbilityDurationActionNode"},
        {"Combat/Ability/Reload ability", "ReloadAbilityActionNode"},
        {"Combat/Ability/Add Ability Charge", "AddAbilityChargeActionNode"},
        {"Combat/Ability/Remove Ability Charge", "RemoveAbilityChargeActionNode"},
        {"Combat/Ability/Force wait channel", "ForceWaitChannelActionNode"},
        {"Combat/Ability/Pause Ability Module", "PauseAbilityModuleActionNode"},
        {"Combat/Ability/Resume Ability Module", "ResumeAbilityModuleActionNode"},
        {"Combat/Ability/Is active ability type", "IsAgentActiveAbilityTypeActionNode"},
        {"Agent/Get/Current Cooldown", "GetCurrentCooldownActionNode"},
        {"AgentSet/Filter/[ActiveAbilityState]", "FilterAgentsByActiveAbilityStateActionNode"},
        {"Combat/Ability/Set ability target", "SetAbilityTargetActionNode"},
        {"Combat/Ability/Add Mana", "AddManaActionNode"},
        {"Combat/Ability/Cancel last channelling ability", "CancelLastChannelingAbilityActionNode"},
        {"Combat/Ability/Cancel target team channelling ability", "CancelTargetTeamAbilitiesActionNode"},
        {"Combat/Ability/Get last ability historic", "GetLastAbilityLogActionNode"},
        {"Combat/Order/Start splash order", "StartOrderSplashActionNode"},
        {"Combat/Order/Start target selection order", "StartOrderTargetSelectionActionNode"},
        {"Combat/Order/Start cooldown order", "StartOrderCooldownActionNode"},
        {"Combat/Order/Ready order", "ReadyOrderActionNode"},
        {"Combat/Order/Reduce Order Active Cooldown", "ReduceOrderActiveCooldownActionNode"},
        {"Combat/Order/Get order candidates", "GetOrderCandidatesActionNode"},
        {"Combat/Order/Set order candidates", "SetOrderCandidatesActionNode"},
        {"Combat/Order/Get order main agent", "GetOrderMainAgentActionNode"},
        {"Combat/Order/Set order main agent", "SetOrderMainAgentActionNode"},
        {"Combat/Order/Expend order duration", "ExpendOrderDurationActionNode"},
        {"Combat/Order/Reduce order next cooldown", "ReduceOrderNextCooldownActionNode"},
        {"Combat/Order/Is tactic active", "IsTacticActiveActionNode"},
        {"Combat/Order/Enable-Disable battle order", "EnableDisableOrderActionNode"},
        {"Combat/Order/Enable-Disable Order Cancel", "EnableDisableOrderCancelActionNode"},
        {"Combat/SoldierOrders/Enable-Disable Individual Auto", "EnableIndividualAutoActionNode"},
        {"Combat/SoldierOrders/Enable-Disable Switch Mode Button", "EnableSwitchModeActionNode"},
        {"Combat/SoldierOrders/Set All Auto Mode", "SetAutoModeActionNode"},
    };
    // Ability and order nodes share the action provider with the general nodes, so a path has to
    // be unique across both tables.
    auto& actions = Quillon::Provider<Quillon::ActionBehaviourNode>::Instance();
    for (const auto& [path, className] : pathToClass) {
        // The prototype is only read and cloned here, never changed, since it is the shared entry
        // that later lookups of this path would meet.
        const Ref<Quillon::ActionBehaviourNode> prototype = actions.Get(path);
        // Stops at the first missing path, before the null reference is used.
        ASSERT_TRUE(prototype) << path;
        // The row "Combat/Ability/Get last ability historic", for example, passes only if the
        // clone calls itself "GetLastAbilityLogActionNode".
        EXPECT_EQ(className, prototype->Clone()->TypeName()) << path;
    }
}

} // namespace Halberd
