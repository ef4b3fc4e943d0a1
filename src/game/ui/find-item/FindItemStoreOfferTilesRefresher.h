#pragma once

#include "game/ui/find-item/FindItemTilesRefresher.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Halberd {

class StoreModel;
class StoreOffer;
class StoreTileWidget;

/// The store's tabs of the find-item list: the vendor's offers and the orb offers. Both share the list's store
/// tiles, so each page binds the screen's routine to them anew.
class FindItemStoreOfferTilesRefresher final : public FindItemTilesRefresher
{
    DECLARE_TYPE(FindItemStoreOfferTilesRefresher, FindItemTilesRefresher);

public:
    using OfferCallback = Delegate<void(StoreOffer&)>;

    FindItemStoreOfferTilesRefresher(Handle<Object> results, Handle<FindItemScrollView> list,
                                     Handle<ItemsConfigModel> items, Handle<GearsConfigModel> gears,
                                     Handle<StoreModel> store, OfferCallback openVendorOffer,
                                     OfferCallback openOrbDepot);

    static bool IsVendorOffer(const StoreOffer& offer);
    static bool IsOrbOffer(const StoreOffer& offer);

    /// Visible offers of the tab's kind that are still in the store.
    int GetVendorDisplayableTilesCount() const;
    int GetOrbsDisplayableTilesCount() const;

    void RefreshVendorPage();
    void RefreshOrbsPage();
    void RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index) override;

    void RebindTiles(const OfferCallback& callback);
    void UnbindTiles();
    void Destroy();

    const std::vector<Ref<StoreOffer>>& PresentedList() const { return _presentedList; }

private:
    int CountOffers(bool (*isOfKind)(const StoreOffer&)) const;
    void RefreshPage(bool (*isOfKind)(const StoreOffer&), const OfferCallback& callback);
    void UnbindTile(StoreTileWidget& tile, const OfferCallback& callback) const;
    void BindCurrentCallback(StoreTileWidget& tile) const;
    Ref<Sprite> GetIcon(const StoreOffer& offer) const;

    Handle<StoreModel> _storeModel;
    std::vector<Ref<StoreOffer>> _presentedList;
    OfferCallback _currentCallback;
    OfferCallback _openVendorOffer;
    OfferCallback _openOrbDepot;
};

} // namespace Halberd
