/*
 * Applies the server's answer to an offer purchase. NetworkActivitySuccess adds the loot to the
 * player's items, lowers the offer's stock, copies the answer's counters into StoreModel and
 * raises offerPurchased last, so its handlers see a model that is already up to date. A derived
 * controller has to set _offer before the answer arrives, since it is dereferenced without a test.
 */
#include "game/meta/store/AbstractPostOfferController.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/logs/StoreConditionalLogger.h"
#include "game/presentation/loading-times/KPITrackingService.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char PURCHASE_MEASURE[] = "PURCHASE_ITEM";

} // namespace

void AbstractPostOfferController::CreationComplete()
{
    Super::CreationComplete();
    _trackingService = GetService<KPITrackingService>();
    _tutorialModel = GetModel<TutorialModel>();
}

void AbstractPostOfferController::Reset()
{
    Super::Reset();
    // Drops the previous answer, so its loot cannot be carried into another purchase.
    _response = nullptr;
}

Ref<NetworkCommonResponseModel> AbstractPostOfferController::InitializeResponseModel() const
{
    // Has to be the type that NetworkActivitySuccess asks Response for.
    return New<NetworkStorePurchaseResponseModel>();
}

void AbstractPostOfferController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    auto& answer = Response<NetworkStorePurchaseResponseModel>();
    PlayerProgressionModel& player = *_playerProgressionModel;
    PlayerSessionModel& session = *_playerSessionModel;

    // Cleared before the loot is walked, so ids from an earlier purchase do not linger.
    session.fullSoldierIds.clear();
    for (RewardList& loot : answer.loots) {
        for (const auto& [itemId, quantity] : loot.rewards) {
            player.AddItems(itemId, quantity);
            session.FillSoldierData(itemId, *_itemsModel);
        }
        // Runs after the loop, so the items are added as the answer listed them.
        ReplaceFullSoldierTokensByTokens(loot.rewards, answer.bonusItems);
    }

    StoreOffer& offer = *_offer;
    StoreModel& store = *_storeModel;
    // A quantity of 0 leaves the stock alone. Otherwise a stock of 3 becomes 2, and a stock of 0
    // stays 0 and is logged.
    if (offer.quantity > 0) {
        if (offer.stock == 0) {
            LiveLogger::LogError(fmt::format("Offer stock already 0: {} is not conditional", offer.reference));
            StoreConditionalLogger::LogOfferNotConditional(store, offer);
        } else {
            --offer.stock;
        }
    }

    store.gachaSequence = answer.sequence;
    store.currentLootReferences = offer.lootReferences;
    ++store.purchasedOffersCount;
    // The offers may have been replaced while the request was under way. The loot is granted all
    // the same, and only the free-offer fields are skipped.
    if (const Ref<StoreOffer> stored = store.FindOfferByReference(offer.reference)) {
        stored->freeNext = answer.freeNext;
        stored->freeCurrentStack = answer.freeCurrentStack;
    } else {
        LiveLogger::LogWarning(fmt::format("The offer {} ({}) cannot be found in store model anymore. Was it a single "
                                           "time purchase ? The store could have been update before that answer...",
                                           offer.reference, offer.name));
    }

    store.lastLootPurchased = answer.loots;
    store.offerPurchased.Execute(offer, store.lastLootPurchased);
    if (_trackingService) {
        _trackingService->TryStopAndSend(PURCHASE_MEASURE);
    }
}

} // namespace Halberd
