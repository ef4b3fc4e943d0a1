#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/DuelLog.h"
#include "support/game/FightTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using Testing::DuelLog;
using Testing::SureShots;

class SoldierDuelTest : public Testing::FightTest
{
protected:
    /// Haddad, of Blue, and Kowal, of Red, made from their own templates and archetype, stand eight metres apart and
    /// face each other, each on the middle row of its front line. They fight until one falls.
    void Duel(const std::vector<Ref<Buff>>& buffs)
    {
        haddad = &Enlist({.name = "Haddad", .position = {0, 0, -4}, .preBattleBuffs = buffs});
        kowal =
            &Enlist({.name = "Kowal", .team = "Red", .position = {0, 0, 4}, .preBattleBuffs = buffs, .heading = 180});
        Record(*haddad, haddadLog);
        Record(*kowal, kowalLog);
        start = WorldTime();
        StartFight();
        for (int tick = 0; tick < 1000 && IsAlive(*haddad) && IsAlive(*kowal); ++tick) {
            Tick();
        }
        // The survivor has stopped firing; give it time to show that it stays so.
        Tick(50);
    }

    float Now() { return WorldTime() - start; }

    void Record(Agent& soldier, DuelLog& log)
    {
        log.Record(soldier, [this] { return Now(); });
    }

    /// Both soldiers' logs, Kowal's first.
    std::vector<std::string> Joined() const
    {
        std::vector<std::string> joined = kowalLog.lines;
        joined.insert(joined.end(), haddadLog.lines.begin(), haddadLog.lines.end());
        return joined;
    }

    Agent* haddad = nullptr;
    Agent* kowal = nullptr;
    DuelLog haddadLog;
    DuelLog kowalLog;
    float start = 0;
};

