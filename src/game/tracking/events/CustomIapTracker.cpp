/*
 * Sends one tracking event for each successful purchase that carries an offer. The constructor
 * binds to the purchase model only where store purchases are enabled, and the handler combines the
 * purchase, its offer and product with the running totals of the store model.
 */
#include "game/tracking/events/CustomIapTracker.h"

#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd {

CustomIapTracker::CustomIapTracker() : _storeModel(GetMowdel<StoreModel>())
{
    if (StoreModel::IS_STORE_IAP_ENABLED) {
        _iapModel = GetModel<IAPModel>();
        _iapModel->PlayerIAPSucceeded.Bind({this, &CustomIapTracker::OnIAPPurchasedFinished});
    }
}

void CustomIapTracker::Dispose()
{
    // Where store purchases are disabled the handle was never filled, so there is nothing to
    // unbind.
    if (StoreModel::IS_STORE_IAP_ENABLED && _iapModel) {
        _iapModel->PlayerIAPSucceeded.Unbind({this, &CustomIapTracker::OnIAPPurchasedFinished});
    }
}

void CustomIapTracker::OnIAPPurchasedFinished(const IAPPurchase& purchase, int playerLevel)
{
    if (!purchase.Offer) {
        return;
    }
    const StoreOffer& offer = *purchase.Offer;
    const StoreProduct& product = *offer.product;
    // An offer at 4.99 without a former price is compared with 100, so the promotion text can
    // still be built.
    const float oldPrice = offer.HasOldPrice() ? offer.GetOldPrice() : NO_OLD_PRICE;
    SetAttributes(Json::Members{
        {"storeTransactionID", purchase.OrderId},
        {"meridianTransactionID", purchase.QorvtransactionId},
        {"itemID", product.id},
        {"promotionType", "promotion_" + StringFormatHelper::ToRoundedPercentage(offer.GetPrice(), oldPrice)},
        {"playerProgress", std::to_string(playerLevel)},
        {"moneyCurrency", product.currency_iso},
        {"moneyIAP", product.price},
        {"totalPurchases", _storeModel->totalPurchases},
        {"totalStoreVisits", _storeModel->totalStoreVisits},
    });
    Send();
}

} // namespace Halberd
