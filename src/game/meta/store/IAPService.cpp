/*
 * Takes a real-money purchase from the command to the delivered offer in asynchronous steps: the
 * platform's store answers, the game server gets the order id and receipt, and the server's answer
 * closes the order. Fresh and restored purchases meet in Deliver, so both are acknowledged at the
 * store only once the server has delivered, or reports that it already had. The in-progress flag
 * in IAPModel goes up before the store is asked, and comes down when the store's answer brings
 * nothing to deliver or when the server has answered. OnTesselReady must have run before a restore
 * or a delivery, which read the models it fetches.
 */
#include "game/meta/store/IAPService.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/commands/ShowYesPopupCommand.h"
#include "game/net/requests/OfferRequests.h"
#include "game/net/router/Network.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Engine::PlatformStore;

// Looked up at each use and may be null, so callers check it before they call the store.
PlatformStore* Store()
{
    return FindGlobal<PlatformStore>();
}

/// The offer's name as the player knows it.
std::string NameOf(const StoreOffer& offer)
{
    return Localization::Get(offer.nameKey);
}

} // namespace

IAPService::IAPService() : _iapModel(GetModel<IAPModel>())
{
    BindCommand(&IAPService::OnPurchaseRealMoneyOffer);
    BindCommand(&IAPService::OnRestoreRealMoneyPurchases);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &IAPService::OnTesselReady});
    GetModel<LocalizationModel>()->localizationUpdated.Bind({this, &IAPService::OnLocalizationUpdated});
}

void IAPService::OnLocalizationUpdated(const CultureInfoEx& culture)
{
    IAPModel& iapModel = *_iapModel;
    PlatformStore* store = Store();
    // Before the start-up lists them, there is nothing to list again.
    if (!store || iapModel.products.IsEmpty() || iapModel.productsCulture == culture.name) {
        return;
    }
    // Recorded before the store answers, so that a second signal for the same culture returns
    // above instead of asking again. A switch from English to French and back asks twice; French
    // signalled twice asks once.
    iapModel.productsCulture = culture.name;
    std::vector<std::string> ids;
    for (const auto& [id, product] : iapModel.products) {
        ids.push_back(id);
    }
    store->LoadProducts(ids, iapModel.productsCulture,
                        {this, [this](const std::vector<PlatformStore::Product>& listed) {
                             // The answer may come much later, so each product is looked up again
                             // by its id. One that the model no longer has is skipped; the others
                             // change in place and are not replaced.
                             for (const PlatformStore::Product& product : listed) {
                                 if (const Ref<StoreProduct> kept = _iapModel->FindProduct(product.id)) {
                                     kept->formattedPrice = product.formattedPrice;
                                 }
                             }
                         }});
}

