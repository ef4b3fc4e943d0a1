#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Copies an object with all beneath it, under `parent` or at the root of the active scene. The copy has the
/// original's name and local place. If it is active, its creation hooks have run on return; its starts come later.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// The same at a place in the world, which the creation hooks already see.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

/// Copies the component's object, and gives the copy's own such component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr)
{
    return Instantiate(original.Owner(), parent).template RequireComponent<T>();
}

} // namespace Engine
