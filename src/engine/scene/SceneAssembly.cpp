/*
 * Builds subtrees that belong to no scene, and links them into one when they are complete. A copy
 * is made in two steps, first the objects and components, then their fields. Entering likewise
 * sets links and activity flags before it refreshes components.
 */
#include "engine/scene/SceneAssembly.h"

#include "base/types/Copier.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

struct CopiedObject
{
    const Object& original;
    Object& copy;
};

void CopyStructure(const SceneObject& original, SceneObject& copy, std::vector<CopiedObject>& copied)
{
    copied.push_back({original, copy});
    for (const Ref<Component>& component : original.Components()) {
        // The component is created from its runtime type, so a derived class is not cut down to
        // its base.
        copied.push_back({*component, copy.AddComponent(component->GetType().Create<Component>())});
    }
    for (const Ref<SceneObject>& child : original.Children()) {
        CopyStructure(*child, SceneAssembly::AddChild(copy), copied);
    }
}

} // namespace

SceneObject& SceneAssembly::AddChild(SceneObject& parent)
{
    const Ref<SceneObject> child = New<SceneObject>();
    // With neither parent scene nor own scene the activity flag stays false. The parent's list
    // keeps the child alive after the local reference goes.
    child->Relink(&parent, nullptr);
    return *child;
}

Ref<SceneObject> SceneAssembly::Copy(const SceneObject& original)
{
    const Ref<SceneObject> root = New<SceneObject>();
    std::vector<CopiedObject> copied;
    CopyStructure(original, *root, copied);

    Copier copier;
    // All pairs are mapped before any field is copied, because a field may refer to an object that
    // comes later in the list.
    for (const CopiedObject& object : copied) {
        copier.Map(object.original, object.copy);
    }
    for (const CopiedObject& object : copied) {
        copier.CopyFields(object.copy, object.original);
    }
    return root;
}

void SceneAssembly::Enter(const std::vector<Ref<SceneObject>>& roots, Scene& scene)
{
    std::vector<Ref<Component>> affected;
    // Hooks wait for the second loop, so that those of the first root can already find the last.
    // The list holds references, which keep the components alive if a hook removes them.
    for (const Ref<SceneObject>& root : roots) {
        root->Relink(nullptr, &scene);
        root->PropagateActivity(affected);
    }
    for (const Ref<Component>& component : affected) {
        component->Refresh();
    }
}

void SceneAssembly::Enter(SceneObject& object, SceneObject* parent)
{
    object.MoveTo(parent, parent ? nullptr : &Global<Scenes>().Active(), Keep::LOCAL_PLACE);
}

} // namespace Engine
