#pragma once

#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"
#include "game/data/store/BuyContext.h"

namespace Halberd {

/// Asks for an offer of what the player lacks.
class BuyEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(BuyEvent, TesselEvent);

public:
    static constexpr Tessel::EventId TRIGGER_BUY_EVENT = "BuyEvent.TRIGGER_BUY_EVENT";

    BuyEvent(int id, Ref<IBuyContext> context) : TesselEvent(id), context(std::move(context)) {}

    const Ref<IBuyContext> context;
};

} // namespace Halberd
