/*
 * Checks the sample game's data as a whole: that ids in code and data meet, that missions, drops,
 * soldiers, bundles and subtitles are complete, and that the difficulty suits the starting squad.
 * For the balance checks, StartingSquad and Enemies build their sides through MakeFighter, and
 * Fight lets them exchange volleys in fixed steps until one side is empty, then returns an
 * Outcome. The bundle and subtitle checks read the built pack instead and ask BundleHolding where
 * an asset lies.
 */
#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/text/Strings.h"
#include "engine/assets/TextAsset.h"
#include "engine/bundles/PackedContent.h"
#include "engine/scene/Template.h"
#include "game/bundles/Assets.h"
#include "game/bundles/pack/PackContent.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/soldiers/PowerHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "support/TestPaths.h"
#include "support/game/LocalizedTest.h"
#include "support/game/SampleConfig.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The stat is held by value, so damage lowers this fighter's own bsHp and leaves the soldier's
// config as it was.
struct Fighter
{
    Stat stat;
    Ref<WeaponConfig> weapon;
};

using Side = std::vector<Fighter>;

/// The whole side fires at the first of the other, who leaves it when dead.
void Volley(const Side& shooters, Side& targets, float seconds)
{
    if (targets.empty()) {
        return;
    }
    Stat& target = targets.front().stat;
    for (const Fighter& shooter : shooters) {
        // Armour comes off each shooter's damage separately, and the result stops at 0: damage 30
        // against armour 50 passes 0 to GetDPS, not -20.
        target.bsHp -=
            seconds * PowerHelper::GetDPS(std::max(0.f, shooter.stat.bsDmg - target.bsArmor), *shooter.weapon);
    }
    // Damage beyond the target's last health is lost, so a volley removes one fighter at most. The
    // next in line becomes front() for the following volley.
    if (target.bsHp <= 0) {
        targets.erase(targets.begin());
    }
}

} // namespace

class SampleGameTest : public Testing::LocalizedTest
{
protected:
    struct Outcome
    {
        int survivors = 0;
        float seconds = 0;
    };

    Fighter MakeFighter(const SoldierConfig& soldier, SoldierProgression progression) const
    {
        // The raw stats are copied before UpdateStat changes them, so the config stays as loaded
        // for later fighters. The caller must have set selectedWeaponId to one of the soldier's
        // weapons, since the lookup depends on it.
        Fighter fighter{soldier.rawStat, soldier.idToWeapons.At(progression.selectedWeaponId)};
        progression.UpdateStat(fighter.stat, soldier, {}, false);
        return fighter;
    }

    Side StartingSquad() const
    {
        const Json file = Json::Parse(Testing::ReadSampleFiles().At(ConfigHelper::PLAYER_CONFIG_DATA_RESOURCES_PATH));
        Side squad;
        for (const Json& row : file.At("Starting_Soldiers").AsArray()) {
            const auto& soldier =
                *config.soldiers->soldiersById.At(static_cast<uint32_t>(row.At("Soldier_CRC").AsInt64()));
            SoldierProgression progression(soldier);
            progression.soldierLevel = 1;
            progression.rank = 1;
            progression.gearLevel = 0;
            progression.selectedWeaponId = config.items->GetWeaponId(soldier, 1);
            squad.push_back(MakeFighter(soldier, progression));
        }
        return squad;
    }

    Side Enemies(const BattleConfig& battle, size_t wave) const
    {
        Side enemies;
        // battle.waves and battle.soldiers are parallel: the same wave and place give an enemy's
        // loadout data in one and its soldier id in the other.
        for (size_t place = 0; place < battle.soldiers[wave].size(); ++place) {
            const uint32_t soldierId = battle.soldiers[wave][place];
            const auto loadout = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                battle.waves[wave][place], soldierId, *config.soldiers, *config.battles, *config.items);
            Fighter enemy = MakeFighter(*config.soldiers->soldiersById.At(soldierId), *loadout->soldierProgression);
            // The factors apply after MakeFighter has worked out the stats, so they scale the
            // levelled values: 1.5 turns 200 into 300, and 1 changes nothing.
            for (const auto& [stat, factor] : loadout->statIdToPercentage) {
                enemy.stat[stat] *= factor;
            }
            enemies.push_back(enemy);
        }
        return enemies;
    }

    /// A bare exchange of fire, without abilities, orders, bonuses or healing.
    Outcome Fight(Side squad, const MissionConfig& mission) const
    {
        constexpr float STEP = 0.25f;
        const BattleConfig& battle = *config.battles->battlesById.At(mission.battleId);
        float seconds = 0;
        // The squad keeps its wounds and losses from wave to wave, while the enemies are built
        // anew for each. Once the squad is gone, later waves end at once and add no time.
        for (size_t wave = 0; wave < battle.waves.size(); ++wave) {
            for (Side enemies = Enemies(battle, wave); !enemies.empty() && !squad.empty(); seconds += STEP) {
                // The enemies fire first, and a fighter who falls to them no longer shoots in the
                // same step. This order tilts close fights against the squad.
                Volley(enemies, squad, STEP);
                Volley(squad, enemies, STEP);
            }
        }
        // The inner loop ends only with one side empty, so survivors above 0 mean that the squad
        // has beaten all the waves.
        return {Count(squad), seconds};
    }

    std::vector<uint32_t> MissionIdsOf(uint32_t campaignId) const
    {
        return config.campaigns->GetMissionIds(*config.campaigns->campaignsById.At(campaignId));
    }

    Testing::SampleConfig config;
};

