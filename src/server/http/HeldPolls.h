#pragma once

#include "server/Namespace.h"

#include <cstddef>
#include <mutex>

namespace GameServer {

/// Counts the polls that wait for something to happen on the threads of one listener's long polls, of whatever kind
/// each is, so that they never take every thread there: past the most, a poll is answered at once with what there is,
/// as if its wait were over, and its client asks again. No poll then waits in line behind held ones, and a write
/// reaches every poll that is held. The listener keeps one and hands it to every request it serves
/// (`HttpListener::Handler`). Any thread may use it.
class HeldPolls
{
public:
    /// `most` fewer than the threads that hold them, which keep the rest for the polls that are answered at once.
    explicit HeldPolls(size_t most) : _most(most) {}

    size_t Most() const { return _most; }

    /// One poll's place among those held, if there was one, for as long as it lives.
    class Hold
    {
    public:
        explicit Hold(HeldPolls& polls);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        /// False when the most were held already: the poll is to be answered at once.
        bool IsHeld() const { return _isHeld; }

    private:
        HeldPolls& _polls;
        bool _isHeld;
    };

private:
    const size_t _most;
    std::mutex _mutex;
    size_t _held = 0;
};

} // namespace GameServer
