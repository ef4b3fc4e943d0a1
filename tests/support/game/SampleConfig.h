#pragma once

#include "game/data/animation/AnimatorInfo.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantMusicInfo.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/TextTable.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/notifications/NotificationsConfigModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/tutorial/TutorialsConfigModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/data/weapons/WeaponsConfigModel.h"

namespace Testing {

using namespace Halberd;

/// The text of each configuration file, by resource path.
using ConfigFiles = OrderedMap<std::string, std::string>;

/// The configuration files that the build has made.
ConfigFiles ReadSampleFiles();

/// All the texts that the build has made for a culture.
TextTable ReadSampleTexts(const CultureInfoEx& culture = CultureHelper::DEFAULT);

/// The sample game, loaded through the real parsers into models of its own. It needs an engine, whose
/// Global<StatFormulas>() it fills, but no Game.
class SampleConfig
{
public:
    explicit SampleConfig(const ConfigFiles& files = ReadSampleFiles());

    /// By the names that the tables use: "Brannock", "NORMAL_01_06".
    const SoldierConfig& Soldier(std::string_view name) const;
    const MissionConfig& Mission(std::string_view reference) const;

    Ref<ConstantsConfigModel> constants = New<ConstantsConfigModel>();
    Ref<ItemsConfigModel> items = New<ItemsConfigModel>();
    Ref<GearsConfigModel> gears = New<GearsConfigModel>();
    Ref<SoldiersConfigModel> soldiers = New<SoldiersConfigModel>();
    Ref<WeaponsConfigModel> weapons = New<WeaponsConfigModel>();
    Ref<SoldierTrainingModel> training = New<SoldierTrainingModel>();
    Ref<OrdersConfigModel> orders = New<OrdersConfigModel>();
    Ref<UnlockablesConfigModel> unlockables = New<UnlockablesConfigModel>();
    Ref<CampaignsConfigModel> campaigns = New<CampaignsConfigModel>();
    Ref<LootTablesConfigModel> loot = New<LootTablesConfigModel>();
    Ref<BattlesConfigModel> battles = New<BattlesConfigModel>();
    Ref<GridsConfigModel> grids = New<GridsConfigModel>();
    Ref<ArenaConfigModel> arenas = New<ArenaConfigModel>();
    Ref<ObjectivesConfigModel> objectives = New<ObjectivesConfigModel>();
    Ref<DailyLoginRewardsConfigModel> dailyRewards = New<DailyLoginRewardsConfigModel>();
    Ref<LifetimeLoginRewardsConfigModel> lifetimeRewards = New<LifetimeLoginRewardsConfigModel>();
    Ref<GuildsConfigModel> guilds = New<GuildsConfigModel>();
    Ref<NotificationsConfigModel> notifications = New<NotificationsConfigModel>();
    Ref<TutorialsConfigModel> tutorials = New<TutorialsConfigModel>();
    Ref<CreditsConfigModel> credits = New<CreditsConfigModel>();

    // What the game keeps in its run-time models
    std::vector<std::string> loadingTips;
    std::vector<std::string> loadingBackgrounds;
    OrderedMap<uint32_t, ConstantMusicInfo> musicInfosById;
    std::vector<int> levelUpThresholds;
    std::vector<uint32_t> levelUpRewardLootTableIds;
    OrderedMap<uint32_t, std::vector<int>> itemIdToPlayerLevelCap;
    std::vector<uint32_t> preselectedOrderIds;
    OrderedMap<std::string, std::string> cohortNameById;
    AnimatorInfo animatorInfo;

private:
    void LoadConstants(const ConfigFiles& files);
    void LoadItems(const ConfigFiles& files);
    void LoadSoldiers(const ConfigFiles& files);
    void LoadPlayer(const ConfigFiles& files);
    void LoadCampaigns(const ConfigFiles& files);
    void LoadBattles(const ConfigFiles& files);
    void LoadFeatures(const ConfigFiles& files);
};

} // namespace Testing