TEST_F(SampleGameTest, LoadsWithTheIdsThatTheCodeKnows)
{
    for (const auto& [name, id] : ConstantsIdHelper::ConstantToCRC()) {
        EXPECT_TRUE(config.constants->constantsById.Contains(id) || config.musicInfosById.Contains(id)) << name;
    }
    for (const auto& [number, id] : OrderIdHelper::OrderIdToCRC()) {
        const OrderConfig& order = *config.orders->ordersById.At(number);
        EXPECT_EQ(order.idCRC, id);
        EXPECT_TRUE(config.unlockables->unlockablesByType.Contains(order.unlockableTypeEnum)) << order.name;
        for (const OrderRankConfig& rank : order.ranks) {
            EXPECT_FALSE(rank.tactics.empty()) << order.name;
        }
    }
    EXPECT_THAT(config.items->itemIdsByType.At(ItemType::TRAINING_MATERIAL),
                testing::ElementsAreArray(ItemIdHelper::TRAINING_MATERIAL_IDS));
    EXPECT_THAT(
        config.items->itemRefreshesById.Keys(),
        ElementsAre(ItemIdHelper::CAMPAIGN_ENERGY, ItemIdHelper::ARENA_ENERGY, ItemIdHelper::EVENT_ENERGY__CAMPAIGN));
    EXPECT_THAT(config.campaigns->campaignsDisplayedInHUB,
                ElementsAre(CampaignsConfigModel::NORMAL_CAMPAIGN_ID, CampaignsConfigModel::HARD_CAMPAIGN_ID));
    EXPECT_THAT(*config.preselectedOrderIds, ElementsAre(1, 2));
    // The last test looks thresholds up by level, starting at 1, so the list has one entry more
    // than there are levels: a top level of 3 means four entries, 0 to 3.
    EXPECT_EQ(Count(*config.levelUpThresholds) - 1,
              config.constants->constantsById.At(ConstantsIdHelper::PLAYER_MAX_LEVEL));
}

TEST_F(SampleGameTest, EveryMissionHasItsPlaceAndEveryDropIsAnItem)
{
    EXPECT_EQ(config.campaigns->missionsById.Size(), 24);
    for (const auto& [id, mission] : config.campaigns->missionsById) {
        const BattleConfig& battle = *config.battles->battlesById.At(mission->battleId);
        // Comparing the two conditions checks both ways: a mission with index 6 must be a boss
        // battle, and one with another index must not be.
        EXPECT_EQ(battle.isBossBattle, mission->index == 6) << mission->referenceId;
        EXPECT_TRUE(config.arenas->arenasById.Contains(mission->arenaId)) << mission->referenceId;
        EXPECT_TRUE(config.loot->FindTable(mission->reward)->HasItem(ItemIdHelper::COMMANDER_XP));
    }
    for (const auto& [id, table] : config.loot->lootTablesById) {
        for (const Ref<LootReward>& reward : table->singleLootRewards) {
            EXPECT_TRUE(Contains(config.items->itemIds, reward->itemId)) << reward->itemReference;
        }
    }
    EXPECT_EQ(config.arenas->spawnPositions.at(5), Vector3(16, 0, 3.5f));
}

