/*
 * Gives three tile pools concrete types of their own, of which only the motion group pool changes
 * how a tile is added.
 */
#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

/// A pool of bare rectangles.
class RectTilePoolWidget final : public TilePoolWidget<RectTransform>
{
    DECLARE_TYPE(RectTilePoolWidget, TilePoolWidget);
};

class CustomTextPoolWidget final : public TilePoolWidget<CustomText>
{
    DECLARE_TYPE(CustomTextPoolWidget, TilePoolWidget);
};

/// A pool of motion groups, which come initialised.
class MotionGroupPoolWidget final : public TilePoolWidget<MotionGroup>
{
    DECLARE_TYPE(MotionGroupPoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const std::monostate& args) override
    {
        // This has to come first: it appends the new tile, and back() would otherwise be an older
        // one or none.
        Super::AddTile(index, args);
        // Done once for each tile, as it is added.
        _tiles.back()->InitClipCollection();
    }
};

} // namespace Halberd
