#pragma once

#include <cstddef>
#include <sys/resource.h>

namespace Testing {

/// Whether the process may hold `count` descriptors more than it does, raising its own limit as far as it may go.
inline bool MayOpen(size_t count)
{
    rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // What the process holds already, the server's side of each connection that it keeps, and some to spare.
    constexpr size_t HEADROOM = 1024;
    return limit.rlim_cur == RLIM_INFINITY || count + HEADROOM <= limit.rlim_cur;
}

} // namespace Testing
