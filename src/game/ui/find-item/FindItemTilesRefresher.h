#pragma once

#include "base/object/Object.h"
#include "game/data/find-item/IItemLocatorModel.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/ui/find-item/FindItemScrollItem.h"

namespace Halberd {

class GearsConfigModel;
class ItemsConfigModel;

using FindItemScrollView = HorizontalInfiniteScrollView<FindItemScrollItem>;

/// Turns one part of an item search into the rows of a tab of the find-item list: it counts them, lays the list out
/// for them and fills each place the list shows or recycles.
class FindItemTilesRefresher : public Object
{
    DECLARE_TYPE(FindItemTilesRefresher, Object);

public:
    /// `results` is an ItemLocatorModel, or the developers' sample of every place.
    FindItemTilesRefresher(Handle<Object> results, Handle<FindItemScrollView> list, Handle<ItemsConfigModel> items,
                           Handle<GearsConfigModel> gears);

    /// Fills the place for a row; an index outside the rows does nothing.
    virtual void RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index) = 0;

protected:
    IItemLocatorModel& Results() const;

    /// Sizes the list for `rows`, goes back to its start and fills every place it shows.
    void LayOut(int rows);

    Handle<Object> _results;
    Handle<FindItemScrollView> _list;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
};

} // namespace Halberd
