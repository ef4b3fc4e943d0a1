/*
 * Fetches the store's offers while a change to a store state waits for the outcome. Execute either
 * pulls a new answer or, during the cooldown, goes straight to UpdateStore with the last one.
 * Success, failure and an event that asks for nothing all end in ProcessNetworkResponse, and a
 * soft error calls the state change off.
 */
#include "game/meta/store/GetStoreInfoController.h"

#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

void AbstractStoreInfoController::CreationComplete()
{
    Super::CreationComplete();
    _storeResponse = New<NetworkStoreResponseModel>();

    // Without the constant there is no cooldown, and every entry asks again.
    _cooldownDuration = _constantModel->constantsById.GetOr(ConstantsIdHelper::NETWORK_STORE_COOLDOWN, 0.0f);
}

void AbstractStoreInfoController::Execute()
{
    Super::Execute();
    // Has to precede TryRefresh, which would otherwise reuse the old answer for a store marked
    // dirty.
    if (_storeModel->isDirty) {
        ResetCooldown();
    }
    const auto fetch = [this] {
        if (IsEventValid()) {
            // The same response object is filled again, so the old offers are emptied first.
            _storeResponse->offers.clear();
            PullModel(_storeResponse);
        } else {
            // No request is sent here, so the waiting state change has to be released by hand.
            _stateProxyService->ProcessNetworkResponse();
        }
    };
    TryRefresh({this, fetch}, {this, &AbstractStoreInfoController::UpdateStore});
}

void AbstractStoreInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    UpdateStore();
}

void AbstractStoreInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _stateProxyService->ProcessNetworkResponse();
}

void AbstractStoreInfoController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _stateProxyService->CancelStateChange();
}

// Serves both a new answer and a reused one.
void AbstractStoreInfoController::UpdateStore()
{
    StoreModel& store = *_storeModel;
    store.isDirty = false;
    store.offers = _storeResponse->offers;
    store.totalStoreVisits = _storeResponse->totalStoreVisits;
    store.totalPurchases = _storeResponse->totalPurchases;
    store.UpdateOffers(*GetModel<IAPModel>(), *_lootTableModel);
    if (store.State() != Tessel::ModelState::READY) {
        store.SetState(Tessel::ModelState::READY);
    }
    _stateProxyService->ProcessNetworkResponse();
}

bool GetStoreInfoController::IsEventValid() const
{
    // Tests _event first, as there may be none.
    return _event && _event->id == StoreEvent::GET_STORE_INFO;
}

} // namespace Halberd
