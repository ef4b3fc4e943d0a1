/*
 * Builds the activities that buy store offers, and books the price of an in-game purchase locally.
 * The constructors gather the parameters, InitializeResponseModel supplies the model that receives
 * the answer, and OnAccepted takes the payment from the player's progression.
 */
#include "game/net/requests/OfferRequests.h"

#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/logs/StoreConditionalLogger.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

TesselCommonPostOfferRequest::TesselCommonPostOfferRequest(std::string name, Ref<StoreOffer> offer)
    : TesselCommonPushActivityRequest(std::move(name)), purchasedOffer(std::move(offer))
{
}

void TesselCommonPostOfferRequest::InitializeResponseModel()
{
    // This type also makes the response converters pick out the purchase members. A new one for
    // each Initialize keeps an earlier answer out.
    networkReponseModel = New<NetworkStorePurchaseResponseModel>();
}

PurchaseUnrealOfferRequest::PurchaseUnrealOfferRequest(Ref<StoreOffer> offer)
    : TesselCommonPostOfferRequest(RouteHelper::STORE_OFFER_PURCHASE, offer),
      _purchasedPrice(static_cast<int>(offer->GetPrice())),
      _isFreeGacha(offer->CanClaimFreeGacha()),
      _isFreeItemGacha(!_isFreeGacha && offer->CanClaimFreeItemGacha(*_playerProgressionModel))
{
    params.Add(RouteHelper::OFFER_REFERENCE, offer->reference);
    if (_isFreeGacha || _isFreeItemGacha) {
        // At most one of the two flags is sent, as they exclude each other.
        params.Add(_isFreeGacha ? RouteHelper::FREE_OPEN : RouteHelper::FREE_OPEN_ITEM, true);
    }
    if (offer->IsDynamicSale()) {
        params.Add(RouteHelper::DYNAMIC_SALE_ID, offer->dynamicSaleId);
    }
    if (offer->IsDynamicItem()) {
        params.Add(RouteHelper::DYNAMIC_ITEM_AMOUNT, offer->amount);
    }
    params.Add(RouteHelper::STORE_OFFER_PURCHASE, offer->TypeName());
    // Comes last, so that the log gets the complete parameters.
    LOG_STORE(LogPurchaseRequest(*offer, *_playerProgressionModel, params));
}

void PurchaseUnrealOfferRequest::OnAccepted()
{
    // Uses the choice and price fixed at construction. With a price of 300, a normal purchase
    // removes 300 of the currency, a free gacha removes nothing, and a free item gacha removes
    // freeItemCost of freeItem instead.
    if (_isFreeItemGacha) {
        _playerProgressionModel->RemoveItems(purchasedOffer->freeItem, purchasedOffer->freeItemCost);
    } else if (!_isFreeGacha) {
        _playerProgressionModel->RemoveItems(purchasedOffer->currencyType, _purchasedPrice);
    }
}

PurchaseInAppOfferRequest::PurchaseInAppOfferRequest(Ref<StoreOffer> offer, const std::string& orderId,
                                                     const std::string& receipt)
    : TesselCommonPostOfferRequest(RouteHelper::STORE_OFFER_IN_APP, offer)
{
    params.Add(RouteHelper::OFFER_REFERENCE, offer->reference);
    params.Add(RouteHelper::STORE_ORDER_ID, orderId);
    params.Add(RouteHelper::STORE_RECEIPT, receipt);
}

std::string PurchaseInAppOfferRequest::TransactionId() const
{
    // Reads the model that the answer was merged into; a model of another type gives an empty
    // string.
    const auto* answer = Cast<NetworkStorePurchaseResponseModel>(networkReponseModel.Get());
    return answer ? answer->transactionId : std::string();
}

} // namespace Halberd
