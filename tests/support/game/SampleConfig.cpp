/*
 * Reads the sample game's configuration from the build's content and parses it into the models
 * that tests use. ReadSampleFiles collects the texts, SampleFiles keeps them together with the
 * documents that several parsers share, and SampleConfig fills its models from both. Constants,
 * items and soldiers are loaded on construction, while the player, campaigns, battles and features
 * wait until Read asks for their part. Within a loader the order matters: indexes, groups and
 * sorted lists are made after the tables they draw on.
 */
#include "support/game/SampleConfig.h"

#include "base/files/Files.h"
#include "base/object/Global.h"
#include "game/data/abilities/BalancingConfigParser.h"
#include "game/data/abilities/TeamBonusParser.h"
#include "game/data/arenas/ArenaConfigParser.h"
#include "game/data/arenas/CoverTemplateConfigParser.h"
#include "game/data/battle-config/BattleParser.h"
#include "game/data/battle-config/BattleTechParser.h"
#include "game/data/campaigns/CampaignParser.h"
#include "game/data/catalogue/ItemParser.h"
#include "game/data/constants/ConstantParser.h"
#include "game/data/credits/CreditsParser.h"
#include "game/data/gear/GearItemsRecipeParser.h"
#include "game/data/gear/GearPiecesParser.h"
#include "game/data/grids/GridParser.h"
#include "game/data/guild/GuildParser.h"
#include "game/data/items/BundleItemParser.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/data/localization/LocalizationParser.h"
#include "game/data/login-rewards/DailyLoginParser.h"
#include "game/data/loot/LootTableParser.h"
#include "game/data/notifications/NotificationParser.h"
#include "game/data/objectives/ObjectiveConfigParser.h"
#include "game/data/orders/OrderParser.h"
#include "game/data/player/PlayerConfigParser.h"
#include "game/data/player/PlayerLevelDefineParser.h"
#include "game/data/soldiers/parsers/SoldierConfigParser.h"
#include "game/data/soldiers/parsers/SoldierEcoParser.h"
#include "game/data/soldiers/parsers/SoldierInfoParsers.h"
#include "game/data/soldiers/parsers/SoldierLoadoutParser.h"
#include "game/data/stats/CombatStatParser.h"
#include "game/data/tracking/SegmentationParser.h"
#include "game/data/tutorial/TutorialInfoParser.h"
#include "game/data/unlockables/UnlockableConfigParser.h"
#include "game/data/weapons/WeaponConfigParser.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "support/TestPaths.h"

