/*
 * Recycles a fixed set of tiles over a longer list, with two placeholders that take up the room of
 * the items without a tile. A scroll event or SetIndex proposes a first visible item,
 * TryUpdateIndex accepts it if it is a new row start, and Reorder then resizes the placeholders,
 * rotates the tiles and reports the change. The current and previous indexes are shared state:
 * their difference tells RepositionTiles how far to rotate, so each accepted index needs exactly
 * one Reorder.
 */
#include "game/kit/toolkit/lists/AbstractInfiniteScrollView.h"

#include "base/containers/Lists.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Halberd {

namespace {

std::vector<Handle<InfiniteScrollItem>> TilesOf(const InfiniteScrollBehaviour& behaviour)
{
    if (!behaviour.tiles.empty()) {
        return behaviour.tiles;
    }
    const auto found = behaviour.layoutGroup->Owner().GetComponentsInChildren<InfiniteScrollItem>(Inactive::INCLUDE);
    return {found.begin(), found.end()};
}

int RoundUp(int value, int step)
{
    // With a step of 3, 7 becomes 9 and 9 stays 9, thanks to the outer remainder.
    return value + (step - value % step) % step;
}

} // namespace

AbstractInfiniteScrollView::AbstractInfiniteScrollView(Handle<InfiniteScrollBehaviour> behaviour, Axis axis,
                                                       int gridWidth)
    : _axis(axis), _gridWidth(std::max(gridWidth, 1))
{
    if (!behaviour) {
        throw ArgumentError("InfiniteScrollBehaviour is required to initialize InfiniteScrollView<T>");
    }
    _root = behaviour->root;
    _tiles = TilesOf(*behaviour);
    _placeholderBefore = behaviour->placeholderBefore;
    _placeholderAfter = behaviour->placeholderAfter;
    _scroll = behaviour->scroll;
    _layoutGroup = behaviour->layoutGroup;
    _bufferTilesCount = behaviour->bufferTilesCount;
    _minVisibleTilesCount = behaviour->visibleTilesCount;

    // The first tile's size stands for all of them in the placeholder lengths.
    const Vector2 tileSize = At(_tiles, 0)->GetRectTransform().SizeDelta();
    _tileSize = _axis == Axis::VERTICAL ? tileSize.y : tileSize.x;

    // The capacity is still -1 here, so every tile and both placeholders are hidden until
    // SetCapacity is called.
    ResetTiles();
    _scroll->valueChanged.Add({this, &Self::HandleScroll});
}

void AbstractInfiniteScrollView::SetCapacity(int value)
{
    if (value == _capacity) {
        return;
    }
    _capacity = RoundUp(value, _gridWidth);
    // With 20 items and 6 visible, the first visible item is at most 14. A list that fits whole
    // gets 0.
    _indexLimit = std::max(_capacity - _minVisibleTilesCount, 0);
    ResetTiles();
}

void AbstractInfiniteScrollView::SetIndex(int index, std::optional<float> normalizedPosition)
{
    const Ref<Object> keep = this;
    // In rows of 3, item 7 leads to index 6, the start of its row.
    if (!TryUpdateIndex(index - index % _gridWidth)) {
        return;
    }
    Reorder();
    if (normalizedPosition) {
        SetContentPosition(*normalizedPosition);
    } else {
        UpdateContentPositionBasedOnIndex();
    }
}

float AbstractInfiniteScrollView::GetRealIndex() const
{
    return GetProgressFromScrollPosition(_scroll->NormalizedPosition()) * _indexLimit;
}

void AbstractInfiniteScrollView::StopScrolling()
{
    _scroll->StopMovement();
}

// With both indexes at 0 the step is 0, so Reorder calls OnReindexed for no tile. The constructor
// relies on this, since the method is pure virtual in this class.
void AbstractInfiniteScrollView::ResetTiles()
{
    _currentDataIndex = 0;
    _prevDataIndex = 0;
    _indexedTiles = _tiles;
    Reorder();
    UpdateContentPositionBasedOnIndex();
}

void AbstractInfiniteScrollView::HandleScroll(Vector2 position)
{
    // Listeners run below and may drop the last reference to this view, so one is held until the
    // end.
    const Ref<Object> keep = this;
    if (TryUpdateIndex(CalculateIndex(position))) {
        Reorder();
    }
    // Tested apart from the index, so it also fires when no row has changed. Positions beyond the
    // end count too.
    if (_axis == Axis::VERTICAL ? position.y <= 0 : position.x >= 1) {
        scrolledToEnd.Execute();
    }
    onDrag.Execute();
}

int AbstractInfiniteScrollView::CalculateIndex(Vector2 position) const
{
    // EPSILON absorbs rounding noise: 3.00001 still gives 3, while 3.5 gives 4.
    const int index = static_cast<int>(std::ceil(GetProgressFromScrollPosition(position) * _indexLimit - EPSILON));

    // The last row start that was passed on the way, which a fast move does not land on.
    return index > _currentDataIndex ? index - index % _gridWidth : RoundUp(index, _gridWidth);
}

