/*
 * Checks how a sandbox soldier's body template is chosen, how weapons are handed out over several
 * spawns, and what is filled in on the spawned object for its assembly. The template rules are
 * static and are tested without a fixture. The other tests look a soldier up by template path and
 * go through the fixture's Spawn, which uses one helper per test and its default level, rank and
 * gear. They then read the components that the helper left on the scene object.
 */
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"

#include "ai/runtime/controllers/AgentController.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/SandboxHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

using Helper = InstantiateSandboxSoldierHelper;

/// Sandbox soldiers made from the game's own bodies, weapons and configuration.
class InstantiateSandboxSoldierHelperTest : public BattleServicesTest
{
protected:
    InstantiateSandboxSoldierHelperTest() : BattleServicesTest(false) {}

    // Spawns at the fixed point (1, 0, 2) with the sandbox archetype, which must be in the
    // archetypes configuration. Tests vary only the soldier and the team; the rest comes from the
    // helper's defaults.
    Engine::SceneObject& Spawn(const Ref<SoldierConfig>& soldier, std::string_view team)
    {
        const Ref<Quillon::Archetype> archetype =
            GameAccessor::GetModel<ArchetypesConfigModel>()->archetypesByPath.At(SandboxHelper::SANDBOX_ARCHETYPE_PATH);
        return helper.Spawn(soldier, team, {1, 0, 2}, archetype, false, Helper::DEFAULT_SOLDIER_LEVEL,
                            Helper::DEFAULT_SOLDIER_RANK, Helper::DEFAULT_SOLDIER_GEAR_LEVEL,
                            Helper::DEFAULT_SOLDIER_EQUIPPED);
    }

    Helper helper;
};

TEST(InstantiateSandboxSoldierTemplatePathTest, GruntsDressForTheEnvironmentAndTheMediumModelIsTakenUnlessForcedLow)
{
    struct Case
    {
        uint32_t factionId;
        std::string_view environment;
        bool forceLow;
        std::string_view path;
    };
    const uint32_t grunt = SoldierConfigHelper::GRUNT_FACTION;
    // For a grunt the environment goes in front of the file name: "Soldiers/Collector_Low" in
    // "Snow" becomes "Soldiers/SnowCollector_MD", and with forceLow the ending stays "_Low". The
    // last row has another faction, so its name gets no environment although "Snow" is passed.
    const Case cases[] = {
        {grunt, "Snow", false, "Soldiers/SnowCollector_MD"},
        {grunt, "Desert", true, "Soldiers/DesertCollector_Low"},
        {grunt, "Urban", false, "Soldiers/UrbanCollector_MD"},
        {0x1234, "Snow", false, "Soldiers/Collector_MD"},
    };
    for (const Case& each : cases) {
        SoldierConfig soldier;
        soldier.factionId = each.factionId;
        // All the cases start from the same low path; the medium one is derived from it by its
        // ending.
        soldier.templateLowPath = "Soldiers/Collector_Low";
        EXPECT_EQ(each.path, Helper::TemplatePath(soldier, each.environment, each.forceLow)) << each.path;
    }
    EXPECT_EQ("Urban", Helper::LoadedEnvironment()) << "no snowy or desert arena is loaded";
}

TEST_F(InstantiateSandboxSoldierHelperTest, SuccessiveSpawnsOfASoldierHandOutItsWeaponsInTurn)
{
    const Ref<SoldierConfig> anand = Helper::GetSoldierConfigFromTemplatePath("Templates/Agents/Soldiers/Anand");
    ASSERT_TRUE(anand);
    const std::vector<uint32_t> weapons = anand->idToWeapons.Keys();
    // With a single weapon, handing them out in turn would look the same as always giving the
    // first one.
    ASSERT_GE(weapons.size(), 2);
    std::vector<uint32_t> given;
    // The bound is inclusive to get one spawn more than there are weapons: with weapons A and B
    // the three spawns give A, B, A, which shows the return to the start.
    for (size_t spawn = 0; spawn <= weapons.size(); ++spawn) {
        given.push_back(Spawn(anand, "Blue").GetComponent<SoldierPostAgentCreationController>()->weapon->weaponId);
    }
    std::vector<uint32_t> expected = weapons;
    expected.push_back(weapons.front());
    EXPECT_EQ(expected, given);
}

TEST_F(InstantiateSandboxSoldierHelperTest, TheSoldierIsFilledInForItsAssemblyAndClickedOnOneBox)
{
    const Ref<SoldierConfig> anand = Helper::GetSoldierConfigFromTemplatePath("Templates/Agents/Soldiers/Anand");
    ASSERT_TRUE(anand);
    EXPECT_GT(anand->idToWeapons.Values().front()->familyShootingRate, 0) << "the rate of fire is reckoned";
    Engine::SceneObject& soldier = Spawn(anand, "Red");
    EXPECT_EQ(Vector3(1, 0, 2), soldier.transform.Position());
    // The team is passed by name and ends up as an index; "Red" stands for 2.
    EXPECT_EQ(2, soldier.GetComponent<Quillon::AgentController>()->teamIndex);

    const auto& assembly = *soldier.GetComponent<SoldierPostAgentCreationController>();
    EXPECT_EQ(anand, assembly.soldierConfig);
    // The expected 6, 2 and 31 follow from the DEFAULT_ constants that Spawn passes, so a change
    // to those constants has to be repeated here.
    EXPECT_EQ(6, assembly.soldierProgression->soldierLevel);
    EXPECT_EQ(2, assembly.soldierProgression->rank);
    EXPECT_EQ(31, assembly.soldierProgression->slotEquipped);
    EXPECT_GT(assembly.soldierCalculatedStat.bsHp, anand->rawStat.bsHp) << "the stats of level 6";
    EXPECT_TRUE(assembly.animatorOverwritterAsset);
    EXPECT_TRUE(assembly.weaponSmartObjectController);

    const auto& sandbox = *soldier.GetComponent<StandaloneSoldierAgentCreationController>();
    // The spawn itself used the sandbox archetype, while the soldier's own archetype path is kept
    // aside in this component.
    EXPECT_EQ(anand->archetypePath, sandbox.originalArchetypePath);
    // A frame is run before the colliders are counted, so the count describes the soldier after
    // the scene has been updated.
    RunFrames(1);
    const std::vector<Engine::Collider*> colliders = soldier.GetComponentsInChildren<Engine::Collider>();
    ASSERT_EQ(1, colliders.size());
    EXPECT_EQ(sandbox.soldierCollider.Get(), colliders.front());
    // The selection marker exists from the start as a direct child of the soldier, but is switched
    // off.
    EXPECT_FALSE(sandbox.selectedMarker->IsActiveSelf());
    EXPECT_EQ(&soldier, sandbox.selectedMarker->Parent());
    EXPECT_EQ(1, console.Take("ManStd // AR // "));

    // An unknown template path gives an empty reference, so callers have to test the result.
    EXPECT_FALSE(Helper::GetSoldierConfigFromTemplatePath("Templates/Agents/Soldiers/Nobody"));
}

} // namespace
} // namespace Testing
