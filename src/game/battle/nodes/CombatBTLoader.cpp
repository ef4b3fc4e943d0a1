#include "game/battle/nodes/CombatBTLoader.h"

#include "game/battle/nodes/BuffNodes.h"
#include "game/battle/nodes/CombatQueryNodes.h"
#include "game/battle/nodes/HealthChangeNodes.h"
#include "game/battle/nodes/ShieldAndHealthNodes.h"
#include "game/battle/nodes/StatusNodes.h"
#include "game/battle/nodes/WeaponNodes.h"

namespace Halberd {

void CombatBTLoader::Load()
{
    LoadHealthActions();
    LoadWeaponActions();
    LoadBuffActions();
    LoadStatusActions();
    LoadQueryActions();
}

void CombatBTLoader::LoadHealthActions()
{
    LoadBTAction<DamageActionNode>("Combat/Damage");
    LoadBTAction<HealActionNode>("Combat/Heal");
    LoadBTAction<AddShieldActionNode>("Combat/Shield");
    LoadBTAction<DestroyShieldsActionNode>("Combat/Destroy Shields");
    LoadBTAction<GetLastShieldValue>("Combat/Get Last Shield");
    LoadBTAction<KillTargetActionNode>("Combat/Action/Kill Target");
    LoadBTAction<NeutralizeHealthModuleActionNode>("Agent/Manage/Neutralize HealthModule");
    LoadBTAction<SetAgentAsImmortalActionNode>("Agent/Manage/Set Agent as Immortal");
    LoadBTAction<RegisterExtraLifeActionNode>("Combat/Register ExtraLife");
}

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
    LoadBTAction<ReactivateWeaponActionNode>("Combat/Weapon/Reativate Weapon");
    LoadBTAction<UseWeaponActionNode>("Combat/Weapon/Use Weapon");
    LoadBTAction<CeaseWeaponActionNode>("Combat/Weapon/Cease Weapon");
    LoadBTAction<WriteMaxRangeActionNode>("Agent/Modify/Write Max Range");
    LoadBTAction<DefineBurstTargetActionNode>("Combat/Order/Burst/Define Burst Target");
}

void CombatBTLoader::LoadBuffActions()
{
    LoadBTAction<RemoveBuffOrDebuffActionNode>("Combat/Buff/Remove Buff or Debuff");
    LoadBTAction<CopyBuffsFromLogsActionNode>("Combat/Buff/Copy buffs from historic");
    LoadBTAction<BuffDebuffFeedbackActionNode>("Combat/Buff/Show Buff Debuff Transition Feedback");
    LoadBTAction<GetGridBuffInfoActionNode>("Combat/Buff/Get Grid Buff Info");
    LoadBTAction<RemoveGridBuffActionNode>("Combat/Buff/Remove Grid Buff");
    LoadBTAction<AddDamageReflectionActionNode>("Combat/Action/Damage reflection");
    LoadBTAction<IsImmuneToStatusNode>("Combat/Target/Is Immune");
}

void CombatBTLoader::LoadStatusActions()
{
    LoadBTAction<AddStatusTargetActionNode>("Combat/Action/Status/Add Status");
    LoadBTAction<RemoveStatusTargetActionNode>("Combat/Action/Status/Remove Status");
    LoadBTAction<WaitEndStatusActionNode>("Combat/Action/Status/Wait End Status");
    LoadBTAction<RemoveAllNegativeStatusesActionNode>("Combat/Action/Status/Remove All Negative Statuses");
    LoadBTAction<RemoveAllPositiveStatusesActionNode>("Combat/Action/Status/Remove All Positive Statuses");
}

void CombatBTLoader::LoadQueryActions()
{
    LoadBTAction<GetAgentHealthActionNode>("Agent/Get/Current Health");
    LoadBTAction<GetAgentStatActionNode>("Agent/Get/Stat");
    LoadBTAction<GetDamageRecountActionNode>("Combat/Get Recount/Damage");
    LoadBTAction<GetHealRecountActionNode>("Combat/Get Recount/Heal");
}

} // namespace Halberd
