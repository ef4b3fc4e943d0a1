#pragma once

#include "base/object/Ref.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/localization/LocalizationKey.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Halberd {

/// All that one row of the objectives screen shows.
struct ObjectiveUIData
{
    void Clear() { *this = {}; }

    uint32_t id = 0;
    bool isMaster = false;
    uint32_t masterID = 0;
    ReadableText name;
    ReadableText description;
    Ref<Sprite> iconSprite;

    int currentQuantity = 0;
    int quantity = 0;
    bool isCollected = false;

    bool isLocked = false;
    bool isForcedLocked = false;
    int minLevel = 0;

    /// Three lists of one length.
    std::vector<Ref<Sprite>> rewardSprites;
    std::vector<int> rewardQuantities;
    std::vector<uint32_t> rewardItemIds;

    /// What the player was looking for when sent to this screen.
    uint32_t lastItemIdSearched = 0;
    int lastItemSearchedQuantity = 0;

    bool hasLink = false;
    std::string claimText;
    std::string goText;
    /// Filled with `minLevel` where it is shown.
    LocalizationKey requiredLevelText;
    bool needLine = false;
};

} // namespace Halberd
