#pragma once

#include "framework/commands/Command.h"
#include "game/data/answers/CommonResponses.h"
#include "game/net/router/Request.h"

namespace Halberd {

// By these a server mock feeds the common answer handling as if the server had answered.

struct TriggerNetworkBonusItemsResponseCommand : Command
{
    Ref<NetworkBonusItemsResponse> response;
    Ref<Request> request;
};

struct TriggerNetworkCommonResponseCommand : Command
{
    Ref<NetworkOfferPurchaseResponse> response;
    Ref<Request> request;
};

} // namespace Halberd
