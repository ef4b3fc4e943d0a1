#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/data/ConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/unlockables/GuildPortraitUnlockConfig.h"

namespace Halberd {

/// A group of assignments on the enlistment screen.
struct GuildPvpAssignmentTableConfig
{
    std::string title;
    std::string description;
    std::string icon;
    std::string lootIcon;
    bool iconFeatured = false;
    std::vector<uint32_t> assignmentIds;
};

/// A country that a guild may name, and be searched by.
struct GuildAdvancedSearchConfig
{
    /// Its place in the list of countries, from 0.
    uint32_t id = 0;
    uint32_t descriptionIdCrc = 0;
    std::string descriptionId;
    std::string description;
    std::string countryCode;
    std::string countryIcon;
};

/// How a rank of the guild war is shown.
struct GuildPvpRankConfig
{
    std::string locKey;
    std::string icon;
};

/// The guilds' tables.
class GuildsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(GuildsConfigModel, ConfigModel);

public:
    void Reset() override;

    /// The prices of a war's first, second and further assignment unlocks.
    OrderedMap<uint32_t, std::vector<int>> unlockCostsById;

    /// An enlistment template is the set of tables that a season offers. The second map holds its name.
    OrderedMap<uint32_t, std::vector<uint32_t>> tableIdsByEnlistmentTemplateId;
    OrderedMap<uint32_t, std::string> enslimentTemplateById;
    OrderedMap<uint32_t, GuildPvpAssignmentTableConfig> assignmentTablesById;

    /// An assignment's missions, in the order of their slots, and its name.
    OrderedMap<uint32_t, std::vector<Ref<GuildPvpAssignmentMissionConfig>>> assignmentMissionsByAssignmentId;
    OrderedMap<uint32_t, std::string> assignmentsById;

    /// The tokens that a request may receive in all, and from one donor, by the soldier's rank. 0 is a locked soldier.
    OrderedMap<uint32_t, std::vector<int>> requestLimitsByTierId;
    OrderedMap<uint32_t, std::vector<int>> donateLimitsByTierId;

    OrderedMap<uint32_t, GuildPortraitUnlockConfig> portraitUnlocksById;
    OrderedMap<uint32_t, GuildAdvancedSearchConfig> guildAdvancedSearchCountryById;

    /// By the points at which a rank begins.
    OrderedMap<int, GuildPvpRankConfig> guildPvpRankByPoint;
};

} // namespace Halberd
