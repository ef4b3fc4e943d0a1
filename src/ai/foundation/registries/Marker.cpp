/*
 * Keeps one process-wide set of markers, indexed by the numeric value of the key.
 */
#include "ai/foundation/registries/Marker.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"

#include <array>

namespace Quillon {

namespace {

struct Markers
{
    // Sized by the last enumerator, 5 + 1 = 6, so a key added after OCCLUDER must replace it here.
    std::array<Marker, static_cast<size_t>(MarkerKeyEnum::OCCLUDER) + 1> instances;
};

} // namespace

Marker& Marker::GetInstance(MarkerKeyEnum key)
{
    return At(Global<Markers>().instances, static_cast<int>(key));
}

void Marker::ClearAll()
{
    for (Marker& marker : Global<Markers>().instances) {
        marker.Clear();
    }
}

} // namespace Quillon
