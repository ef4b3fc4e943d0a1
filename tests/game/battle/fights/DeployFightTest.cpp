#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/FightTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// A battle on the sample game's grid "DUG_IN", whose blue line 2, row 1 raises the skill damage by 0.15, on the
/// arena's floor, which runs from 0 to 40 metres along x and from 0 to 20 along z.
class DeployFightTest : public Testing::FightTest
{
protected:
    DeployFightTest() { UseGrid("DUG_IN"); }

    static Vector3 Position(const Agent& soldier) { return soldier.actor->sceneObject->transform.Position(); }
    static std::string Pose(const Agent& soldier)
    {
        return soldier.GetModule<Quillon::AnimationModule>()->GetCurrentPoseName(0);
    }
};

TEST_F(DeployFightTest, ASoldierWalksToItsCoverCrouchesThereIsReadyAndThenFightsFromIt)
{
    Global<Random>().Seed(5);
    Agent& okoro = Enlist({.name = "Okoro", .position = {10, 0, 2}, .row = 1, .line = 2});
    Enlist({.name = "Picket", .team = "Red", .position = {12, 0, 16}, .heading = 180});
    constexpr Vector3 SPOT{12, 0, 6};
    const StatModule& stats = *okoro.GetModule<StatModule>();
    const float skill = stats.Stat()[StatType::BS_SKILL_DMG];
    DeployTo(okoro, SPOT, {0, 0, 1}, 1, 2);
    const auto archetype = okoro.GetModule<Quillon::ArchetypeModule>();
    for (int tick = 0; tick < 500 && !archetype->HasTag(TagHelper::IDLE); ++tick) {
        Tick();
    }
    ASSERT_TRUE(archetype->HasTag(TagHelper::IDLE));
    Tick(25);

    // Its path and its last step end within half a metre; the cover takes it from there.
    EXPECT_LT(Math::Distance(Position(okoro), SPOT), 0.5f);
    EXPECT_EQ("Crouch", Pose(okoro));
    EXPECT_TRUE(archetype->HasTag(TagHelper::AT_COVER));
    EXPECT_FALSE(archetype->HasTag(TagHelper::ADD_GRID_BUFF));
    EXPECT_EQ("Idle", archetype->CurrentRule()->name);
    EXPECT_NEAR(skill + stats.BaseStat()[StatType::BS_SKILL_DMG] * 0.15f, stats.Stat()[StatType::BS_SKILL_DMG], 0.001f);

    // As the battle does when the fight begins.
    int shots = 0;
    const auto weapon = okoro.GetModule<WeaponModule>();
    weapon->shot.Bind({&okoro, [&shots](WeaponModule&) { ++shots; }});
    StartFight();
    Tick(100);

    EXPECT_EQ("Fight", archetype->CurrentRule()->name);
    EXPECT_GT(shots, 0);
    EXPECT_LT(Math::Distance(Position(okoro), SPOT), 0.5f);
    EXPECT_EQ("Crouch", Pose(okoro));
}

} // namespace
} // namespace Halberd
