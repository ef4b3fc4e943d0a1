#pragma once

#include "game/ui/store/StoreTileWidget.h"
#include "game/ui/toolkit/pools/TilePoolWidget.h"

namespace Halberd {

/// The store tiles of the offers for what the player lacks.
class ContextualOffersPoolWidget final : public TilePoolWidget<StoreTileWidget>
{
    DECLARE_TYPE(ContextualOffersPoolWidget, TilePoolWidget);
};

} // namespace Halberd
