/*
 * Guards the names under which the game's behaviour pieces can be looked up. A table pairs each
 * path or watcher name with the class expected behind it, and one test loads the game's
 * registrations, then walks the table row by row. The kind in a row picks which of five providers
 * is asked; the prototype found there is cloned, and the clone's type name and namespace are
 * compared with what is expected. The registration call has to come before the first lookup. A
 * renamed path, a renamed class or a lost registration makes the test fail.
 */
#include "game/battle/registry/BehaviourInitializer.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "ai/runtime/state-machines/AbstractFSMAction.h"
#include "ai/runtime/state-machines/AbstractFSMConnection.h"
#include "ai/runtime/trees/AbstractBehaviourNodeDecorator.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "support/engine/EngineTest.h"

namespace Halberd {

namespace {

// Selects the provider that CloneOf asks, since each sort of piece has its own Provider
// instantiation. A key therefore has to be unique only within one kind. The using-declaration
// after the enum lets the table rows and the case labels write ACTION instead of Kind::ACTION. A
// new kind needs an enumerator here, a case in CloneOf and rows in the table; without the case its
// rows would end as null and stop the test.
enum class Kind
{
    // Looked up as Quillon::ActionBehaviourNode. The keys are paths separated by slashes, and the
    // whole path counts, not its last part: AgentSet/Filter/[Health] and AgentSet/Order/[Health]
    // differ only in the middle and lead to FilterAgentSetByHealthActionNode and
    // OrderAgentSetByHealthActionNode.
    ACTION,
    // Has its own provider although its paths share folders with action nodes.
    // Combat/Target/Target Is Alive? is of this kind, while Combat/Target/Is Alive is an action. A
    // row with the wrong kind asks the wrong provider, and finds nothing there unless that one
    // happens to hold the same key.
    DECORATOR,
    // Keyed by a plain name without slashes, mostly the class name with a small first letter.
    // There are exceptions, so a key cannot be derived from its class: hasSmartCoverNearby belongs
    // to HasSmartCoverNearbyWatcher, and agentsetHealthOnceWatcher to AgentSetHealthOnceWatcher.
    WATCHER,
    // Separate from the actions of behaviour trees: Agent/Kill [HealthModule] is looked up here
    // and gives KillFSMAction, whereas Agent/Manage/Kill Healthmodule is an ACTION with another
    // class behind it.
    FSM_ACTION,
    // The keys of this kind end in a question mark, and the mark is part of the key: Combat/Is
    // Dead? is a connection, while Combat/Target/Is Dead, without the mark, is an action.
    FSM_CONNECTION
};
using enum Kind;

/// What a file may name, and the class whose copy it then gets.
struct Piece
{
    // Must match the base class under which the piece is registered, because the lookup goes to
    // one provider and does not try the others.
    Kind kind;
    // Handed to the provider unchanged, with capitals, spaces and brackets as they stand in the
    // row: Kill Healthmodule has a small m, Neutralize HealthModule a capital one. It points to a
    // string literal, so a row owns no memory and can be copied or read at no risk to its
    // lifetime.
    const char* key;
    // The short name as TypeName gives it: no namespace in front, but template arguments spelt in
    // full with theirs. The printing action for strings is therefore
    // PrintSymbolActionNode<std::basic_string<char>> and not PrintSymbolActionNode<std::string>,
    // and the one for agents is PrintSymbolActionNode<Quillon::Agent>. When a class is renamed,
    // this field changes and the key stays, since files refer to the key.
    const char* className;
};

// Every path and watcher name that the game publishes: files rely on them as they are spelt.
const Piece PIECES[] = {
    {ACTION, "Combat/Damage", "DamageActionNode"},
    {ACTION, "Combat/Heal", "HealActionNode"},
    {ACTION, "Combat/Shield", "AddShieldActionNode"},
    {ACTION, "Combat/Destroy Shields", "DestroyShieldsActionNode"},
    {ACTION, "Combat/Get Last Shield", "GetLastShieldValue"},
    {ACTION, "Combat/Action/Kill Target", "KillTargetActionNode"},
    {ACTION, "Agent/Manage/Kill Healthmodule", "KillHealthModuleActionNode"},
    {ACTION, "Agent/Manage/Neutralize HealthModule", "NeutralizeHealthModuleActionNode"},
    {ACTION, "Agent/Manage/Set Agent as Immortal", "SetAgentAsImmortalActionNode"},
    {ACTION, "Combat/Register ExtraLife", "RegisterExtraLifeActionNode"},
    {ACTION, "Combat/Weapon/Reload", "ReloadActionNode"},
    {ACTION, "Combat/Weapon/Empty magazine", "EmptyMagazineActionNode"},
    {ACTION, "Combat/Weapon/Is Magazine Empty", "IsMagazineEmptyActionNode"},
    {ACTION, "Combat/Weapon/Is Weapon Break", "IsWeaponBreakActionNode"},
    {ACTION, "Combat/Weapon/Is Weapon Fire Type", "IsWeaponFireTypeActionNode"},
    {ACTION, "Combat/Weapon/Set weapon state", "SetWeaponStateActionNode"},
    {ACTION, "Combat/Weapon/Wait weapon state", "WaitWeaponStateActionNode"},
    {ACTION, "Combat/Weapon/Deactivate Weapon", "DeactivateWeaponActionNode"},
    {ACTION, "Combat/Weapon/Reativate Weapon", "ReactivateWeaponActionNode"},
    {ACTION, "Combat/Weapon/Use Weapon", "UseWeaponActionNode"},
    {ACTION, "Combat/Weapon/Cease Weapon", "CeaseWeaponActionNode"},
    {ACTION, "Agent/Modify/Write Max Range", "WriteMaxRangeActionNode"},
    {ACTION, "Combat/Order/Burst/Define Burst Target", "DefineBurstTargetActionNode"},
    {ACTION, "Combat/Stuff/Use Extra", "UseExtraStuffActionNode"},
    {ACTION, "Combat/Stuff/Unparent Extra", "UnparentExtraStuffActionNode"},
    {ACTION, "Combat/Buff/Add Buff", "AddBuffActionNode"},
    {ACTION, "Combat/Buff/Add Debuff", "AddDebuffActionNode"},
    {ACTION, "Combat/Buff/Remove Buff or Debuff", "RemoveBuffOrDebuffActionNode"},
    {ACTION, "Combat/Buff/Copy buffs from historic", "CopyBuffsFromLogsActionNode"},
    {ACTION, "Combat/Buff/Show Buff Debuff Transition Feedback", "BuffDebuffFeedbackActionNode"},
    {ACTION, "Combat/Buff/Get Grid Buff Info", "GetGridBuffInfoActionNode"},
    {ACTION, "Combat/Buff/Remove Grid Buff", "RemoveGridBuffActionNode"},
    {ACTION, "Combat/Action/Damage reflection", "AddDamageReflectionActionNode"},
    {ACTION, "Combat/Target/Is Immune", "IsImmuneToStatusNode"},
    {ACTION, "Combat/Action/Status/Add Status", "AddStatusTargetActionNode"},
    {ACTION, "Combat/Action/Status/Remove Status", "RemoveStatusTargetActionNode"},
    {ACTION, "Combat/Action/Status/Wait End Status", "WaitEndStatusActionNode"},
    {ACTION, "Combat/Action/Status/Remove All Negative Statuses", "RemoveAllNegativeStatusesActionNode"},
    {ACTION, "Combat/Action/Status/Remove All Positive Statuses", "RemoveAllPositiveStatusesActionNode"},
    {ACTION, "Agent/Get/Current Health", "GetAgentHealthActionNode"},
    {ACTION, "Agent/Get/Stat", "GetAgentStatActionNode"},
    {ACTION, "Combat/Get Recount/Damage", "GetDamageRecountActionNode"},
    {ACTION, "Combat/Get Recount/Heal", "GetHealRecountActionNode"},
    {ACTION, "Combat/Ability/Start Ability", "StartAbilityActionNode"},
    {ACTION, "Combat/Ability/End Ability", "EndAbilityActionNode"},
    {ACTION, "Combat/Ability/Channel Ability", "ChannelAbilityActionNode"},
    {ACTION, "Combat/Ability/Wait Ability Duration", "WaitAbilityDurationActionNode"},
    {ACTION, "Combat/Ability/Reload ability", "ReloadAbilityActionNode"},
    {ACTION, "Combat/Ability/Add Ability Charge", "AddAbilityChargeActionNode"},
    {ACTION, "Combat/Ability/Remove Ability Charge", "RemoveAbilityChargeActionNode"},
    {ACTION, "Combat/Ability/Force wait channel", "ForceWaitChannelActionNode"},
    {ACTION, "Combat/Ability/Pause Ability Module", "PauseAbilityModuleActionNode"},
    {ACTION, "Combat/Ability/Resume Ability Module", "ResumeAbilityModuleActionNode"},
    {ACTION, "Combat/Ability/Is active ability type", "IsAgentActiveAbilityTypeActionNode"},
    {ACTION, "Agent/Get/Current Cooldown", "GetCurrentCooldownActionNode"},
    {ACTION, "AgentSet/Filter/[ActiveAbilityState]", "FilterAgentsByActiveAbilityStateActionNode"},
    {ACTION, "Combat/Ability/Set ability target", "SetAbilityTargetActionNode"},
    {ACTION, "Combat/Ability/Add Mana", "AddManaActionNode"},
    {ACTION, "Combat/Ability/Cancel last channelling ability", "CancelLastChannelingAbilityActionNode"},
    {ACTION, "Combat/Ability/Cancel target team channelling ability", "CancelTargetTeamAbilitiesActionNode"},
    {ACTION, "Combat/Ability/Get last ability historic", "GetLastAbilityLogActionNode"},
    {ACTION, "Combat/Order/Start splash order", "StartOrderSplashActionNode"},
    {ACTION, "Combat/Order/Start target selection order", "StartOrderTargetSelectionActionNode"},
    {ACTION, "Combat/Order/Start cooldown order", "StartOrderCooldownActionNode"},
    {ACTION, "Combat/Order/Ready order", "ReadyOrderActionNode"},
    {ACTION, "Combat/Order/Reduce Order Active Cooldown", "ReduceOrderActiveCooldownActionNode"},
    {ACTION, "Combat/Order/Get order candidates", "GetOrderCandidatesActionNode"},
    {ACTION, "Combat/Order/Set order candidates", "SetOrderCandidatesActionNode"},
    {ACTION, "Combat/Order/Get order main agent", "GetOrderMainAgentActionNode"},
    {ACTION, "Combat/Order/Set order main agent", "SetOrderMainAgentActionNode"},
    {ACTION, "Combat/Order/Expend order duration", "ExpendOrderDurationActionNode"},
    {ACTION, "Combat/Order/Reduce order next cooldown", "ReduceOrderNextCooldownActionNode"},
    {ACTION, "Combat/Order/Is tactic active", "IsTacticActiveActionNode"},
    {ACTION, "Combat/Order/Enable-Disable battle order", "EnableDisableOrderActionNode"},
    {ACTION, "Combat/Order/Enable-Disable Order Cancel", "EnableDisableOrderCancelActionNode"},
    {ACTION, "Combat/SoldierOrders/Enable-Disable Individual Auto", "EnableIndividualAutoActionNode"},
    {ACTION, "Combat/SoldierOrders/Enable-Disable Switch Mode Button", "EnableSwitchModeActionNode"},
    {ACTION, "Combat/SoldierOrders/Set All Auto Mode", "SetAutoModeActionNode"},
    {ACTION, "Combat/Threat/Generate Threat", "GenerateThreatActionNode"},
    {ACTION, "Combat/Threat/Remove Threat", "RemoveThreatActionNode"},
    {ACTION, "Combat/Threat/Set Threat", "SetThreatActionNode"},
    {ACTION, "Combat/Threat/Set As Ignored Threat", "SetAsIgnoredThreatActionNode"},
    {ACTION, "Combat/Threat/Unset As Ignored Threat", "UnsetAsIgnoredThreatActionNode"},
    {ACTION, "Combat/Threat/Set Target As Highest Threat", "SetAgentAsHighestThreatActionNode"},
    {ACTION, "Combat/Threat/Unset Target As Highest Threat", "UnsetAgentAsHighestThreatActionNode"},
    {ACTION, "Combat/Target/Define Threat Target", "DefineThreatTargetActionNode"},
    {ACTION, "AgentSet/Order/[Threat]", "OrderAgentSetByThreatActionNode"},
    {ACTION, "Agent/Find/Pick In AgentSet [Threat]", "PickAgentByThreatInAgentSetActionNode"},
    {ACTION, "Combat/Target/Get Target", "GetTargetActionNode"},
    {ACTION, "Combat/Target/Set Target", "SetTargetActionNode"},
    {ACTION, "Combat/Target/Get Owner's Target", "GetOwnerTargetActionNode"},
    {DECORATOR, "Combat/Target/Target Is Alive?", "TargetIsAliveBehaviourNodeDecorator"},
    {ACTION, "AgentSet/Filter/[Cover]", "FilterAgentSetByCoverActionNode"},
    {ACTION, "AgentSet/Filter/[Tag]", "FilterAgentSetByTagActionNode"},
    {ACTION, "AgentSet/Filter/[Tenacity Check]", "FilterAgentSetByTenacityActionNode"},
    {ACTION, "AgentSet/Filter/[Debuffed]", "FilterDebuffedAgentInAgentSetActionNode"},
    {ACTION, "AgentSet/Filter/[Health]", "FilterAgentSetByHealthActionNode"},
    {ACTION, "AgentSet/Filter/[Stat]", "FilterAgentSetByStatActionNode"},
    {ACTION, "AgentSet/Filter/[ToCleanse]", "FilterAgentsToCleanseInAgentSetActionNode"},
    {ACTION, "AgentSet/Filter/[Alive]", "FilterAliveAgentInAgentSetActionNode"},
    {ACTION, "AgentSet/Filter/[Immune]", "FilterImmuneAgentInAgentSetActionNode"},
    {ACTION, "AgentSet/Filter/[Vulnerable]", "FilterVulnerableAgentInAgentSetActionNode"},
    {ACTION, "AgentSet/Filter/[Targeting Agent]", "FilterTargetingAgentInAgentSetActionNode"},
    {ACTION, "AgentSet/Order/[Health]", "OrderAgentSetByHealthActionNode"},
    {ACTION, "AgentSet/Order/[Stat]", "OrderAgentSetByStatActionNode"},
    {ACTION, "AgentSet/Manage/Count", "CountAgentSetActionNode"},
    {ACTION, "AgentSet/Manage/Expend Agent Set", "ExpendAgentSetActionNode"},
    {ACTION, "Agent/Find/Find Agent [Name]", "FindAgentByNameActionNode"},
    {ACTION, "Symbol/Blackboard/Write Agent To Agent Blackboard",
     "WriteDataToAgentBlackboardActionNode<Quillon::Agent>"},
    {ACTION, "Symbol/Blackboard/Write Vector3 To Agent Blackboard",
     "WriteDataToAgentBlackboardActionNode<glm::vec<3, float>>"},
    {ACTION, "Symbol/Blackboard/Write AgentSet To Agent Blackboard",
     "WriteDataToAgentBlackboardActionNode<Quillon::AgentSet>"},
    {ACTION, "Symbol/Blackboard/Write bool To Agent Blackboard", "WriteDataToAgentBlackboardActionNode<bool>"},
    {ACTION, "Symbol/Blackboard/Write int To Agent Blackboard", "WriteDataToAgentBlackboardActionNode<int>"},
    {ACTION, "Symbol/Blackboard/Write float To Agent Blackboard", "WriteDataToAgentBlackboardActionNode<float>"},
    {ACTION, "Symbol/Blackboard/Write string To Agent Blackboard",
     "WriteDataToAgentBlackboardActionNode<std::basic_string<char>>"},
    {ACTION, "Debug/Print/Agent", "PrintSymbolActionNode<Quillon::Agent>"},
    {ACTION, "Debug/Print/AgentSet", "PrintSymbolActionNode<Quillon::AgentSet>"},
    {ACTION, "Debug/Print/int", "PrintSymbolActionNode<int>"},
    {ACTION, "Debug/Print/float", "PrintSymbolActionNode<float>"},
    {ACTION, "Debug/Print/bool", "PrintSymbolActionNode<bool>"},
    {ACTION, "Debug/Print/string", "PrintSymbolActionNode<std::basic_string<char>>"},
    {ACTION, "Debug/Print/Vector3", "PrintSymbolActionNode<glm::vec<3, float>>"},
    {ACTION, "Debug/Print/Curve", "PrintSymbolActionNode<Base::Curve>"},
    {ACTION, "Debug/Print/SmartObject", "PrintSymbolActionNode<Quillon::SmartObject>"},
    {ACTION, "Structure/Quil Wait", "WaitQuilActionNode"},
    {ACTION, "Structure/HB Wait", "HBWaitActionNode"},
    {ACTION, "Structure/Battle Wait", "WaitBattleTimerActionNode"},
    {ACTION, "Combat/Wait focus time", "WaitFocusTimeActionNode"},
    {ACTION, "Structure/Start counter", "StartCounterActionNode"},
    {ACTION, "Structure/Counter time passed", "CounterTimePassedActionNode"},
    {ACTION, "Combat/Action/Deploy agent", "DeployAgentActionNode"},
    {ACTION, "Combat/Action/Prepare agent", "PrepareAgentActionNode"},
    {ACTION, "Agent/Manage/Free deployed agent", "FreeDeployedAgentActionNode"},
    {ACTION, "Combat/Action/Destroy Cover", "DestroyAgentCoverActionNode"},
    {ACTION, "SmartObject/Get/Position", "GetSmartObjectPositionActionNode"},
    {ACTION, "Agent/Get/Position", "GetAgentPositionActionNode"},
    {ACTION, "Agent/Modify/Set Agent Origin", "SetAgentOriginActionNode"},
    {ACTION, "Agent/Get/Parent", "GetParentAgentActionNode"},
    {ACTION, "Combat/Target/Is Alive", "IsAliveActionNode"},
    {ACTION, "Combat/Target/Is Dead", "IsDeadActionNode"},
    {ACTION, "Combat/Order/Register Efficiency", "RegisterEfficiencyAchievedNode"},
    {ACTION, "Locomotion/Deploy/Guide [Agent]", "GuideActionNode"},
    {ACTION, "Locomotion/Deploy/Override Snap [Agent]", "OverrideNonInPlaceSnapActionNode"},
    {ACTION, "Locomotion/Deploy/Resync Root To Bip Agent [Agent]", "ResyncRootToBipActionNode"},
    {ACTION, "Locomotion/RemoveTagAfterBTEnding", "RemoveTagAfterBTEndingActionNode"},
    {ACTION, "Locomotion/Cover/Move To Optimal Cover", "MoveToOptimalCoverActionNode"},
    {ACTION, "Locomotion/Cover/Move To Optimal Out Of Cover", "MoveToOptimalOutOfCoverActionNode"},
    {ACTION, "Locomotion/Cover/Search Nearest Cover", "SearchNearestCoverActionNode"},
    {ACTION, "Locomotion/Cover/Search Nearest Out of cover", "SearchNearestOutOfCoverActionNode"},
    {ACTION, "Locomotion/Cover/Free Cover", "FreeCoverActionNode"},
    {ACTION, "Locomotion/Cover/Free OutOfCover", "FreeOutOfCoverActionNode"},
    {ACTION, "Locomotion/Cover/Deploy To Grid Points", "DeployToGridPointsActionNode"},
    {ACTION, "Locomotion/Cover/Deploy To Optimal Cover", "DeployToOptimalCoverActionNode"},
    {ACTION, "Locomotion/Cover/Deploy To Optimal Out Of Cover", "DeployToOptimalOutOfCoverActionNode"},
    {ACTION, "Locomotion/Cover/Find Closest Grid Position", "FindClosestGridPositionActionNode"},
    {ACTION, "Locomotion/Cover/Find Random Free Grid Position", "FindRandomFreeGridPositionActionNode"},
    {DECORATOR, "Locomotion/Cover/At Cover", "AtCoverBehaviourDecorator"},
    {ACTION, "Locomotion/Agent/Run Away From [Agent]", "RunAwayActionNode"},
    {ACTION, "Locomotion/Last Move [Agent]", "LastMoveActionNode"},
    {ACTION, "Locomotion/Agent/Move To [Static] with offset", "MoveStaticWithOffestActionNode"},
    {ACTION, "Locomotion/Deploy/Snap [Agent]", "SnapAgentActionNode"},
    {ACTION, "Scenario/Action/Move In Sandbox", "MoveInSandboxActionNode"},
    {ACTION, "Locomotion/Agent/Find Position Between Agent", "FindGroundPositionBetweenTwoAgentActionNode"},
    {ACTION, "Art/Arena/Find Anchor", "FindArenaAnchorActionNode"},
    {ACTION, "Art/Fx/Play/Play Shooting Effect", "PlayShootingFxActionNode"},
    {ACTION, "Art/Fx/Play/Set Bullet Reflection Effect", "SetBulletReflectionFxActionNode"},
    {ACTION, "Art/Fx/Stop/Stop Effect", "StopFxActionNode"},
    {ACTION, "Art/Fx/Stop/Stop Order Effect", "StopOrderFxActionNode"},
    {ACTION, "Art/Fx/Play/Play MuzzleFlash Effect", "PlayMuzzleFlashFxActionNode"},
    {ACTION, "Art/Fx/Stop/Stop MuzzleFlash Effect", "StopMuzzleFlashFxActionNode"},
    {ACTION, "Art/Fx/Wait End Effect", "WaitFxEndActionNode"},
    {ACTION, "Art/Feedback/Show Order Selection", "ShowOrderSelectionActionNode"},
    {ACTION, "Art/Feedback/Hide Order Selection", "HideOrderSelectionActionNode"},
    {ACTION, "Locomotion/Agent/Set Strafing", "SetStrafingActionNode"},
    {ACTION, "Locomotion/Agent/Set Sprint", "SetSprintActionNode"},
    {ACTION, "Locomotion/Agent/Stop and Wait", "StopSoldierActionNode"},
    {ACTION, "Locomotion/Agent/Stop Blended Lookat", "StopBlendedLookAtActionNode"},
    {ACTION, "Locomotion/Cover/Set Cover To Cover", "SetCoverToCoverActionNode"},
    {ACTION, "Scenario/Action/Set Hp", "SetHpActionNode"},
    {ACTION, "Art/Animation/Ability/Play Ability Animation", "PlayAbilityAnimationActionNode"},
    {ACTION, "Art/Animation/Ability/End Ability Animation", "EndAbilityAnimationActionNode"},
    {ACTION, "Art/Animation/Ability/Wait Ability Animation", "WaitAbilityAnimationActionNode"},
    {ACTION, "Art/Animation/Is Animator Bool True", "IsAnimatiorBoolTrueActionNode"},
    {ACTION, "Art/Animation/GetShotAnimationDuration", "GetShotAnimationDurationActionNode"},
    {ACTION, "Art/Feedback/Show Feedback", "ShowFeedbackActionNode"},
    {ACTION, "Art/Feedback/Show Team Bonus Feedback", "ShowTeamBonusFeedbackActionNode"},
    {ACTION, "Art/Feedback/Show Text Feedback", "ShowTextFeedbackActionNode"},
    {ACTION, "Art/Sfx/Play Quick Sound", "PlayQuickSoundActionNode"},
    {ACTION, "Art/Animation/Pose/Switch And Wait Pose", "SwitchAndWaitPoseActionNode"},
    {ACTION, "Art/Animation/Cinematic/Is Soldier Cinematic Available", "IsSoldierAbilityCinematicAvailableActionNode"},
    {ACTION, "Scenario/Action/Flash Cinematic", "FlashCinematicActionNode"},
    {ACTION, "Art/Animation/Cinematic/Is Order Cinematic Available", "IsOrderCinematicAvailableActionNode"},
    {ACTION, "Art/Animation/Cinematic/Start Order Cinematic", "StartOrderCinematicActionNode"},
    {ACTION, "Art/Animation/Cinematic/Stop Order Cinematic", "StopOrderCinematicActionNode"},
    {ACTION, "Art/Animation/Cinematic/Soldier Cinematic", "StartSoldierCinematicActionNode"},
    {ACTION, "Scenario/Action/Add Ignored Agent To Camera", "AddIgnoredAgentsToCameraActionNode"},
    {ACTION, "Scenario/Action/Remove Ignored Agent To Camera", "RemoveIgnoredAgentsToCameraActionNode"},
    {ACTION, "Scenario/Action/Move Camera", "MoveCameraActionNode"},
    {ACTION, "Scenario/Action/Shake Camera", "ShakeCameraActionNode"},
    {ACTION, "Locomotion/Agent/Start Blended Lookat", "StartBlendedLookAtActionNode"},
    {ACTION, "Art/Feedback/Show Feedback", "ShowFeedbackActionNode"},
    {ACTION, "Art/Feedback/Show Team Bonus Feedback", "ShowTeamBonusFeedbackActionNode"},
    {ACTION, "Art/Feedback/Show Text Feedback", "ShowTextFeedbackActionNode"},
    {ACTION, "Art/Sfx/Play Quick Sound", "PlayQuickSoundActionNode"},
    {ACTION, "Scenario/Manage Soldier/Create Standalone Soldier", "CreateStandaloneSoldierAgentActionNode"},
    {ACTION, "Scenario/Manage Soldier/Attach Agent Transform To Agent", "AttachTransformAgentToAgentActionNode"},
    {ACTION, "Scenario/Action/Start Ability In Sandbox", "StartAbilityInSandboxActionNode"},
    {ACTION, "Scenario/Action/Hide Soldiers", "HideSoldiersActionNode"},
    {ACTION, "Scenario/Action/Show Soldiers", "ShowSoldiersActionNode"},
    {ACTION, "Art/Arena/Create Object", "CreateArenaObjectActionNode"},
    {ACTION, "Art/Fx/Play/Play Effect", "PlayFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Order Effect", "PlayOrderFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Anchor Effect", "PlayAnchorFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Explosion Effect", "PlayExplosionFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Flash Effect", "PlayFlashFxActionNode"},
    {ACTION, "Art/Fx/Specific Fx Node/Play EMP Explosion Effect", "PlayEmpExplosionFxActionNode"},
    {ACTION, "Art/Fx/Specific Fx Node/Play Drone Strike Effect", "PlayDroneStrikeFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Circle Area Effect", "PlayCircleAreaFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Cone Area Effect", "PlayConeAreaFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Rectangular Area Effect", "PlayRectangularAreaFxActionNode"},
    {ACTION, "Art/Fx/Specific Fx Node/Play Air Support Area Effect", "PlayAirSupportAreaFxActionNode"},
    {ACTION, "Art/Fx/Specific Fx Node/Play Air Support Effect", "PlayAirSupportFxActionNode"},
    {ACTION, "Art/Fx/Play/Play Cone Bullet Effect", "PlayConeBulletFxActionNode"},
    {ACTION, "Art/Fx/Specific Fx Node/Play Heavy Gunner Bullet Effect", "PlayHeavyGunnerBulletActionNode"},
    {ACTION, "Art/Fx/Specific Fx Node/Play Sentry Bullet Effect", "PlaySentryBulletFxActionNode"},
    {ACTION, "Art/Fx/Play/Line Effect", "LineFxActionNode"},
    {ACTION, "Locomotion/Deploy/Guide [Agent]", "GuideActionNode"},
    {ACTION, "Locomotion/Deploy/Override Snap [Agent]", "OverrideNonInPlaceSnapActionNode"},
    {ACTION, "Locomotion/Deploy/Resync Root To Bip Agent [Agent]", "ResyncRootToBipActionNode"},
    {ACTION, "Locomotion/RemoveTagAfterBTEnding", "RemoveTagAfterBTEndingActionNode"},
    {WATCHER, "allTagWatcher", "AllTagWatcher"},
    {WATCHER, "healthWatcher", "HealthWatcher"},
    {WATCHER, "ownerHealthWatcher", "OwnerHealthWatcher"},
    {WATCHER, "allHealthWatcher", "AllHealthWatcher"},
    {WATCHER, "healthToStatWatcher", "HealthToStatWatcher"},
    {WATCHER, "soldierHealedWatcher", "SoldierHealedWatcher"},
    {WATCHER, "agentsetHealthOnceWatcher", "AgentSetHealthOnceWatcher"},
    {WATCHER, "targetHealthWatcher", "TargetHealthWatcher"},
    {WATCHER, "criticalDamageWatcher", "CriticalDamageWatcher"},
    {WATCHER, "ownerDamagedWatcher", "OwnerDamagedWatcher"},
    {WATCHER, "ownerDamageWatcher", "OwnerDamageWatcher"},
    {WATCHER, "ownerHealedWatcher", "OwnerHealedWatcher"},
    {WATCHER, "allCCStatusWatcher", "AllCCStatusWatcher"},
    {WATCHER, "allStatusWatcher", "AllStatusWatcher"},
    {WATCHER, "ownerShieldWatcher", "OwnerShieldWatcher"},
    {WATCHER, "reloadWatcher", "ReloadWatcher"},
    {WATCHER, "allShieldWatcher", "AllShieldWatcher"},
    {WATCHER, "killWatcher", "KillWatcher"},
    {WATCHER, "hasTargetWatcher", "HasTargetWatcher"},
    {WATCHER, "targetedWatcher", "TargetedWatcher"},
    {WATCHER, "isTargetedWatcher", "IsTargetedWatcher"},
    {WATCHER, "allTargetWatcher", "AllTargetWatcher"},
    {WATCHER, "hasSmartCoverNearby", "HasSmartCoverNearbyWatcher"},
    {WATCHER, "hasCoverWatcher", "HasCoverWatcher"},
    {WATCHER, "allCoverWatcher", "AllCoverWatcher"},
    {WATCHER, "hasGridPointWatcher", "HasGridPointWatcher"},
    {WATCHER, "buffAttachmentWatcher", "BuffAttachmentWatcher"},
    {WATCHER, "abilityWatcher", "AbilityWatcher"},
    {WATCHER, "abilityCastWatcher", "AbilityCastWatcher"},
    {WATCHER, "abilityStartWatcher", "AbilityStartWatcher"},
    {WATCHER, "abilityQueueWatcher", "AbilityQueueWatcher"},
    {WATCHER, "canShootWatcher", "CanShootWatcher"},
    {WATCHER, "orderMainAgentWatcher", "OrderMainAgentWatcher"},
    {WATCHER, "orderHoldDamageAbsorbtionWatcher", "OrderHoldDamageAbsorbtionWatcher"},
    {WATCHER, "orderCombatAidCleanseCountWatcher", "OrderCombatAidCleanseCountWatcher"},
    {WATCHER, "orderAgainTenacityWatcher", "OrderAgainTenacityWatcher"},
    {WATCHER, "battleStateWatcher", "BattleStateWatcher"},
    {FSM_CONNECTION, "Combat/Is Dead?", "IsDeadFSMConnection"},
    {FSM_CONNECTION, "Combat/Is Alive?", "IsAliveFSMConnection"},
    {FSM_ACTION, "Agent/Kill [HealthModule]", "KillFSMAction"},
};

/// A copy of the prototype published under the key, or null.
Ref<Object> CloneOf(Kind kind, const std::string& key)
{
    // The branches differ only in the type argument of the provider. They are written out because
    // that type is fixed at compile time, while the kind is known only at run time. There is no
    // default label, so a compiler that checks switches over enums can point out a kind left
    // without a case.
    switch (kind) {
    case ACTION: {
        // Holds the registered prototype itself, not a copy, or null when nothing is published
        // under the key. It is used only to make the clone, so the checks in the test never touch
        // the registered object.
        const Ref<Quillon::ActionBehaviourNode> prototype =
            Quillon::Provider<Quillon::ActionBehaviourNode>::Instance().Get(key);
        // The null test comes before Clone, which needs an object to be called on. The explicit
        // Ref<Object> gives both arms of the conditional one type, with nullptr turned into an
        // empty reference, and it lifts the result to the base that all five branches return. For
        // the key Combat/Damage the caller gets a DamageActionNode seen as an Object.
        return prototype ? Ref<Object>(prototype->Clone()) : nullptr;
    }
    case DECORATOR: {
        // The braces around each case give every branch its own variable called prototype, with
        // its own type. Without them the names would clash, and a jump to a later case would skip
        // an initialisation, which C++ rejects.
        const Ref<Quillon::AbstractBehaviourNodeDecorator> prototype =
            Quillon::Provider<Quillon::AbstractBehaviourNodeDecorator>::Instance().Get(key);
        return prototype ? Ref<Object>(prototype->Clone()) : nullptr;
    }
    case WATCHER: {
        // Watchers are asked for by name rather than by path, but the steps are the same. Names
        // that differ by a single letter are separate entries with separate classes:
        // ownerDamagedWatcher gives OwnerDamagedWatcher, ownerDamageWatcher gives
        // OwnerDamageWatcher.
        const Ref<Quillon::AbstractArchetypePropertyWatcher> prototype =
            Quillon::Provider<Quillon::AbstractArchetypePropertyWatcher>::Instance().Get(key);
        return prototype ? Ref<Object>(prototype->Clone()) : nullptr;
    }
    case FSM_ACTION: {
        // The table holds one row of this kind, so the whole FSM action lookup is exercised by a
        // single key.
        const Ref<Quillon::AbstractFSMAction> prototype =
            Quillon::Provider<Quillon::AbstractFSMAction>::Instance().Get(key);
        return prototype ? Ref<Object>(prototype->Clone()) : nullptr;
    }
    case FSM_CONNECTION: {
        // Taken by the rows Combat/Is Dead? and Combat/Is Alive?, which expect IsDeadFSMConnection
        // and IsAliveFSMConnection.
        const Ref<Quillon::AbstractFSMConnection> prototype =
            Quillon::Provider<Quillon::AbstractFSMConnection>::Instance().Get(key);
        return prototype ? Ref<Object>(prototype->Clone()) : nullptr;
    }
    }
    // Reached only with a value outside the enumerators, as every case returns. It keeps the
    // function from running off its end, and the caller treats this null like an unknown key.
    return nullptr;
}

} // namespace

// Adds nothing to the engine fixture; it gives the test a suite name of its own while keeping
// whatever the base class sets up.
class BehaviourInitializerTest : public Testing::EngineTest
{
};

// One test covers the whole table, so registrations are loaded once, and each failure message
// carries the key to tell the rows apart. A row may be repeated: Art/Sfx/Play Quick Sound stands
// in the table twice with the same class and is simply checked twice. Two rows with the same kind
// and key but different classes could not both pass. A newly published piece needs a row of its
// own, because pieces absent from the table go unnoticed here.
TEST_F(BehaviourInitializerTest, EveryPathAndWatcherNameThatTheGamePublishesResolvesToTheGamesOwnClass)
{
    // Called directly and before any lookup, because the loop reads the providers and nothing else
    // in the test body fills them. If the game's pieces were not registered by then, the very
    // first row, Combat/Damage, could already come back null and end the test.
    BehaviourInitializer::OnRuntimeMethodLoad();

    // Rows are read in table order and by reference, so none is copied. The order matters only for
    // which missing key is reported first.
    for (const Piece& piece : PIECES) {
        // A separate object comes back, so the checks below cover cloning as well as registration:
        // a class whose Clone produced an object of its base type would be caught by its name. The
        // key is turned into a temporary std::string that lives for the length of the call.
        const Ref<Object> clone = CloneOf(piece.kind, piece.key);
        // An assertion rather than an expectation, because the next checks dereference the clone.
        // It leaves the test at the first key that is not found, so the rows after it stay
        // unchecked until that key resolves; a wrong class, in contrast, is reported and the loop
        // goes on.
        ASSERT_TRUE(clone) << piece.key;
        // Catches a key bound to the wrong piece, for instance Combat/Heal answering with
        // DamageActionNode. The short name cannot tell apart two classes of the same name in
        // different namespaces, which is why the qualified name is tested as well: a class called
        // SetTargetActionNode in the Quillon namespace would pass this check and fail the next.
        EXPECT_EQ(piece.className, clone->TypeName()) << piece.key;
        // Where the game reuses a stock path, its own piece stays.
        EXPECT_TRUE(clone->GetType().QualifiedName().starts_with("Halberd::")) << piece.key;
    }
}

} // namespace Halberd
