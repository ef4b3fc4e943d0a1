/*
 * Holds a mutex-guarded list of staged failures, from which each matching request uses up one
 * strike of the earliest that fits.
 */
#include "server/http/Faults.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"

namespace GameServer {

void Faults::Add(Fault fault)
{
    const std::scoped_lock lock(_mutex);
    _faults.push_back(std::move(fault));
}

void Faults::Clear()
{
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

std::optional<Fault> Faults::Take(std::string_view path, std::string_view party)
{
    const std::scoped_lock lock(_mutex);
    const int index = FindIndex(_faults, [&](const Fault& fault) {
        // An empty `party` is a prefix of every path, so it restricts nothing.
        return fault.path.starts_with(party) && Strings::Contains(path, fault.path);
    });
    if (index < 0) {
        return std::nullopt;
    }
    Fault& fault = At(_faults, index);
    // With `times` 2, the first call returns a copy and leaves 1; the second removes the fault.
    return --fault.times > 0 ? fault : RemoveAt(_faults, index);
}

} // namespace GameServer
