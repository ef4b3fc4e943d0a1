#pragma once

#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/ui/store/StoreTileWidget.h"

namespace Halberd {

/// The store tiles of the offers for what the player lacks.
class ContextualOffersPoolWidget final : public TilePoolWidget<StoreTileWidget>
{
    DECLARE_TYPE(ContextualOffersPoolWidget, TilePoolWidget);
};

} // namespace Halberd
