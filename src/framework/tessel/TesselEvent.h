#pragma once

#include "base/types/Type.h"
#include "framework/tessel/EventId.h"

namespace Tessel {

/// Something that has happened or is asked for, sent to the controllers bound to its id. One class serves several ids:
///
///     class SoldierEvent : public Tessel::TesselEvent
///     {
///         DECLARE_TYPE(SoldierEvent, TesselEvent);
///
///     public:
///         static constexpr Tessel::EventId SELECT = "SoldierEvent.SELECT";
///
///         SoldierEvent(int id, uint32_t soldierId) : TesselEvent(id), soldierId(soldierId) {}
///
///         uint32_t soldierId;
///     };
class TesselEvent : public Object
{
    DECLARE_TYPE(TesselEvent, Object);

public:
    explicit TesselEvent(int eventId) : id(eventId) {}

    const int id;
};

} // namespace Tessel
