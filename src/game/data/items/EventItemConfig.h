#pragma once

#include "game/data/items/ItemConfig.h"

namespace Halberd {

/// An item that belongs to an event.
class EventItemConfig final : public ItemConfig
{
    DECLARE_TYPE(EventItemConfig, ItemConfig);

public:
    EventItemConfig() { type = ItemType::EVENT; }

    bool giftable = false;
    bool recharge = false;
};

} // namespace Halberd
