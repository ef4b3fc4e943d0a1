#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Puts hierarchies together outside every scene, where no hook runs, and then lets them in all at once.
class SceneAssembly
{
public:
    static SceneObject& AddChild(SceneObject& parent);

    /// A copy of the subtree's described state. References that point inside it are redirected to the copy.
    static Ref<SceneObject> Copy(const SceneObject& original);

    /// Runs the creation hooks, once every root is in place.
    static void Enter(const std::vector<Ref<SceneObject>>& roots, Scene& scene);

    /// Joins `parent`, or else the active scene, keeping its local place.
    static void Enter(SceneObject& object, SceneObject* parent);
};

} // namespace Engine
