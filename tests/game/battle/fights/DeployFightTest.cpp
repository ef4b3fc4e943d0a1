#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/math/Random.h"
#include "framework/core/Game.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/fights/FightTest.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/net/bridge/TesselBridge.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// A battle on the sample game's grid "DUG_IN", whose blue line 2, row 1 raises the skill damage by 0.15, on the
/// arena's floor, which runs from 0 to 40 metres along x and from 0 to 20 along z.
class DeployFightTest : public Testing::FightTest
{
protected:
    DeployFightTest()
    {
        Vantor::Game::Instance().models.CreateModel(TypeOf<GridsConfigModel>());
        const Handle<GridsConfigModel> grids = Vantor::GameAccessor::GetModel<GridsConfigModel>();
        grids->idToGridConfig = config.grids->idToGridConfig;
        grids->idToBonus = config.grids->idToBonus;
        const auto dugIn = New<BattleConfig>();
        dugIn->gridId = "DUG_IN";
        GetTesselModel<BattleModel>(nullptr)->SetCurrentConfig(dugIn);
    }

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
    const Ref<Quillon::SmartObject> cover = AddCover("Cover", SPOT, {0, 0, 1});
    // The slot of the grid that the spot stands for.
    cover->data->Set<int>(BlackboardHelper::GRID_ROW, 1);
    cover->data->Set<int>(BlackboardHelper::GRID_LINE, 2);
    const StatModule& stats = *okoro.GetModule<StatModule>();
    const float skill = stats.Stat()[StatType::BS_SKILL_DMG];

    // As the deployer does: the spot in the soldier's blackboard and the tag.
    const auto archetype = okoro.GetModule<Quillon::ArchetypeModule>();
    okoro.GetModule<Quillon::BlackboardModule>()->data->Set<Quillon::SmartObject>("DeployCover", cover);
    archetype->AddTag(TagHelper::DEPLOY);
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
    archetype->RemoveTag(TagHelper::DEPLOY);
    archetype->RemoveTag(TagHelper::IDLE);
    StartFight();
    Tick(100);

    EXPECT_EQ("Fight", archetype->CurrentRule()->name);
    EXPECT_GT(shots, 0);
    EXPECT_LT(Math::Distance(Position(okoro), SPOT), 0.5f);
    EXPECT_EQ("Crouch", Pose(okoro));
}

} // namespace
} // namespace Halberd
