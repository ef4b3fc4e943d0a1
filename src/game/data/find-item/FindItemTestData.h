#pragma once

#include "game/data/find-item/IItemLocatorModel.h"

namespace Halberd {

class CampaignsConfigModel;
class EventModel;
class LootTablesConfigModel;
class StoreModel;

/// Lists every place there is, so that a developer can see the where-to-find screen at its fullest.
class FindItemTestData final : public Object, public IItemLocatorModel
{
    DECLARE_TYPE(FindItemTestData, Object);

public:
    FindItemTestData(const StoreModel& storeModel, const EventModel& eventModel,
                     const CampaignsConfigModel& campaignModel, const LootTablesConfigModel& lootTableModel);
};

} // namespace Halberd
