#include "ai/runtime/agents/Agent.h"
#include "base/math/Random.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "support/game/BattleAgentTest.h"
#include "support/game/DuelLog.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using Testing::DuelLog;
using Testing::SureShots;

} // namespace

class WeaponDuelTest : public Testing::BattleAgentTest
{
protected:
    /// Haddad, of Blue, and Kowal, of Red, at level 1 and rank 1, shoot at each other until one dies.
    void Duel(std::vector<Ref<Buff>> (*buffs)())
    {
        haddad = SpawnSoldier({.name = "Haddad", .team = "Blue", .position = {5, 0, 0}, .preBattleBuffs = buffs()});
        kowal = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {-5, 0, 0}, .preBattleBuffs = buffs()});
        Record(*haddad, haddadLog);
        Record(*kowal, kowalLog);
        haddad->GetModule<TargetModule>()->SetTargetAgent(kowal.Get());
        kowal->GetModule<TargetModule>()->SetTargetAgent(haddad.Get());
        for (int tick = 0; tick < 600 && Alive(*haddad) && Alive(*kowal); ++tick) {
            Tick();
        }
        // The survivor has stopped firing; give it time to show that it stays so.
        Tick(50);
    }

    static bool Alive(const Agent& soldier) { return soldier.GetModule<HealthModule>()->IsAlive(); }

    void Record(Agent& soldier, DuelLog& log)
    {
        KillAtZeroHealth(soldier);
        log.Record(soldier, [this] { return WorldTime(); });
    }

    Ref<Agent> haddad;
    Ref<Agent> kowal;
    DuelLog haddadLog;
    DuelLog kowalLog;
};

TEST_F(WeaponDuelTest, BurstsReloadsAndHitPointsFollowTheWeapons)
{
    Global<Random>().Seed(1);
    Duel(SureShots);

    // The inputs of the reckoning below, as the sample game gives them at level 1.
    const WeaponConfig& lmg = *haddad->GetModule<WeaponModule>()->Config();
    const WeaponConfig& shotgun = *kowal->GetModule<WeaponModule>()->Config();
    ASSERT_EQ(WeaponFireType::AUTO, lmg.FireType());
    ASSERT_EQ(60, lmg.magazineSize);
    ASSERT_EQ(60, lmg.bulletLimit);
    ASSERT_FLOAT_EQ(7, lmg.shootPerSecond);
    ASSERT_FLOAT_EQ(4, lmg.reloadDuration);
    ASSERT_FLOAT_EQ(17, lmg.damage);
    ASSERT_EQ(WeaponFireType::MANUAL, shotgun.FireType());
    ASSERT_EQ(6, shotgun.magazineSize);
    ASSERT_EQ(1, shotgun.bulletLimit);
    ASSERT_FLOAT_EQ(0.5f, shotgun.breakDuration);
    ASSERT_FLOAT_EQ(2.5f, shotgun.reloadDuration);
    ASSERT_FLOAT_EQ(12.5f, shotgun.damage);
    const Stat& haddadStat = haddad->GetModule<StatModule>()->Stat();
    const Stat& kowalStat = kowal->GetModule<StatModule>()->Stat();
    ASSERT_FLOAT_EQ(959.5f, haddadStat.bsHp);
    ASSERT_FLOAT_EQ(36.36f, haddadStat.bsDmg);
    ASSERT_FLOAT_EQ(7.07f, haddadStat.bsArmor);
    ASSERT_FLOAT_EQ(707, kowalStat.bsHp);
    ASSERT_FLOAT_EQ(44.44f, kowalStat.bsDmg);
    ASSERT_FLOAT_EQ(5.05f, kowalStat.bsArmor);

    // The shotgun fires once, waits out its 0.3 s recoil and a 0.5 s break, and reloads for 2.5 s after the recoil of
    // its sixth round. A tick lasts 0.04 s, and the animation is seen at the next.
    const std::vector<float> kowalShots = {0, 0.8f, 1.6f, 2.4f, 3.2f, 4, 6.8f, 7.6f, 8.4f, 9.2f, 10, 10.8f, 13.6f};
    ASSERT_EQ(kowalShots.size(), kowalLog.shotTimes.size()) << testing::PrintToString(kowalLog.lines);
    for (size_t shot = 0; shot < kowalShots.size(); ++shot) {
        EXPECT_NEAR(kowalShots[shot], kowalLog.shotTimes[shot], 0.1f) << "shot " << shot;
    }
    EXPECT_EQ(2, kowalLog.reloadTimes.size());
    EXPECT_NEAR(4.3f, kowalLog.reloadTimes[0], 0.1f);
    EXPECT_NEAR(11.1f, kowalLog.reloadTimes[1], 0.1f);

    // The machine gun fires its first round at once and the others as its timer ticks, 1/7 s apart from the tick
    // after the timer joined the world: round 60 at 0.04 + 59/7 = 8.469 s. It reloads for 4 s once the 0.064 s recoil
    // has played, from 8.533 s, fires again at once at 12.533 s, and its 68th round, at 12.573 + 1 s, is its last.
    ASSERT_EQ(68, haddadLog.shotTimes.size());
    EXPECT_NEAR(8.469f, haddadLog.shotTimes[59], 0.041f);
    EXPECT_NEAR(12.533f, haddadLog.shotTimes[60], 0.041f);
    EXPECT_NEAR(13.573f, haddadLog.shotTimes[67], 0.041f);
    EXPECT_NEAR(0.04f + 1.0f / 7, haddadLog.shotTimes[1] - haddadLog.shotTimes[0], 0.041f);
    for (size_t shot = 2; shot < 60; ++shot) {
        EXPECT_NEAR(1.0f / 7, haddadLog.shotTimes[shot] - haddadLog.shotTimes[shot - 1], 0.041f) << "shot " << shot;
    }
    ASSERT_EQ(1, haddadLog.reloadTimes.size());
    EXPECT_NEAR(8.533f, haddadLog.reloadTimes[0], 0.041f);

    // A round of the shotgun: 12.5 * 44.44 / 6 = 92.583, less the armour 12.5 * 7.07 / 6 = 14.729, is 77.854.
    // One of the machine gun: 17 * 36.36 / 60 = 10.302, less 17 * 5.05 / 60 = 1.431, is 8.871.
    ASSERT_EQ(13, haddadLog.healthAfterHits.size());
    for (size_t hit = 0; hit < 12; ++hit) {
        EXPECT_NEAR(959.5f - 77.854f * static_cast<float>(hit + 1), haddadLog.healthAfterHits[hit], 0.01f);
    }
    EXPECT_EQ(0, haddadLog.healthAfterHits.back());
    EXPECT_NEAR(707 - 8.871f * 68, kowal->GetModule<HealthModule>()->Health(), 0.02f);

    // Haddad is dead, and Kowal has lost its target and holds its fire.
    EXPECT_FALSE(Alive(*haddad));
    EXPECT_TRUE(Alive(*kowal));
    const auto kowalWeapon = kowal->GetModule<WeaponModule>();
    EXPECT_EQ(WeaponState::NONE, kowalWeapon->State());
    EXPECT_EQ(WeaponModule::INVALID_TARGET, kowalWeapon->ShootBlockers());
    EXPECT_FALSE(kowal->GetModule<TargetModule>()->TargetAgent());
    EXPECT_EQ(5, kowalWeapon->AmmoLeft());
}

