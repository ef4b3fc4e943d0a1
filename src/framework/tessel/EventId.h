#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>

namespace Tessel {

/// The declaration of an event's id. It converts to the number that it is given on first use, which means nothing
/// outside this run.
class EventId
{
public:
    constexpr EventId(const char* name) : _name(name) {}
    EventId(const EventId&) = delete;
    EventId& operator=(const EventId&) = delete;

    operator int() const;

private:
    const char* _name;
};

namespace EventIdProvider {

/// A new id, counting from 1, also for a name that has one already.
int GetNextId(std::string_view eventName);

/// Empty for an id that was never handed out.
std::string GetEventNameFrom(int eventId);

} // namespace EventIdProvider
} // namespace Tessel
