#pragma once

#include "base/types/Type.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

/// One line of the odds popup.
class IGachaOddsUIData : public Object
{
    DECLARE_TYPE(IGachaOddsUIData, Object);

public:
    /// The key by which the popup finds the line.
    virtual uint32_t UniqueId() const = 0;
};

/// The chance of one row of a loot table.
class GachaOddsUIData : public IGachaOddsUIData
{
    DECLARE_TYPE(GachaOddsUIData, IGachaOddsUIData);

public:
    uint32_t UniqueId() const override { return uniqueId; }
    void SetOdds(float frequency, float sumOdds) { odds = frequency / sumOdds * 100; }

    uint32_t uniqueId = 0;
    Ref<Sprite> icon;
    std::string iconPath;

    /// Percent.
    float odds = 0;

    int minQuantity = 0;
    int maxQuantity = 0;
};

/// A nested table, which the player can unfold.
class GachaOddsGroupUIData final : public GachaOddsUIData
{
    DECLARE_TYPE(GachaOddsGroupUIData, GachaOddsUIData);

public:
    bool isSubGroup = false;
    bool isSelected = false;
    uint32_t categoryId = 0;
    std::string name;
};

/// Item tiles that stand side by side.
class GachaOddsItemRowUIData final : public IGachaOddsUIData
{
    DECLARE_TYPE(GachaOddsItemRowUIData, IGachaOddsUIData);

public:
    uint32_t UniqueId() const override { return 0; }

    std::vector<Ref<GachaOddsUIData>> items;
};

} // namespace Halberd
