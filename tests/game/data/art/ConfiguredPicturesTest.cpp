#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/weapons/WeaponsConfigModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

/// A picture that the configuration names but the content lacks is drawn as the generic ability icon, which says
/// nothing of what it stands for.
class ConfiguredPicturesTest : public Testing::GameTest
{
protected:
    ConfiguredPicturesTest() { EXPECT_TRUE(LoadConfiguration()); }

    static Ref<Sprite> Load(const std::string& path) { return GameAccessor::Assets().Load<Sprite>(path); }
};

TEST_F(ConfiguredPicturesTest, EveryCampaignObjectiveSlotBonusWeaponFamilyFireTypeAndOddsCategoryHasAPictureOfItsOwn)
{
    for (const auto& [id, campaign] : Get<CampaignsConfigModel>().campaignsById) {
        EXPECT_TRUE(Load(campaign->icon)) << campaign->icon;
    }
    for (const auto& [id, objective] : Get<ObjectivesConfigModel>().objectivesById) {
        EXPECT_TRUE(Load(objective->icon)) << objective->icon;
    }
    for (const auto& [id, bonus] : Get<GridsConfigModel>().idToBonus) {
        EXPECT_TRUE(Load(bonus.icon)) << bonus.icon;
    }
    for (const auto& [id, family] : Get<ItemsConfigModel>().weaponFamiliesById) {
        EXPECT_TRUE(Load(family.iconPath)) << family.iconPath;
    }
    for (const auto& [id, fireType] : Get<WeaponsConfigModel>().weaponFiretypeById) {
        EXPECT_TRUE(Load(fireType.icon)) << fireType.icon;
    }
    for (const auto& [id, category] : Get<ItemsConfigModel>().gachaOddsById) {
        EXPECT_TRUE(Load(category.icon)) << category.icon;
    }
}

/// The particles that fly to a header's currency draw their picture's whole texture, so a picture that shares an atlas
/// page has a copy of its own beside it.
TEST_F(ConfiguredPicturesTest, EveryCurrencyThatAHeaderShowsHasAPictureOutsideTheAtlasForItsParticles)
{
    std::vector<std::string> paths = {"UI/CurrencyIcons/EnergyIcons/EnergyIconPvEBackground",
                                      "UI/CurrencyIcons/EnergyIcons/EnergyIconPvPBackground"};
    for (const uint32_t id : {ItemIdHelper::CASH, ItemIdHelper::GOLD, ItemIdHelper::AUTOWIN_TOKEN,
                              ItemIdHelper::GOLD_PRESTIGE, ItemIdHelper::SILVER_PRESTIGE}) {
        paths.push_back(Get<ItemsConfigModel>().itemsById.At(id)->iconPath);
    }
    for (const std::string& path : paths) {
        const Ref<Sprite> icon = Load(path);
        ASSERT_TRUE(icon) << path;
        ASSERT_TRUE(icon->mayJoinAtlas) << path << " needs no copy";
        const Ref<Sprite> whole = Load("UI/CurrencyIcons_NoAtlas/" + icon->name);
        ASSERT_TRUE(whole) << icon->name;
        EXPECT_FALSE(whole->mayJoinAtlas) << icon->name;
    }
}

} // namespace
} // namespace Halberd
