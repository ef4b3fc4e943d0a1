#include "ai/runtime/agents/Agent.h"
#include "base/math/Random.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "support/game/BattleAgentTest.h"

#include <gtest/gtest.h>

namespace Halberd {

class WeaponDuelTest : public Testing::BattleAgentTest
{
};

TEST_F(WeaponDuelTest, Probe)
{
    Global<Random>().Seed(7);
    const auto sureShot = [] {
        return std::vector<Ref<Buff>>{New<Buff>(static_cast<int>(StatType::WS_ACCURACY), 1.0f, 0.0f, false, false),
                                      New<Buff>(static_cast<int>(StatType::WS_CRIT_CHANCE), -1.0f, 0.0f, false, false)};
    };
    const Ref<Quillon::Agent> blue = SpawnSoldier({.name = "Haddad", .team = "Blue", .position = {5, 0, 0}, .preBattleBuffs = sureShot()});
    const Ref<Quillon::Agent> red = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {-5, 0, 0}, .preBattleBuffs = sureShot()});
    KillAtZeroHealth(*blue);
    KillAtZeroHealth(*red);
    for (const auto& agent : {blue, red}) {
        const auto weapon = agent->GetModule<WeaponModule>();
        weapon->shot.Bind({weapon.Get(), [this, agent](WeaponModule& w) {
            printf("%6.3f %s shot ammo %d state %s\n", WorldTime(), agent->Name().c_str(), w.AmmoLeft(), EnumName(w.State()).data());
        }});
        weapon->stateChanged.Bind({weapon.Get(), [this, agent](WeaponModule& w) {
            printf("%6.3f %s state %s blockers %s\n", WorldTime(), agent->Name().c_str(), EnumName(w.State()).data(), w.BlockersToString().c_str());
        }});
        const auto health = agent->GetModule<HealthModule>();
        health->healthChanged.Bind({health.Get(), [this, agent](HealthModule& h) {
            printf("%6.3f %s hp %g\n", WorldTime(), agent->Name().c_str(), h.Health());
        }});
    }
    blue->GetModule<TargetModule>()->SetTargetAgent(red.Get());
    red->GetModule<TargetModule>()->SetTargetAgent(blue.Get());
    Tick(500);
}

} // namespace Halberd
