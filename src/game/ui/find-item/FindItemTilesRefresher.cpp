/*
 * Holds what the find-item tabs share, the results, the list and the item and gear models, and
 * runs the layout that calls each subclass's own row filling.
 */
#include "game/ui/find-item/FindItemTilesRefresher.h"

#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"

namespace Halberd {

FindItemTilesRefresher::FindItemTilesRefresher(Handle<Object> results, Handle<FindItemScrollView> list,
                                               Handle<ItemsConfigModel> items, Handle<GearsConfigModel> gears)
    : _results(std::move(results)), _list(std::move(list)), _itemsModel(std::move(items)), _gearsModel(std::move(gears))
{
}

IItemLocatorModel& FindItemTilesRefresher::Results() const
{
    // A reference cast throws std::bad_cast if the object does not implement IItemLocatorModel.
    return dynamic_cast<IItemLocatorModel&>(*_results);
}

void FindItemTilesRefresher::LayOut(int rows)
{
    _list->SetCapacity(rows);
    _list->SetIndex(0);
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        RefreshTileDependingOnIndex(*entry, index);
    }
}

} // namespace Halberd
