/*
 * Fetches objectives and objective events straight into their shared models, and claims the reward
 * of an objective. Both fetches report every outcome to the state service: an answer or a failure
 * lets a pending state change go on, while a soft error cancels it. A claim replaces the stored
 * objectives with those of its answer and then tells the listeners.
 */
#include "game/meta/objectives/ObjectiveControllers.h"

#include "game/data/objectives/NetworkObjectiveClaimResponseModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/presentation/loading-times/KPITrackingService.h"

namespace Halberd {

namespace {

constexpr char CLAIM_REWARD_MEASURE[] = "CLAIM_REWARD";

} // namespace

void GetObjectiveInfoController::Execute()
{
    Super::Execute();
    PullModel(GetTesselModel<ObjectiveModel>(this).Lock());
}

void GetObjectiveInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Listeners are told first, so they have handled the new objectives before the state change
    // proceeds.
    Response<ObjectiveModel>().objectiveInfoUpdated.Execute();
    _stateProxyService->ProcessNetworkResponse();
}

void GetObjectiveInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _stateProxyService->ProcessNetworkResponse();
}

void GetObjectiveInfoController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    // Unlike a failure, a soft error drops the pending state change instead of counting as its
    // response.
    _stateProxyService->CancelStateChange();
}

void GetObjectiveEventsController::Execute()
{
    Super::Execute();
    PullModel(GetTesselModel<ObjectiveEventsModel>(this).Lock());
}

void GetObjectiveEventsController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    Response<ObjectiveEventsModel>().objectiveEventsUpdated.Execute();
    _stateProxyService->ProcessNetworkResponse();
}

void GetObjectiveEventsController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _stateProxyService->ProcessNetworkResponse();
}

void GetObjectiveEventsController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _stateProxyService->CancelStateChange();
}

void ClaimObjectiveController::CreationComplete()
{
    Super::CreationComplete();
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    _trackingService = GetService<KPITrackingService>();
}

Ref<NetworkCommonResponseModel> ClaimObjectiveController::InitializeResponseModel() const
{
    // The type created here must be the one that NetworkActivitySuccess asks Response for.
    return New<NetworkObjectiveClaimResponseModel>();
}

void ClaimObjectiveController::Execute()
{
    Super::Execute();
    if (_trackingService) {
        // Measuring starts before the request is pushed, so the time covers the whole round trip.
        // Tracking is optional, and a claim works without the service.
        _trackingService->StartMeasuring(CLAIM_REWARD_MEASURE);
    }
    _params.Set(RouteHelper::REFERENCE, ServedEvent<ObjectiveClaimEvent>().objectiveId);
    PushActivity(RouteHelper::OBJECTIVE_CLAIM);
}

void ClaimObjectiveController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const uint32_t objectiveId = ServedEvent<ObjectiveClaimEvent>().objectiveId;
    ObjectiveModel& objectives = *_objectiveModel;
    // The answer replaces the whole map, so entries it lacks are gone afterwards.
    objectives.idToObjectiveResponse = Response<NetworkObjectiveClaimResponseModel>().idToObjectiveResponse;
    if (ObjectiveResponse* claimed = objectives.idToObjectiveResponse.Find(objectiveId)) {
        // The flag is set after the replacement, which would otherwise wipe it out. A claimed
        // objective that the answer leaves out is skipped.
        claimed->isCollected = true;
    }
    objectives.NotifyObjectiveRewardsClaimed(objectiveId);
    if (_trackingService) {
        // The measured time includes the handlers of the claim notification above, but not those
        // of objectiveInfoUpdated below.
        _trackingService->TryStopAndSend(CLAIM_REWARD_MEASURE);
    }
    objectives.objectiveInfoUpdated.Execute();
}

} // namespace Halberd