TEST_F(WeaponDuelTest, MissesAndCriticalsComeFromTheSeedAndRepeatWithIt)
{
    // A seed under which both soldiers miss now and then.
    constexpr int SEED = 3;
    const auto noBuffs = [] { return std::vector<Ref<Buff>>(); };
    Global<Random>().Seed(SEED);
    Duel(noBuffs);
    const DuelLog first = kowalLog;
    const std::vector<std::string> firstHaddad = haddadLog.lines;

    int haddadMisses = 0;
    for (const int missed : haddadLog.shotsMissed) {
        haddadMisses += missed;
    }
    EXPECT_GT(haddadMisses, 0);

    // Each of Kowal's rounds that hit took 77.854 from Haddad, or 1.5 times its 92.583 less the armour when critical.
    float expected = 959.5f;
    int misses = 0;
    for (size_t shot = 0; shot < first.shotTimes.size(); ++shot) {
        misses += first.shotsMissed[shot];
        if (first.shotsMissed[shot] == 0) {
            expected -= first.shotsCritical[shot] ? 92.583f * 1.5f - 14.729f : 77.854f;
        }
    }
    EXPECT_GT(misses, 0);
    if (Alive(*haddad)) {
        EXPECT_NEAR(expected, haddad->GetModule<HealthModule>()->Health(), 0.05f);
    } else {
        EXPECT_LE(expected, 0.05f);
    }

    haddadLog = {};
    kowalLog = {};
    RestartWorld();
    Global<Random>().Seed(SEED);
    Duel(noBuffs);
    EXPECT_EQ(first.lines, kowalLog.lines);
    EXPECT_EQ(firstHaddad, haddadLog.lines);
}

} // namespace Halberd