TEST_F(SampleGameTest, EverySoldierIsCompleteAndDescribed)
{
    Texts().AddContent(Testing::ReadSampleTexts());
    EXPECT_EQ(config.soldiers->soldierIdsSortByName.size(), 12u);
    for (const uint32_t id : config.soldiers->soldierIdsSortByName) {
        const SoldierConfig& soldier = *config.soldiers->soldiersById.At(id);
        SCOPED_TRACE(soldier.FirstNameSystem());
        EXPECT_EQ(config.items->orderedWeaponIdsBySoldierId.At(id), soldier.idToWeapons.Keys());
        EXPECT_TRUE(config.items->tokenIdsBySoldierId.Contains(id));
        EXPECT_EQ(soldier.overviewValues.Size(), 6);
        EXPECT_TRUE(SoldierConfigHelper::GetTeamBonusConfig(soldier, *config.soldiers, TeamBonusType::FACTION));
        EXPECT_TRUE(SoldierConfigHelper::GetTeamBonusConfig(soldier, *config.soldiers, TeamBonusType::TRAIT));
        for (const Ref<AbilityConfig>& ability : soldier.abilityConfigs) {
            const std::string text =
                config.soldiers->GetAbilityBalancingDescription(id, Localization::Get(ability->loc_description));
            // These are the traces of a failed fill-in: AbilityFileTest shows {:3_Value} becoming
            // 3_Value when there is no third row, and a missing figure becoming -1. A correct
            // description must therefore contain neither an underscore nor -1 of its own.
            EXPECT_THAT(text, Not(testing::AnyOf(HasSubstr("_"), HasSubstr("-1")))) << "A number is not filled in";
        }
    }

    const SoldierConfig& brannock = config.Soldier("Brannock");
    EXPECT_EQ(brannock.FullName(), "Ida Brannock");
    EXPECT_EQ(brannock.weaponFamily, WeaponFamily::SHD);
    EXPECT_EQ(config.Soldier("Picket").FullName(), "Picket");

    // The second vest adds its 350 to the 80 that the first leaves behind.
    const GearSlotConfig& vest = brannock.soldierGearLevelToSoldierGearSlotConfig.At(1).front();
    EXPECT_EQ(vest.freeBonuses.at(0).bonusValue, 80);
    EXPECT_EQ(vest.equippedBonuses.at(0).bonusValue, 350);
}

/// The bundle of the pack that holds the asset at `path`, as the game's asset loader looks for it; none for one that is
/// built in.
std::string BundleHolding(const PackContent& pack, const std::string& path, const TypeInfo& type)
{
    // The variations are tried in the order given, and the first one that the pack lists decides
    // the bundle.
    for (const std::string& variation : Assets::GetPathVariations(path, type)) {
        if (const std::optional<std::string> name = pack.TryGetFirstBundleName(variation)) {
            return *name;
        }
    }
    return "";
}

TEST_F(SampleGameTest, AWeaponsModelIsInTheBundleItNamesAndTheStartLoadsOnlyTheFirstTier)
{
    const PackedContent packed(Testing::BuildPath("content"));
    const Ref<PackContent> pack =
        PackContent::Parse(Files::ReadText(packed.packFolder / PackedContent::PACK_FILE_NAME));
    for (const auto& [soldierId, soldier] : config.soldiers->soldiersById) {
        for (const auto& [weaponId, weapon] : soldier->idToWeapons) {
            const WeaponItemConfig& item = config.items->GetWeapon(weaponId);
            SCOPED_TRACE(item.referenceId);
            EXPECT_EQ(BundleHolding(*pack, weapon->templatePath, TypeOf<Template>()), weapon->bundleName);
            const bool isLoadedAtStart = Contains(AssetBundlesHelper::INITIAL_BUNDLES, weapon->bundleName);
            // The equality fails in both directions: for a first-tier weapon outside the initial
            // bundles, and for one of another tier inside them.
            EXPECT_EQ(isLoadedAtStart, item.tier == 1);
        }
    }
}

struct Subtitle
{
    std::string times;
    std::string text;
};

/// The subtitles of a SubRip file: the line of each one's times, and its text.
std::vector<Subtitle> ReadSubtitles(const std::filesystem::path& file)
{
    std::vector<Subtitle> subtitles;
    for (const std::string& line : Strings::SplitLines(Files::ReadText(file))) {
        // The arrow marks a line of times and opens a new subtitle; the lines that follow join its
        // text unless they are blank. A number before the first times is dropped, as no subtitle
        // exists yet to hold it.
        if (Strings::Contains(line, " --> ")) {
            subtitles.push_back({line, ""});
        } else if (!subtitles.empty() && !Strings::IsBlank(line)) {
            subtitles.back().text += line + "\n";
        }
    }
    return subtitles;
}

