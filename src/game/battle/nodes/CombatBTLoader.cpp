#include "game/battle/nodes/CombatBTLoader.h"

#include "game/battle/nodes/HealthChangeNodes.h"
#include "game/battle/nodes/ShieldAndHealthNodes.h"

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

void CombatBTLoader::LoadWeaponActions() {}

void CombatBTLoader::LoadBuffActions() {}

void CombatBTLoader::LoadStatusActions() {}

void CombatBTLoader::LoadQueryActions() {}

} // namespace Halberd
