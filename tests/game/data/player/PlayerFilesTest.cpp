/*
 * Checks the parsers that turn the player's configuration files into lookup tables, and the models
 * that read those tables. The tests parse small texts into containers of their own and compare
 * what comes out, with rows that are missing, repeated or unknown among them. Two of the models
 * need a further step once their tables are filled, FillLists or GroupByUpgradeMetric, before they
 * can answer.
 */
#include "engine/logging/SharedSymbols.h"
#include "game/data/constants/ConstantParser.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/login-rewards/DailyLoginParser.h"
#include "game/data/login-rewards/DailyLoginType.h"
#include "game/data/player/PlayerConfigParser.h"
#include "game/data/player/PlayerLevelDefineParser.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"
#include "game/data/unlockables/UnlockableConfigParser.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using PlayerFilesTest = Testing::EngineTest;
using Ids = std::vector<uint32_t>;
using Texts = std::vector<std::string>;

TEST_F(PlayerFilesTest, ReadsTheConstantsFile)
{
    constexpr char TEXT[] = R"({
        "Constant_Define": [{"Variable_CRC": 4000000000, "Value": 1}, {"Variable_CRC": 4000000000, "Value": 2.5}],
        "Array_Define": [{"Variable_CRC": 8, "Value": 3}],
        "Loading_Tips": [{"String": "raw", "loc_string": "TIP_B"}, {"loc_string": "TIP_A"}],
        "Loading_BG": [{"Path": "UI/Dam"}],
        "Ability_Cinematic": [{"Soldier_Id_CRC": 10, "Mission_Id_CRC": 11}],
        "Constant_Music": [{"Music_CRC": 7, "Path": "event:/Boss", "IsJingle": true}]})";
    OrderedMap<uint32_t, float> constants;
    Texts tips;
    Texts backgrounds;
    OrderedMap<uint32_t, uint32_t> cinematics;
    OrderedMap<uint32_t, ConstantMusicInfo> music;
    // 4000000000 is above the signed 32-bit limit and appears twice, and the later row, 2.5, wins.
    // The row in Array_Define does not end up among the constants.
    ConstantParser::Parse(TEXT, constants, tips, backgrounds, cinematics, music);

    EXPECT_EQ(constants, (OrderedMap<uint32_t, float>{{4000000000, 2.5f}}));
    EXPECT_EQ(tips, (Texts{"TIP_B", "TIP_A"}));
    EXPECT_EQ(backgrounds, Texts{"UI/Dam"});
    EXPECT_EQ(cinematics.At(10), 11u);
    EXPECT_EQ(music.At(7).path, "event:/Boss");
    EXPECT_TRUE(music.At(7).isJingle);
    EXPECT_FALSE(music.At(7).isOneShot);
}

TEST_F(PlayerFilesTest, OnlyTheAutoCastDelayMayBeMissingFromTheModulesConstants)
{
    using enum ConstantsIdHelper::Id;
    ConstantsConfigModel model;
    for (const auto& [name, id] : ConstantsIdHelper::ConstantToCRC()) {
        // Each listed constant gets 5, so the 2 expected below has to come from the fallback for
        // the missing one.
        model.constantsById.Set(id, 5);
    }
    model.constantsById.Remove(ABILITY_CAST_AUTO_MODE_DELAY_DURATION);

    model.FillLists();
    EXPECT_EQ(console.Take("Missing constant 874108592 in constants config."), 1);
    EXPECT_EQ(model.abilityModuleById.At(ABILITY_CAST_AUTO_MODE_DELAY_DURATION), 2);
    EXPECT_EQ(model.shieldModuleById.At(SHIELD_DURATION), 5);

    // MAX_ARMOR has no fallback, so its absence ends FillLists with an exception instead of a log
    // line.
    model.constantsById.Remove(MAX_ARMOR);
    EXPECT_THROW(model.FillLists(), KeyNotFoundError);
}

