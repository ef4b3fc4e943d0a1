/*
 * Gathers components by their runtime type, derived types included, and appends them to the
 * caller's list without clearing it.
 */
#include "engine/scene/KeptComponents.h"

#include "engine/scene/Component.h"

namespace Engine {

void CollectComponentsOfType(SceneObject& root, const TypeInfo& type, Inactive inactive, std::vector<Component*>& found)
{
    root.FindFirst(
        [&](SceneObject& object) {
            for (const Ref<Component>& component : object.Components()) {
                if (component->GetType().IsA(type)) {
                    found.push_back(component.Get());
                }
            }
            // Accepting no object makes FindFirst walk on through the whole subtree.
            return false;
        },
        inactive);
}

} // namespace Engine
