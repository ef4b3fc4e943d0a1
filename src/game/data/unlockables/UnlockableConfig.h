#pragma once

#include "base/types/Type.h"
#include "game/data/kinds/UnlockableType.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

enum class UpgradeMetric
{
    PLAYER_LEVEL,
    PLAYER_LEVEL_VIP,
    SOLDIER_LEVEL,
    SOLDIER_RANK,
    SOLDIER_GRADE,
};
ENUM_NAMES(UpgradeMetric, PLAYER_LEVEL, PLAYER_LEVEL_VIP, SOLDIER_LEVEL, SOLDIER_RANK, SOLDIER_GRADE)

/// The rule of one unlockable: it is reached when `metric` comes to `value`.
class UnlockableConfig : public Object
{
    DECLARE_TYPE(UnlockableConfig, Object);

public:
    UnlockableType type{};
    UpgradeMetric metric = UpgradeMetric::PLAYER_LEVEL;
    int value = 0;

    /// Whether the level-up timeline has a card for it.
    bool hasPreview = false;

    /// The card's rows, three at most: a text key and a picture each.
    std::vector<std::string> texts;
    std::vector<std::string> images;
};

/// An unlockable as a screen shows it.
struct Unlockable
{
    std::string name;
    std::string description;
    Ref<Sprite> icon;
};

} // namespace Halberd
