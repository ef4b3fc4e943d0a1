#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/find-item/IItemLocatorModel.h"

namespace Halberd {

/// The result of the last search for an item.
class ItemLocatorModel final : public Tessel::AbstractStateModel, public IItemLocatorModel
{
    DECLARE_TYPE(ItemLocatorModel, AbstractStateModel);

public:
    void AddMissionLocation(uint32_t locationId, const std::vector<Ref<LootReward>>& rewards);
    void AddStoreOfferLocation(uint32_t locationId);
    void AddDailyOpsLocation(uint32_t locationId);
    void AddSpecOpsLocation(uint32_t locationId);

    /// Forgets the places, but not what was searched for.
    void Clear();
    void Reset() override { Clear(); }

    /// The item.
    uint32_t reference = 0;
    uint32_t lastItemIdSearched = 0;
    uint32_t searchCount = 0;
    bool isInProgress = false;

    /// In the order found. Unlike the maps, these hold a place as often as it was added.
    std::vector<ItemLocationInfo> missions;
    std::vector<ItemLocationInfo> dailyOps;
    std::vector<ItemLocationInfo> specs;
    std::vector<ItemLocationInfo> offers;
    std::vector<ItemLocationInfo> cyclics;
};

} // namespace Halberd
