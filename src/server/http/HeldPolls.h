#pragma once

#include "server/Namespace.h"

#include <cstddef>
#include <list>
#include <mutex>
#include <stop_token>

namespace GameServer {

/// Counts the polls that wait for something to happen on the threads of one listener's long polls, of whatever kind
/// each is, so that they never take every thread there: past the most, a poll is answered at once with what there is,
/// as if its wait were over, and its client asks again. No poll then waits in line behind held ones, and a write
/// reaches every poll that is held. The listener keeps one and hands it to every request it serves
/// (`HttpListener::Handler`). Any thread may use it.
///
/// A held poll keeps its connection's descriptor for as long as it waits. A listener of a process that has none to
/// spare for a connection that waits, and is not a poll asking again, lets the poll held longest go early
/// (`LetGoOldest`), of whichever listener holds it, since descriptors are the process's: that poll is answered as at
/// the end of its wait, and its client asks again, as it would then, while the descriptor it gives back goes to the
/// listener that let it go (`DescriptorRoom`). A poll waits on its hold's `StopToken`, which
/// stops the wait once it is let go.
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

        /// Once the process needs the descriptor of the poll's connection: the poll is to be answered now, with what
        /// it would be given at the end of its wait.
        bool IsLetGo() const { return _letGo.stop_requested(); }

        /// Asked to stop once the poll is let go: a wait on a `std::condition_variable_any` with it ends then.
        std::stop_token StopToken() const { return _letGo.get_token(); }

    private:
        friend class HeldPolls;

        HeldPolls& _polls;
        bool _isHeld;
        std::stop_source _letGo;
        /// Its place among the process's polls that may be let go, while it is one.
        std::list<Hold*>::iterator _place;
    };

    /// Lets go the poll that has been held longest of those in the process, which stops its wait: the polls of its
    /// listener, or null when every held poll has been let go already, or none is held.
    static const HeldPolls* LetGoOldest();

private:
    const size_t _most;
    std::mutex _mutex;
    size_t _held = 0;
};

} // namespace GameServer
