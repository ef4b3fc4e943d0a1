#pragma once

#include "base/object/FunctionRef.h"
#include "server/Namespace.h"

#include <chrono>
#include <deque>
#include <mutex>

namespace GameServer {

/// The room that the listeners of one process make in its descriptors, when it has none to spare, by letting a held
/// poll go for a connection that waits in their queue (`HeldPolls::LetGoOldest`). The poll let go may be another
/// listener's, which would take the descriptor that the poll's answer gives back for a connection of its own queue,
/// such as the poll's repeat, and leave the listener that made the room waiting as before. So the room goes to the
/// listener that made it: while a listener is owed room, a descriptor that any listener gives back wakes it, the one
/// owed longest first, and a listener that is owed none, or is behind another, takes no connection in. A listener is
/// known by the event descriptor that wakes it. Any thread may use it.
class DescriptorRoom
{
public:
    using Clock = std::chrono::steady_clock;

    /// A poll let go gives its descriptor back as soon as its answer is written: room owed, or given and not taken, for
    /// so long has gone to a file that another thread opened meanwhile, and is owed no more.
    static constexpr auto WAY_BACK = std::chrono::seconds(1);

    /// The one that every listener of the process shares.
    static DescriptorRoom& OfProcess();

    /// The listener that `wake` wakes is about to let a poll go for a connection: it is owed the room, behind those
    /// owed already. One owed already goes behind them anew.
    void Owe(int wake, Clock::time_point now);

    /// Whether the listener is owed room that has not yet been given back, and not for longer than WAY_BACK.
    bool IsComing(int wake, Clock::time_point now);

    /// The listener has taken a connection in, or found none waiting, or ends: it is owed nothing.
    void Forget(int wake);

    /// A connection of the listener has closed: its descriptor wakes the listener owed room longest that has not yet
    /// been given any, else the listener itself when it `isShort` of descriptors.
    void GiveBack(int wake, bool isShort, Clock::time_point now);

    /// Calls `accept`, which takes a connection in for the listener, unless the room is another's: false then. It is
    /// called under the lock, so that no room can be given back to another while it takes.
    bool Take(int wake, FunctionRef<void()> accept, Clock::time_point now);

private:
    struct Owed
    {
        int wake = -1;
        /// Since it was owed, or given.
        Clock::time_point since;
        bool isGiven = false;
    };

    /// Under the lock: forgets what has been owed for longer than WAY_BACK.
    void Update(Clock::time_point now);

    std::mutex _mutex;
    /// In the order they were owed; those given room before those still to be.
    std::deque<Owed> _owed;
};

} // namespace GameServer
