/*
 * Keeps a queue of the listeners waiting for a descriptor and decides whose turn it is to accept.
 * A listener calls Owe before it lets a poll go, GiveBack marks the room as given and wakes its
 * owner, Take lets that owner accept, and Forget ends the claim. One mutex guards the queue.
 */
#include "server/http/DescriptorRoom.h"

#include <algorithm>
#include <cstdint>
#include <unistd.h>

namespace GameServer {
namespace {

void Wake(int wake)
{
    const uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
}

} // namespace

DescriptorRoom& DescriptorRoom::OfProcess()
{
    static DescriptorRoom room;
    return room;
}

void DescriptorRoom::Owe(int wake, Clock::time_point now)
{
    const std::scoped_lock lock(_mutex);
    Update(now);
    // Keeps at most one entry for each listener, which the search in Take relies on.
    std::erase_if(_owed, [&](const Owed& owed) { return owed.wake == wake; });
    _owed.push_back({.wake = wake, .since = now});
}

bool DescriptorRoom::IsComing(int wake, Clock::time_point now)
{
    const std::scoped_lock lock(_mutex);
    Update(now);
    return std::ranges::any_of(_owed, [&](const Owed& owed) { return owed.wake == wake && !owed.isGiven; });
}

void DescriptorRoom::Forget(int wake)
{
    const std::scoped_lock lock(_mutex);
    std::erase_if(_owed, [&](const Owed& owed) { return owed.wake == wake; });
}

void DescriptorRoom::GiveBack(int wake, bool isShort, Clock::time_point now)
{
    const std::scoped_lock lock(_mutex);
    Update(now);
    const auto next = std::ranges::find(_owed, false, &Owed::isGiven);
    if (next != _owed.end()) {
        next->isGiven = true;
        // The time to take the room starts anew, however long it was owed.
        next->since = now;
        Wake(next->wake);
    } else if (isShort) {
        Wake(wake);
    }
}

bool DescriptorRoom::Take(int wake, FunctionRef<void()> accept, Clock::time_point now)
{
    const std::scoped_lock lock(_mutex);
    Update(now);
    // The first owed takes what comes first; one given room takes it, whoever is owed before it.
    const auto own = std::ranges::find(_owed, wake, &Owed::wake);
    const bool isOwn = _owed.empty() || own == _owed.begin() || (own != _owed.end() && own->isGiven);
    if (isOwn) {
        // The mutex is held and is not recursive, so `accept` must not call back into this object.
        accept();
    }
    // True says that `accept` ran, not that it found a connection; the claim stays until Forget or
    // its expiry.
    return isOwn;
}

void DescriptorRoom::Update(Clock::time_point now)
{
    std::erase_if(_owed, [&](const Owed& owed) { return now - owed.since >= WAY_BACK; });
}

} // namespace GameServer
