#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/canvas/Axis.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"

namespace Halberd {

/// Shows a list of any length with a fixed set of tiles: those that leave at one end come back at the other, with new
/// data indexes. This is the part that does not depend on the class of the tiles.
class AbstractInfiniteScrollView : public Object
{
    DECLARE_TYPE(AbstractInfiniteScrollView, Object);

public:
    /// Sets the number of items and goes back to the start, unless that is the capacity already. No tile is reported as
    /// reindexed: fill the active area afterwards.
    void SetCapacity(int value);

    /// Makes the item's row the first visible one. Does nothing, not even apply the position, if it is that already.
    void SetIndex(int index, std::optional<float> normalizedPosition = {});

    /// The first visible item.
    int Index() const { return _currentDataIndex; }

    /// The same with its fraction, from where the view stands.
    float GetRealIndex() const;

    int BufferTilesCount() const { return _bufferTilesCount; }
    int MinVisibleTilesCount() const { return _minVisibleTilesCount; }

    void Activate() { _root->SetActive(true); }
    void Deactivate() { _root->SetActive(false); }
    void StopScrolling();

    /// With the previous first visible item and the present one.
    Signal<int, int> repositioned;

    /// On every move at the end.
    Signal<> scrolledToEnd;

    /// On every move.
    Signal<> onDrag;

protected:
    AbstractInfiniteScrollView(Handle<InfiniteScrollBehaviour> behaviour, Axis axis, int gridWidth);

    virtual void OnReindexed(InfiniteScrollItem& tile, int dataIndex) = 0;

    /// The data index of the first of `_indexedTiles`. It is negative near the start.
    int MinIndex() const { return _currentDataIndex - _bufferTilesCount; }
    int TileCount() const { return static_cast<int>(_indexedTiles.size()); }

    /// In the order of the data.
    std::vector<Handle<InfiniteScrollItem>> _indexedTiles;

private:
    static constexpr float EPSILON = 0.0001f;

    void ResetTiles();
    void HandleScroll(Vector2 position);
    int CalculateIndex(Vector2 position) const;
    bool TryUpdateIndex(int index);

    void Reorder();
    void ResizePlaceholder(RectTransform& placeholder, int itemCount) const;
    float GetPlaceholderSpacing() const;
    void RepositionTiles();
    void SortSiblings() const;

    /// 0 at the start of the list and 1 at its end.
    float GetProgressFromScrollPosition(Vector2 position) const;
    void SetContentPosition(float progress);
    void UpdateContentPositionBasedOnIndex();

    Handle<SceneObject> _root;
    std::vector<Handle<InfiniteScrollItem>> _tiles;
    Handle<RectTransform> _placeholderBefore;
    Handle<RectTransform> _placeholderAfter;
    Handle<ScrollView> _scroll;
    Handle<LayoutGroup> _layoutGroup;
    const Axis _axis;
    const int _gridWidth;
    int _bufferTilesCount = 0;
    int _minVisibleTilesCount = 0;
    float _tileSize = 0;

    int _currentDataIndex = 0;
    int _prevDataIndex = 0;

    /// Whole rows.
    int _capacity = -1;

    /// The highest first visible item.
    int _indexLimit = 0;
};

} // namespace Halberd