TEST_F(PlayerFilesTest, IndexesTheLevelTablesByLevel)
{
    const auto root = PlayerLevelDefineParser::ParseRoot(R"({
        "Player_Level_Define": [{"XP_For_Inc": 20, "Loot_Table_CRC": 7}, {"XP_For_Inc": 50, "Loot_Table_CRC": 8}],
        "Player_Energy_Define": [{"PVE_Energy": 30, "PVP_Energy": 5}, {"PVE_Energy": 34, "PVP_Energy": 6}]})");
    std::vector<int> thresholds;
    Ids lootTables;
    OrderedMap<uint32_t, std::vector<int>> caps{{ItemIdHelper::ARENA_ENERGY, {9}}};
    PlayerLevelDefineParser::Parse(root.levels, thresholds, lootTables);
    PlayerLevelDefineParser::Parse(root.energies, caps);

    // The row number is the level, so the first row belongs at index 1 and a 0 is put in at index
    // 0. The 9 already under ARENA_ENERGY shows that old contents are replaced and not added to.
    EXPECT_EQ(thresholds, (std::vector{0, 20, 50}));
    EXPECT_EQ(lootTables, (Ids{0, 7, 8}));
    EXPECT_EQ(caps.At(ItemIdHelper::CAMPAIGN_ENERGY), (std::vector{0, 30, 34}));
    EXPECT_EQ(caps.At(ItemIdHelper::ARENA_ENERGY), (std::vector{0, 5, 6}));

    const auto player = New<PlayerProgressionModel>();
    player->levelUpThresholds = thresholds;
    for (const auto& [level, threshold] : {std::pair{-1, 0}, {1, 20}, {2, 50}, {3, 0}}) {
        EXPECT_EQ(player->LevelUpThreshold(level), threshold) << level;
    }
}

TEST_F(PlayerFilesTest, LeavesASlotWithoutAPreselectedOrderEmpty)
{
    constexpr char TEXT[] = R"({"Player_Config": [
        {"Setting": "Second_Order", "Amount": 5}, {"Setting": "Start_Gold", "Amount": 90}]})";
    // The setting's name fixes the index: Second_Order is slot 1, the missing first slot becomes
    // 0, and Start_Gold is no order at all.
    EXPECT_EQ(PlayerConfigParser::Parse(TEXT), (Ids{0, 5}));
}

TEST_F(PlayerFilesTest, ReadsUnlockRulesAndTheirTimelineCards)
{
    constexpr char TEXT[] = R"({
        "Player_Unlock_Define": [
            {"Unlockable": "pvp", "Metric": "soldier_rank", "Value": 1},
            {"Unlockable": "pvp", "Metric": "player_level", "Value": 8, "Preview": "True"},
            {"Unlockable": "Hard", "Metric": "player_level", "Value": 12, "Preview": "False"},
            {"Unlockable": "jetpack", "Metric": "player_level"}],
        "Player_Timeline": [
            {"Unlockable": "PVP", "Tier": 2, "Preview_Text": "Arena", "loc_preview_text": "ARENA", "Asset_Row": 2,
             "loc_text_row_1": "A", "loc_text_row_2": "B", "loc_text_row_3": "C", "Image_Row_2": "b"},
            {"Unlockable": "HARD", "loc_preview_text": "HARD"}, {"Unlockable": "GUILD_HUB"}, {"Unlockable": "moon"}]})";
    UnlockableConfigParser::UnlockablesByType rules;
    const auto card = [&](UnlockableType type) { return Cast<PlayerLevelUpUnlockConfig>(rules.At(type)); };

    UnlockableConfigParser::ParsePlayerUnlockables(TEXT, rules);
    EXPECT_EQ(console.Take("Unable to find JETPACK or PLAYER_LEVEL unlockable type"), 1);
    EXPECT_EQ(console.Take("Unable to find timeline MOON unlockable type"), 1);
    // PVP and HARD remain. GUILD_HUB has a timeline card but no unlock rule, and a card alone does
    // not create an entry.
    EXPECT_EQ(rules.Size(), 2);
    // HARD has a timeline text, but its rule says Preview False, so the card stays blank.
    EXPECT_EQ(card(UnlockableType::HARD)->name, "");

    const PlayerLevelUpUnlockConfig& pvp = *card(UnlockableType::PVP);
    // Two rules name PVP, in lower case; the player level one is kept, with its 8, over the
    // soldier rank one.
    EXPECT_EQ(pvp.metric, UpgradeMetric::PLAYER_LEVEL);
    EXPECT_EQ(pvp.level, 8);
    EXPECT_EQ(ToIndex(pvp.tier), 1);
    EXPECT_EQ(pvp.name, "ARENA");
    // Asset_Row 2 sets the length of both lists: the third text is cut off, and the missing first
    // image leaves an empty string so that b keeps its place.
    EXPECT_EQ(pvp.texts, (Texts{"A", "B"}));
    EXPECT_EQ(pvp.images, (Texts{"", "b"}));

    // With this switch on, the card takes the raw Preview_Text instead of the localization key,
    // even in a map that was filled before.
    Global<SharedSymbols>().IS_FORCE_LOCALIZATION_EXCEL_ENABLED = true;
    UnlockableConfigParser::ParsePlayerUnlockables(TEXT, rules);
    console.Take("Unable to find");
    EXPECT_EQ(card(UnlockableType::PVP)->name, "Arena");
}

