#pragma once

#include "base/json/Json.h"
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
#include "game/data/soldiers/parsers/SoldierConfigV2.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/tutorial/TutorialsConfigModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/data/weapons/WeaponsConfigModel.h"

#include <array>
#include <memory>

namespace Testing {

using namespace Halberd;

/// The text of each configuration file, by resource path.
using ConfigFiles = OrderedMap<std::string, std::string>;

/// The configuration files that the build has made.
ConfigFiles ReadSampleFiles();

/// The build's configuration files, read and parsed once in a process: the files do not change while the tests run, and
/// parsing them again was most of what a short case did. Nothing of it changes once made, and every case still builds
/// models of its own from the documents, so no case sees what another has changed.
class SampleFiles
{
public:
    /// The files of the build, read the first time that a process asks for them.
    static const SampleFiles& OfTheBuild();

    explicit SampleFiles(ConfigFiles texts);
    SampleFiles(const SampleFiles&) = delete;
    SampleFiles& operator=(const SampleFiles&) = delete;

    /// By resource path, as ConfigHelper names them. Throws for a file that the build has not made.
    const std::string& Text(std::string_view path) const { return _texts.At(path); }
    /// One of the files that the sample reads as documents. Throws for any other.
    const Json& Document(std::string_view path) const { return _documentsByPath.At(path); }
    /// The soldiers' rows as their document holds them, read once: reading them was half of what a case spent loading
    /// the sample.
    const std::vector<SoldierConfigV2>& SoldierRows() const { return _soldierRows; }

private:
    ConfigFiles _texts;
    OrderedMap<std::string, Json> _documentsByPath;
    std::vector<SoldierConfigV2> _soldierRows;
};

/// All the texts that the build has made for a culture.
TextTable ReadSampleTexts(const CultureInfoEx& culture = CultureHelper::DEFAULT);

/// The sample game, loaded through the real parsers into models of its own. It needs an engine, whose
/// Global<StatFormulas>() it fills, but no Game.
///
/// The constants, the items and the soldiers, which nearly every case reads, are read at once. The rest is read a part
/// at a time, the first time a case reaches one of its models or tables, since most cases never do.
class SampleConfig
{
public:
    /// The parts that are read when first reached, each with the models and tables that its files fill.
    enum class Part
    {
        PLAYER,
        CAMPAIGNS,
        BATTLES,
        FEATURES,
    };

    /// A model or a table of a part, read with the rest of its part on first use. It is followed as the Ref or the
    /// value that it holds: `config.orders->ordersById`, `*config.orders`, `config.levelUpThresholds->size()`.
    template <class T>
    class Lazy
    {
    public:
        Lazy(const SampleConfig& config, Part part, T empty = T()) : _config(config), _part(part), _value(empty) {}
        Lazy(const Lazy&) = delete;
        Lazy& operator=(const Lazy&) = delete;

        T& Get() const
        {
            _config.Read(_part);
            return _value;
        }

        operator T&() const { return Get(); }

        decltype(auto) operator->() const
        {
            if constexpr (std::is_base_of_v<RefBase, T>) {
                return Get();
            } else {
                return &Get();
            }
        }

        decltype(auto) operator*() const
        {
            if constexpr (std::is_base_of_v<RefBase, T>) {
                return *Get();
            } else {
                return Get();
            }
        }

    private:
        const SampleConfig& _config;
        Part _part;
        mutable T _value;
    };

    explicit SampleConfig(const SampleFiles& files = SampleFiles::OfTheBuild());
    SampleConfig(const SampleConfig&) = delete;
    SampleConfig& operator=(const SampleConfig&) = delete;

    /// By the names that the tables use: "Brannock", "NORMAL_01_06".
    const SoldierConfig& Soldier(std::string_view name) const;
    const MissionConfig& Mission(std::string_view reference) const;

    Ref<ConstantsConfigModel> constants = New<ConstantsConfigModel>();
    Ref<ItemsConfigModel> items = New<ItemsConfigModel>();
    Ref<GearsConfigModel> gears = New<GearsConfigModel>();
    Ref<SoldiersConfigModel> soldiers = New<SoldiersConfigModel>();
    Ref<WeaponsConfigModel> weapons = New<WeaponsConfigModel>();
    Ref<SoldierTrainingModel> training = New<SoldierTrainingModel>();
    Lazy<Ref<OrdersConfigModel>> orders{*this, Part::PLAYER, New<OrdersConfigModel>()};
    Lazy<Ref<UnlockablesConfigModel>> unlockables{*this, Part::PLAYER, New<UnlockablesConfigModel>()};
    Lazy<Ref<CampaignsConfigModel>> campaigns{*this, Part::CAMPAIGNS, New<CampaignsConfigModel>()};
    Lazy<Ref<LootTablesConfigModel>> loot{*this, Part::CAMPAIGNS, New<LootTablesConfigModel>()};
    Lazy<Ref<BattlesConfigModel>> battles{*this, Part::BATTLES, New<BattlesConfigModel>()};
    Lazy<Ref<GridsConfigModel>> grids{*this, Part::BATTLES, New<GridsConfigModel>()};
    Lazy<Ref<ArenaConfigModel>> arenas{*this, Part::BATTLES, New<ArenaConfigModel>()};
    Lazy<Ref<ObjectivesConfigModel>> objectives{*this, Part::FEATURES, New<ObjectivesConfigModel>()};
    Lazy<Ref<DailyLoginRewardsConfigModel>> dailyRewards{*this, Part::FEATURES, New<DailyLoginRewardsConfigModel>()};
    Lazy<Ref<LifetimeLoginRewardsConfigModel>> lifetimeRewards{*this, Part::FEATURES,
                                                               New<LifetimeLoginRewardsConfigModel>()};
    Lazy<Ref<GuildsConfigModel>> guilds{*this, Part::FEATURES, New<GuildsConfigModel>()};
    Lazy<Ref<NotificationsConfigModel>> notifications{*this, Part::FEATURES, New<NotificationsConfigModel>()};
    Lazy<Ref<TutorialsConfigModel>> tutorials{*this, Part::FEATURES, New<TutorialsConfigModel>()};
    Lazy<Ref<CreditsConfigModel>> credits{*this, Part::FEATURES, New<CreditsConfigModel>()};

    // What the game keeps in its run-time models
    std::vector<std::string> loadingTips;
    std::vector<std::string> loadingBackgrounds;
    OrderedMap<uint32_t, ConstantMusicInfo> musicInfosById;
    Lazy<std::vector<int>> levelUpThresholds{*this, Part::PLAYER};
    Lazy<std::vector<uint32_t>> levelUpRewardLootTableIds{*this, Part::PLAYER};
    Lazy<OrderedMap<uint32_t, std::vector<int>>> itemIdToPlayerLevelCap{*this, Part::PLAYER};
    Lazy<std::vector<uint32_t>> preselectedOrderIds{*this, Part::PLAYER};
    Lazy<OrderedMap<std::string, std::string>> cohortNameById{*this, Part::FEATURES};
    Lazy<AnimatorInfo> animatorInfo{*this, Part::BATTLES};

private:
    void Read(Part part) const;

    void LoadConstants();
    void LoadItems();
    void LoadSoldiers();
    void LoadPlayer() const;
    void LoadCampaigns() const;
    void LoadBattles() const;
    void LoadFeatures() const;

    const SampleFiles& _files;
    mutable std::array<bool, 4> _isRead = {};
};

} // namespace Testing
