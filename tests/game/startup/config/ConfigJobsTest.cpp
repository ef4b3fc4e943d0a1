/*
 * Loads the configuration of the sample game and checks that its models are filled, linked and
 * ready, also when some of the files are empty or damaged. AddResources puts a broken file in
 * place of a good one and so has to come before LoadConfiguration. What was kept is then read from
 * the models, and what was reported from the console. One test leaves the loading aside and calls
 * GetAnimationFireRate on a weapon made by hand.
 */
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/AnimationFireRate.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/startup/config/BattleConfigJobs.h"
#include "game/startup/config/FeatureConfigJobs.h"
#include "game/startup/config/SoldierConfigJobs.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using ConfigJobs = GameTest;
using Tessel::ModelState;

TEST_F(ConfigJobs, TheSampleGameLoadsLinkedAndReady)
{
    ASSERT_TRUE(LoadConfiguration());
    EXPECT_EQ(Get<SoldiersModel>().State(), ModelState::READY);
    const CampaignsConfigModel& campaigns = Get<CampaignsConfigModel>();
    // The reference leads to an id and the id to the mission, so this also checks that both maps
    // agree and that the session starts at that mission.
    EXPECT_EQ(Get<PlayerSessionModel>().CurrentPveMissionConfig(),
              campaigns.missionsById.At(campaigns.missionIdsByReference.At("NORMAL_01_01")));
    EXPECT_FALSE(Get<BattlesConfigModel>().battleTechById.IsEmpty());
    EXPECT_FALSE(Get<BattlesConfigModel>().battlesById.IsEmpty());
    EXPECT_EQ(Get<ArchetypesConfigModel>().archetypesByPath.Size(), 4);

    ASSERT_EQ(Get<OrdersConfigModel>().ordersById.Size(), 6);
    for (const auto& [id, order] : Get<OrdersConfigModel>().ordersById) {
        EXPECT_TRUE(order->sprite) << order->spritePath;
    }
    for (const auto& [soldierId, soldier] : Get<SoldiersConfigModel>().soldiersById) {
        for (const auto& [weaponId, weapon] : soldier->idToWeapons) {
            EXPECT_GT(weapon->familyShootingRate, 0);
            // The shooting rate is the shots per second divided by the family's rate, so their
            // product gives the shots back. With 10 shots per second and a family rate of 4, it is
            // 2.5. The tolerance allows for float rounding, and the check above rules out a
            // division by 0.
            EXPECT_NEAR(weapon->shootingRate * weapon->familyShootingRate, weapon->shootPerSecond, 1e-4);
        }
    }

    // What is ready is not read again, or its ids would be refused as duplicates.
    EXPECT_TRUE(LoadConfiguration());
}

TEST_F(ConfigJobs, AnSmgIsTimedByItsBurstAndAnUnknownFamilyByOne)
{
    // A model of its own rather than the shared one, so it holds no constant but the one added
    // next.
    ConstantsConfigModel constants;
    constants.constantsById.Add(ConstantsIdHelper::SHOOTING_RATE_SMG_BURST, 4);
    WeaponConfig weapon;
    weapon.fireTypeId = static_cast<uint32_t>(WeaponFireType::AUTO);
    weapon.weaponFamilyId = static_cast<uint32_t>(WeaponFamily::SMG);
    EXPECT_EQ(GetAnimationFireRate(weapon, constants), 4);
    // No family is known by this id. The rate falls back to 1, which leaves the shots per second
    // undivided, and the id is logged.
    weapon.weaponFamilyId = 7;
    EXPECT_EQ(GetAnimationFireRate(weapon, constants), 1);
    EXPECT_EQ(console.Take("Unknow weapon familiy id 7"), 1);
}

TEST_F(ConfigJobs, EmptyTablesAndDamagedCreditsOrArchetypesAreOnlyLogged)
{
    AddResources({{"JSON/Data/Battle_Format_Converter.json", ""},
                  {"JSON/Data/Credits.json", "{"},
                  {"Archetype/Standalone/StandaloneArchetype.json", "{"}});
    EXPECT_TRUE(LoadConfiguration());
    EXPECT_TRUE(Get<GridsConfigModel>().idToGridConfig.IsEmpty());
    // One fewer than in the undamaged game: the broken file costs its own archetype and not the
    // others.
    EXPECT_EQ(Get<ArchetypesConfigModel>().archetypesByPath.Size(), 3);
    // The empty battle file is reported twice, each of the two damaged files below once.
    EXPECT_EQ(console.Take("Cannot parse battle data"), 2);
    EXPECT_EQ(console.Take("Credits screen will be empty."), 1);
    EXPECT_EQ(console.Take("Error while parsing archetypes at path Archetype/Standalone"), 1);
}

TEST_F(ConfigJobs, DamagedSoldierDataKeepsTheSoldiersReadSoFarAndTheStartUpGoesOn)
{
    AddResources({{"JSON/Data/Soldier_Info.json", "{"}});
    EXPECT_TRUE(LoadConfiguration());
    EXPECT_EQ(console.Take("Cannot read the soldiers configuration: "), 1);
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    // The soldiers are in place before the damaged file is read. The three tables checked next are
    // filled after that point and stay empty.
    EXPECT_FALSE(soldiers.soldiersById.IsEmpty());
    EXPECT_TRUE(soldiers.layersById.IsEmpty());
    EXPECT_TRUE(soldiers.levelThresholds.empty());
    EXPECT_TRUE(soldiers.statDescriptionsById.IsEmpty());
    for (const auto& [soldierId, soldier] : soldiers.soldiersById) {
        for (const auto& [weaponId, weapon] : soldier->idToWeapons) {
            // The family rates are also filled in after the failure, so they keep their 0, where a
            // complete load gives more than 0.
            EXPECT_EQ(weapon->familyShootingRate, 0) << weaponId;
        }
    }
    EXPECT_EQ(Get<SoldiersModel>().State(), ModelState::READY);
    // Takes what else the damaged data has logged, since the number of those lines is not tested.
    console.Take();
}

} // namespace
} // namespace Testing
