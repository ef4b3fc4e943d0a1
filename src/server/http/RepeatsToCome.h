#pragma once

#include "server/Namespace.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>

namespace GameServer {

/// The polls that a listener has answered whose clients are still to ask again, as a poller does at once, each on a
/// connection of its own that waits in the listener's queue while the process has no descriptor to spare. A poll let
/// go early to make room for such a repeat would make room for a poll that takes the room back, and whose answer's
/// repeat would let the next go, and so on for ever: the listener lets a poll go only for a connection of its queue
/// that is none of these. The queue gives its connections in the order they came, so a repeat is known by its place
/// there: it comes after every connection that waited when its poll was answered. Any thread may use it.
class RepeatsToCome
{
public:
    using Clock = std::chrono::steady_clock;

    /// A client that has not connected again so long after its poll's answer is not coming.
    static constexpr auto WAY_BACK = std::chrono::seconds(1);

    /// A poll is about to be answered: its client will connect again after the `queued` connections that wait now,
    /// when the listener has taken in `taken` connections so far.
    void Expect(uint64_t taken, uint64_t queued, Clock::time_point now);

    /// How many of the `queued` connections that wait now are repeats, when the listener has taken in `taken`
    /// connections so far.
    uint64_t Queued(uint64_t taken, uint64_t queued, Clock::time_point now);

private:
    struct Repeat
    {
        /// The count of connections taken in once it has been, which gives its place in the queue.
        uint64_t place = 0;
        Clock::time_point answered;
        /// Once a connection has come at its place within WAY_BACK of the answer.
        bool hasCome = false;
    };

    /// Under the lock: forgets the repeats taken in, and those whose clients are not coming, and notes those that have
    /// come.
    void Update(uint64_t taken, uint64_t queued, Clock::time_point now);

    std::mutex _mutex;
    /// In the order of their places.
    std::deque<Repeat> _repeats;
};

} // namespace GameServer
