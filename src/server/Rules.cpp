/*
 * Fills the tables of the game's configuration from JSON documents under the content folder and
 * answers a few questions that combine those tables. The constructor runs the load steps one after
 * another; each reads a document, gives it to a parser and keeps the result in the members, so an
 * exception in one of them leaves no object at all. Some steps also index or link what was parsed,
 * and must do so after the parsing. The const queries then work on the filled tables: loot goes
 * from a table through AddLoot, caps come from two sources, and a soldier's power is worked out on
 * demand.
 */
#include "server/Rules.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/json/JsonConversions.h"
#include "game/data/SheetRows.h"
#include "game/data/campaigns/CampaignParser.h"
#include "game/data/catalogue/ItemParser.h"
#include "game/data/constants/ConstantParser.h"
#include "game/data/gear/GearItemsRecipeParser.h"
#include "game/data/gear/GearPiecesParser.h"
#include "game/data/guild/GuildParser.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/login-rewards/DailyLoginParser.h"
#include "game/data/loot/LootTableParser.h"
#include "game/data/objectives/ObjectiveConfigParser.h"
#include "game/data/orders/OrderParser.h"
#include "game/data/player/PlayerConfigParser.h"
#include "game/data/player/PlayerLevelDefineParser.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/parsers/SoldierConfigParser.h"
#include "game/data/soldiers/parsers/SoldierEcoParser.h"
#include "game/data/stats/CombatStatParser.h"
#include "game/data/unlockables/UnlockableConfigParser.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/helpers/paths/ConfigHelper.h"

