#pragma once

#include "ai/foundation/geometry/Shapes.h"
#include "engine/scene/Component.h"

// The components that tell the generator what a scene's ground and obstacles are. They do nothing in play.
namespace Quillon {

/// Boxes in the world that block the ground, or with `walkable` add to it.
class HoleNavigationController final : public Component
{
    DECLARE_TYPE(HoleNavigationController, Component);

public:
    static void Describe(TypeBuilder<HoleNavigationController>& type) { type.Field("holes", &Self::holes); }

    std::vector<Transform3D> holes;
};

/// Makes the meshes of its object, and of those beneath it, ground or obstacles.
class StaticNavigationController final : public Component
{
    DECLARE_TYPE(StaticNavigationController, Component);

public:
    static void Describe(TypeBuilder<StaticNavigationController>& type) { type.Field("walkable", &Self::walkable); }

    bool walkable = true;
};

/// Lists further objects whose meshes are ground.
class SceneObjectMapController final : public Component
{
    DECLARE_TYPE(SceneObjectMapController, Component);

public:
    static void Describe(TypeBuilder<SceneObjectMapController>& type) { type.Field("walkable", &Self::walkable); }

    std::vector<Handle<SceneObject>> walkable;
};

} // namespace Quillon