void IAPService::OnTesselReady()
{
    _storeModel = GetTesselModel<StoreModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void IAPService::OnPurchaseRealMoneyOffer(const PurchaseRealMoneyOfferCommand& command)
{
    const Ref<StoreOffer> offer = command.Offer;
    if (!offer || !offer->isRealMoney) {
        return;
    }
    PlatformStore* store = Store();
    if (!store || !offer->product) {
        // The sender has raised the flag already, so it has to come down here although the store
        // was not asked; left up, it would show a purchase under way that nothing will end.
        _iapModel->isPurchaseInProgress = false;
        Tell("STORE_PURCHASE_UNANSWERED");
        return;
    }
    // Raised before the call, so that even an answer given within Purchase itself finds the flag
    // up and has the last word on it.
    _iapModel->isPurchaseInProgress = true;
    const std::string culture(GetModel<LocalizationModel>()->Culture().name);
    // The callback keeps its own reference to the offer, since the command may be gone by the time
    // the store answers.
    store->Purchase(offer->product->id, culture, {this, [this, offer](const PlatformStore::PurchaseResult& result) {
                                                      OnStoreAnswered(offer, result);
                                                  }});
}

void IAPService::OnStoreAnswered(const Ref<StoreOffer>& offer, const PlatformStore::PurchaseResult& result)
{
    switch (result.outcome) {
    case PlatformStore::Outcome::PURCHASED:
        // A paid purchase returns instead of breaking out of the switch: the flag stays up until
        // the server has answered. The other outcomes end the purchase here and lower the flag
        // below.
        Deliver(offer, result, /*isRestored=*/false);
        return;
    case PlatformStore::Outcome::PENDING:
        Tell("STORE_PURCHASE_PENDING", NameOf(*offer));
        break;
    case PlatformStore::Outcome::CANCELLED:
        Tell("STORE_PURCHASE_CANCELLED", NameOf(*offer));
        break;
    case PlatformStore::Outcome::REFUSED:
        // The store's own message fills the "{0}" here, where the outcomes above put the offer's
        // name.
        Tell("STORE_PURCHASE_REFUSED", result.message);
        break;
    case PlatformStore::Outcome::NO_ANSWER:
        Tell("STORE_PURCHASE_UNANSWERED");
        break;
    }
    _iapModel->isPurchaseInProgress = false;
}

void IAPService::OnRestoreRealMoneyPurchases(const RestoreRealMoneyPurchasesCommand&)
{
    if (PlatformStore* store = Store()) {
        store->RestorePurchases({this, &IAPService::OnPurchasesRestored});
    }
}

void IAPService::OnPurchasesRestored(const std::vector<PlatformStore::PurchaseResult>& purchases)
{
    for (const PlatformStore::PurchaseResult& purchase : purchases) {
        // A restored purchase names only the store's product, so the offer is found by its pack
        // name, and the first match wins. An offer in game currency with the same pack name is
        // passed over.
        const auto* offer = FindFirst(_storeModel->offers, [&](const Ref<StoreOffer>& candidate) {
            return candidate->isRealMoney && candidate->packName == purchase.productId;
        });
        if (!offer) {
            // It stays the player's at the store, for a later version of the store that sells it again.
            LiveLogger::LogWarning("No offer of the store sells the product " + purchase.productId + " of the order " +
                                   purchase.orderId);
            continue;
        }
        Deliver(*offer, purchase, /*isRestored=*/true);
    }
}

void IAPService::Deliver(const Ref<StoreOffer>& offer, const PlatformStore::PurchaseResult& result, bool isRestored)
{
    const auto request = New<PurchaseInAppOfferRequest>(offer, result.orderId, result.receipt);
    // Copied for the callback, as the store's result belongs to the caller and may be gone when
    // the server answers.
    const std::string orderId = result.orderId;
    request->callback = {this, [this, request = Handle(request), orderId, isRestored](bool success, int code) {
                             // Only a successful request without a code counts as delivered. A
                             // code is passed on only from a successful request: success with 205
                             // reaches OnDeliveryRefused as 205, while a failed request arrives as
                             // NO_CODE and so is treated as neither receipt case.
                             if (success && code == NO_CODE) {
                                 OnDelivered(*request, orderId, isRestored);
                             } else {
                                 OnDeliveryRefused(orderId, success ? code : NO_CODE);
                             }
                         }};
    Network::Instance().Send(request);
}

void IAPService::OnDelivered(const PurchaseInAppOfferRequest& request, const std::string& orderId, bool isRestored)
{
    _iapModel->isPurchaseInProgress = false;
    if (PlatformStore* store = Store()) {
        // Acknowledged only now that the server has delivered. Done earlier, a failed delivery
        // would leave a paid order that the store no longer hands back.
        store->Acknowledge(orderId);
    }
    const IAPPurchase purchase{
        .Offer = request.purchasedOffer, .OrderId = orderId, .QorvtransactionId = request.TransactionId()};
    // The level is the one at delivery, which for a restored purchase may be higher than when the
    // player paid.
    _iapModel->NotifyPurchaseSucceeded(purchase, _playerProgressionModel->playerLevel);
    if (isRestored) {
        Tell("STORE_PURCHASE_RESTORED", NameOf(*request.purchasedOffer));
    }
}

void IAPService::OnDeliveryRefused(const std::string& orderId, int code)
{
    _iapModel->isPurchaseInProgress = false;
    if (code == ALREADY_DELIVERED_CODE) {
        // Delivered before its answer was lost: the store is told, so that it stops handing it back.
        if (PlatformStore* store = Store()) {
            store->Acknowledge(orderId);
        }
        return;
    }
    if (code == INVALID_RECEIPT_CODE) {
        // The order is not acknowledged on this path, since nothing was delivered for it.
        LiveLogger::LogWarning("The game server did not take the store's receipt of the order " + orderId);
        Tell("STORE_PURCHASE_UNDELIVERED");
    }
    // Any other failure leaves the order at the store, and the next start delivers it.
}

void IAPService::Tell(std::string_view keyFamily, std::string_view detail)
{
    // One family names both texts: "STORE_PURCHASE_PENDING" gives the keys
    // "STORE_PURCHASE_PENDING_TITLE" and "STORE_PURCHASE_PENDING_DESC".
    const std::string family(keyFamily);
    Dispatch(ShowYesPopupCommand{
        .title = Localization::GetReadable(family + "_TITLE", /*toUpper=*/true),
        .description = LocalizationKey(family + "_DESC").Replace("{0}", detail),
    });
}

} // namespace Halberd
