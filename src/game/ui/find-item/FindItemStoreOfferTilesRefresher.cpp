/*
 * Shows the found store offers as either a vendor page or an orbs page. Both pages share one
 * presented list and one bound callback, so only one page is current at a time. RefreshPage moves
 * the visible tiles to its page's callback, gathers the matching offers from the search results
 * and lays out the rows, which RefreshTileDependingOnIndex fills by position. Destroy takes the
 * callback off the tiles again.
 */
#include "game/ui/find-item/FindItemStoreOfferTilesRefresher.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/ui/find-item/FindItemScrollItem.h"
#include "game/ui/store/StoreTileWidget.h"

namespace Halberd {

FindItemStoreOfferTilesRefresher::FindItemStoreOfferTilesRefresher(
    Handle<Object> results, Handle<FindItemScrollView> list, Handle<ItemsConfigModel> items,
    Handle<GearsConfigModel> gears, Handle<StoreModel> store, OfferCallback openVendorOffer, OfferCallback openOrbDepot)
    : FindItemTilesRefresher(std::move(results), std::move(list), std::move(items), std::move(gears)),
      _storeModel(std::move(store)),
      _openVendorOffer(std::move(openVendorOffer)),
      _openOrbDepot(std::move(openOrbDepot))
{
}

// Matches by prefix, so category ids that continue after it count too. An offer without a category
// is on neither page.
bool FindItemStoreOfferTilesRefresher::IsVendorOffer(const StoreOffer& offer)
{
    return offer.category && !offer.category->empty() &&
           offer.category->starts_with(StoreCategoryIdHelper::STORE_CATEGORY_ID);
}

bool FindItemStoreOfferTilesRefresher::IsOrbOffer(const StoreOffer& offer)
{
    return offer.category && offer.category->starts_with(StoreCategoryIdHelper::GACHA_CATEGORY_ID);
}

// Applies the same test as RefreshPage, so the count agrees with the rows shown: of three
// references, one unknown to the store and one hidden, the result is 1 if the third is of the
// kind. Unknown references are skipped here, not removed.
int FindItemStoreOfferTilesRefresher::CountOffers(bool (*isOfKind)(const StoreOffer&)) const
{
    int count = 0;
    for (const auto& [reference, location] : Results().locationsByStoreOfferId) {
        const Ref<StoreOffer> offer = _storeModel->FindOfferByReference(reference);
        count += offer && isOfKind(*offer) && offer->visibility ? 1 : 0;
    }
    return count;
}

int FindItemStoreOfferTilesRefresher::GetVendorDisplayableTilesCount() const
{
    return CountOffers(&IsVendorOffer);
}

int FindItemStoreOfferTilesRefresher::GetOrbsDisplayableTilesCount() const
{
    return CountOffers(&IsOrbOffer);
}

void FindItemStoreOfferTilesRefresher::RefreshVendorPage()
{
    RefreshPage(&IsVendorOffer, _openVendorOffer);
}

void FindItemStoreOfferTilesRefresher::RefreshOrbsPage()
{
    RefreshPage(&IsOrbOffer, _openOrbDepot);
}

void FindItemStoreOfferTilesRefresher::RefreshPage(bool (*isOfKind)(const StoreOffer&), const OfferCallback& callback)
{
    // Has to come before the new callback is stored anywhere, since the tiles can only be unbound
    // with the one they were bound with.
    RebindTiles(callback);
    _presentedList.clear();
    IItemLocatorModel& results = Results();
    // Removal waits until the loop is over, because erasing from the map while walking it could
    // upset the iteration.
    std::vector<uint32_t> gone;
    for (const auto& [reference, location] : results.locationsByStoreOfferId) {
        const Ref<StoreOffer> offer = _storeModel->FindOfferByReference(reference);
        if (!offer) {
            gone.push_back(reference);
        } else if (isOfKind(*offer) && offer->visibility) {
            _presentedList.push_back(offer);
        }
    }
    for (const uint32_t reference : gone) {
        // This changes the locator's own results, so later counts and pages no longer meet the
        // reference. Hidden offers and those of the other kind stay in the results.
        results.locationsByStoreOfferId.Remove(reference);
    }
    // Visible places may still show a tile of another tab, so they are switched before the layout.
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        entry->SetModeStore();
    }
    LayOut(static_cast<int>(_presentedList.size()));
}

void FindItemStoreOfferTilesRefresher::RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index)
{
    // With four offers, 0 to 3 pass, while -1 and 4 leave the entry untouched. std::ssize keeps
    // the comparison signed.
    if (index < 0 || index >= std::ssize(_presentedList)) {
        return;
    }
    entry.SetModeStore();
    const Ref<StoreOffer>& offer = _presentedList[index];
    entry.storeTile->SetStoreTile(offer, GetIcon(*offer), true, nullptr);
}

Ref<Sprite> FindItemStoreOfferTilesRefresher::GetIcon(const StoreOffer& offer) const
{
    // The icon is that of the currency item the offer names. A currency without a configured item
    // gives a null icon.
    const Ref<ItemConfig> currency = _itemsModel->itemsById.GetOr(offer.currencyType, nullptr);
    return currency ? GameAccessor::Assets().Load<Sprite>(currency->iconPath) : nullptr;
}

// Works in two passes around the change of _currentCallback: the old one is taken off, then the
// new one is put on. Without the first pass, going from vendor to orbs would leave both callbacks
// on a tile, and refreshing the same page would bind its callback twice.
void FindItemStoreOfferTilesRefresher::RebindTiles(const OfferCallback& callback)
{
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        if (!entry || !entry->storeTile) {
            continue;
        }
        UnbindTile(*entry->storeTile, _currentCallback);
    }
    _currentCallback = callback;
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        if (entry && entry->storeTile) {
            BindCurrentCallback(*entry->storeTile);
        }
    }
}

// One callback serves both signals, whether the offer costs game money or real money, so binding
// and unbinding must cover the same pair.
void FindItemStoreOfferTilesRefresher::UnbindTile(StoreTileWidget& tile, const OfferCallback& callback) const
{
    tile.onGameMoneyTileClicked().Unbind(callback);
    tile.onRealMoneyTileClicked().Unbind(callback);
}

void FindItemStoreOfferTilesRefresher::BindCurrentCallback(StoreTileWidget& tile) const
{
    tile.onGameMoneyTileClicked().Bind(_currentCallback);
    tile.onRealMoneyTileClicked().Bind(_currentCallback);
}

void FindItemStoreOfferTilesRefresher::UnbindTiles()
{
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        if (entry && entry->storeTile) {
            UnbindTile(*entry->storeTile, _currentCallback);
        }
    }
}

void FindItemStoreOfferTilesRefresher::Destroy()
{
    // The list may already be gone when the refresher is destroyed, and then there are no tiles to
    // reach.
    if (_list) {
        UnbindTiles();
    }
}

} // namespace Halberd
