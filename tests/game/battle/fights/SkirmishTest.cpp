#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/fights/FightTest.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/observers/AbilityLogger.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/AbilityModel.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// Five of the Reach against five others, each on its own slot of its grid, the lines nine metres apart.
const Testing::FightTest::Recruit BLUE[] = {
    {.name = "Haddad", .position = {-4, 0, -4.5f}, .row = 1, .line = 1},
    {.name = "Okoro", .position = {0, 0, -4.5f}, .row = 2, .line = 1},
    {.name = "Lindqvist", .position = {4, 0, -4.5f}, .row = 3, .line = 1},
    {.name = "Brannock", .position = {-2, 0, -7}, .row = 1, .line = 2},
    {.name = "Duarte", .position = {2, 0, -7}, .row = 3, .line = 2},
};
const Testing::FightTest::Recruit RED[] = {
    {.name = "Teague", .team = "Red", .position = {4, 0, 4.5f}, .heading = 180, .row = 1, .line = 1},
    {.name = "Kowal", .team = "Red", .position = {0, 0, 4.5f}, .heading = 180, .row = 2, .line = 1},
    {.name = "Adeyemi", .team = "Red", .position = {-4, 0, 4.5f}, .heading = 180, .row = 3, .line = 1},
    {.name = "Anand", .team = "Red", .position = {2, 0, 7}, .heading = 180, .row = 1, .line = 2},
    {.name = "Sato", .team = "Red", .position = {-2, 0, 7}, .heading = 180, .row = 3, .line = 2},
};

class SkirmishTest : public Testing::FightTest
{
protected:
    /// Both teams with mana to spare, their soldiers casting by themselves as soon as their cooldowns allow. The seed
    /// is set once all are complete, as their assembly may take more frames in a first battle than in the next.
    void Muster(int seed)
    {
        AbilityModel& mana = *Vantor::GameAccessor::GetModel<AbilityModel>();
        mana.maxMana = 100;
        mana.playerMana = 100;
        mana.enemyMana = 100;
        mana.SetAutoMode(true, true);
        for (const auto* team : {&BLUE, &RED}) {
            for (const Recruit& recruit : *team) {
                Agent& soldier = Enlist(recruit);
                Record(soldier);
            }
        }
        Global<Random>().Seed(seed);
        start = WorldTime();
        StartFight();
        for (const Ref<Agent>& soldier : soldiers) {
            soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(AbilityHelper::AUTO_CAST_TAG);
            const auto abilities = soldier->GetModule<AbilityModule>();
            abilities->StartAbilitiesCooldowns();
            abilities->ApplyPassiveAbilityTag();
        }
    }

    void Record(Agent& soldier)
    {
        logger.BindEntity(soldier);
        const auto note = [this, name = soldier.actor->sceneObject->name](const std::string& what) {
            lines.push_back(fmt::format("{:.2f} {} {}", WorldTime() - start, name, what));
        };
        const auto abilities = soldier.GetModule<AbilityModule>();
        abilities->abilityStarted.Bind({&soldier, [this, note](AbilityModule&, const AbilityConfig& config) {
                                            note(fmt::format("casts {}", config.name));
                                            ++casts[config.mode];
                                        }});
        const auto health = soldier.GetModule<HealthModule>();
        health->killed.Bind({&soldier, [note](HealthModule&) { note("falls"); }});
        const auto weapon = soldier.GetModule<WeaponModule>();
        weapon->shot.Bind({&soldier, [this](WeaponModule&) { ++shots; }});
    }

    int LivingOf(std::string_view team) const
    {
        return static_cast<int>(std::ranges::count_if(
            soldiers, [team](const Ref<Agent>& soldier) { return soldier->teamName == team && IsAlive(*soldier); }));
    }

    /// At most three minutes of the battle's time.
    void FightToTheEnd()
    {
        for (int tick = 0; tick < 4500 && LivingOf("Blue") > 0 && LivingOf("Red") > 0; ++tick) {
            Tick();
        }
    }

    AbilityLogger logger;
    std::vector<std::string> lines;
    std::map<AbilityMode, int> casts;
    int shots = 0;
    float start = 0;
};

TEST_F(SkirmishTest, FiveAgainstFiveFightUntilOneTeamIsGoneAndTheSameSeedFightsTheSameWay)
{
    if (const std::optional<int> seed = SeedOfAnotherRun()) {
        Muster(*seed);
        FightToTheEnd();
        PrintForAnotherRun(lines);
        return;
    }
    constexpr int SEED = 11;
    const std::vector<std::string> repeated = LogOfAnotherRun(SEED);
    const std::vector<std::string> otherSeed = LogOfAnotherRun(SEED + 1);
    Muster(SEED);
    FightToTheEnd();

    EXPECT_TRUE(LivingOf("Blue") == 0 || LivingOf("Red") == 0) << testing::PrintToString(lines);
    EXPECT_GT(shots, 100);
    EXPECT_GT(casts[AbilityMode::ACTIVE], 0) << testing::PrintToString(lines);
    EXPECT_GT(casts[AbilityMode::PASSIVE], 0) << testing::PrintToString(lines);
    // The fallen lie dead under the death rule.
    for (const Ref<Agent>& soldier : soldiers) {
        if (!IsAlive(*soldier)) {
            EXPECT_EQ("Killed", soldier->GetModule<Quillon::ArchetypeModule>()->CurrentRule()->name) << soldier->Name();
        }
    }

    EXPECT_EQ(repeated, lines);
    EXPECT_NE(otherSeed, lines);
}

} // namespace
} // namespace Halberd
