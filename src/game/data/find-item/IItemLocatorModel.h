#pragma once

#include "game/data/loot/LootReward.h"

namespace Halberd {

/// A mission, an operation or a store offer that can give an item.
struct ItemLocationInfo
{
    void AddReward(Ref<LootReward> reward) { rewards.push_back(std::move(reward)); }

    uint32_t locationId = 0;

    /// All that the place gives.
    std::vector<Ref<LootReward>> rewards;
};

/// The places where an item can be had, as the where-to-find screen reads them.
class IItemLocatorModel
{
public:
    using Locations = OrderedMap<uint32_t, ItemLocationInfo>;

    virtual ~IItemLocatorModel() = default;

    Locations locationsByMissionId;
    Locations locationsByDailyOpsId;
    Locations locationsBySpecOpsId;
    Locations locationsByStoreOfferId;

    /// Whether a milestone of that kind gives the item.
    bool objectives = false;
    bool achievements = false;
    bool dailyRewards = false;
    bool lifetimeRewards = false;
    bool soloPvp = false;
    bool guildPvp = false;

protected:
    /// Replaces a location of the same id.
    static const ItemLocationInfo& AddLocation(uint32_t locationId, std::vector<Ref<LootReward>> rewards,
                                               Locations& target)
    {
        return target.Set(locationId, {locationId, std::move(rewards)});
    }

    void SetAllMilestones(bool givesItem)
    {
        for (bool* milestone : {&objectives, &achievements, &dailyRewards, &lifetimeRewards, &soloPvp, &guildPvp}) {
            *milestone = givesItem;
        }
    }
};

} // namespace Halberd
