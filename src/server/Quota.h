#pragma once

#include "server/Namespace.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace GameServer {

/// What a stand-in keeps for each of its callers and for all of them, in a unit of its own (records or bytes), within a
/// bound for one caller and one for all. A stand-in keeps nothing for a caller unless its quota fits. Its owner calls
/// it under its own lock.
class Quota
{
public:
    struct Bounds
    {
        int64_t ofOne = 0;
        int64_t inAll = 0;

        /// The callers that may hold something at once, so that the count of each stays small as well.
        int64_t callers = std::numeric_limits<int64_t>::max();
    };

    enum class Verdict
    {
        FITS,
        TOO_MUCH_OF_ONE,
        TOO_MUCH_IN_ALL,
        TOO_MANY_CALLERS,
    };

    explicit Quota(Bounds bounds) : _bounds(bounds) {}

    /// Whether `amount` more of `caller` stays within the bounds.
    Verdict Check(const std::string& caller, int64_t amount) const;

    void Take(const std::string& caller, int64_t amount);

    /// Gives back what a record that is forgotten had taken.
    void Release(const std::string& caller, int64_t amount);

private:
    Bounds _bounds;
    std::map<std::string, int64_t, std::less<>> _byCaller;
    int64_t _inAll = 0;
};

} // namespace GameServer