namespace GameServer {

namespace {

// Paths are relative to the content folder and carry no extension, because ReadFile appends
// ".json".
constexpr char MESSAGES_OF_THE_DAY_PATH[] = "JSON/Data/Message_Info";

} // namespace

using namespace ConfigHelper;

namespace {

/// Only the server reads it: the game learns of the offers from the server's answers.
constexpr char STORE_INFO_PATH[] = "JSON/Data/Store_Info";
constexpr char EVENT_INFO_PATH[] = "JSON/Data/Event_Info";

} // namespace

// Members are initialised in the order of their declaration, and serviceTexts is declared before
// _contentFolder. It therefore copies the path before the path is moved away; declaring
// _contentFolder first would hand serviceTexts a path that was already moved from.
Rules::Rules(std::filesystem::path contentFolder)
    : serviceTexts(contentFolder), _contentFolder(std::move(contentFolder))
{
    LoadConstants();
    LoadItems();
    LoadSoldiers();
    LoadCampaigns();
    LoadPlayerEconomy();
    LoadRewards();
    // Read once and shared, since both the starting kit and the moderation words are sheets of
    // this document.
    const Json playerConfig = ReadDocument(PLAYER_CONFIG_DATA_RESOURCES_PATH);
    LoadStartingKit(playerConfig);
    LoadGuilds();
    LoadModeration(playerConfig);
    LoadMessagesOfTheDay();
    LoadGachas();
    LoadArena();
    LoadStore();
    LoadEvents();
}

// The thresholds are indexed by level and include an entry for level 0, so the last index is the
// highest level: 61 entries give 60. An empty table would give -1.
int Rules::MaxPlayerLevel() const
{
    return Count(levelUpThresholds) - 1;
}

// A cap that depends on the level, from the player economy, wins over the item's own refresh
// entry. The level indexes the caps directly. An item whose maximum is unset gets the largest int,
// so a caller that adds to the result can overflow.
int Rules::ItemCap(uint32_t itemId, int playerLevel) const
{
    if (const std::vector<int>* capsByLevel = _capsByItemId.Find(itemId)) {
        return At(*capsByLevel, playerLevel);
    }
    const int cap = items.itemRefreshesById.At(itemId).maxValue;
    return cap == UNSET_INT ? std::numeric_limits<int>::max() : cap;
}

// The first-time bonus comes on top of the maximum: a reward with a maximum of 3 and a first drop
// of 2 gives 5 the first time and 3 afterwards. A reward with a maximum of 0 and a first drop of 1
// shows up only the first time. Totals of zero or less leave no entry, and an item that several
// rewards name adds up.
Items Rules::OpenTable(uint32_t lootTableId, bool isFirstTime) const
{
    Items loot;
    // Must come before the lookup, as 0 means no table and is not looked up as an id.
    if (lootTableId == 0) {
        return loot;
    }
    for (const Ref<LootReward>& reward : lootTables.lootTablesById.At(lootTableId)->singleLootRewards) {
        if (const int quantity = reward->maxQuantity + (isFirstTime ? reward->firstDropQuantity : 0); quantity > 0) {
            AddLoot(loot, reward->itemId, quantity);
        }
    }
    return loot;
}

void Rules::AddLoot(Items& loot, uint32_t itemId, int quantity) const
{
    loot.GetOrAdd(itemId) += quantity;
    // The null fallback lets an id that the items' table lacks count as plain loot, without
    // tokens.
    if (const auto* fullToken = Cast<FullTokenItemConfig>(items.itemsById.GetOr(itemId, nullptr))) {
        const TierConfig& tier = soldiers.GetSoldierTier(fullToken->soldierId);
        // The price is the one of the rank at which the soldier's tier starts. If that is 30
        // tokens, 2 full tokens add 60 tokens beside the 2 full tokens themselves.
        loot.GetOrAdd(items.tokenIdsBySoldierId.At(fullToken->soldierId)) += quantity * At(tier.tokens, tier.startRank);
    }
}

int Rules::WorkOutPower(SoldierProgression& soldier) const
{
    // Cleared first, so that a soldier without a configuration returns 0 and not a power left from
    // earlier.
    soldier.power = 0;
    if (const Ref<SoldierConfig>* config = soldiers.soldiersById.Find(soldier.soldierId)) {
        // A copy, because the stats are passed on to be updated while the configuration is shared
        // by every soldier of this id.
        Stat stats = (*config)->rawStat;
        soldier.UpdateStat(stats, **config, {}, /*updatePower=*/true, statFormulas);
    }
    return soldier.power;
}

// The extension is appended and replaces nothing, so a dot in a file's name would survive.
// "JSON/Data/Store_Info" becomes "JSON/Data/Store_Info.json" in the content folder.
std::string Rules::ReadFile(std::string_view path) const
{
    return Files::ReadText((_contentFolder / path).concat(".json"));
}

Json Rules::ReadDocument(std::string_view path) const
{
    return Json::Parse(ReadFile(path));
}

// The parser fills five collections in one pass. Only the constants are kept; the other four are
// locals that end with this call.
void Rules::LoadConstants()
{
    std::vector<std::string> tips;
    std::vector<std::string> backgrounds;
    OrderedMap<uint32_t, uint32_t> cinematics;
    OrderedMap<uint32_t, ConstantMusicInfo> music;
    ConstantParser::Parse(ReadFile(CONSTANT_CONFIG_RESOURCES_PATH), constants, tips, backgrounds, cinematics, music);
}

void Rules::LoadItems()
{
    const Json file = ReadDocument(ITEM_CONFIG_RESOURCES_PATH);
    ItemParser::ParseDocument(file, items);
    GearPiecesParser::ParseDocument(file, gears.gearItemsById);
    // Indexing takes the gear pieces too, so it has to follow both parsers.
    items.IndexItems(gears.gearItemsById);
}

void Rules::LoadSoldiers()
{
    SoldierConfigParser::Parse(ReadFile(SOLDIER_CONFIG_RESOURCES_PATH), soldiers.soldiersById);
    CombatStatParser::Parse(ReadFile(GetCorrectPopulationPath(STAT_DEFINE_RESOURCES_PATH)),
                            soldiers.statDescriptionsById, statFormulas);

    // One document supplies the level thresholds, the tiers, the training materials and the gear
    // recipes. AddLoot depends on the tiers read here for its token counts.
    const Json economyFile = ReadDocument(SOLDIER_ECO_INFO_RESOURCES_PATH);
    const auto economy = SoldierEcoParser::ParseRootDocument(economyFile);
    SoldierEcoParser::ParseLevels(economy, soldiers.levelThresholds);
    SoldierEcoParser::ParseTiers(economy, soldiers.tiersById, soldiers.soldierRankMax);
    SoldierEcoParser::ParseTrainingMaterials(economy, trainingMaterials);
    GearItemsRecipeParser::ParseRecipes(GearItemsRecipeParser::ParseRootDocument(economyFile), gears.itemRecipesById);
}

void Rules::LoadCampaigns()
{
    std::vector<Ref<CampaignConfig>> campaignList;
    std::vector<Ref<ChapterConfig>> chapters;
    std::vector<Ref<MissionConfig>> missions;
    CampaignParser::Parse(ReadFile(CAMPAIGN_CONFIG_RESOURCES_PATH), campaignList, chapters, missions);
    // The parser gives three flat lists; the model is filled from them together, once all are
    // complete.
    campaigns.FillCollections(campaignList, chapters, missions);
}

void Rules::LoadPlayerEconomy()
{
    const Json file = ReadDocument(PLAYER_ECO_INFO_RESOURCES_PATH);
    const auto economy = PlayerLevelDefineParser::ParseRootDocument(file);
    PlayerLevelDefineParser::Parse(economy.levels, levelUpThresholds, levelUpLootTableIds);
    // This overload fills the caps by level that ItemCap consults before an item's own maximum.
    PlayerLevelDefineParser::Parse(economy.energies, _capsByItemId);
    UnlockableConfigParser::ParsePlayerUnlockablesDocument(file, unlockables.unlockablesByType);

    std::vector<Ref<OrderConfig>> orders;
    OrderParser::ParseDocument(file, orders);
    for (const Ref<OrderConfig>& order : orders) {
        // Keyed by CRC, the form into which LoadStartingKit also turns the ids of the starting
        // orders.
        ordersByReference.Add(order->idCRC, order);
    }
}

void Rules::LoadRewards()
{
    lootTables.Fill(LootTableParser::ParseLootTableInfoRoot(ReadFile(LOOT_TABLE_CONFIG_RESOURCES_PATH)));
    DailyLoginParser::Parse(ReadFile(DAILY_REWARD_RESOURCES_PATH), dailyRewards.setConfigs,
                            lifetimeRewards.lifetimeLoginRewardConfigs, dailyRewards.dailyRewardsById);
    ObjectiveConfigParser::Parse(ReadFile(OBJECTIVE_INFO_RESOURCES_PATH), objectives.objectivesById,
                                 objectives.objectivesGroupById, objectives.sortedObjectiveGroupIds,
                                 objectives.objectiveActionsById);
    // Comes last, since it works on the objectives and groups that the parser has just filled in.
    objectives.BuildHierarchy();
}

void Rules::LoadStartingKit(const Json& file)
{
    for (const uint32_t orderId : PlayerConfigParser::ParseDocument(file)) {
        // An id of 0 stands for no order and would otherwise be looked up among the CRCs.
        if (orderId != 0) {
            startingOrderReferences.push_back(OrderIdHelper::OrderIdToCRC().At(static_cast<int>(orderId)));
        }
    }

    ForEachRow(file, "Starting_Soldiers", [&](const Json& row) {
        startingSoldierIdsByCell.Add(ConvertTo<int>(row.At("Cell")), ConvertTo<uint32_t>(row.At("Soldier_CRC")));
    });
    ForEachRow(file, "Starting_Items", [&](const Json& row) {
        startingItems.Add(ConvertTo<uint32_t>(row.At("Item_ID_CRC")), ConvertTo<int>(row.At("Quantity")));
    });
    ForEachRow(file, "Starting_Mails", [&](const Json& row) {
        InboxMail mail{.id = ConvertTo<std::string>(row.At("Mail_ID")),
                       .title = ConvertTo<std::string>(row.At("loc_title")),
                       .subtitle = ConvertTo<std::string>(row.At("loc_subtitle")),
                       .body = ConvertTo<std::string>(row.At("loc_body")),
                       .banner = ConvertTo<std::string>(row.At("Banner")),
                       .expiry = ConvertTo<int>(row.At("Expiry")),
                       .important = ConvertTo<bool>(row.At("Important"))};
        // The gift is optional in two ways: the column may be absent, or hold 0. The quantity is
        // read only when there is a gift, so a mail without one needs none.
        const Json* giftItem = row.Find("Gift_Item_CRC");
        if (giftItem && ConvertTo<uint32_t>(*giftItem) != 0) {
            mail.gift.Add(ConvertTo<uint32_t>(*giftItem), ConvertTo<int>(row.At("Gift_Quantity")));
        }
        startingMails.push_back(std::move(mail));
    });
}

void Rules::LoadGuilds()
{
    const Json file = ReadDocument(GUILD_PVP_RESOURCES_PATH);
    GuildParser::ParseDocument(file, guilds);
    guildWar = GuildWarRules::Read(file);

    // The guilds have to be read before their members, who are attached to them by id in the next
    // pass.
    ForEachRow(file, "Sample_Guilds", [&](const Json& row) {
        SampleGuild sample;
        GuildRecord& guild = sample.guild;
        guild.id = ConvertTo<std::string>(row.At("Guild_ID"));
        guild.name = ConvertTo<std::string>(row.At("Name"));
        guild.state = ConvertTo<int>(row.At("State"));
        guild.country = ConvertTo<std::string>(row.At("Country"));
        guild.icon = ConvertTo<std::string>(row.At("Icon"));
        guild.description = ConvertTo<std::string>(row.At("Description"));
        guild.motd = ConvertTo<std::string>(row.At("Motd"));
        sampleGuilds.push_back(std::move(sample));
    });
    ForEachRow(file, "Sample_Guild_Members", [&](const Json& row) {
        const auto guildId = ConvertTo<std::string>(row.At("Guild_ID"));
        // The iterator stays valid while the row is handled, because this pass adds members to the
        // guilds but no guild to the list.
        const auto sample = std::ranges::find(sampleGuilds, guildId, [](const SampleGuild& s) { return s.guild.id; });
        if (sample == sampleGuilds.end()) {
            throw FormatError("A sample guild member belongs to no sample guild: " + guildId);
        }
        GuildMemberRecord member;
        member.username = ConvertTo<std::string>(row.At("Username"));
        member.rank = static_cast<GuildRank>(ConvertTo<int>(row.At("Rank")));
        member.level = ConvertTo<int>(row.At("Level"));
        member.power = ConvertTo<int>(row.At("Power"));
        member.pvpPoints = ConvertTo<int>(row.At("Pvp_Points"));
        member.portrait = std::to_string(ConvertTo<uint32_t>(row.At("Portrait_CRC")));
        member.totalDonation = ConvertTo<int>(row.At("Donations"));
        // Both numbers rest on the count before this member is added. The first member of guild
        // "A" gets hashtag 1001 and id "sample-A-1", the second 1002 and "sample-A-2". The ids
        // thus follow the order of the rows, and reordering the sheet gives members other ids.
        member.hashtag = sample->guild.members.Size() + 1001;
        member.isSample = true;
        const std::string memberId = "sample-" + guildId + "-" + std::to_string(sample->guild.members.Size() + 1);
        sample->guild.members.Add(memberId, member);
        // One entry for each member added, in the order of the rows; the two must be added
        // together to stay in step.
        sample->memberDays.push_back(ConvertTo<int>(row.At("Days")));
    });
}

void Rules::LoadModeration(const Json& file)
{
    ForEachRow(file, "Moderation_Words",
               [&](const Json& row) { forbiddenWords.push_back(ConvertTo<std::string>(row.At("Word"))); });
}

void Rules::LoadMessagesOfTheDay()
{
    const Json file = ReadDocument(MESSAGES_OF_THE_DAY_PATH);
    ForEachRow(file, "Message_Type_Define", [&](const Json& row) {
        messageTypes.push_back({.id = ConvertTo<std::string>(row.At("Type_ID")),
                                .baseType = ConvertTo<std::string>(row.At("Base_Type")),
                                .name = ConvertTo<std::string>(row.At("loc_name")),
                                .icon = ConvertTo<std::string>(row.At("Icon")),
                                .priority = ConvertTo<int>(row.At("Priority")),
                                .maxShown = ConvertTo<int>(row.At("Max_Shown"))});
    });
    ForEachRow(file, "Message_Define", [&](const Json& row) {
        const Json* soldier = row.Find("Soldier_CRC");
        // The button column only decides whether there is a button. Its caption comes from another
        // column, which is read only when there is one; otherwise the caption stays empty.
        const bool hasButton = !ConvertTo<std::string>(row.At("Button")).empty();
        messagesOfTheDay.push_back(
            {.id = ConvertTo<std::string>(row.At("Message_ID")),
             .typeId = ConvertTo<std::string>(row.At("Type_ID")),
             .title = ConvertTo<std::string>(row.At("loc_title")),
             .body = ConvertTo<std::string>(row.At("loc_body")),
             .image = ConvertTo<std::string>(row.At("Image")),
             .buttonCaption = hasButton ? ConvertTo<std::string>(row.At("loc_button")) : std::string(),
             .gameMode = ConvertTo<std::string>(row.At("Game_Mode")),
             .soldierId = soldier ? ConvertTo<uint32_t>(*soldier) : 0,
             .priority = ConvertTo<int>(row.At("Priority")),
             .days = ConvertTo<int>(row.At("Days")),
             .maxViews = ConvertTo<int>(row.At("Max_Views"))});
    });
}

// Like the arena, the store and the events below, the gachas are read by their own class, which is
// given nothing but the document.
void Rules::LoadGachas()
{
    gachas = GachaCatalog::Parse(ReadDocument(GACHA_CONFIG_PATH));
}

void Rules::LoadArena()
{
    pvp = PvpSeasonRules::Read(ReadDocument(PVP_INFO_RESOURCES_PATH));
}

void Rules::LoadStore()
{
    store = StoreCatalog::Read(ReadDocument(STORE_INFO_PATH));
}

void Rules::LoadEvents()
{
    events = EventCatalog::Read(ReadDocument(EVENT_INFO_PATH));
}

} // namespace GameServer
