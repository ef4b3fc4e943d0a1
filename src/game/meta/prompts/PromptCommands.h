#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

class PromptOffer;

struct ProduceNewOfferCommand : Command
{
    Ref<PromptOffer> promptOffer;
};

/// Looks at the server's ad-hoc adverts again.
struct CheckAdhocAdvertsCommand : Command
{
};

} // namespace Halberd
