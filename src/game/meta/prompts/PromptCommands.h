#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

class PromptOffer;

struct ProduceNewOfferCommand : Command
{
    Ref<PromptOffer> promptOffer;
};

} // namespace Halberd
