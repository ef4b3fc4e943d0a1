/*
 * Binds the combat node types to the paths by which trees name them. Load runs one static method
 * per group, and each method is a plain list of registrations that keeps no state in this class.
 * The groups follow the subject of a node rather than the root of its path, so nodes under one
 * root can be spread over several methods. To find a node, search for its path or its type, not
 * for the group that its path suggests.
 */
#include "game/battle/nodes/CombatBTLoader.h"

#include "game/battle/nodes/AbilityNodes.h"
#include "game/battle/nodes/BuffNodes.h"
#include "game/battle/nodes/CombatQueryNodes.h"
#include "game/battle/nodes/HealthChangeNodes.h"
#include "game/battle/nodes/OrderNodes.h"
#include "game/battle/nodes/ShieldAndHealthNodes.h"
#include "game/battle/nodes/StatusNodes.h"
#include "game/battle/nodes/StuffNodes.h"
#include "game/battle/nodes/WeaponNodes.h"

namespace Halberd {

// No path occurs twice across the seven groups, so none of these calls competes with another for a
// path. A new path has to be checked against all the groups, not just the one it joins. A new
// group has to be called from here, or its nodes are never registered by this loader.
void CombatBTLoader::Load()
{
    LoadHealthActions();
    LoadWeaponActions();
    LoadBuffActions();
    LoadStatusActions();
    LoadQueryActions();
    LoadAbilityActions();
    LoadOrderActions();
}

// The paths have two roots: effects on health and shields sit under Combat, while the nodes that
// act on the health module itself or make an agent immortal sit under Agent/Manage.
void CombatBTLoader::LoadHealthActions()
{
    LoadBTAction<DamageActionNode>("Combat/Damage");
    LoadBTAction<HealActionNode>("Combat/Heal");
    LoadBTAction<AddShieldActionNode>("Combat/Shield");
    LoadBTAction<DestroyShieldsActionNode>("Combat/Destroy Shields");
    // This type has no ActionNode suffix, so a search for that suffix misses it.
    LoadBTAction<GetLastShieldValue>("Combat/Get Last Shield");
    LoadBTAction<KillTargetActionNode>("Combat/Action/Kill Target");
    // The spelling is Healthmodule here but HealthModule in the next path; each has to be copied
    // exactly.
    LoadBTAction<KillHealthModuleActionNode>("Agent/Manage/Kill Healthmodule");
    LoadBTAction<NeutralizeHealthModuleActionNode>("Agent/Manage/Neutralize HealthModule");
    LoadBTAction<SetAgentAsImmortalActionNode>("Agent/Manage/Set Agent as Immortal");
    LoadBTAction<RegisterExtraLifeActionNode>("Combat/Register ExtraLife");
}

// Besides the weapon paths, this group holds the maximum range under Agent/Modify, the burst
// target under Combat/Order and the extra items under Combat/Stuff.
void CombatBTLoader::LoadWeaponActions()
{
    LoadBTAction<ReloadActionNode>("Combat/Weapon/Reload");
    LoadBTAction<EmptyMagazineActionNode>("Combat/Weapon/Empty magazine");
    LoadBTAction<IsMagazineEmptyActionNode>("Combat/Weapon/Is Magazine Empty");
    LoadBTAction<IsWeaponBreakActionNode>("Combat/Weapon/Is Weapon Break");
    LoadBTAction<IsWeaponFireTypeActionNode>("Combat/Weapon/Is Weapon Fire Type");
    LoadBTAction<SetWeaponStateActionNode>("Combat/Weapon/Set weapon state");
    LoadBTAction<WaitWeaponStateActionNode>("Combat/Weapon/Wait weapon state");
    LoadBTAction<DeactivateWeaponActionNode>("Combat/Weapon/Deactivate Weapon");
    // The path says Reativate while the type says Reactivate, so a search of tree files needs the
    // path's spelling.
    LoadBTAction<ReactivateWeaponActionNode>("Combat/Weapon/Reativate Weapon");
    LoadBTAction<UseWeaponActionNode>("Combat/Weapon/Use Weapon");
    LoadBTAction<CeaseWeaponActionNode>("Combat/Weapon/Cease Weapon");
    LoadBTAction<WriteMaxRangeActionNode>("Agent/Modify/Write Max Range");
    // This is the one Combat/Order path outside LoadOrderActions.
    LoadBTAction<DefineBurstTargetActionNode>("Combat/Order/Burst/Define Burst Target");
    LoadBTAction<UseExtraStuffActionNode>("Combat/Stuff/Use Extra");
    LoadBTAction<UnparentExtraStuffActionNode>("Combat/Stuff/Unparent Extra");
}

// Grid buffs, damage reflection and the immunity query are registered here too, the last two under
// Combat/Action and Combat/Target instead of Combat/Buff.
void CombatBTLoader::LoadBuffActions()
{
    LoadBTAction<AddBuffActionNode>("Combat/Buff/Add Buff");
    LoadBTAction<AddDebuffActionNode>("Combat/Buff/Add Debuff");
    LoadBTAction<RemoveBuffOrDebuffActionNode>("Combat/Buff/Remove Buff or Debuff");
    LoadBTAction<CopyBuffsFromLogsActionNode>("Combat/Buff/Copy buffs from historic");
    LoadBTAction<BuffDebuffFeedbackActionNode>("Combat/Buff/Show Buff Debuff Transition Feedback");
    LoadBTAction<GetGridBuffInfoActionNode>("Combat/Buff/Get Grid Buff Info");
    LoadBTAction<RemoveGridBuffActionNode>("Combat/Buff/Remove Grid Buff");
    LoadBTAction<AddDamageReflectionActionNode>("Combat/Action/Damage reflection");
    LoadBTAction<IsImmuneToStatusNode>("Combat/Target/Is Immune");
}

// All of these share the prefix Combat/Action/Status, whereas the immunity query is in the buff
// group.
void CombatBTLoader::LoadStatusActions()
{
    LoadBTAction<AddStatusTargetActionNode>("Combat/Action/Status/Add Status");
    LoadBTAction<RemoveStatusTargetActionNode>("Combat/Action/Status/Remove Status");
    LoadBTAction<WaitEndStatusActionNode>("Combat/Action/Status/Wait End Status");
    LoadBTAction<RemoveAllNegativeStatusesActionNode>("Combat/Action/Status/Remove All Negative Statuses");
    LoadBTAction<RemoveAllPositiveStatusesActionNode>("Combat/Action/Status/Remove All Positive Statuses");
}

// Agent/Get is shared with the ability group, which registers Current Cooldown under it.
void CombatBTLoader::LoadQueryActions()
{
    LoadBTAction<GetAgentHealthActionNode>("Agent/Get/Current Health");
    LoadBTAction<GetAgentStatActionNode>("Agent/Get/Stat");
    LoadBTAction<GetDamageRecountActionNode>("Combat/Get Recount/Damage");
    LoadBTAction<GetHealRecountActionNode>("Combat/Get Recount/Heal");
}

// Two paths leave Combat/Ability: the cooldown query under Agent/Get and the filter under
// AgentSet/Filter. Capitals vary between entries, as in Start Ability and Reload ability.
void CombatBTLoader::LoadAbilityActions()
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
    // The square brackets are part of the path.
    LoadBTAction<FilterAgentsByActiveAbilityStateActionNode>("AgentSet/Filter/[ActiveAbilityState]");
    LoadBTAction<SetAbilityTargetActionNode>("Combat/Ability/Set ability target");
    LoadBTAction<AddManaActionNode>("Combat/Ability/Add Mana");
    // The path has channelling with two l's, the type Channeling with one.
    LoadBTAction<CancelLastChannelingAbilityActionNode>("Combat/Ability/Cancel last channelling ability");
    LoadBTAction<CancelTargetTeamAbilitiesActionNode>("Combat/Ability/Cancel target team channelling ability");
    LoadBTAction<GetLastAbilityLogActionNode>("Combat/Ability/Get last ability historic");
}

// Orders of the team are under Combat/Order; the switches for automatic and individual control are
// under Combat/SoldierOrders.
void CombatBTLoader::LoadOrderActions()
{
    LoadBTAction<StartOrderSplashActionNode>("Combat/Order/Start splash order");
    LoadBTAction<StartOrderTargetSelectionActionNode>("Combat/Order/Start target selection order");
    LoadBTAction<StartOrderCooldownActionNode>("Combat/Order/Start cooldown order");
    LoadBTAction<ReadyOrderActionNode>("Combat/Order/Ready order");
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
    LoadBTAction<EnableIndividualAutoActionNode>("Combat/SoldierOrders/Enable-Disable Individual Auto");
    LoadBTAction<EnableSwitchModeActionNode>("Combat/SoldierOrders/Enable-Disable Switch Mode Button");
    LoadBTAction<SetAutoModeActionNode>("Combat/SoldierOrders/Set All Auto Mode");
}

} // namespace Halberd
