#pragma once

#include "server/Namespace.h"
#include "server/http/HttpListener.h"

#include <mutex>

namespace GameServer {

/// Counts the polls of one kind that wait for something to happen, each on a thread of its listener's long polls,
/// so that they never take every thread there: past the most, a poll is answered at once with what there is, as if
/// its wait were over, and its client asks again. No poll then waits in line behind held ones, and a write reaches
/// every poll that is held. Any thread may use it.
class HeldPolls
{
public:
    /// Fewer than the long polls' threads, which keep the rest for the polls that are answered at once.
    static constexpr size_t MOST = HttpListener::LONG_POLL_THREADS - 64;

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
    std::mutex _mutex;
    size_t _held = 0;
};

} // namespace GameServer
