/*
 * Walks through every soldier of the tables and checks that the files its entries point to can be
 * loaded: body, weapons, archetype, animation steps and the turrets its abilities deploy. Paths
 * come either straight from the tables or from the same helpers and folder constants as the
 * game's, so a renamed asset shows up here without a fight. Most checks let the loop go on, so one
 * run can report several soldiers' missing files.
 */
#include "ai/runtime/brains/BrainFiles.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "support/game/FightTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

namespace Resources = Engine::Resources;

class SoldierFilesTest : public Testing::FightTest
{
};

TEST_F(SoldierFilesTest, EverySoldierOfTheTablesFindsItsBodyWeaponsArchetypeStepsAndTurret)
{
    // A first soldier brings the assembly's asset types with it.
    Enlist({.name = "Okoro"});
    // A soldier added to the tables or removed from them changes this number.
    ASSERT_EQ(18, config.soldiers->soldiersById.Size());
    for (const auto& [id, soldier] : config.soldiers->soldiersById) {
        SCOPED_TRACE(soldier->FirstNameSystem());
        // The result is tested and the path printed on failure, so the message names the file that
        // is missing, within the trace of its soldier.
        EXPECT_TRUE(Resources::Load<Engine::Template>(soldier->templateLowPath)) << soldier->templateLowPath;
        for (const auto& [weaponId, weapon] : soldier->idToWeapons) {
            EXPECT_TRUE(Resources::Load<Engine::Template>(weapon->templateLowPath)) << weapon->templateLowPath;
        }
        EXPECT_THAT(soldier->archetypePath,
                    ::testing::AnyOf("Archetype/Base/BasicArchetype", "Archetype/Base/LongRangeArchetype",
                                     "Archetype/Base/TankArchetype"));
        EXPECT_TRUE(Quillon::BrainFiles::LoadArchetype(soldier->archetypePath));

        // The battle dresses the steps by body, weapon family and grip: both hands, or both close to the body for the
        // short weapons.
        const auto family = static_cast<WeaponFamily>(soldier->weaponFamilyId);
        // An SMG or a GUN asks for the steps of the "2HJ" grip, any other family for those of
        // "2H".
        const bool isShort = family == WeaponFamily::SMG || family == WeaponFamily::GUN;
        const std::string steps = AnimationClipHelper::GetOverwriterResourcesPath(
            soldier->morphology, soldier->weaponFamilyId, isShort ? "2HJ" : "2H");
        EXPECT_TRUE(Resources::Load<AnimatorOverwriterAsset>(steps)) << steps;

        // Unlike the checks above, this one ends the whole test at the first soldier without
        // exactly two abilities.
        ASSERT_EQ(2, soldier->abilityConfigs.size());
        for (const Ref<AbilityConfig>& ability : soldier->abilityConfigs) {
            // An empty name means that the ability deploys nothing, so there is no template to
            // look for.
            if (!ability->deployedAgentName.empty()) {
                const std::string turret = ConfigHelper::DEPLOYED_AGENT_TEMPLATE_FOLDER + ability->deployedAgentName;
                EXPECT_TRUE(Resources::Load<Engine::Template>(turret)) << turret;
            }
        }
    }
}

} // namespace
} // namespace Halberd
