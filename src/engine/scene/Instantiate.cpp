/*
 * Builds the copy outside every scene, places it, and then lets it enter, so that its creation
 * hooks find it complete. The template overloads pass the template's root on to the object ones.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/SceneAssembly.h"

namespace Engine {

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent)
{
    const Ref<SceneObject> copy = SceneAssembly::Copy(original);
    SceneAssembly::Enter(*copy, parent);
    return *copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent)
{
    const Ref<SceneObject> copy = SceneAssembly::Copy(original);
    // Enter keeps the local place, so the world position is first brought into the coming parent's
    // space: with an unturned, unscaled parent at x = 10, a position at x = 12 becomes local x =
    // 2.
    copy->transform.SetLocalPosition(parent ? parent->transform.InverseTransformPoint(position) : position);
    copy->transform.SetLocalRotation(parent ? Math::Inverse(parent->transform.Rotation()) * rotation : rotation);
    SceneAssembly::Enter(*copy, parent);
    return *copy;
}

SceneObject& Instantiate(const Template& original, SceneObject* parent)
{
    return Instantiate(original.Root(), parent);
}

SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, SceneObject* parent)
{
    return Instantiate(original.Root(), position, rotation, parent);
}

} // namespace Engine
