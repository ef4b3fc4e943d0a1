#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/lists/AbstractInfiniteScrollView.h"

namespace Halberd {

/// A recycling list of tiles of the class T.
///
///     _list = New<VerticalInfiniteScrollView<RankRow>>(_behaviour);
///     _list->reindexed.Bind({this, &Ranking::Fill});
///     _list->SetCapacity(count);
///     for (const auto& [index, row] : _list->GetActiveArea()) {
///         Fill(*row, index);
///     }
///
/// The buffer's indexes run past both ends of the data, and whoever fills a tile has to skip those.
template <std::derived_from<InfiniteScrollItem> T>
class InfiniteScrollView : public AbstractInfiniteScrollView
{
public:
    /// Every tile with its data index, the hidden ones too.
    std::vector<std::pair<int, Handle<T>>> GetActiveArea() const
    {
        std::vector<std::pair<int, Handle<T>>> area;
        for (int slot = 0; slot < TileCount(); ++slot) {
            area.emplace_back(MinIndex() + slot, Cast<T>(_indexedTiles[slot]));
        }
        return area;
    }

    /// A tile has got another data index.
    Signal<T&, int> reindexed;

protected:
    using AbstractInfiniteScrollView::AbstractInfiniteScrollView;

private:
    void OnReindexed(InfiniteScrollItem& tile, int dataIndex) final
    {
        reindexed.Execute(dynamic_cast<T&>(tile), dataIndex);
    }
};

template <class T>
class VerticalInfiniteScrollView final : public InfiniteScrollView<T>
{
public:
    explicit VerticalInfiniteScrollView(Handle<InfiniteScrollBehaviour> behaviour)
        : InfiniteScrollView<T>(behaviour, Axis::VERTICAL, 1)
    {
    }
};

template <class T>
class HorizontalInfiniteScrollView final : public InfiniteScrollView<T>
{
public:
    explicit HorizontalInfiniteScrollView(Handle<InfiniteScrollBehaviour> behaviour)
        : InfiniteScrollView<T>(behaviour, Axis::HORIZONTAL, 1)
    {
    }
};

/// Moves in whole rows of `gridWidth` tiles.
template <class T>
class VerticalInfiniteGridScrollView final : public InfiniteScrollView<T>
{
public:
    VerticalInfiniteGridScrollView(Handle<InfiniteScrollBehaviour> behaviour, int gridWidth)
        : InfiniteScrollView<T>(behaviour, Axis::VERTICAL, gridWidth)
    {
    }
};

} // namespace Halberd
