/*
 * Picks an enabled terrain from the loaded scenes, and turns world points into shares of the
 * terrain's size to look up heights.
 */
#include "engine/terrain/Terrain.h"

#include "engine/scene/Scenes.h"

namespace Engine {

void Terrain::Describe(TypeBuilder<Terrain>& type)
{
    type.Field("data", &Terrain::data).Required();
}

Terrain* Terrain::FindActive()
{
    for (Terrain* terrain : Global<Scenes>().FindComponents<Terrain>()) {
        if (terrain->IsActiveAndEnabled()) {
            return terrain;
        }
    }
    return nullptr;
}

float Terrain::SampleHeight(Vector3 point) const
{
    const Vector3 offset = point - Position();
    // On a size of 200, an offset of 50 asks at 0.25.
    return data->GetInterpolatedHeight(offset.x / data->size.x, offset.z / data->size.z);
}

} // namespace Engine
