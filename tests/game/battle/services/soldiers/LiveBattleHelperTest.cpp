/*
 * Checks which boss, if any, BattleHelper::TryGetBossEntryCinematic chooses for the current wave.
 * The fixture puts three soldiers on the field, describes them in the second wave of a boss battle
 * and ends the first wave. The tests then change one condition at a time, such as a preference, a
 * faction or a status, and ask ChosenBoss again.
 */
#include "game/battle/services/soldiers/LiveBattleHelper.h"

#include "engine/device/Preferences.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "support/game/BattleAgentTest.h"

namespace Halberd {

/// A boss battle whose second wave holds Okoro, Kowal and Haddad, the last two as bosses, all of them on the field.
class BossEntryCinematicTest : public Testing::BattleAgentTest
{
protected:
    BossEntryCinematicTest()
    {
        for (const char* name : {"Okoro", "Kowal", "Haddad"}) {
            const uint32_t id = config.Soldier(name).id;
            ids.push_back(id);
            // The configuration is copied, so that a test can change a soldier's faction here
            // without touching the sample game's own entry.
            soldiersConfig.soldiersById.Add(id, New<SoldierConfig>(*config.soldiers->soldiersById.At(id)));
            const Ref<Quillon::Agent> agent = SpawnSoldier({.name = name, .team = "Red"});
            soldiers.AddAgent(*agent, config.soldiers->soldiersById.At(id), *world);
        }
        auto battleConfig = New<BattleConfig>();
        battleConfig->isBossBattle = true;
        // The first wave is empty. Ids and statuses match by position, so in the second wave Okoro
        // is NORMAL while Kowal and Haddad are BOSS.
        battleConfig->soldiers = {{}, ids};
        battleConfig->statuses = {{}, {EnemyStatus::NORMAL, EnemyStatus::BOSS, EnemyStatus::BOSS}};
        battle->SetCurrentConfig(battleConfig);
        // Ending the empty first wave makes index 1 the current one, which is where the bosses
        // are.
        battle->EndWave(true);
    }

    // Reduces the answer to the soldier's id, or nothing, and checks on the way that the agent id
    // and the soldier id in it belong to the same soldier.
    std::optional<uint32_t> ChosenBoss() const
    {
        const auto boss = BattleHelper::TryGetBossEntryCinematic(soldiers, soldiersConfig, *battle);
        if (!boss) {
            return std::nullopt;
        }
        EXPECT_EQ(soldiers.GetSoldierAgent(boss->agentId)->soldierConfig->id, boss->soldierId);
        return boss->soldierId;
    }

    std::vector<uint32_t> ids;
    SoldiersConfigModel soldiersConfig;
    BattleSoldiersModel soldiers;
    Ref<BattleModel> battle = New<BattleModel>();
};

TEST_F(BossEntryCinematicTest, TheFirstBossOfTheWaveThatThePlayerHasNotSeenEntersWithItsCinematic)
{
    EXPECT_EQ(ChosenBoss(), ids[1]);

    // A stored 1 marks Kowal's cinematic as seen, so the choice moves on to Haddad, the next boss
    // in the wave.
    Global<Preferences>().SetInt(PrefHelper::FormatBossCinematic(ids[1]), 1);
    EXPECT_EQ(ChosenBoss(), ids[2]);

    // A boss of the grunt faction is passed over too; with Kowal already seen, nobody is left.
    soldiersConfig.soldiersById.At(ids[2])->factionId = SoldierConfigHelper::GRUNT_FACTION;
    EXPECT_EQ(ChosenBoss(), std::nullopt);
}

TEST_F(BossEntryCinematicTest, NoBossEntersOutsideABossBattleOrInAWaveWithoutBoss)
{
    battle->CurrentConfig()->statuses[1] = {EnemyStatus::NORMAL, EnemyStatus::ELITE, EnemyStatus::NORMAL};
    EXPECT_EQ(ChosenBoss(), std::nullopt);
    // A boss is put back first, so that the empty answer below can only come from the battle not
    // being a boss battle.
    battle->CurrentConfig()->statuses[1][2] = EnemyStatus::BOSS;
    battle->CurrentConfig()->isBossBattle = false;
    EXPECT_EQ(ChosenBoss(), std::nullopt);
}

} // namespace Halberd
