#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedSet.h"

#include <string>

namespace Quillon {

enum class MarkerKeyEnum
{
    BEHAVIOUR,
    FSM,
    ARCHETYPE,
    NAVMESH,
    LOGIC_LAYER,
    OCCLUDER
};

/// The paths of the assets of one kind that have been read, so that each is read once per world.
class Marker
{
public:
    static Marker& GetInstance(MarkerKeyEnum key);
    static void ClearAll();

    /// True when the element is new, and the caller should therefore read the asset.
    bool Register(std::string element) { return _set.Add(std::move(element)); }
    bool HasElement(std::string_view element) const { return _set.Contains(element); }
    bool RemoveElement(std::string_view element) { return _set.Remove(element); }
    void Clear() { _set.Clear(); }

private:
    OrderedSet<std::string> _set;
};

} // namespace Quillon
