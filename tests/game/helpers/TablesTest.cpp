/*
 * Checks the fixed tables and small conversions that must agree with the game's content: ids,
 * scene names, keys built from names, team sides, weapon bundles, colours and file sizes. The
 * functions under test take plain values, so the tests share no fixture and can run in any order.
 * Where a table is large, a test walks it and checks a property such as uniqueness or a total.
 * Elsewhere it pins a few chosen values, mostly at the edges.
 */
#include "base/containers/Maps.h"
#include "framework/core/GameParts.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/device/FileHelper.h"
#include "game/helpers/id-table/FixedIdTable.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"

#include <gtest/gtest.h>

namespace Halberd {

TEST(TablesTest, FixedIdsAreDistinctAndFoundByName)
{
    // Tables that use the same word share its id: the grunts' faction is "none", and so is a value of the tutorial.
    FixedIds::Table ids = FixedIds::All();
    ids.Remove("Faction.NONE");

    // A campaign's id is also its unlockable's.
    ids.Remove("Campaign.NORMAL");
    ids.Remove("Campaign.HARD");
    // Turning the table round makes each id a key, so an id used twice would throw. This is why
    // the known duplicates are removed first.
    EXPECT_NO_THROW(Invert(ids));
    EXPECT_EQ(FixedIds::All().At("Constant.RATING_PROMPT_FIRST_LEVEL_TRIGGER"), 0xB84EEF68u);
    EXPECT_EQ(FixedIds::All().At("Stat.IMMUNE_TO_WEAKEN"), 0x07A951E0u);
    EXPECT_EQ(FixedIds::All().At("FireType.BURST"), 2786802821u);
}

TEST(TablesTest, EverySceneHasANameOfItsOwn)
{
    int arenas = 0;
    int templates = 0;
    for (const SceneNameEnum scene : EnumValues<SceneNameEnum>()) {
        // Going to the name and back finds a shared name, because a name can lead back to one
        // scene only.
        EXPECT_EQ(SceneHelper::SceneNameToSceneEnum().At(SceneHelper::SceneEnumToSceneName().At(scene)), scene);
        arenas += SceneHelper::IsArena(scene);
        templates += SceneHelper::IsTemplate(scene);
    }
    // The totals catch a new scene that was not sorted into its group.
    EXPECT_EQ(arenas, 16);
    EXPECT_EQ(templates, 13);
}

TEST(TablesTest, ArenaScenesKeepTheirNamesAndPlace)
{
    const struct
    {
        SceneNameEnum scene;
        std::string_view name;
    } cases[] = {
        {SceneNameEnum::WAREHOUSE, "Warehouse"},
        {SceneNameEnum::NEW_YORK, "NYC_Arena"},
        {SceneNameEnum::LABORATORY, "Laboratory"},
        {SceneNameEnum::BUNKER, "Bunker"},
    };
    for (const auto& [scene, name] : cases) {
        EXPECT_EQ(SceneHelper::SceneEnumToSceneName().At(scene), name);
    }
    const std::vector<SceneNameEnum> scenes = SceneHelper::SceneEnumToSceneName().Keys();
    // The table must list the scenes in the order of the enum, with none left out.
    EXPECT_EQ(scenes, EnumValues<SceneNameEnum>());
}

TEST(TablesTest, NamesAreDerivedAsTheContentSpellsThem)
{
    EXPECT_EQ(PvpHelper::ConvertToLocalizationFriendlyName("Gold-III"), "PVP_RANK_GOLD_3");
    // The numeral is replaced wherever it stands, so the first letter of "Iron" becomes a 1 as
    // well, and the key must be spelled that way.
    EXPECT_EQ(PvpHelper::ConvertToLocalizationFriendlyName("Iron I"), "PVP_RANK_1RON_1");
    EXPECT_EQ(ConfigHelper::GetGameDataKey("SOLDIER_ECO_INFO"), "Soldier_Eco_Info");
    // The one-letter parts at both ends disappear, while the underscore after "weapon" stays.
    EXPECT_EQ(ConfigHelper::GetGameDataKey("x_weapon_y"), "Weapon_");
    // The digits are gathered from the whole name, 12 and then 3, and read as one number.
    EXPECT_EQ(ConfigHelper::GetGameDataUniqueID("MISSION_12_B3"), 123);
    EXPECT_EQ(AnimationClipHelper::GetWeaponTypeName(0), "SHD");
    EXPECT_EQ(AnimationClipHelper::GetOverwriterResourcesPath("ManHvy", 0x6A0C727B, "2H"),
              "Configs/SoldierAnimatorOverwriters/ManHvy_GUN_2H");
    EXPECT_EQ(ArchetypeHelper::GetCoverPriority("BasicArchetype"), 2);
    EXPECT_TRUE(ArchetypeHelper::HasNoCover(ArchetypeHelper::GetCoverPriority(ArchetypeHelper::TANK_PATH)));
}

TEST(TablesTest, EachTeamFacesTheOtherHalf)
{
    // Turning the forward vector by the team's rotation gives a point one unit from the centre on
    // the side the team looks at.
    const auto facedPoint = [](const char* team) { return TeamHelper::GetLookAtEnemyPosition(team) * Math::FORWARD; };
    EXPECT_NEAR(facedPoint(TeamHelper::BLUE).x, -1, 1e-6);
    EXPECT_TRUE(TeamHelper::IsOnBlueSide(facedPoint(TeamHelper::RED)));
    // The centre itself belongs to the red side, so no point is without an owner there.
    EXPECT_TRUE(TeamHelper::IsOnRedSide(Math::ZERO));
}

TEST(TablesTest, AWeaponVariantNeedsItsBaseBundleUntilThatIsLoaded)
{
    struct Catalogue final : IBundles
    {
        bool IsReady() const override { return true; }
        bool Exists(std::string_view name) const override { return name == "rifle_assets"; }
        bool Has(std::string_view name) const override { return name == loaded; }
        void Load(std::string_view name) override { loaded = name; }
        void Reset() override {}

        std::string loaded;
    };

    using AssetBundlesHelper::GetBundlesForWeapon;
    Catalogue bundles;
    EXPECT_TRUE(GetBundlesForWeapon("rifle_heavy_assets", bundles).Contains("rifle_assets"));
    // No pistol_assets exists in the catalogue, so the variant is returned by itself.
    EXPECT_EQ(GetBundlesForWeapon("pistol_hvy_assets", bundles).Size(), 1);
    bundles.Load("rifle_assets");
    // The base bundle is loaded now, so one name is left to fetch.
    EXPECT_EQ(GetBundlesForWeapon("rifle_heavy_assets", bundles).Size(), 1);
}

TEST(TablesTest, TierColours)
{
    using namespace CustomColorHelper;
    // Channels are cut off and not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.0039 * 255 = 0.99
    // gives 00.
    EXPECT_EQ(GetHexString({1, 0.5f, 0.0039f}), "FF7F00");
    EXPECT_EQ(GetHexString(GetTeamBonusTierColor(GetTeamBonusColorIndex(0, 0, 1))), "A88B38");
    EXPECT_EQ(GetTeamBonusColorIndex(0, 0, 0), 0);
    EXPECT_EQ(GetRarityColor(0), Color::MAGENTA);
    // Rarities 0 and 5 lie just outside the table at either end, and magenta marks them.
    EXPECT_EQ(GetRarityColor(5), Color::MAGENTA);
}

TEST(TablesTest, FileSizesMoveUpOnlyAboveAWholeUnit)
{
    // The size moves up a unit only while it is above 1024, so exactly 1024 bytes stay in B and
    // one gigabyte reads as 1024 MB. 1536 bytes become 1536 / 1024 = 1.5 KB.
    const std::tuple<std::uint64_t, float, const char*> cases[] = {
        {1024, 1024, "B"},
        {1536, 1.5f, "KB"},
        {FileHelper::gigabytes, 1024, "MB"},
        {3 * FileHelper::gigabytes, 3, "GB"},
    };
    for (const auto& [bytes, amount, symbol] : cases) {
        const FileHelper::FileSize size = FileHelper::SimplifyByteSize(bytes);
        // Dividing these sizes by 1024 is exact in floating point, so they can be compared without
        // a tolerance.
        EXPECT_EQ(size.amount, amount);
        EXPECT_EQ(FileHelper::FileSizeUnitToString(size.unit), symbol);
    }
}

} // namespace Halberd
