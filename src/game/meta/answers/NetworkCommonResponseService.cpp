/*
 * Applies what server responses have in common: bonus items, completed objectives, prompts with
 * offers and the outcome of offer purchases. The handlers leave the models alone and queue
 * actions, which Update runs in the order they came. Responses arrive through the data bindings or
 * inside two commands, and both ways end in the same queue. A purchase takes the longest path: its
 * loot is credited, then the store is updated and its listeners are told, and a changed price is
 * announced last.
 */
#include "game/meta/answers/NetworkCommonResponseService.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/header/HeaderCommands.h"
#include "game/helpers/logs/StoreConditionalLogger.h"
#include "game/meta/prompts/PromptCommands.h"
#include "game/net/requests/OfferRequests.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

NetworkCommonResponseService::NetworkCommonResponseService()
{
    BindData(&Self::HandleBonusItems);
    BindData(&Self::HandleCompletedObjectives);
    BindData(&Self::HandleAdHocAdvert);
    BindData(&Self::HandleCommonOfferPurchaseNetworkResponse);
    BindCommand(&Self::TriggerHandleNetworkResponse);
    BindCommand(&Self::TriggerCommonOfferPurchaseNetworkResponse);
}

void NetworkCommonResponseService::Update()
{
    // Runs until the queue is empty, so an action that is queued by another one is still run in
    // the same update.
    while (!_pendingActions.empty()) {
        // Taken out of the queue before it runs, because it may add to the queue itself, and
        // because one that throws must not stay at the front and run again.
        const Action action = std::move(_pendingActions.front());
        _pendingActions.pop_front();
        action();
    }
}

void NetworkCommonResponseService::HandleBonusItems(Ref<NetworkBonusItemsResponse> response, Request*)
{
    // The lambda keeps its own Ref to the response, since this handler has long returned when the
    // action runs.
    _pendingActions.emplace_back(this, [this, response] {
        for (const auto& [itemId, quantity] : response->bonusItems) {
            GetTesselModel<PlayerProgressionModel>(this)->AddItems(itemId, quantity);
        }
    });
}

void NetworkCommonResponseService::HandleCompletedObjectives(Ref<NetworkCompletedObjectiveResponse> response, Request*)
{
    _pendingActions.emplace_back(this, [this, response] { ApplyCompletedObjectives(response->completedObjectiveIds); });
}

void NetworkCommonResponseService::HandleAdHocAdvert(Ref<NetworkAdHocAdvertResponse> response, Request*)
{
    // Each prompt offer gets its own action, so one that is rejected does not hold back the
    // others.
    for (const Ref<PromptOffer>& promptOffer : response->adHocAdvert) {
        _pendingActions.emplace_back(this, [this, promptOffer] { ApplyPrompt(promptOffer); });
    }
}

void NetworkCommonResponseService::HandleCommonOfferPurchaseNetworkResponse(Ref<NetworkOfferPurchaseResponse> response,
                                                                            Request* request)
{
    // The raw pointer is wrapped in a Ref to hold the request until the action runs. The action
    // dereferences it, so this handler needs a request, while the others ignore theirs.
    _pendingActions.emplace_back(this,
                                 [this, response, request = Ref(request)] { ApplyPurchase(*response, *request); });
}

void NetworkCommonResponseService::TriggerHandleNetworkResponse(const TriggerNetworkBonusItemsResponseCommand& command)
{
    // Queued like a response that came through the binding, not applied on the spot.
    HandleBonusItems(command.response, command.request.Get());
}

void NetworkCommonResponseService::TriggerCommonOfferPurchaseNetworkResponse(
    const TriggerNetworkCommonResponseCommand& command)
{
    HandleCommonOfferPurchaseNetworkResponse(command.response, command.request.Get());
}

void NetworkCommonResponseService::ApplyCompletedObjectives(const std::vector<uint32_t>& objectiveIds)
{
    // An empty list is handed to the model as well; it only spares the header its refresh.
    GetTesselModel<PlayerProgressionModel>(this)->SetCompletedObjectiveIds(objectiveIds);
    if (!objectiveIds.empty()) {
        Dispatch(ForceHeaderButtonsRefreshCommand{.status = HeaderButtonStatus::NEED_REFRESH});
    }
}

void NetworkCommonResponseService::ApplyPrompt(const Ref<PromptOffer>& promptOffer)
{
    // One prompt without an offer rejects the whole set before anything is initialized or
    // dispatched. An empty set passes, since all_of is true for no elements.
    if (!std::ranges::all_of(promptOffer->prompts,
                             [](const AdHocPrompt& prompt) { return prompt.Offer() != nullptr; })) {
        LiveLogger::LogError("Invalid promptOffer[" + promptOffer->title + "]. StoreOffer is NULL.");
        return;
    }
    // Comes before the dispatch, so that whoever handles the command gets an offer that is already
    // set up.
    promptOffer->Initialize(*GetModel<IAPModel>(), *GetTesselModel<StoreModel>(this),
                            *GetModel<LootTablesConfigModel>());
    Dispatch(ProduceNewOfferCommand{.promptOffer = promptOffer});
}

