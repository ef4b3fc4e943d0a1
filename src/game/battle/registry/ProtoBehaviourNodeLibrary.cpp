/*
 * Publishes the game's behaviour tree nodes in the catalogue from which tree files pick them by
 * path. Load runs one method per theme, and each of these pairs node classes with path strings
 * through LoadBTAction or LoadBTDecorator. The path is the key that tree files use, so changing
 * one cuts off the trees that name it. Themes and path folders do not match one to one: a folder
 * such as Agent/Get is filled from several methods. No path is repeated within these methods, so
 * none of their entries replaces another.
 */
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/battle/nodes/AbilityNodes.h"
#include "game/battle/nodes/BlackboardNodes.h"
#include "game/battle/nodes/DeployNodes.h"
#include "game/battle/nodes/DeploymentLocomotionNodes.h"
#include "game/battle/nodes/DeploymentNodes.h"
#include "game/battle/nodes/FilterAgentSetNodes.h"
#include "game/battle/nodes/MovementNodes.h"
#include "game/battle/nodes/NearestCoverNodes.h"
#include "game/battle/nodes/OptimalCoverNodes.h"
#include "game/battle/nodes/OrderNodes.h"
#include "game/battle/nodes/ScenarioNodes.h"
#include "game/battle/nodes/WaitNodes.h"
#include "game/battle/nodes/art/AbilityAnimationNodes.h"
#include "game/battle/nodes/art/AreaEffectNodes.h"
#include "game/battle/nodes/art/CameraNodes.h"
#include "game/battle/nodes/art/CinematicNodes.h"
#include "game/battle/nodes/art/EffectNodes.h"
#include "game/battle/nodes/art/FeedbackNodes.h"
#include "game/battle/nodes/art/PresentationNodes.h"
#include "game/battle/nodes/combat/BuffNodes.h"
#include "game/battle/nodes/combat/CombatQueryNodes.h"
#include "game/battle/nodes/combat/HealthChangeNodes.h"
#include "game/battle/nodes/combat/ShieldAndHealthNodes.h"
#include "game/battle/nodes/combat/StatusNodes.h"
#include "game/battle/nodes/combat/StuffNodes.h"
#include "game/battle/nodes/combat/TargetIsAliveBehaviourNodeDecorator.h"
#include "game/battle/nodes/combat/TargetNodes.h"
#include "game/battle/nodes/combat/ThreatNodes.h"
#include "game/battle/nodes/combat/WeaponNodes.h"

