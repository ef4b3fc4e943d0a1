#include "server/http/RepeatsToCome.h"

#include <algorithm>

namespace GameServer {

void RepeatsToCome::Expect(uint64_t taken, uint64_t queued, Clock::time_point now)
{
    const std::scoped_lock lock(_mutex);
    Update(taken, queued, now);
    // Two polls answered at once see the same queue: the second's repeat comes after the first's.
    const uint64_t after = _repeats.empty() ? 0 : _repeats.back().place;
    _repeats.push_back({.place = std::max(taken + queued + 1, after + 1), .answered = now});
}

uint64_t RepeatsToCome::Queued(uint64_t taken, uint64_t queued, Clock::time_point now)
{
    const std::scoped_lock lock(_mutex);
    Update(taken, queued, now);
    const auto come = std::ranges::count_if(_repeats, &Repeat::hasCome);
    return std::min(static_cast<uint64_t>(come), queued);
}

void RepeatsToCome::Update(uint64_t taken, uint64_t queued, Clock::time_point now)
{
    for (size_t index = 0; index < _repeats.size();) {
        if (_repeats[index].hasCome || now - _repeats[index].answered < WAY_BACK) {
            ++index;
            continue;
        }
        // A client that never came takes no place: those behind it come one place sooner.
        for (size_t behind = index + 1; behind < _repeats.size(); ++behind) {
            --_repeats[behind].place;
        }
        _repeats.erase(_repeats.begin() + static_cast<std::ptrdiff_t>(index));
    }
    while (!_repeats.empty() && _repeats.front().place <= taken) {
        _repeats.pop_front();
    }
    // Every connection that has ever come has been taken in or waits.
    for (Repeat& repeat : _repeats) {
        repeat.hasCome = repeat.hasCome || repeat.place <= taken + queued;
    }
}

} // namespace GameServer
