#pragma once

#include "game/helpers/network/RouteHelper.h"
#include "game/meta/crafting/GearCraftingRequests.h"
#include "game/net/mocks/TesselMocks.h"

namespace Halberd {

/// Answers a piece's craft during the tutorial. The request itself moves the items, when it is called back.
class CraftGearPieceMock final : public LocalTutoPushActivityMock<CraftGearPieceRequest>
{
    DECLARE_TYPE(CraftGearPieceMock, LocalTutoPushActivityMock<CraftGearPieceRequest>);

    std::string_view ActivityName() const override { return RouteHelper::PIECE_CRAFT; }
};

} // namespace Halberd