namespace Halberd {

// The order of these calls carries no meaning, since the groups share no path. A new group has to
// be called here as well: without the call the code still compiles, but trees cannot find its
// nodes. To replace a stock node, an entry needs exactly the stock path, and this method must run
// after the stock library has loaded.
void ProtoBehaviourNodeLibrary::Load()
{
    LoadHealthActions();
    LoadWeaponActions();
    LoadBuffActions();
    LoadStatusActions();
    LoadQueryActions();
    LoadAbilityActions();
    LoadOrderActions();
    LoadTargetActions();
    LoadAgentSetActions();
    LoadSymbolActions();
    LoadStructureActions();
    LoadDeploymentActions();
    LoadCoverActions();
    LoadMovementActions();
    LoadPresentationActions();
    LoadAnimationActions();
    LoadFeedbackActions();
    LoadCameraActions();
    LoadScenarioActions();
    LoadEffectActions();
}

// The nodes for the health module and for immortality go under Agent/Manage, a folder to which
// LoadDeploymentActions adds Free deployed agent. The others stay under Combat.
void ProtoBehaviourNodeLibrary::LoadHealthActions()
{
    LoadBTAction<DamageActionNode>("Combat/Damage");
    LoadBTAction<HealActionNode>("Combat/Heal");
    LoadBTAction<AddShieldActionNode>("Combat/Shield");
    LoadBTAction<DestroyShieldsActionNode>("Combat/Destroy Shields");
    // Published as an action although the class name lacks the ActionNode ending: the loading call
    // decides the kind of node, not the name. IsImmuneToStatusNode and
    // RegisterEfficiencyAchievedNode are handled the same way.
    LoadBTAction<GetLastShieldValue>("Combat/Get Last Shield");
    LoadBTAction<KillTargetActionNode>("Combat/Action/Kill Target");
    LoadBTAction<KillHealthModuleActionNode>("Agent/Manage/Kill Healthmodule");
    LoadBTAction<NeutralizeHealthModuleActionNode>("Agent/Manage/Neutralize HealthModule");
    LoadBTAction<SetAgentAsImmortalActionNode>("Agent/Manage/Set Agent as Immortal");
    LoadBTAction<RegisterExtraLifeActionNode>("Combat/Register ExtraLife");
}

// Besides Combat/Weapon this group fills Agent/Modify, Combat/Order/Burst and Combat/Stuff. Define
// Burst Target is therefore found here and not in LoadOrderActions, although its path begins with
// Combat/Order.
void ProtoBehaviourNodeLibrary::LoadWeaponActions()
{
    LoadBTAction<ReloadActionNode>("Combat/Weapon/Reload");
    LoadBTAction<EmptyMagazineActionNode>("Combat/Weapon/Empty magazine");
    LoadBTAction<IsMagazineEmptyActionNode>("Combat/Weapon/Is Magazine Empty");
    LoadBTAction<IsWeaponBreakActionNode>("Combat/Weapon/Is Weapon Break");
    LoadBTAction<IsWeaponFireTypeActionNode>("Combat/Weapon/Is Weapon Fire Type");
    LoadBTAction<SetWeaponStateActionNode>("Combat/Weapon/Set weapon state");
    LoadBTAction<WaitWeaponStateActionNode>("Combat/Weapon/Wait weapon state");
    LoadBTAction<DeactivateWeaponActionNode>("Combat/Weapon/Deactivate Weapon");
    LoadBTAction<ReactivateWeaponActionNode>("Combat/Weapon/Reativate Weapon");
    LoadBTAction<UseWeaponActionNode>("Combat/Weapon/Use Weapon");
    LoadBTAction<CeaseWeaponActionNode>("Combat/Weapon/Cease Weapon");
    // Agent/Modify has one more entry, Set Agent Origin, which comes from LoadDeploymentActions;
    // renaming the folder means editing both methods.
    LoadBTAction<WriteMaxRangeActionNode>("Agent/Modify/Write Max Range");
    LoadBTAction<DefineBurstTargetActionNode>("Combat/Order/Burst/Define Burst Target");
    LoadBTAction<UseExtraStuffActionNode>("Combat/Stuff/Use Extra");
    LoadBTAction<UnparentExtraStuffActionNode>("Combat/Stuff/Unparent Extra");
}

// Buffs and debuffs are added through two classes but removed through one, so a tree has two paths
// for adding and a single path for removing. Grid buffs have a removal node of their own.
void ProtoBehaviourNodeLibrary::LoadBuffActions()
{
    LoadBTAction<AddBuffActionNode>("Combat/Buff/Add Buff");
    LoadBTAction<AddDebuffActionNode>("Combat/Buff/Add Debuff");
    LoadBTAction<RemoveBuffOrDebuffActionNode>("Combat/Buff/Remove Buff or Debuff");
    // The path says historic where the class says logs, so a search for the class name does not
    // lead to the wording used in trees. GetLastAbilityLogActionNode has the same split.
    LoadBTAction<CopyBuffsFromLogsActionNode>("Combat/Buff/Copy buffs from historic");
    LoadBTAction<BuffDebuffFeedbackActionNode>("Combat/Buff/Show Buff Debuff Transition Feedback");
    LoadBTAction<GetGridBuffInfoActionNode>("Combat/Buff/Get Grid Buff Info");
    LoadBTAction<RemoveGridBuffActionNode>("Combat/Buff/Remove Grid Buff");
    LoadBTAction<AddDamageReflectionActionNode>("Combat/Action/Damage reflection");
    // Filed under Combat/Target, a folder shared with the target nodes of LoadTargetActions and
    // with Is Alive and Is Dead from LoadDeploymentActions.
    LoadBTAction<IsImmuneToStatusNode>("Combat/Target/Is Immune");
}

// All five share Combat/Action/Status, one level below Combat/Action, where other groups put
// entries such as Kill Target and Deploy agent. The first two classes have Target in their names,
// but their paths do not.
void ProtoBehaviourNodeLibrary::LoadStatusActions()
{
    LoadBTAction<AddStatusTargetActionNode>("Combat/Action/Status/Add Status");
    LoadBTAction<RemoveStatusTargetActionNode>("Combat/Action/Status/Remove Status");
    LoadBTAction<WaitEndStatusActionNode>("Combat/Action/Status/Wait End Status");
    LoadBTAction<RemoveAllNegativeStatusesActionNode>("Combat/Action/Status/Remove All Negative Statuses");
    LoadBTAction<RemoveAllPositiveStatusesActionNode>("Combat/Action/Status/Remove All Positive Statuses");
}

// Agent/Get is also filled by LoadAbilityActions, with Current Cooldown, and by
// LoadDeploymentActions, with Position and Parent. Combat/Get Recount is filled here alone.
void ProtoBehaviourNodeLibrary::LoadQueryActions()
{
    LoadBTAction<GetAgentHealthActionNode>("Agent/Get/Current Health");
    LoadBTAction<GetAgentStatActionNode>("Agent/Get/Stat");
    LoadBTAction<GetDamageRecountActionNode>("Combat/Get Recount/Damage");
    LoadBTAction<GetHealRecountActionNode>("Combat/Get Recount/Heal");
}

// Two entries leave the Combat/Ability folder: the current cooldown goes to Agent/Get and the
// filter by active ability state to AgentSet/Filter.
void ProtoBehaviourNodeLibrary::LoadAbilityActions()
{
    LoadBTAction<StartAbilityActionNode>("Combat/Ability/Start Ability");
    LoadBTAction<EndAbilityActionNode>("Combat/Ability/End Ability");
    LoadBTAction<ChannelAbilityActionNode>("Combat/Ability/Channel Ability");
    LoadBTAction<WaitAbilityDurationActionNode>("Combat/Ability/Wait Ability Duration");
    LoadBTAction<ReloadAbilityActionNode>("Combat/Ability/Reload ability");
    LoadBTAction<AddAbilityChargeActionNode>("Combat/Ability/Add Ability Charge");
    LoadBTAction<RemoveAbilityChargeActionNode>("Combat/Ability/Remove Ability Charge");
    LoadBTAction<ForceWaitChannelActionNode>("Combat/Ability/Force wait channel");
    LoadBTAction<PauseAbilityModuleActionNode>("Combat/Ability/Pause Ability Module");
    LoadBTAction<ResumeAbilityModuleActionNode>("Combat/Ability/Resume Ability Module");
    LoadBTAction<IsAgentActiveAbilityTypeActionNode>("Combat/Ability/Is active ability type");
    LoadBTAction<GetCurrentCooldownActionNode>("Agent/Get/Current Cooldown");
    // The remaining AgentSet/Filter entries are in LoadAgentSetActions. The brackets are part of
    // the path string, so a tree file has to contain them too.
    LoadBTAction<FilterAgentsByActiveAbilityStateActionNode>("AgentSet/Filter/[ActiveAbilityState]");
    LoadBTAction<SetAbilityTargetActionNode>("Combat/Ability/Set ability target");
    LoadBTAction<AddManaActionNode>("Combat/Ability/Add Mana");
    LoadBTAction<CancelLastChannelingAbilityActionNode>("Combat/Ability/Cancel last channelling ability");
    LoadBTAction<CancelTargetTeamAbilitiesActionNode>("Combat/Ability/Cancel target team channelling ability");
    LoadBTAction<GetLastAbilityLogActionNode>("Combat/Ability/Get last ability historic");
}

// Uses two roots: Combat/Order for the orders themselves and Combat/SoldierOrders for the auto
// mode and switch mode nodes. LoadWeaponActions and LoadDeploymentActions each add one more entry
// below Combat/Order.
void ProtoBehaviourNodeLibrary::LoadOrderActions()
{
    LoadBTAction<StartOrderSplashActionNode>("Combat/Order/Start splash order");
    LoadBTAction<StartOrderTargetSelectionActionNode>("Combat/Order/Start target selection order");
    LoadBTAction<StartOrderCooldownActionNode>("Combat/Order/Start cooldown order");
    LoadBTAction<ReadyOrderActionNode>("Combat/Order/Ready order");
    // Not the same node as Reduce order next cooldown further down: the active and the next
    // cooldown have separate classes and separate paths.
    LoadBTAction<ReduceOrderActiveCooldownActionNode>("Combat/Order/Reduce Order Active Cooldown");
    LoadBTAction<GetOrderCandidatesActionNode>("Combat/Order/Get order candidates");
    LoadBTAction<SetOrderCandidatesActionNode>("Combat/Order/Set order candidates");
    LoadBTAction<GetOrderMainAgentActionNode>("Combat/Order/Get order main agent");
    LoadBTAction<SetOrderMainAgentActionNode>("Combat/Order/Set order main agent");
    LoadBTAction<ExpendOrderDurationActionNode>("Combat/Order/Expend order duration");
    LoadBTAction<ReduceOrderNextCooldownActionNode>("Combat/Order/Reduce order next cooldown");
    LoadBTAction<IsTacticActiveActionNode>("Combat/Order/Is tactic active");
    LoadBTAction<EnableDisableOrderActionNode>("Combat/Order/Enable-Disable battle order");
    LoadBTAction<EnableDisableOrderCancelActionNode>("Combat/Order/Enable-Disable Order Cancel");
    // One path covers switching on and off, as its Enable-Disable shows, although the class name
    // mentions only Enable. No second entry for disabling exists in this group.
    LoadBTAction<EnableIndividualAutoActionNode>("Combat/SoldierOrders/Enable-Disable Individual Auto");
    LoadBTAction<EnableSwitchModeActionNode>("Combat/SoldierOrders/Enable-Disable Switch Mode Button");
    LoadBTAction<SetAutoModeActionNode>("Combat/SoldierOrders/Set All Auto Mode");
}

// Threat and target nodes are published together. The threat nodes reach beyond Combat/Threat into
// Combat/Target, AgentSet/Order and Agent/Find.
void ProtoBehaviourNodeLibrary::LoadTargetActions()
{
    LoadBTAction<GenerateThreatActionNode>("Combat/Threat/Generate Threat");
    LoadBTAction<RemoveThreatActionNode>("Combat/Threat/Remove Threat");
    LoadBTAction<SetThreatActionNode>("Combat/Threat/Set Threat");
    // Each of the Set entries for ignored and highest threat has an Unset twin with its own class
    // and path, so a renamed folder or term has to be changed in both.
    LoadBTAction<SetAsIgnoredThreatActionNode>("Combat/Threat/Set As Ignored Threat");
    LoadBTAction<UnsetAsIgnoredThreatActionNode>("Combat/Threat/Unset As Ignored Threat");
    LoadBTAction<SetAgentAsHighestThreatActionNode>("Combat/Threat/Set Target As Highest Threat");
    LoadBTAction<UnsetAgentAsHighestThreatActionNode>("Combat/Threat/Unset Target As Highest Threat");
    LoadBTAction<DefineThreatTargetActionNode>("Combat/Target/Define Threat Target");
    // Ordering by health and by stat is published in LoadAgentSetActions; the three share the
    // AgentSet/Order folder.
    LoadBTAction<OrderAgentSetByThreatActionNode>("AgentSet/Order/[Threat]");
    LoadBTAction<PickAgentByThreatInAgentSetActionNode>("Agent/Find/Pick In AgentSet [Threat]");
    LoadBTAction<GetTargetActionNode>("Combat/Target/Get Target");
    LoadBTAction<SetTargetActionNode>("Combat/Target/Set Target");
    LoadBTAction<GetOwnerTargetActionNode>("Combat/Target/Get Owner's Target");
    // A decorator wraps a child node, so it goes through LoadBTDecorator. It is easily confused
    // with Combat/Target/Is Alive, a plain action from LoadDeploymentActions. The question mark
    // belongs to the path.
    LoadBTDecorator<TargetIsAliveBehaviourNodeDecorator>("Combat/Target/Target Is Alive?");
}

// The criterion stands in brackets at the end of a path, and the folder tells what is done with
// it. [Health] and [Stat] each occur twice, once under Filter and once under Order, so there the
// folder alone separates two different classes.
void ProtoBehaviourNodeLibrary::LoadAgentSetActions()
{
    LoadBTAction<FilterAgentSetByCoverActionNode>("AgentSet/Filter/[Cover]");
    LoadBTAction<FilterAgentSetByTagActionNode>("AgentSet/Filter/[Tag]");
    LoadBTAction<FilterAgentSetByTenacityActionNode>("AgentSet/Filter/[Tenacity Check]");
    LoadBTAction<FilterDebuffedAgentInAgentSetActionNode>("AgentSet/Filter/[Debuffed]");
    LoadBTAction<FilterAgentSetByHealthActionNode>("AgentSet/Filter/[Health]");
    LoadBTAction<FilterAgentSetByStatActionNode>("AgentSet/Filter/[Stat]");
    LoadBTAction<FilterAgentsToCleanseInAgentSetActionNode>("AgentSet/Filter/[ToCleanse]");
    LoadBTAction<FilterAliveAgentInAgentSetActionNode>("AgentSet/Filter/[Alive]");
    LoadBTAction<FilterImmuneAgentInAgentSetActionNode>("AgentSet/Filter/[Immune]");
    LoadBTAction<FilterVulnerableAgentInAgentSetActionNode>("AgentSet/Filter/[Vulnerable]");
    LoadBTAction<FilterTargetingAgentInAgentSetActionNode>("AgentSet/Filter/[Targeting Agent]");
    LoadBTAction<OrderAgentSetByHealthActionNode>("AgentSet/Order/[Health]");
    LoadBTAction<OrderAgentSetByStatActionNode>("AgentSet/Order/[Stat]");
    LoadBTAction<CountAgentSetActionNode>("AgentSet/Manage/Count");
    LoadBTAction<ExpendAgentSetActionNode>("AgentSet/Manage/Expend Agent Set");
    LoadBTAction<FindAgentByNameActionNode>("Agent/Find/Find Agent [Name]");
}

// A tree file names a path and cannot supply a C++ type, so each type needs its own instantiation
// of the template and its own path. For example, WriteDataToAgentBlackboardActionNode<int> answers
// to Symbol/Blackboard/Write int To Agent Blackboard. Supporting a further type takes another line
// here; instantiating the template elsewhere does not make it known to trees.
void ProtoBehaviourNodeLibrary::LoadSymbolActions()
{
    using Quillon::Agent;
    using Quillon::AgentSet;
    // Agent and AgentSet are the framework's types, brought in by the using lines for this method
    // only.
    LoadBTAction<WriteDataToAgentBlackboardActionNode<Agent>>("Symbol/Blackboard/Write Agent To Agent Blackboard");
    LoadBTAction<WriteDataToAgentBlackboardActionNode<Vector3>>("Symbol/Blackboard/Write Vector3 To Agent Blackboard");
    LoadBTAction<WriteDataToAgentBlackboardActionNode<AgentSet>>(
        "Symbol/Blackboard/Write AgentSet To Agent Blackboard");
    LoadBTAction<WriteDataToAgentBlackboardActionNode<bool>>("Symbol/Blackboard/Write bool To Agent Blackboard");
    LoadBTAction<WriteDataToAgentBlackboardActionNode<int>>("Symbol/Blackboard/Write int To Agent Blackboard");
    LoadBTAction<WriteDataToAgentBlackboardActionNode<float>>("Symbol/Blackboard/Write float To Agent Blackboard");
    LoadBTAction<WriteDataToAgentBlackboardActionNode<std::string>>(
        "Symbol/Blackboard/Write string To Agent Blackboard");

    // Printing covers the seven types that can be written above and adds Curve and SmartObject,
    // for which this method publishes no blackboard writer.
    LoadBTAction<PrintSymbolActionNode<Agent>>("Debug/Print/Agent");
    LoadBTAction<PrintSymbolActionNode<AgentSet>>("Debug/Print/AgentSet");
    LoadBTAction<PrintSymbolActionNode<int>>("Debug/Print/int");
    LoadBTAction<PrintSymbolActionNode<float>>("Debug/Print/float");
    LoadBTAction<PrintSymbolActionNode<bool>>("Debug/Print/bool");
    LoadBTAction<PrintSymbolActionNode<std::string>>("Debug/Print/string");
    LoadBTAction<PrintSymbolActionNode<Vector3>>("Debug/Print/Vector3");
    LoadBTAction<PrintSymbolActionNode<Curve>>("Debug/Print/Curve");
    // The namespace is spelled out because the using lines bring in only Agent and AgentSet.
    LoadBTAction<PrintSymbolActionNode<Quillon::SmartObject>>("Debug/Print/SmartObject");
}

// The three waits under Structure are separate classes and not settings of one node, so a tree
// chooses the kind of wait by its path. A fourth, Wait focus time, is filed under Combat.
void ProtoBehaviourNodeLibrary::LoadStructureActions()
{
    LoadBTAction<WaitQuilActionNode>("Structure/Quil Wait");
    LoadBTAction<HBWaitActionNode>("Structure/HB Wait");
    LoadBTAction<WaitBattleTimerActionNode>("Structure/Battle Wait");
    LoadBTAction<WaitFocusTimeActionNode>("Combat/Wait focus time");
    LoadBTAction<StartCounterActionNode>("Structure/Start counter");
    LoadBTAction<CounterTimePassedActionNode>("Structure/Counter time passed");
}

// Fifteen entries spread over nine folders, from Combat/Action to Locomotion, so the method's name
// is a poor guide to what it holds. Searching for the path string is the quickest way to find one
// of them.
void ProtoBehaviourNodeLibrary::LoadDeploymentActions()
{
    LoadBTAction<DeployAgentActionNode>("Combat/Action/Deploy agent");
    LoadBTAction<PrepareAgentActionNode>("Combat/Action/Prepare agent");
    LoadBTAction<FreeDeployedAgentActionNode>("Agent/Manage/Free deployed agent");
    LoadBTAction<DestroyAgentCoverActionNode>("Combat/Action/Destroy Cover");
    LoadBTAction<GetSmartObjectPositionActionNode>("SmartObject/Get/Position");
    LoadBTAction<GetAgentPositionActionNode>("Agent/Get/Position");
    LoadBTAction<SetAgentOriginActionNode>("Agent/Modify/Set Agent Origin");
    LoadBTAction<GetParentAgentActionNode>("Agent/Get/Parent");
    LoadBTAction<IsAliveActionNode>("Combat/Target/Is Alive");
    LoadBTAction<IsDeadActionNode>("Combat/Target/Is Dead");
    // The one Combat/Order entry of this group; the general order nodes come from
    // LoadOrderActions.
    LoadBTAction<RegisterEfficiencyAchievedNode>("Combat/Order/Register Efficiency");
    LoadBTAction<GuideActionNode>("Locomotion/Deploy/Guide [Agent]");
    // Snap [Agent], the node without Override in its path, is in the same folder but comes from
    // LoadMovementActions.
    LoadBTAction<OverrideNonInPlaceSnapActionNode>("Locomotion/Deploy/Override Snap [Agent]");
    LoadBTAction<ResyncRootToBipActionNode>("Locomotion/Deploy/Resync Root To Bip Agent [Agent]");
    LoadBTAction<RemoveTagAfterBTEndingActionNode>("Locomotion/RemoveTagAfterBTEnding");
}

// Moving to the optimal place, searching the nearest, freeing, and deploying to the optimal place
// each come in two versions, one for cover and one for out of cover. The versions are separate
// classes with separate paths, so a change to one does not reach the other.
void ProtoBehaviourNodeLibrary::LoadCoverActions()
{
    LoadBTAction<MoveToOptimalCoverActionNode>("Locomotion/Cover/Move To Optimal Cover");
    LoadBTAction<MoveToOptimalOutOfCoverActionNode>("Locomotion/Cover/Move To Optimal Out Of Cover");
    LoadBTAction<SearchNearestCoverActionNode>("Locomotion/Cover/Search Nearest Cover");
    LoadBTAction<SearchNearestOutOfCoverActionNode>("Locomotion/Cover/Search Nearest Out of cover");
    LoadBTAction<FreeCoverActionNode>("Locomotion/Cover/Free Cover");
    LoadBTAction<FreeOutOfCoverActionNode>("Locomotion/Cover/Free OutOfCover");
    LoadBTAction<DeployToGridPointsActionNode>("Locomotion/Cover/Deploy To Grid Points");
    LoadBTAction<DeployToOptimalCoverActionNode>("Locomotion/Cover/Deploy To Optimal Cover");
    LoadBTAction<DeployToOptimalOutOfCoverActionNode>("Locomotion/Cover/Deploy To Optimal Out Of Cover");
    LoadBTAction<FindClosestGridPositionActionNode>("Locomotion/Cover/Find Closest Grid Position");
    LoadBTAction<FindRandomFreeGridPositionActionNode>("Locomotion/Cover/Find Random Free Grid Position");
    // One of two decorators published here, the other being TargetIsAliveBehaviourNodeDecorator.
    // Registering it with the action call would put it among the wrong kind of node.
    LoadBTDecorator<AtCoverBehaviourDecorator>("Locomotion/Cover/At Cover");
}

// Not all of these paths begin with Locomotion: Move In Sandbox goes to Scenario/Action and Find
// Anchor to Art/Arena.
void ProtoBehaviourNodeLibrary::LoadMovementActions()
{
    LoadBTAction<RunAwayActionNode>("Locomotion/Agent/Run Away From [Agent]");
    LoadBTAction<LastMoveActionNode>("Locomotion/Last Move [Agent]");
    LoadBTAction<MoveStaticWithOffestActionNode>("Locomotion/Agent/Move To [Static] with offset");
    LoadBTAction<SnapAgentActionNode>("Locomotion/Deploy/Snap [Agent]");
    LoadBTAction<MoveInSandboxActionNode>("Scenario/Action/Move In Sandbox");
    LoadBTAction<FindGroundPositionBetweenTwoAgentActionNode>("Locomotion/Agent/Find Position Between Agent");
    // Create Object, the other entry in Art/Arena, is published by LoadScenarioActions.
    LoadBTAction<FindArenaAnchorActionNode>("Art/Arena/Find Anchor");
}

// Effect nodes are divided between this method and LoadEffectActions. The whole Art/Fx/Stop folder
// is filled here, while Art/Fx/Play is filled from both. For example, Stop Order Effect is here
// but Play Order Effect is there, so renaming such a pair touches two methods.
void ProtoBehaviourNodeLibrary::LoadPresentationActions()
{
    LoadBTAction<PlayShootingFxActionNode>("Art/Fx/Play/Play Shooting Effect");
    LoadBTAction<SetBulletReflectionFxActionNode>("Art/Fx/Play/Set Bullet Reflection Effect");
    LoadBTAction<StopFxActionNode>("Art/Fx/Stop/Stop Effect");
    LoadBTAction<StopOrderFxActionNode>("Art/Fx/Stop/Stop Order Effect");
    LoadBTAction<PlayMuzzleFlashFxActionNode>("Art/Fx/Play/Play MuzzleFlash Effect");
    LoadBTAction<StopMuzzleFlashFxActionNode>("Art/Fx/Stop/Stop MuzzleFlash Effect");
    LoadBTAction<WaitFxEndActionNode>("Art/Fx/Wait End Effect");
    LoadBTAction<ShowOrderSelectionActionNode>("Art/Feedback/Show Order Selection");
    LoadBTAction<HideOrderSelectionActionNode>("Art/Feedback/Hide Order Selection");
    LoadBTAction<SetStrafingActionNode>("Locomotion/Agent/Set Strafing");
    LoadBTAction<SetSprintActionNode>("Locomotion/Agent/Set Sprint");
    LoadBTAction<StopSoldierActionNode>("Locomotion/Agent/Stop and Wait");
    // Its counterpart, Start Blended Lookat, is published by LoadCameraActions; the two meet only
    // in the Locomotion/Agent folder.
    LoadBTAction<StopBlendedLookAtActionNode>("Locomotion/Agent/Stop Blended Lookat");
    LoadBTAction<SetCoverToCoverActionNode>("Locomotion/Cover/Set Cover To Cover");
    // Scenario/Action is filled from five methods: this one and those for movement, animation,
    // camera and scenario. Check all five before giving a new entry a path there, because a
    // repeated path would replace the earlier node.
    LoadBTAction<SetHpActionNode>("Scenario/Action/Set Hp");
}

// Order cinematics have three nodes, for availability, start and stop. Soldier cinematics have
// two, for availability and start, and this group publishes none for stopping them.
void ProtoBehaviourNodeLibrary::LoadAnimationActions()
{
    LoadBTAction<PlayAbilityAnimationActionNode>("Art/Animation/Ability/Play Ability Animation");
    LoadBTAction<EndAbilityAnimationActionNode>("Art/Animation/Ability/End Ability Animation");
    LoadBTAction<WaitAbilityAnimationActionNode>("Art/Animation/Ability/Wait Ability Animation");
    LoadBTAction<IsAnimatiorBoolTrueActionNode>("Art/Animation/Is Animator Bool True");
    LoadBTAction<GetShotAnimationDurationActionNode>("Art/Animation/GetShotAnimationDuration");
    LoadBTAction<SwitchAndWaitPoseActionNode>("Art/Animation/Pose/Switch And Wait Pose");
    LoadBTAction<IsSoldierAbilityCinematicAvailableActionNode>(
        "Art/Animation/Cinematic/Is Soldier Cinematic Available");
    LoadBTAction<FlashCinematicActionNode>("Scenario/Action/Flash Cinematic");
    LoadBTAction<IsOrderCinematicAvailableActionNode>("Art/Animation/Cinematic/Is Order Cinematic Available");
    LoadBTAction<StartOrderCinematicActionNode>("Art/Animation/Cinematic/Start Order Cinematic");
    LoadBTAction<StopOrderCinematicActionNode>("Art/Animation/Cinematic/Stop Order Cinematic");
    // The path leaves out the Start of the class name, unlike Start Order Cinematic, so a tree
    // must ask for plain Soldier Cinematic.
    LoadBTAction<StartSoldierCinematicActionNode>("Art/Animation/Cinematic/Soldier Cinematic");
}

// Art/Feedback also receives Show Order Selection and Hide Order Selection from
// LoadPresentationActions. Play Quick Sound is the single entry under Art/Sfx.
void ProtoBehaviourNodeLibrary::LoadFeedbackActions()
{
    LoadBTAction<ShowFeedbackActionNode>("Art/Feedback/Show Feedback");
    LoadBTAction<ShowTeamBonusFeedbackActionNode>("Art/Feedback/Show Team Bonus Feedback");
    LoadBTAction<ShowTextFeedbackActionNode>("Art/Feedback/Show Text Feedback");
    LoadBTAction<PlayQuickSoundActionNode>("Art/Sfx/Play Quick Sound");
}

// The camera has no folder of its own: its nodes are listed under Scenario/Action. Start Blended
// Lookat is the exception and goes to Locomotion/Agent.
void ProtoBehaviourNodeLibrary::LoadCameraActions()
{
    LoadBTAction<AddIgnoredAgentsToCameraActionNode>("Scenario/Action/Add Ignored Agent To Camera");
    LoadBTAction<RemoveIgnoredAgentsToCameraActionNode>("Scenario/Action/Remove Ignored Agent To Camera");
    LoadBTAction<MoveCameraActionNode>("Scenario/Action/Move Camera");
    LoadBTAction<ShakeCameraActionNode>("Scenario/Action/Shake Camera");
    LoadBTAction<StartBlendedLookAtActionNode>("Locomotion/Agent/Start Blended Lookat");
}

// Start Ability In Sandbox is published here, but Move In Sandbox comes from LoadMovementActions,
// though both paths lie in Scenario/Action.
void ProtoBehaviourNodeLibrary::LoadScenarioActions()
{
    LoadBTAction<CreateStandaloneSoldierAgentActionNode>("Scenario/Manage Soldier/Create Standalone Soldier");
    LoadBTAction<AttachTransformAgentToAgentActionNode>("Scenario/Manage Soldier/Attach Agent Transform To Agent");
    LoadBTAction<StartAbilityInSandboxActionNode>("Scenario/Action/Start Ability In Sandbox");
    LoadBTAction<HideSoldiersActionNode>("Scenario/Action/Hide Soldiers");
    LoadBTAction<ShowSoldiersActionNode>("Scenario/Action/Show Soldiers");
    LoadBTAction<CreateArenaObjectActionNode>("Art/Arena/Create Object");
}

// Six of the sixteen entries go to Art/Fx/Specific Fx Node and the rest to Art/Fx/Play. The folder
// is part of the key, so moving an entry from one to the other breaks the trees that use it, just
// as a new name would.
void ProtoBehaviourNodeLibrary::LoadEffectActions()
{
    LoadBTAction<PlayFxActionNode>("Art/Fx/Play/Play Effect");
    LoadBTAction<PlayOrderFxActionNode>("Art/Fx/Play/Play Order Effect");
    LoadBTAction<PlayAnchorFxActionNode>("Art/Fx/Play/Play Anchor Effect");
    LoadBTAction<PlayExplosionFxActionNode>("Art/Fx/Play/Play Explosion Effect");
    LoadBTAction<PlayFlashFxActionNode>("Art/Fx/Play/Play Flash Effect");
    LoadBTAction<PlayEmpExplosionFxActionNode>("Art/Fx/Specific Fx Node/Play EMP Explosion Effect");
    LoadBTAction<PlayDroneStrikeFxActionNode>("Art/Fx/Specific Fx Node/Play Drone Strike Effect");
    // Circle, cone and rectangle each have their own class, so another shape needs both a class
    // and an entry.
    LoadBTAction<PlayCircleAreaFxActionNode>("Art/Fx/Play/Play Circle Area Effect");
    LoadBTAction<PlayConeAreaFxActionNode>("Art/Fx/Play/Play Cone Area Effect");
    LoadBTAction<PlayRectangularAreaFxActionNode>("Art/Fx/Play/Play Rectangular Area Effect");
    LoadBTAction<PlayAirSupportAreaFxActionNode>("Art/Fx/Specific Fx Node/Play Air Support Area Effect");
    LoadBTAction<PlayAirSupportFxActionNode>("Art/Fx/Specific Fx Node/Play Air Support Effect");
    // Differs from Play Cone Area Effect above by one word in the path, yet leads to another
    // class.
    LoadBTAction<PlayConeBulletFxActionNode>("Art/Fx/Play/Play Cone Bullet Effect");
    LoadBTAction<PlayHeavyGunnerBulletActionNode>("Art/Fx/Specific Fx Node/Play Heavy Gunner Bullet Effect");
    LoadBTAction<PlaySentryBulletFxActionNode>("Art/Fx/Specific Fx Node/Play Sentry Bullet Effect");
    // The path has no leading Play in its last part, unlike the other entries of this method.
    LoadBTAction<LineFxActionNode>("Art/Fx/Play/Line Effect");
}

} // namespace Halberd
