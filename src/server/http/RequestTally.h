#pragma once

#include "server/Namespace.h"

#include <mutex>
#include <string>
#include <string_view>

namespace GameServer {

/// Counts the requests whose path holds a text, from the moment a play asks for them to be counted: how a play sees
/// that a screen does not flood the server. Any thread may use it.
class RequestTally
{
public:
    /// Counts from zero the requests whose path holds `path`, and no longer those of an earlier text.
    void Start(std::string_view path);

    void Note(std::string_view path);

    /// The requests counted since Start, or -1 when it did not count `path`.
    int Count(std::string_view path);

private:
    std::mutex _mutex;
    std::string _path;
    int _count = 0;
};

} // namespace GameServer
