#pragma once

#include "base/object/FunctionRef.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/ui/collection/CollectionTilePoolWidget.h"

#include <optional>
#include <vector>

namespace Engine {
class Canvas;
class GridLayoutGroup;
class LayoutGroup;
class RectTransform;
class Template;
} // namespace Engine

namespace Halberd {

/// One row of the soldier collection list: as many collection tiles as fit the list's width, made once and then
/// refilled as the list scrolls.
class SoldierCollectionRow final : public InfiniteScrollItem
{
    DECLARE_TYPE(SoldierCollectionRow, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<SoldierCollectionRow>& type);

    /// In creation order.
    const std::vector<Handle<SoldierCollectionTileWidget>>& Tiles() const { return _tiles; }

    using TileHandler = Delegate<void(SoldierCollectionTileWidget&, uint32_t)>;
    using PressHandler = Delegate<void(SoldierCollectionTileWidget&, bool, uint32_t)>;

    /// Makes as many tiles as fit, each bound to the handlers and set up with the gear slots and the keyword.
    void InitRow(TileHandler onSoldierTileClicked, TileHandler onSoldierTileActivated,
                 PressHandler onSoldierTilePressed, int gearSlotCount, const std::string& activateKeyword);
    void AddTile(const CollectionTileArgs& args);
    /// After the viewport changed its width, as a window does: makes the tiles that now fit, as the first ones were
    /// made, or destroys those that no longer do. True when the count changed; nothing before InitRow.
    bool FitTilesToWidth();
    /// Tiles that fit the viewport's width; zero or less when not even one does.
    int CalculateElementCount() const;
    /// Shows the first tiles and hides the others, for the screen to fill.
    void ReloadRow(int numberOfTiles);

    using Rows = std::vector<std::pair<int, Handle<SoldierCollectionRow>>>;
    using TileFiller = FunctionRef<void(SoldierCollectionTileWidget& tile, int dataIndex)>;

    /// Shows a tile for each of the `count` items from `dataIndex` on that fits, fills each with its item's index and
    /// moves `dataIndex` past them.
    void FillTiles(int count, int& dataIndex, TileFiller fill);

    /// Fills a list's rows from item 0: the rows at index 0 or more in order, then the buffer rows before the first
    /// row, the nearest first, going on from the same item.
    static void FillInOrder(const Rows& rows, int count, TileFiller fill);

private:
    Handle<Canvas> _canvas;
    Handle<LayoutGroup> _parentLayoutGroup;
    Handle<RectTransform> _viewPortRectTransform;
    Handle<GridLayoutGroup> _gridLayoutGroup;
    Ref<Template> _tileTemplate;

    Vector3 _helperVector{1, 1, 1};
    int _elementCount = 0;
    /// What InitRow gave, for the tiles made later; empty until then.
    std::optional<CollectionTileArgs> _tileArgs;
    std::vector<Handle<SoldierCollectionTileWidget>> _tiles;
};

} // namespace Halberd
