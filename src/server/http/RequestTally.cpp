/*
 * Keeps one text and one count, which change together under one lock, so a Note never counts
 * toward a replaced text.
 */
#include "server/http/RequestTally.h"

#include "base/text/Strings.h"

namespace GameServer {

void RequestTally::Start(std::string_view path)
{
    const std::scoped_lock lock(_mutex);
    _path = path;
    _count = 0;
}

void RequestTally::Note(std::string_view path)
{
    const std::scoped_lock lock(_mutex);
    // An empty text is found in every path, so nothing is counted until Start gives one.
    if (!_path.empty() && Strings::Contains(path, _path)) {
        ++_count;
    }
}

int RequestTally::Count(std::string_view path)
{
    const std::scoped_lock lock(_mutex);
    return path == _path ? _count : -1;
}

} // namespace GameServer
