#pragma once

#include "server/Namespace.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace GameServer {

/// What a stand-in keeps for each of its callers and for all of them, in a unit of its own (records or bytes), within a
/// bound for one caller and one for all. A stand-in keeps nothing for a caller unless its quota fits. Its owner calls
/// it under its own lock.
///
/// A full store locks no newcomer out. What nobody has used since it was kept, or has served its use, gives way first;
/// then the caller that holds the most gives way, its oldest first, to one that would still hold less; and a caller
/// that holds as much as any other is refused, so that nothing a caller uses goes for the sake of one that holds more.
/// A store whose records live in the players' file counts them there and asks the static `MakeRoom`; one in memory
/// keeps a Quota.
class Quota
{
public:
    struct Bounds
    {
        int64_t ofOne = 0;
        int64_t inAll = 0;
    };

    /// What a store holds when a caller asks it for room.
    struct Holdings
    {
        int64_t ofCaller = 0;
        int64_t inAll = 0;

        /// The caller but this one that holds the most, and what it holds.
        std::string largestOther;
        int64_t ofLargestOther = 0;

        /// Of what is held, what nobody has used since it was kept, or what has served its use, such as a message
        /// that was read and kept.
        int64_t unused = 0;
    };

    enum class Verdict
    {
        FITS,
        /// The caller holds its bound: it is refused, or its own oldest record goes.
        TOO_MUCH_OF_ONE,
        /// The store forgets its oldest record that nobody has used, and asks again.
        UNUSED_GIVES_WAY,
        /// The store forgets the oldest record of `LargestOther`, and asks again.
        LARGEST_GIVES_WAY,
        /// The store is full, and the caller holds as much as any other.
        TOO_MUCH_IN_ALL,
    };

    /// Forgets a record as the verdict says, of `largestOther` for LARGEST_GIVES_WAY, and gives back what it took.
    using Forget = std::function<void(Verdict verdict, const std::string& largestOther)>;

    /// What a store holds whose records are each a caller of its own, for a new one: none gives way to another but
    /// those unused.
    static Holdings OfOneEach(int64_t kept, int64_t unused);

    /// Whether `amount` more of a caller, who holds what `holdings` say, fits, and if not, what gives way.
    static Verdict Judge(const Bounds& bounds, const Holdings& holdings, int64_t amount);

    /// Judges `amount` more of a caller as `count` finds the store, and forgets what gives way, until it fits or is
    /// refused.
    static Verdict MakeRoom(const Bounds& bounds, int64_t amount, const std::function<Holdings()>& count,
                            const Forget& forget);

    explicit Quota(Bounds bounds) : _bounds(bounds) {}

    /// Whether `amount` more of `caller` fits, and if not, what gives way.
    Verdict Check(const std::string& caller, int64_t amount) const;

    /// MakeRoom with what this quota counts.
    Verdict MakeRoom(const std::string& caller, int64_t amount, const Forget& forget);

    /// `isUsed` is false for a record that counts as used only once its caller comes back to it.
    void Take(const std::string& caller, int64_t amount, bool isUsed = true);

    /// A record taken unused has been used.
    void Use(const std::string& caller, int64_t amount);

    /// Gives back what a record that is forgotten had taken.
    void Release(const std::string& caller, int64_t amount, bool wasUsed = true);

    /// What `caller` holds.
    int64_t Of(const std::string& caller) const;

    /// The caller, other than `caller`, that holds the most; of those that hold as much, the first by name.
    std::string LargestOther(const std::string& caller) const;

    /// Of the callers that hold something unused, the one that first took what it holds; none when nothing is unused.
    std::string OldestUnused() const;

private:
    Holdings HoldingsOf(const std::string& caller) const;

    struct Held
    {
        int64_t amount = 0;
        int64_t unused = 0;

        /// Counts the callers in the order in which they first took something.
        int64_t since = 0;
    };

    Bounds _bounds;
    std::map<std::string, Held, std::less<>> _byCaller;
    int64_t _inAll = 0;
    int64_t _unused = 0;
    int64_t _callersTaken = 0;
};

} // namespace GameServer
