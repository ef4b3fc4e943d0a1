#include "game/ui/store/StoreTypes.h"

#include "game/ui/store/CurrencyPurchasedPopup.h"
#include "game/ui/store/HubBannerView.h"
#include "game/ui/store/OfferPurchasedView.h"
#include "game/ui/store/StoreBuyButtonView.h"
#include "game/ui/store/StoreContentView.h"
#include "game/ui/store/StoreCurrencyPopup.h"
#include "game/ui/store/StoreSoldierInfoWidget.h"
#include "game/ui/store/StoreTileWidget.h"
#include "game/ui/store/StoreTileWidgets.h"
#include "game/ui/store/StoreView.h"

namespace Halberd {

void RegisterStoreTypes(TypeRegistry& types)
{
    types.Add<StoreOfferTitleWidget, StoreOfferTagWidget, StoreTagPanelWidget, StoreOfferBonusWidget,
              StoreOfferFrequencyWidget>();
    types.Add<StoreSubTileBonusesWidget, StoreSubTileCurrenciesWidget, StoreSubTileEnergiesWidget,
              StoreSubTileBundleWidget>();
    types.Add<StoreTileWidget, ScrollableStoreTile>();
    types.Add<StoreView, StoreBuyButtonView, StoreContentView, OfferPurchasedView>();
    types.Add<StoreCurrencyPopup, CurrencyPurchasedPopup, HubBannerView>();
    types.Add<StoreSoldierInfoWidget>();
}

} // namespace Halberd