void NetworkCommonResponseService::ApplyPurchase(NetworkOfferPurchaseResponse& response, Request& request)
{
    // A purchase that a controller sent as a plain activity is applied by that controller.
    const auto* purchase = Cast<TesselCommonPostOfferRequest>(&request);
    if (!purchase) {
        return;
    }

    StoreOffer& offer = *purchase->purchasedOffer;
    // Has to come before UpdateStore: it rewrites the loots of the response into what is shown,
    // and UpdateStore then stores and announces those.
    GainLoots(response);
    UpdateStore(response, offer);
    GetTesselService<KPITrackingService>()->TryStopAndSend(TrackingHelper::LOADING_TIMES_PURCHASE_ITEM);
    // A missing price falls back to the present one and so counts as unchanged, which makes the
    // dereference below valid. With a price of 100, no update compares 100 with 100 and skips the
    // block, while an update to 120 is stored and announced.
    if (Cast<PurchaseUnrealOfferRequest>(purchase) && response.updatedPrice.value_or(offer.price) != offer.price) {
        offer.price = *response.updatedPrice;
        GetTesselModel<StoreModel>(this)->priceChanged.Execute(offer);
    }
}

void NetworkCommonResponseService::GainLoots(NetworkOfferPurchaseResponse& response)
{
    PlayerSessionModel& session = *GetTesselModel<PlayerSessionModel>(this);
    // Drops the soldiers of the purchase before; within this one they add up over all its loots.
    session.fullSoldierIds.clear();
    for (RewardList& loot : response.loots) {
        for (const auto& [itemId, quantity] : loot.rewards) {
            GetTesselModel<PlayerProgressionModel>(this)->AddItems(itemId, quantity);
            // The map leads from soldier to full token, so finding the soldier of an item means
            // searching it by value.
            for (const auto& [soldierId, fullTokenId] : GetModel<ItemsConfigModel>()->fulltokenIdsBySoldierId) {
                if (fullTokenId == itemId) {
                    session.fullSoldierIds.push_back(soldierId);
                }
            }
        }
        // Waits until the loop is done, as it removes entries from the rewards the loop goes over.
        // The items are credited by then, so the swap does not touch what the player owns.
        ReplaceFullTokensByTokens(loot, response.bonusItems);
    }
}

/// Only in what is shown: a soldier who is not new appears as the tokens that came in their place.
void NetworkCommonResponseService::ReplaceFullTokensByTokens(RewardList& loot, const OrderedMap<uint32_t, int>& bonuses)
{
    const PlayerSessionModel& session = *GetTesselModel<PlayerSessionModel>(this);
    const ItemsConfigModel& items = *GetModel<ItemsConfigModel>();
    for (const uint32_t soldierId : session.fullSoldierIds) {
        // A newly unlocked soldier keeps the full token in the shown loot.
        if (Contains(session.newUnlockableSoldierIds, soldierId)) {
            continue;
        }
        const uint32_t* tokenId = items.tokenIdsBySoldierId.Find(soldierId);
        // The list of soldiers also holds those of earlier loots, so this loot may not have the
        // full token; then nothing is added. Remove stands first and therefore takes the full
        // token out even when the soldier has no token id.
        if (loot.rewards.Remove(items.fulltokenIdsBySoldierId.At(soldierId)) && tokenId) {
            // Adds to tokens that the loot already shows: 10 there and 30 in the bonuses make 40.
            loot.rewards.GetOrAdd(*tokenId) += bonuses.GetOr(*tokenId, 0);
        }
    }
}

void NetworkCommonResponseService::UpdateStore(const NetworkOfferPurchaseResponse& response, StoreOffer& offer)
{
    StoreModel& store = *GetTesselModel<StoreModel>(this);
    // What was paid for is delivered even past the stock, as the game server does: an order that the platform's store
    // hands back after the player bought the offer again, when its first delivery was refused.
    if (offer.IsOutOfStock() && offer.isRealMoney) {
        LiveLogger::Log("A paid order of the sold-out offer " + offer.identifier + " is delivered");
    } else if (offer.IsOutOfStock()) {
        // Logged but not refused: GainLoots has credited the loot already, and the rest of the
        // method runs as for any purchase.
        LiveLogger::LogError("Offer stock already 0: " + offer.LogString(store));
        StoreConditionalLogger::LogOfferNotConditional(store, offer);
    } else if (offer.quantity != 0) {
        // Reached only while the offer is not out of stock, so a sold-out one is not lowered
        // further. An offer with quantity 0 keeps its stock as it is.
        --offer.stock;
    }

    store.gachaSequence = response.sequence;
    store.currentLootReferences = offer.lootReferences;
    ++store.purchasedOffersCount;
    // The free-purchase state goes to the offer that the store lists under this reference, which
    // need not be the object that was bought. If none is listed, it is dropped.
    if (const Ref<StoreOffer> listed = store.FindOfferByReference(offer.reference)) {
        listed->freeNext = response.freeNext;
        listed->freeCurrentStack = response.freeCurrentStack;
    }
    store.lastLootPurchased = response.loots;
    // Raised last, so that listeners find the new stock, sequence, count and loot in place.
    store.offerPurchased.Execute(offer, response.loots);
}

} // namespace Halberd
