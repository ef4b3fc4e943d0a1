#include "game/battle/nodes/CombatBTLoader.h"

#include "game/battle/nodes/HealthChangeNodes.h"
#include "game/battle/nodes/ShieldAndHealthNodes.h"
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

void CombatBTLoader::LoadBuffActions() {}

void CombatBTLoader::LoadStatusActions() {}

void CombatBTLoader::LoadQueryActions() {}

} // namespace Halberd
