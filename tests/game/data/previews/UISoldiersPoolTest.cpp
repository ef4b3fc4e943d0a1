/*
 * Checks the pool of soldier previews, which holds at most five at a time. Instantiate builds a
 * soldier's hidden scene object, hangs the selected weapon in its hand, stores the result in the
 * UISoldiersModel and announces it. A request beyond the fifth destroys the oldest preview, and
 * ClearAll destroys the rest.
 */
#include "game/data/previews/UISoldiersPool.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "framework/tessel/ContextHandler.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "support/engine/EngineTest.h"
#include "support/game/BuiltInAssets.h"

namespace Halberd {
namespace {

constexpr uint32_t RIFLE = 40;

class UISoldiersPoolTest : public Testing::EngineTest
{
protected:
    UISoldiersPoolTest()
    {
        BuiltInAssets::Install();
        // The models live in two registries, one held by Game and one by Tessel's ContextHandler,
        // and both are filled before a preview is requested.
        Models& models = Game::Instance().models;
        models.CreateModel<BattlesConfigModel>();
        models.CreateModel<CampaignsConfigModel>();
        models.CreateModel<GuildsConfigModel>();
        models.CreateModel<ItemsConfigModel>();
        models.CreateModel<TeamDeploymentModel>();
        TesselModels().AddModel<EventModel>();
        TesselModels().AddModel<PlayerProgressionModel>();
        // The hand sits two levels deep, so a search of the direct children would miss it. The
        // rifle's own position is not zero, which lets the test see that attaching resets it.
        AddResources({
            {"Soldier.template", R"({"children": [{"name": "Arm", "children": [{"name": "Bip R Hand"}]}]})"},
            {"Rifle.template", R"({"position": [1, 2, 3]})"},
        });
    }

    static Tessel::ModelCollection& TesselModels() { return Tessel::ContextHandler::GetInstance().models; }

    /// A soldier whom the player owns, with the rifle.
    static Ref<SoldierConfig> Soldier(uint32_t id)
    {
        const auto progression = New<SoldierProgression>();
        progression->unlocked = true;
        progression->selectedWeaponId = RIFLE;
        TesselModels().GetModel<PlayerProgressionModel>()->soldierIdToSoldierProgression.Set(id, progression);

        const auto config = New<SoldierConfig>();
        config->id = id;
        config->templatePath = "Soldier";
        config->idToWeapons.Add(RIFLE, New<WeaponConfig>())->templatePath = "Rifle";
        return config;
    }

    // The model must be declared before the pool, whose initializer uses it.
    UISoldiersModel model;
    UISoldiersPool pool{model};
};

TEST_F(UISoldiersPoolTest, APreviewHoldsItsWeaponAndTriesEachOtherOnce)
{
    ASSERT_TRUE(pool.Instantiate(*Soldier(1)));
    UISoldier& preview = *model.GetSoldier(1);
    const SceneObject& rifle = *preview.weaponIdToWeaponRoots.At(RIFLE);
    EXPECT_FALSE(preview.soldierRoot->IsActiveSelf());
    EXPECT_EQ(rifle.Parent()->Name(), "Bip R Hand");
    EXPECT_EQ(rifle.transform.LocalPosition(), Math::ZERO);

    UISoldiersPool::InstantiateWeapon(preview, 99);
    // The failed weapon is remembered, so the second try is silent and one message is logged for
    // both.
    UISoldiersPool::InstantiateWeapon(preview, 99);
    EXPECT_EQ(console.Take("No Weapon having the id : 99"), 1);

    const Ref<SoldierConfig> missing = Soldier(2);
    missing->templatePath = "Nowhere";
    EXPECT_FALSE(pool.Instantiate(*missing));
    EXPECT_EQ(console.Take("Nowhere"), 1);
}

TEST_F(UISoldiersPoolTest, TheSixthPreviewDestroysTheFirstRequested)
{
    std::vector<Handle<SceneObject>> roots;
    model.onSoldierPreviewReady.Bind({&model, [&](UISoldier& soldier) { roots.push_back(soldier.soldierRoot); }});
    // The second request for 1 succeeds without building anything, hence six roots for seven
    // calls. It does not renew the soldier's place either: 6 still pushes out 1, and 2 stays.
    for (const uint32_t id : {1, 2, 3, 4, 5, 1, 6}) {
        EXPECT_TRUE(pool.Instantiate(*Soldier(id)));
    }
    // The handles are checked after frames have run, when the destroyed objects are gone.
    RunFrames();
    ASSERT_EQ(roots.size(), 6);
    EXPECT_FALSE(model.GetSoldier(1));
    EXPECT_FALSE(roots[0]);
    EXPECT_TRUE(roots[1]);

    pool.ClearAll();
    RunFrames();
    EXPECT_FALSE(roots[5]);
    EXPECT_TRUE(pool.HasAvailablePoolSlot());
}

} // namespace
} // namespace Halberd
