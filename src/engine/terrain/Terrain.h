#pragma once

#include "engine/scene/Component.h"
#include "engine/terrain/TerrainData.h"

namespace Engine {

/// Lays ground heights in a scene, from its object's position along +x and +z; rotation and scale do not count. It is
/// there to be asked, and neither draws nor collides.
class Terrain final : public Component
{
    DECLARE_TYPE(Terrain, Component);

public:
    static void Describe(TypeBuilder<Terrain>& type);

    /// The first enabled terrain of the loaded scenes, or null.
    static Terrain* FindActive();

    /// The corner at which the height map starts.
    Vector3 Position() const { return GetTransform().Position(); }

    /// The height under a point of the world, counted from the terrain's base.
    float SampleHeight(Vector3 point) const;

    Ref<TerrainData> data;
};

} // namespace Engine
