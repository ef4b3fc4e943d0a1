#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

class PromptOffer;

/// Looks at the server's ad-hoc adverts again.
struct CheckAdhocAdvertsCommand : Command
{
};

struct ProduceNewOfferCommand : Command
{
    Ref<PromptOffer> promptOffer;
};

} // namespace Halberd
