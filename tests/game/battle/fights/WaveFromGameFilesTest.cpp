/*
 * Picks five named soldiers, lets the battle's soldier service spawn them as the blue team, and
 * checks what each body ended up with: archetype rules, smart objects, rig material and animator
 * overwriter. One table drives both halves: its keys are the soldiers to pick and its values the
 * overwriter names expected on the finished bodies. The picks must come before the spawn, and the
 * model is read only after it.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "engine/assets/Resources.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "support/game/BattleServicesTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

class WaveFromGameFilesTest : public Testing::BattleServicesTest
{
protected:
    WaveFromGameFilesTest() : BattleServicesTest(false) {}
};

TEST_F(WaveFromGameFilesTest, TheBattlesSoldierServiceMakesAWaveFromTheGameFiles)
{
    // Each soldier with the steps of its body, weapon family and grip.
    const std::map<std::string, std::string> steps = {{"Brannock", "FemStd_GUN_2HJ"},
                                                      {"Okoro", "ManStd_AR_2H"},
                                                      {"Lindqvist", "FemStd_SMG_2HJ"},
                                                      {"Duarte", "ManStd_SNP_2H"},
                                                      {"Haddad", "ManHvy_LMG_2H"}};
    // The map iterates by key, so the picks go Brannock, Duarte, Haddad, Lindqvist, Okoro and not
    // in the order written. The checks below look soldiers up by name and so do not depend on it.
    for (const auto& [name, unused] : steps) {
        Pick(name);
    }
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    // One blue soldier for each entry of the table. An empty team would let the loop below pass
    // without checking a thing, hence the assert.
    ASSERT_EQ(soldiers.BlueCount(), 5);
    const Ref<Engine::Material> blue = Engine::Resources::Require<Engine::Material>("Materials/Soldiers/Blue");
    for (const auto& soldier : soldiers.BlueTeam()) {
        Engine::SceneObject& body = *soldier->Actor();
        // The same expectations run for five bodies, so a failure has to carry the name of the one
        // it belongs to.
        SCOPED_TRACE(body.Name());
        // The base archetype's rules, with the soldier's own abilities lent by its overrider.
        const auto archetype = soldier->GetModule<Quillon::ArchetypeModule>();
        std::vector<std::string> rules;
        for (const auto& rule : archetype->GetParangon()->rules) {
            rules.push_back(rule->name);
        }
        // A superset match leaves room for further rules, which may differ from soldier to
        // soldier, and ignores their order.
        EXPECT_THAT(rules, ::testing::IsSupersetOf({"Killed", "Deploy", "Fight", "ActiveAbility"}));
        EXPECT_TRUE(soldier->GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("AnimationOverrider"));
        EXPECT_TRUE(soldier->GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("Weapon"));
        EXPECT_EQ(blue, body.Find("Rig")->GetComponent<Engine::SkinnedMeshRenderer>()->sharedMaterial);
        const auto& assembly = *body.GetComponent<SoldierPostAgentCreationController>();
        ASSERT_TRUE(assembly.animatorOverwritterAsset);
        // at() throws for a name outside the table, so a body must bear exactly the name its
        // soldier was picked by.
        EXPECT_EQ(steps.at(body.Name()), assembly.animatorOverwritterAsset->name);
    }
}

} // namespace
} // namespace Halberd
