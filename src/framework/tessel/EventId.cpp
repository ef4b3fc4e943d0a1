/*
 * Numbers event declarations in order of first use and keeps their names for the way back from
 * number to name.
 */
#include "framework/tessel/EventId.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"

#include <unordered_map>
#include <vector>

namespace Tessel {
namespace {

struct AllocatedEventIds
{
    /// The name of id N is at N - 1.
    std::vector<std::string> names;
    // Keyed by address, so two declarations with the same name get different ids. A copied
    // declaration would get another id too, which is why EventId forbids copying.
    std::unordered_map<const EventId*, int> idsByDeclaration;
};

} // namespace

EventId::operator int() const
{
    // Inserts a zero for an unseen declaration, which is replaced with the real id before anyone
    // reads it.
    const auto [entry, isNew] = Global<AllocatedEventIds>().idsByDeclaration.try_emplace(this);
    if (isNew) {
        entry->second = EventIdProvider::GetNextId(_name);
    }
    return entry->second;
}

int EventIdProvider::GetNextId(std::string_view eventName)
{
    std::vector<std::string>& names = Global<AllocatedEventIds>().names;
    names.emplace_back(eventName);
    // The count after adding is the id: the first name gets 1.
    return Count(names);
}

std::string EventIdProvider::GetEventNameFrom(int eventId)
{
    const std::vector<std::string>& names = Global<AllocatedEventIds>().names;
    // Id 3 reads names[2], while 0 and negative ids fail the range check.
    return eventId >= 1 && eventId <= Count(names) ? names[eventId - 1] : std::string();
}

} // namespace Tessel
