#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// Crafting gear, and fitting it to soldiers.
class GearRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

private:
    void CraftIngredient();
    void CraftPiece();
    void AssignPiece();
    void UpgradeGearLevel();

    /// Marks the request's slot as filled, and returns the piece that this takes.
    uint32_t FillSlot();

    /// Crafts one of the item, and before it the parts that are missing.
    void Craft(uint32_t itemId, int depth = 0);
};

} // namespace GameServer
