#pragma once

#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatFormulas.h"
#include "game/data/training/TrainingMaterialItemConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "server/GuildWarRules.h"
#include "server/Namespace.h"
#include "server/PvpSeasonRules.h"
#include "server/ServiceTexts.h"
#include "server/StoreCatalog.h"
#include "server/events/EventCatalog.h"
#include "server/gacha/GachaRule.h"
#include "server/guilds/GuildStore.h"

#include <filesystem>

namespace GameServer {

/// Quantities by item.
using Items = OrderedMap<uint32_t, int>;

/// A kind of message of the day. Its name is a text key.
struct MessageType
{
    std::string id;
    std::string baseType;
    std::string name;
    std::string icon;
    int priority = 0;
    int maxShown = 0;
};

/// A message of the day of the game's own. Its texts are keys; it runs for `days` from the day it is asked for.
struct MessageOfTheDay
{
    std::string id;
    std::string typeId;
    std::string title;
    std::string body;
    std::string image;
    std::string buttonCaption;
    std::string gameMode;
    /// 0 for none.
    uint32_t soldierId = 0;
    int priority = 0;
    int days = 0;
    /// 0 for no limit.
    int maxViews = 0;
};

/// The server's own copy of the game's configuration. Any thread may load it once the build switches are made, which
/// the parsers read. It never changes afterwards, and shares nothing with the client's models.
class Rules
{
public:
    /// Throws when a file of the compiled content is missing or damaged.
    explicit Rules(std::filesystem::path contentFolder);

    /// Rounded towards zero, as the client does.
    int IntConstant(uint32_t constantId) const { return static_cast<int>(constants.At(constantId)); }

    int MaxPlayerLevel() const;

    /// What refills bring a player of this level up to.
    int ItemCap(uint32_t itemId, int playerLevel) const;

    /// Nothing is drawn: a table gives the most of each of its items. Table 0 gives nothing.
    Items OpenTable(uint32_t lootTableId, bool isFirstTime = false) const;

    /// Adds an item to some loot. A soldier's full token comes with the tokens that recruit them.
    void AddLoot(Items& loot, uint32_t itemId, int quantity) const;

    /// Sets the soldier's power as the client works it out from their level, rank, gear and weapon, and returns it.
    /// Records do not keep it. A soldier that the configuration lacks has none.
    int WorkOutPower(SoldierProgression& soldier) const;

    OrderedMap<uint32_t, float> constants;
    ItemsConfigModel items;
    GearsConfigModel gears;
    SoldiersConfigModel soldiers;
    StatFormulas statFormulas;
    std::vector<Ref<TrainingMaterialItemConfig>> trainingMaterials;
    CampaignsConfigModel campaigns;
    LootTablesConfigModel lootTables;
    UnlockablesConfigModel unlockables;
    ObjectivesConfigModel objectives;
    DailyLoginRewardsConfigModel dailyRewards;
    LifetimeLoginRewardsConfigModel lifetimeRewards;
    OrderedMap<uint32_t, Ref<OrderConfig>> ordersByReference;
    GachaCatalog gachas;
    PvpSeasonRules pvp;
    StoreCatalog store;
    ServiceTexts serviceTexts;
    EventCatalog events;

    // By the player's level
    std::vector<int> levelUpThresholds;
    std::vector<uint32_t> levelUpLootTableIds;

    // What a new player has
    Items startingItems;
    OrderedMap<int, uint32_t> startingSoldierIdsByCell;
    std::vector<uint32_t> startingOrderReferences;
    std::vector<InboxMail> startingMails;

    // Guilds
    std::vector<SampleGuild> sampleGuilds;

    /// The client's own reading of the guild tables: assignments, their missions, the unlock prices and what a request
    /// for a soldier's tokens may be given, by the soldier's tier and rank.
    GuildsConfigModel guilds;
    GuildWarRules guildWar;

    /// What moderation masks, in the case of the table.
    std::vector<std::string> forbiddenWords;

    // What the game publishes
    std::vector<MessageType> messageTypes;
    std::vector<MessageOfTheDay> messagesOfTheDay;

private:
    std::string ReadFile(std::string_view path) const;
    Json ReadDocument(std::string_view path) const;

    void LoadConstants();
    void LoadItems();
    void LoadSoldiers();
    void LoadCampaigns();
    void LoadPlayerEconomy();
    void LoadRewards();
    void LoadStartingKit(const Json& file);
    void LoadGuilds();
    void LoadModeration(const Json& file);
    void LoadMessagesOfTheDay();
    void LoadGachas();
    void LoadArena();
    void LoadStore();
    void LoadEvents();

    std::filesystem::path _contentFolder;
    OrderedMap<uint32_t, std::vector<int>> _capsByItemId;
};

} // namespace GameServer
