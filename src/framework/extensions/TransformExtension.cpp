/*
 * Destroys a scene object's children and detaches them at once.
 */
#include "framework/extensions/TransformExtension.h"

#include "engine/scene/SceneObject.h"

namespace Vantor {

void ClearChildren(SceneObject* object)
{
    if (!object) {
        return;
    }
    // The copy keeps the loop valid while SetParent takes children out of the object's list.
    for (const Ref<SceneObject>& child : std::vector(object->Children())) {
        child->Destroy();
        child->SetParent(nullptr);
    }
}

} // namespace Vantor