// A language without its own subtitles for a video shows the English ones.
TEST_F(SampleGameTest, EveryVideosSubtitlesAreInEveryLanguageOnTheEnglishTimesAndComeWithTheVideo)
{
    const PackedContent packed(Testing::BuildPath("content"));
    const Ref<PackContent> pack =
        PackContent::Parse(Files::ReadText(packed.packFolder / PackedContent::PACK_FILE_NAME));
    const std::string englishEnd = fmt::format("_{}.txt", CultureHelper::DEFAULT.name);
    int videos = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::SourcePath("content/Video"))) {
        const std::string name = entry.path().filename().string();
        // Only the English file stands for its video, and the other languages are reached from its
        // stem below. Otherwise a video would be counted once for each language.
        if (!name.ends_with(englishEnd)) {
            continue;
        }
        ++videos;
        // Cutting the ending off leaves the name that the languages share: with a culture named
        // xx, intro_xx.txt becomes intro.
        const std::filesystem::path stem = entry.path().parent_path() / name.substr(0, name.size() - englishEnd.size());
        const std::string asset = relative(stem, Testing::SourcePath("content")).generic_string();
        const std::vector<Subtitle> english = ReadSubtitles(entry.path());
        const std::string englishBundle =
            BundleHolding(*pack, fmt::format("{}_{}", asset, CultureHelper::DEFAULT.name), TypeOf<TextAsset>());
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            SCOPED_TRACE(fmt::format("{} in {}", asset, culture.name));
            const std::vector<Subtitle> subtitles =
                ReadSubtitles(fmt::format("{}_{}.txt", stem.string(), culture.name));
            // This has to be an assertion, because the loop below indexes both lists up to the
            // English size and would read a shorter translation past its end. A failure here ends
            // the whole test.
            ASSERT_EQ(subtitles.size(), english.size());
            for (std::size_t index = 0; index < english.size(); ++index) {
                EXPECT_EQ(subtitles[index].times, english[index].times);
                if (culture.name != CultureHelper::DEFAULT.name) {
                    EXPECT_NE(subtitles[index].text, english[index].text);
                }
            }
            EXPECT_EQ(BundleHolding(*pack, fmt::format("{}_{}", asset, culture.name), TypeOf<TextAsset>()),
                      englishBundle);
        }
    }
    // Without the count, a walk that finds no English file would pass without checking anything.
    // Adding a video means raising it.
    EXPECT_EQ(videos, 3);
}

TEST_F(SampleGameTest, TheStartingSquadWinsTheNormalCampaignButNotTheHardOne)
{
    // Fight takes its squad by value, so this one squad enters each mission unhurt and complete.
    const Side squad = StartingSquad();
    for (const uint32_t id : MissionIdsOf(CampaignsConfigModel::NORMAL_CAMPAIGN_ID)) {
        const MissionConfig& mission = *config.campaigns->missionsById.At(id);
        const Outcome outcome = Fight(squad, mission);
        const bool isFirstChapter = config.campaigns->chaptersById.At(mission.chapterId)->index == 0;
        EXPECT_GE(outcome.survivors, isFirstChapter ? 4 : 3) << mission.referenceId;
        // A lost fight can be short too, so this limit means something only together with the
        // survivors above. With a time-out of 120, the fight must take less than 60 seconds.
        EXPECT_LT(outcome.seconds, mission.objectiveTimeOut / 2) << mission.referenceId;
    }
    EXPECT_EQ(Fight(squad, config.Mission("HARD_01_02")).survivors, 0);
}

TEST_F(SampleGameTest, OnePassOfTheNormalCampaignNeverWaitsForALevel)
{
    int level = 1;
    int experience = 0;
    for (const uint32_t id : MissionIdsOf(CampaignsConfigModel::NORMAL_CAMPAIGN_ID)) {
        const MissionConfig& mission = *config.campaigns->missionsById.At(id);
        // The check comes before the mission's own reward is added, so the level must be reached
        // from the missions before it, each played once in the order of MissionIdsOf.
        EXPECT_GE(level, config.campaigns->chaptersById.At(mission.chapterId)->levelRequired) << mission.referenceId;

        const LootTable& table = *config.loot->FindTable(mission.reward);
        // The smallest quantity is counted, so the result holds for the unluckiest drops. The map
        // gives the reward's position in singleLootRewards.
        experience +=
            At(table.singleLootRewards, table.singleLootRewardIdToIndex.At(ItemIdHelper::COMMANDER_XP))->minQuantity;
        // One reward can lift several levels, hence the loop. If level 1 needs 10 and level 2
        // needs 20, then 35 points become 25 at level 2 and 5 at level 3.
        while (experience >= At(*config.levelUpThresholds, level)) {
            experience -= At(*config.levelUpThresholds, level++);
        }
    }
    EXPECT_GE(level, config.unlockables->unlockablesByType.At(UnlockableType::HARD)->value);
}

} // namespace Halberd
