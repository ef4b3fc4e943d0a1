#pragma once

#include "base/object/Handle.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace Engine {

/// The components that are a `type` on `root` and beneath it, as GetComponentsInChildren finds them. The walk is the
/// optimised engine's, not that of each file that keeps a search.
void CollectComponentsOfType(SceneObject& root, const TypeInfo& type, Inactive inactive,
                             std::vector<Component*>& found);

/// The components of class T on an object and beneath it, as GetComponentsInChildren finds them, kept until the
/// object's subtree changes: for what searches the same object again and again.
template <class T>
class KeptComponents
{
public:
    explicit KeptComponents(Inactive inactive = Inactive::SKIP) : _inactive(inactive) {}

    /// The object searched last, or null.
    SceneObject* Root() const { return _root.Get(); }

    /// Those under `root` now, the first in depth-first order. Loop by index if the loop may change the subtree.
    const std::vector<Handle<T>>& Under(SceneObject& root)
    {
        static_assert(DeclaresItsType<T> && std::derived_from<T, Component>, "found by the components' own types");
        if (_root.Get() == &root && _subtreeVersion == root.SubtreeVersion()) {
            return _found;
        }
        _root = &root;
        _subtreeVersion = root.SubtreeVersion();
        _found.clear();
        std::vector<Component*> components;
        CollectComponentsOfType(root, TypeOf<T>(), _inactive, components);
        for (Component* component : components) {
            _found.emplace_back(static_cast<T*>(component));
        }
        return _found;
    }

private:
    Inactive _inactive;
    Handle<SceneObject> _root;
    uint64_t _subtreeVersion = 0;
    std::vector<Handle<T>> _found;
};

} // namespace Engine