bool AbstractInfiniteScrollView::TryUpdateIndex(int index)
{
    index = std::clamp(index, 0, _indexLimit);
    // Within a grid row nothing moves, as a shift by part of a row would change the columns.
    if (index == _currentDataIndex || index % _gridWidth != 0) {
        return false;
    }
    _prevDataIndex = std::exchange(_currentDataIndex, index);
    return true;
}

void AbstractInfiniteScrollView::Reorder()
{
    // With index 5, a buffer of 2, 10 tiles and a capacity of 20, 3 items lie before the tiles and
    // 7 after. Near the start the count is negative, which hides the placeholder.
    ResizePlaceholder(*_placeholderBefore, MinIndex());
    ResizePlaceholder(*_placeholderAfter, _capacity - MinIndex() - TileCount());
    RepositionTiles();
    SortSiblings();
    repositioned.Execute(_prevDataIndex, _currentDataIndex);
}

void AbstractInfiniteScrollView::ResizePlaceholder(RectTransform& placeholder, int itemCount) const
{
    if (itemCount > 0) {
        // The layout group adds the spacing between the placeholder and the nearest tile.
        const int rows = itemCount / _gridWidth;
        // For 12 items in rows of 3, with tiles of 100 and a spacing of 10, this is 4 * 100 + 3 *
        // 10 = 430.
        const float length = rows * _tileSize + (rows - 1) * GetPlaceholderSpacing();
        const Vector2 size = placeholder.SizeDelta();
        placeholder.SetSizeDelta(_axis == Axis::VERTICAL ? Vector2(size.x, length) : Vector2(length, size.y));
    }
    placeholder.Owner().SetActive(itemCount > 0);
}

float AbstractInfiniteScrollView::GetPlaceholderSpacing() const
{
    if (const auto* line = Cast<LinearLayoutGroup>(_layoutGroup)) {
        return line->Spacing();
    }
    if (const auto* grid = Cast<GridLayoutGroup>(_layoutGroup)) {
        return _axis == Axis::VERTICAL ? grid->Spacing().y : grid->Spacing().x;
    }
    return 0;
}

void AbstractInfiniteScrollView::RepositionTiles()
{
    const int step = _currentDataIndex - _prevDataIndex;
    const int count = TileCount();
    // The double remainder keeps the shift positive: with 10 tiles, a step of -2 rotates left by
    // 8, which is right by 2.
    std::ranges::rotate(_indexedTiles, _indexedTiles.begin() + (step % count + count) % count);

    // In the order in which they come round.
    const int moved = std::min(std::abs(step), count);
    for (int turn = 0; turn < moved; ++turn) {
        // With 10 tiles, a step of 2 reports slots 8 and 9, and a step of -2 reports 1 and then 0.
        // A step of 10 or more reports all the slots.
        const int slot = step > 0 ? count - moved + turn : moved - 1 - turn;
        OnReindexed(*_indexedTiles[slot], MinIndex() + slot);
    }

    for (int slot = 0; slot < count; ++slot) {
        const int dataIndex = MinIndex() + slot;
        _indexedTiles[slot]->Owner().SetActive(dataIndex >= 0 && dataIndex < _capacity);
    }
}

void AbstractInfiniteScrollView::SortSiblings() const
{
    for (const Handle<InfiniteScrollItem>& tile : _indexedTiles) {
        // Sending each tile to the end in turn leaves them in data order.
        tile->Owner().SetAsLastSibling();
    }

    // Those of a grid lie outside it, where they are not cut to the size of a cell.
    const SceneObject* group = &_layoutGroup->Owner();
    if (_placeholderBefore->Owner().Parent() == group) {
        _placeholderBefore->Owner().SetSiblingIndex(0);
    }
    if (_placeholderAfter->Owner().Parent() == group) {
        _placeholderAfter->Owner().SetAsLastSibling();
    }
}

float AbstractInfiniteScrollView::GetProgressFromScrollPosition(Vector2 position) const
{
    // A vertical position is 1 at the top and 0 at the bottom, so it is turned round.
    return Math::Clamp01(_axis == Axis::VERTICAL ? 1 - position.y : position.x);
}

void AbstractInfiniteScrollView::SetContentPosition(float progress)
{
    _scroll->SetNormalizedPosition(_axis, _axis == Axis::VERTICAL ? Math::Clamp01(1 - progress) : progress);
}

void AbstractInfiniteScrollView::UpdateContentPositionBasedOnIndex()
{
    // A limit of 0 would otherwise be a division by zero. Index 5 of 20 gives 0.25.
    SetContentPosition(_indexLimit == 0 ? 0 : static_cast<float>(_currentDataIndex) / _indexLimit);
}

} // namespace Halberd