TEST_F(PlayerFilesTest, ASoldierUnlocksByLevelThenByRank)
{
    constexpr char TEXT[] = R"({"Soldier_Unlock_Define": [
        {"Unlockable": "ABILITY_PASSIVE_ONE", "Metric": "SOLDIER_RANK", "Value": 2},
        {"Unlockable": "ABILITY_ACTIVE_ONE", "Metric": "SOLDIER_LEVEL", "Value": 10},
        {"Unlockable": "ELITE_GEAR_1", "Metric": "SOLDIER_GRADE", "Value": 0}]})";
    UnlockablesConfigModel model;
    UnlockableConfigParser::ParseSoldierUnlockables(TEXT, model.unlockablesByType);
    model.GroupByUpgradeMetric();

    using enum UnlockableType;
    SoldierProgression soldier;
    soldier.soldierLevel = 9;
    soldier.rank = 2;
    EXPECT_EQ(model.GetSoldierUnlockables(soldier), std::vector{ABILITY_PASSIVE_ONE});
    soldier.soldierLevel = 10;
    // The level unlocks come before the rank ones although the file lists them the other way. The
    // gear goes by grade, and its 0 does not bring it in.
    EXPECT_EQ(model.GetSoldierUnlockables(soldier), (std::vector{ABILITY_ACTIVE_ONE, ABILITY_PASSIVE_ONE}));
}

TEST_F(PlayerFilesTest, ReadsLoginRewardsAndFindsTheCurrentTier)
{
    constexpr char TEXT[] = R"({
        "Set_Define": [{"Set_ID_CRC": 1}, {"Set_ID_CRC": 2}, {"Set_ID_CRC": 3}],
        "Lifetime_Reward_Define": [{"End": 7}, {"End": 30}, {"End": 100}],
        "Daily_Reward_Define": [{"Set_ID_CRC": 2, "Day": 1}, {"Set_ID_CRC": 1, "Day": 1},
                                {"Set_ID_CRC": 2, "Day": 2, "Loot_Table_CRC": 9}]})";
    DailyLoginRewardsConfigModel daily;
    LifetimeLoginRewardsConfigModel lifetime;
    DailyLoginParser::Parse(TEXT, daily.setConfigs, lifetime.lifetimeLoginRewardConfigs, daily.dailyRewardsById);
    // Keys follow the first daily row of each set, so 2 comes before 1, and set 3 without rows has
    // no key.
    EXPECT_EQ(daily.dailyRewardsById.Keys(), (Ids{2, 1}));
    EXPECT_EQ(daily.dailyRewardsById.At(2).at(1).lootTableId, 9u);

    // Ends are 7, 30 and 100. With LIFETIME in the list, day 7 still belongs to its own row, 0;
    // with DAILY there instead, the same day counts as the next, 1.
    EXPECT_EQ(lifetime.GetCurrentLifeTimeRewardIndex(7, {DailyLoginType::LIFETIME}), 0);
    // At 100 the index is 3, one past the last of three rows, and at 150 it is back at 0, so a
    // caller has to check the index before using it.
    for (const auto& [days, index] : {std::pair{0, 0}, {7, 1}, {12, 1}, {100, 3}, {150, 0}}) {
        EXPECT_EQ(lifetime.GetCurrentLifeTimeRewardIndex(days, {DailyLoginType::DAILY}), index) << days;
    }
}

} // namespace
} // namespace Halberd
