#pragma once

#include "base/types/Type.h"
#include "game/data/kinds/UnlockableType.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

/// One of the variants between which the player chooses at a rank of an order.
struct OrderTacticConfig
{
    uint32_t id = 0;
    uint32_t orderId = 0;

    /// From 1 to 4.
    int rankIndex = 0;

    std::string descriptionKey;
    std::string shortDescriptionKey;
};

struct OrderRankConfig
{
    int cost = 0;
    UnlockableType unlockableType{};
    std::vector<OrderTacticConfig> tactics;
};

/// An order that the player can give the whole team during a battle.
class OrderConfig final : public Object
{
    DECLARE_TYPE(OrderConfig, Object);

public:
    static constexpr int RANK_COUNT = 4;

    /// The reference by which the server knows the order.
    uint32_t idCRC = 0;

    /// The small number by which battles and loadouts know it.
    uint32_t id = 0;

    std::string name;

    /// Text keys.
    std::string locName;
    std::string description;

    /// The stem of the tags that soldiers carry through the order's phases.
    std::string eventKey;
    std::string tagInit;
    std::string tagStart;
    std::string tagRunning;
    std::string tagStop;

    std::string spritePath;
    Ref<Sprite> sprite;

    /// Seconds. `noSelectionCooldown` follows a selection that chose no target.
    float duration = 0;
    float cooldown = 0;
    float noSelectionCooldown = 0;

    /// The order may stay active from one wave to the next.
    bool runOnTransition = false;

    std::vector<OrderRankConfig> ranks;
    UnlockableType unlockableTypeEnum{};
};

} // namespace Halberd
