/*
 * Declares handlers for four kinds of response part, namely bonus items, completed objectives, an
 * ad hoc advert and an offer purchase, each taking the response with its request. Two further
 * handlers start from a trigger command instead. The private helpers below them split the work by
 * subject: objectives, prompt, purchase, loot and store.
 */
#pragma once

#include "framework/game/Service.h"
#include "game/data/answers/CommonResponses.h"
#include "game/net/answers/CommonResponseCommands.h"
#include "game/net/router/Request.h"

#include <deque>

namespace Halberd {

class StoreOffer;

/// Applies the parts that any answer may carry. It does so in the update after the answer, and so after the callback
/// of its request.
class NetworkCommonResponseService final : public RuntimeService
{
    DECLARE_TYPE(NetworkCommonResponseService, RuntimeService);

public:
    NetworkCommonResponseService();

private:
    void Update() override;
    // Actions still queued at a reset are dropped, not run, so work that was queued for the state
    // before the reset cannot be applied after it.
    void OnReset() override { _pendingActions.clear(); }

    void HandleBonusItems(Ref<NetworkBonusItemsResponse> response, Request* request);
    void HandleCompletedObjectives(Ref<NetworkCompletedObjectiveResponse> response, Request* request);
    void HandleAdHocAdvert(Ref<NetworkAdHocAdvertResponse> response, Request* request);
    void HandleCommonOfferPurchaseNetworkResponse(Ref<NetworkOfferPurchaseResponse> response, Request* request);
    void TriggerHandleNetworkResponse(const TriggerNetworkBonusItemsResponseCommand& command);
    void TriggerCommonOfferPurchaseNetworkResponse(const TriggerNetworkCommonResponseCommand& command);

    void ApplyCompletedObjectives(const std::vector<uint32_t>& objectiveIds);
    void ApplyPrompt(const Ref<PromptOffer>& promptOffer);
    void ApplyPurchase(NetworkOfferPurchaseResponse& response, Request& request);
    void GainLoots(NetworkOfferPurchaseResponse& response);
    void ReplaceFullTokensByTokens(RewardList& loot, const OrderedMap<uint32_t, int>& bonuses);
    void UpdateStore(const NetworkOfferPurchaseResponse& response, StoreOffer& offer);

    std::deque<Action> _pendingActions;
};

} // namespace Halberd