TEST_F(SoldierDuelTest, BurstsReloadsAndHitPointsFollowTheTimelineWorkedByHand)
{
    Global<Random>().Seed(1);
    Duel(SureShots());

    // The inputs of the reckoning, as the sample game gives them at level 1.
    const WeaponConfig& lmg = *haddad->GetModule<WeaponModule>()->Config();
    const WeaponConfig& shotgun = *kowal->GetModule<WeaponModule>()->Config();
    ASSERT_EQ(WeaponFireType::AUTO, lmg.FireType());
    ASSERT_EQ(60, lmg.magazineSize);
    ASSERT_FLOAT_EQ(7, lmg.shootPerSecond);
    ASSERT_FLOAT_EQ(4, lmg.reloadDuration);
    ASSERT_EQ(WeaponFireType::MANUAL, shotgun.FireType());
    ASSERT_EQ(6, shotgun.magazineSize);
    ASSERT_EQ(1, shotgun.bulletLimit);
    ASSERT_FLOAT_EQ(0.5f, shotgun.breakDuration);
    ASSERT_FLOAT_EQ(2.5f, shotgun.reloadDuration);
    ASSERT_FLOAT_EQ(959.5f, haddad->GetModule<StatModule>()->Stat().bsHp);
    ASSERT_FLOAT_EQ(707, kowal->GetModule<StatModule>()->Stat().bsHp);

    // Both trees pick their enemy in the first tick of the fight, and both weapons fire at once. The shotgun then
    // waits for its 0.12 s micro-recoil and a 0.5 s break before each round, and for the recoil and a 2.5 s reload
    // after its sixth. A tick lasts 0.04 s, so each wait may end up to one tick late.
    constexpr float TICK = 0.04f;
    const std::vector<float> kowalGaps = {0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 2.62f,
                                          0.62f, 0.62f, 0.62f, 0.62f, 0.62f, 2.62f};
    ASSERT_EQ(kowalGaps.size() + 1, kowalLog.shotTimes.size()) << testing::PrintToString(kowalLog.lines);
    EXPECT_NEAR(TICK, kowalLog.shotTimes[0], 0.001f);
    for (size_t gap = 0; gap < kowalGaps.size(); ++gap) {
        EXPECT_NEAR(kowalGaps[gap], kowalLog.shotTimes[gap + 1] - kowalLog.shotTimes[gap], TICK + 0.001f)
            << "after round " << gap + 1;
    }
    ASSERT_EQ(2, kowalLog.reloadTimes.size());
    EXPECT_NEAR(kowalLog.shotTimes[5] + 0.12f, kowalLog.reloadTimes[0], TICK + 0.001f);
    EXPECT_NEAR(kowalLog.shotTimes[11] + 0.12f, kowalLog.reloadTimes[1], TICK + 0.001f);

    // The machine gun's rounds follow its timer 1/7 s apart from the first tick, each seen at the first tick that
    // has reached it: round 60 at 0.04 + 59/7 = 8.469 s, seen at 8.48 s. The 4 s reload that follows outlasts Haddad.
    ASSERT_EQ(60, haddadLog.shotTimes.size());
    for (size_t shot = 0; shot < haddadLog.shotTimes.size(); ++shot) {
        const float due = TICK + static_cast<float>(shot) / 7;
        EXPECT_NEAR(due + TICK / 2, haddadLog.shotTimes[shot], TICK / 2 + 0.001f) << "round " << shot + 1;
    }
    ASSERT_EQ(1, haddadLog.reloadTimes.size());
    EXPECT_NEAR(haddadLog.shotTimes[59] + 0.06f, haddadLog.reloadTimes[0], TICK + 0.001f);

    // A round of the shotgun: 12.5 * 44.44 / 6 = 92.583, less the armour 12.5 * 7.07 / 6 = 14.729, is 77.854; the
    // thirteenth fells Haddad, the first of the third magazine. One of the machine gun: 17 * 36.36 / 60 = 10.302, less
    // 17 * 5.05 / 60 = 1.431, is 8.871, sixty times.
    ASSERT_EQ(13, haddadLog.healthAfterHits.size());
    for (size_t hit = 0; hit < 12; ++hit) {
        EXPECT_NEAR(959.5f - 77.854f * static_cast<float>(hit + 1), haddadLog.healthAfterHits[hit], 0.01f);
    }
    EXPECT_EQ(0, haddadLog.healthAfterHits.back());
    ASSERT_EQ(60, kowalLog.healthAfterHits.size());
    EXPECT_NEAR(707 - 8.871f * 60, kowal->GetModule<HealthModule>()->Health(), 0.02f);

    // Haddad's archetype took it from the fight to its death, which its animator plays; Kowal has no enemy left and
    // holds its fire.
    EXPECT_FALSE(IsAlive(*haddad));
    const auto haddadArchetype = haddad->GetModule<Quillon::ArchetypeModule>();
    EXPECT_TRUE(haddadArchetype->HasTag(TagHelper::KILLED));
    EXPECT_EQ("Killed", haddadArchetype->CurrentRule()->name);
    const Engine::Animator& animator = *haddad->GetModule<Quillon::AnimationModule>()->GetAnimator(0);
    EXPECT_TRUE(animator.GetCurrentState(animator.GetLayerIndex("Override_Death")).IsName("Unit_Dead"));
    EXPECT_EQ("Fight", kowal->GetModule<Quillon::ArchetypeModule>()->CurrentRule()->name);
    EXPECT_EQ(WeaponModule::INVALID_TARGET, kowal->GetModule<WeaponModule>()->ShootBlockers());
    EXPECT_EQ(5, kowal->GetModule<WeaponModule>()->AmmoLeft());
}

TEST_F(SoldierDuelTest, EachSideWearsItsColours)
{
    const auto material = [](const Agent& soldier) {
        const auto* renderer = soldier.actor->sceneObject->Find("Rig")->GetComponent<Engine::SkinnedMeshRenderer>();
        return renderer->sharedMaterial;
    };
    const Agent& blue = Enlist({.name = "Haddad", .position = {0, 0, -4}});
    const Agent& red = Enlist({.name = "Kowal", .team = "Red", .position = {0, 0, 4}, .heading = 180});
    EXPECT_EQ(Engine::Resources::Require<Engine::Material>("Materials/Soldiers/Blue"), material(blue));
    EXPECT_EQ(Engine::Resources::Require<Engine::Material>("Materials/Soldiers/Red"), material(red));
}

TEST_F(SoldierDuelTest, TheSameSeedGivesTheSameFight)
{
    if (const std::optional<int> seed = SeedOfAnotherRun()) {
        Global<Random>().Seed(*seed);
        Duel({});
        PrintForAnotherRun(Joined());
        return;
    }
    // A seed under which shots miss and strike critically now and then.
    constexpr int SEED = 3;
    std::future<std::vector<std::string>> repeated = LogOfAnotherRun(SEED);
    Global<Random>().Seed(SEED);
    Duel({});
    EXPECT_NE(IsAlive(*haddad), IsAlive(*kowal));
    EXPECT_GT(Joined().size(), 60u);
    EXPECT_EQ(repeated.get(), Joined());
}

} // namespace
} // namespace Halberd
