/*
 * Asks the server for contextual offers and publishes its answer through a shared model. Execute
 * copies the event's details into that model and starts the network activity;
 * NetworkActivitySuccess prepares the offers of the answer and hands them over as one set. Both
 * rely on the models that CreationComplete fetches, so it has to run first.
 */
#include "game/meta/store/PostContextualOfferController.h"

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/StoreEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

namespace {

constexpr char TRIGGER[] = "trigger";
constexpr char AMOUNT[] = "amount";

} // namespace

void PostContextualOfferController::CreationComplete()
{
    Super::CreationComplete();
    _contextualOffersModel = GetTesselModel<ContextualOffersModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _lootTablesModel = GetModel<LootTablesConfigModel>();
}

void PostContextualOfferController::Execute()
{
    Super::Execute();
    const auto& event = ServedEvent<ContextualOfferEvent>();
    ContextualOffersModel& contextual = *_contextualOffersModel;
    // Written at once, before the server has answered: until then the model pairs the new item,
    // amount and message with whatever offer it held before.
    contextual.itemId = event.itemId;
    contextual.amount = event.amount;
    contextual.message = event.message;

    // A new answer each time, so that a request that fails leaves the offer on show as it was.
    _params.Clear();
    _params.Set(TRIGGER, event.triggerId);
    _params.Set(RouteHelper::ITEM_ID, event.itemId);
    _params.Set(AMOUNT, event.amount);
    PushActivity({.name = RouteHelper::STORE_OFFER_CONTEXTUAL, .parameters = _params, .model = New<ContextualOffer>()});
}

void PostContextualOfferController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const float softCurrencyToGold = _constantModel->constantsById.At(ConstantsIdHelper::SC_DYNAMIC_TO_HC_MOD);
    const Ref<ContextualOffer> answer = &Response<ContextualOffer>();
    for (const Ref<StoreOffer>& offer : answer->offers) {
        offer->softCurrencyToHCModifier = softCurrencyToGold;
        offer->isContextualOffer = true;
        offer->Initialize(*GetModel<IAPModel>(), *_storeModel, *_lootTablesModel, /*dynamicSale=*/true);
    }
    // Published last, once the loop has initialized each offer, so that those who follow the model
    // are not handed a half-prepared one.
    _contextualOffersModel->SetOffer(answer);
}

} // namespace Halberd