namespace Testing {

using namespace ConfigHelper;

ConfigFiles ReadSampleFiles()
{
    ConfigFiles files;
    for (const std::string folder : {DATA_PATH, CONFIG_PATH}) {
        for (const auto& file : std::filesystem::directory_iterator(BuildPath("content/" + folder))) {
            // The key is the folder followed directly by the name without its extension, in the
            // form of "JSON/Data/Segmentation_Info". The folder constants must therefore end with
            // their separator. The iterator does not go down into subfolders.
            files.Add(folder + file.path().stem().string(), Files::Read(file));
        }
    }
    return files;
}

const SampleFiles& SampleFiles::OfTheBuild()
{
    // Read and parsed at the first call and kept until the program ends, so tests in one process
    // share a single copy.
    static const SampleFiles files(ReadSampleFiles());
    return files;
}

SampleFiles::SampleFiles(ConfigFiles texts) : _texts(std::move(texts))
{
    // The files that the sample reads as documents, each read by several parsers.
    for (const std::string_view path :
         {CONSTANT_CONFIG_RESOURCES_PATH, ITEM_CONFIG_RESOURCES_PATH, SOLDIER_ECO_INFO_RESOURCES_PATH,
          SOLDIER_ABILITIES_RESOURCES_PATH, SOLDIER_CONFIG_RESOURCES_PATH, SOLDIER_INFO_RESOURCES_PATH,
          STAT_DEFINE_RESOURCES_PATH}) {
        // Parsing here, once, spares the loaders from parsing the same text again. A loader can
        // ask for a document only if its path is in this list; for other files it takes the text.
        _documentsByPath.Add(std::string(path), Json::Parse(Text(path)));
    }
    // Comes after the loop, which stores the document that the rows are read from.
    _soldierRows = SoldierConfigParser::ReadRows(Document(SOLDIER_CONFIG_RESOURCES_PATH));
}

TextTable ReadSampleTexts(const CultureInfoEx& culture)
{
    std::vector<std::string> contents;
    // The path depends on the file and on the culture, and the extension is added because these
    // files are read directly and not through the keys of ConfigFiles.
    const auto read = [&](const char* file) {
        const std::string path = LocalizationFiles::GetPath(file, culture) + JSON_EXTENSION;
        contents.push_back(Files::Read(BuildPath("content/" + path)));
    };
    // The contents reach the parser in this order, the unbundled files before the bundled ones.
    std::ranges::for_each(LocalizationFiles::UnbundledPaths, read);
    std::ranges::for_each(LocalizationFiles::BundledPaths, read);
    return LocalizationParser::Parse(contents, false);
}

SampleConfig::SampleConfig(const SampleFiles& files) : _files(files)
{
    // These three are loaded at once; the remaining parts cost time only in the tests that read
    // them.
    LoadConstants();
    LoadItems();
    LoadSoldiers();
}

void SampleConfig::Read(Part part) const
{
    // Each part's loader, in the order of `Part`.
    static constexpr std::array LOADERS = {&SampleConfig::LoadPlayer, &SampleConfig::LoadCampaigns,
                                           &SampleConfig::LoadBattles, &SampleConfig::LoadFeatures};
    // Keeps the flags and the loaders equal in number: a part that gets a flag but no loader does
    // not compile.
    static_assert(LOADERS.size() == std::tuple_size_v<decltype(_isRead)>);

    const size_t index = static_cast<size_t>(part);
    // A reference into the array, so that setting it below marks the part as read. The method is
    // const because reading on demand does not change what a caller sees.
    bool& isRead = _isRead.at(index);
    if (isRead) {
        return;
    }
    // Before the loading, which reaches the part's own models.
    isRead = true;
    (this->*LOADERS.at(index))();
}

const SoldierConfig& SampleConfig::Soldier(std::string_view name) const
{
    // Goes through the soldiers one by one, since they are keyed by id and not by name. The first
    // match is returned, and a name without one throws.
    for (const auto& [id, soldier] : soldiers->soldiersById) {
        if (soldier->FirstNameSystem() == name) {
            return *soldier;
        }
    }
    throw KeyNotFoundError("The sample game has no soldier " + std::string(name));
}

const MissionConfig& SampleConfig::Mission(std::string_view reference) const
{
    // Two steps: the reference gives the mission's id, and the id gives the mission.
    return *campaigns->missionsById.At(campaigns->missionIdsByReference.At(reference));
}

void SampleConfig::LoadConstants()
{
    // One document fills several tables: the constants, the loading tips and backgrounds, the
    // missions with ability cinematics and the music.
    ConstantParser::ParseDocument(_files.Document(CONSTANT_CONFIG_RESOURCES_PATH), constants->constantsById,
                                  loadingTips, loadingBackgrounds, constants->abilityCinematicMissionIdsBySoldierId,
                                  musicInfosById);
    // Needs the constants that the line above has parsed.
    constants->FillLists();
}

void SampleConfig::LoadItems()
{
    const Json& itemFile = _files.Document(ITEM_CONFIG_RESOURCES_PATH);
    ItemParser::ParseDocument(itemFile, *items);
    // The item file is read twice, for the items and then for the gear pieces, which go into a
    // model of their own.
    GearPiecesParser::ParseDocument(itemFile, gears->gearItemsById);
    // Bundles are parsed into the tables of items, so the plain items have to be there first.
    BundleItemParser::ParseBundles(items->itemsById, items->itemIdsByType, _files.Text(BUNDLE_DEFINE_RESOURCES_PATH));

    const Json& economyFile = _files.Document(SOLDIER_ECO_INFO_RESOURCES_PATH);
    // The root is read once and serves both the recipes and the stats.
    const GearRecipeRoot recipes = GearItemsRecipeParser::ParseRootDocument(economyFile);
    GearItemsRecipeParser::ParseRecipes(recipes, gears->itemRecipesById);
    // The stats go to the gear pieces parsed above, so this cannot move before them.
    GearItemsRecipeParser::ParseStats(recipes, gears->gearItemsById);
    // Last, so that the index covers the gear in its finished form.
    items->IndexItems(gears->gearItemsById);
}

void SampleConfig::LoadSoldiers()
{
    const Json& abilities = _files.Document(SOLDIER_ABILITIES_RESOURCES_PATH);
    BalancingConfigParser::ParseDocument(abilities, soldiers->abilityBalancingsById, soldiers->teamBonusBalancingById);
    TeamBonusParser::ParseDocument(abilities, soldiers->teamBonusesById);
    // The rows were read with the files, so a further SampleConfig adds them without reading the
    // document again.
    SoldierConfigParser::AddRows(_files.SoldierRows(), soldiers->soldiersById);

    const SoldierInfoRoot info = SoldierLayerParser::ParseRootDocument(_files.Document(SOLDIER_INFO_RESOURCES_PATH));
    SoldierLayerParser::Parse(info, *soldiers);
    FactionStringIdParser::Parse(info, soldiers->factionsStringIdByUintId);
    // The parser stores the overviews itself and returns the ratings by soldier, which are then
    // put on the soldiers. The soldiers must have been added by now, as they are looked up by id.
    for (const auto& [soldierId, ratings] : SoldierOverviewConfigParser::Parse(info, soldiers->overviewsById)) {
        soldiers->soldiersById.At(soldierId)->overviewValues = ratings;
    }

    const SoldierEcoInfoRoot economy =
        SoldierEcoParser::ParseRootDocument(_files.Document(SOLDIER_ECO_INFO_RESOURCES_PATH));
    SoldierEcoParser::ParseLevels(economy, soldiers->levelThresholds);
    SoldierEcoParser::ParseTiers(economy, soldiers->tiersById, soldiers->soldierRankMax);
    // The materials come from the soldiers' economy file but belong to the training model.
    SoldierEcoParser::ParseTrainingMaterials(economy, training->trainingMaterials);

    const Json& stats = _files.Document(STAT_DEFINE_RESOURCES_PATH);
    WeaponConfigParser::ParseFireTypeDocument(stats, weapons->weaponFiretypeById);
    // The formulas go to a global object and not to this configuration, so configurations in one
    // process share them.
    CombatStatParser::ParseDocument(stats, soldiers->statDescriptionsById, Global<StatFormulas>());
    soldiers->InitSorting();
}

void SampleConfig::LoadPlayer() const
{
    // One text feeds the levels, the energies, the orders and the player's unlockables.
    const std::string& economy = _files.Text(PLAYER_ECO_INFO_RESOURCES_PATH);
    const PlayerLevelDefineParser::Root levels = PlayerLevelDefineParser::ParseRoot(economy);
    PlayerLevelDefineParser::Parse(levels.levels, levelUpThresholds, levelUpRewardLootTableIds);
    PlayerLevelDefineParser::Parse(levels.energies, itemIdToPlayerLevelCap);

    std::vector<Ref<OrderConfig>> orderList;
    OrderParser::Parse(economy, orderList);
    // The parser gives a plain list, which is turned into a table by id here.
    for (const Ref<OrderConfig>& order : orderList) {
        orders->ordersById.Add(order->id, order);
    }
    preselectedOrderIds.Get() = PlayerConfigParser::Parse(_files.Text(PLAYER_CONFIG_DATA_RESOURCES_PATH));

    UnlockableConfigParser::ParsePlayerUnlockables(economy, unlockables->unlockablesByType);
    // The soldiers' unlockables join the player's in the same table, and the grouping below needs
    // both.
    UnlockableConfigParser::ParseSoldierUnlockables(_files.Text(SOLDIER_ECO_INFO_RESOURCES_PATH),
                                                    unlockables->unlockablesByType);
    unlockables->GroupByUpgradeMetric();
}

void SampleConfig::LoadCampaigns() const
{
    std::vector<Ref<CampaignConfig>> campaignList;
    std::vector<Ref<ChapterConfig>> chapters;
    std::vector<Ref<MissionConfig>> missions;
    // The parser gives three flat lists, from which FillCollections makes the model's tables.
    CampaignParser::Parse(_files.Text(CAMPAIGN_CONFIG_RESOURCES_PATH), campaignList, chapters, missions);
    campaigns->FillCollections(campaignList, chapters, missions);

    loot->Fill(LootTableParser::ParseLootTableInfoRoot(_files.Text(LOOT_TABLE_CONFIG_RESOURCES_PATH)));
    // Reads the campaigns, so both they and the loot tables must be filled before it.
    loot->IndexCampaignRewards(*campaigns);
}

void SampleConfig::LoadBattles() const
{
    SoldierLoadoutParser::Parse(_files.Text(LOADOUT_DATA_RESOURCES_PATH), battles->soldierLoadoutsById);
    BattleParser::Parse(_files.Text(BATTLE_CONFIG_RESOURCES_PATH), battles->battlesById);

    // The battle techniques, the grids and the grids' bonuses stand in the same file.
    const std::string& format = _files.Text(BATTLE_DATA_RESOURCES_PATH);
    BattleTechParser::Parse(format, battles->battleTechById);
    GridParser::ParseGridData(format, grids->idToGridConfig);
    GridParser::ParseBonusData(format, grids->idToBonus);

    // The arena file is used twice: alone for the spawn positions, then together with the arena
    // data for the arenas themselves.
    ArenaConfigParser::ParseSpawns(_files.Text(ARENA_CONFIG_RESOURCES_PATH), arenas->spawnPositions);
    ArenaConfigParser::Parse(_files.Text(ARENA_CONFIG_RESOURCES_PATH), _files.Text(ARENA_DATA_RESOURCES_PATH), *arenas);
    CoverTemplateConfigParser::Parse(_files.Text(COVER_TEMPLATE_RESOURCES_PATH), arenas->coverTemplatesByName);
    animatorInfo.Get() = AnimatorInfoParser::Parse(_files.Text(ANIMATOR_INFO_RESOURCES_PATH));
}

void SampleConfig::LoadFeatures() const
{
    ObjectiveConfigParser::Parse(_files.Text(OBJECTIVE_INFO_RESOURCES_PATH), objectives->objectivesById,
                                 objectives->objectivesGroupById, objectives->sortedObjectiveGroupIds,
                                 objectives->objectiveActionsById);
    // Works on the objectives, groups and actions that the parser has just stored.
    objectives->BuildHierarchy();

    // One file gives both the daily rewards and the lifetime login rewards, which are kept in
    // separate models.
    DailyLoginParser::Parse(_files.Text(DAILY_REWARD_RESOURCES_PATH), dailyRewards->setConfigs,
                            lifetimeRewards->lifetimeLoginRewardConfigs, dailyRewards->dailyRewardsById);
    GuildParser::Parse(_files.Text(GUILD_PVP_RESOURCES_PATH), *guilds);
    NotificationParser::Parse(_files.Text(NOTIFICATION_CONFIG_RESOURCES_PATH), notifications->notificationsByType);
    TutorialInfoParser::Parse(_files.Text(TUTORIAL_CONFIG_RESOURCES_PATH), *tutorials, true);
    SegmentationParser::Parse(SegmentationParser::ParseRoot(_files.Text("JSON/Data/Segmentation_Info")).cohorts,
                              cohortNameById);

    // This parser reports failure by its result, which is turned into an exception so that
    // unreadable credits stop the test instead of leaving an empty list.
    if (!CreditsParser::TryParse(_files.Text(CREDITS_TEXT_ASSET_PATH), credits->rawCreditsData)) {
        throw FormatError("The credits cannot be read");
    }
    credits->PopulateCredits();
}

} // namespace Testing
