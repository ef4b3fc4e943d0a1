#pragma once

#include "base/types/Type.h"
#include "engine/scene/Transform.h"

#include <concepts>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;

/// The component as a T, or null. Scenes look components up by class many times a frame. For a T that declares its
/// type the descriptors answer, in a small fraction of the time of a dynamic_cast; an interface, or a class that leaves
/// its type to its base, is cast.
template <class T>
T* ComponentAs(Object* component)
{
    if constexpr (DeclaresItsType<T> && std::derived_from<T, Object>) {
        return component->GetType().IsA(TypeOf<T>()) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// Whether a search also looks at inactive objects beneath the one it starts from.
enum class Inactive
{
    SKIP,
    INCLUDE
};

/// Which place an object keeps when it gets another parent.
enum class Keep
{
    WORLD_PLACE,
    LOCAL_PLACE
};

/// A named place in a scene's hierarchy, which owns its components and its children.
///
/// Keep a Handle to one. A plain pointer is good until the end of the frame, whatever is destroyed meanwhile.
/// Counts the changes of the switches that somebody keeps watch on (`SceneObject::WatchSwitch`), as
/// Global<SwitchChanges>(), so that whoever wrote them can tell that they still hold what it wrote without reading
/// them. The effects switch their own objects on and off all the time, and nobody needs to hear of those.
struct SwitchChanges
{
    uint32_t count = 0;
};

class SceneObject final : public Object
{
    DECLARE_TYPE(SceneObject, Object);

public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// An object outside every scene, where nothing runs. That is how templates are kept.
    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    /// Keeps the index of names right (SceneObjectNames).
    void SetName(std::string name);

    std::string tag;

    /// 0 to 31.
    int layer = 0;
    Transform transform{*this};

    /// Unique among the objects that are alive.
    int InstanceId() const;

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    // Activity

    bool IsActiveSelf() const { return _isActiveSelf; }

    /// True when the object is in a scene and it and all its ancestors are active.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Counts each later change of the own switch in Global<SwitchChanges>(). For good: the watch cannot be lifted.
    void WatchSwitch() { _isSwitchWatched = true; }

    /// Destroys the object and all beneath it at the end of the frame. Harmless when repeated.
    void Destroy();
    void DestroyNow();

    // Hierarchy

    Scene* GetScene() const;
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();

    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Becomes the last child. With no parent it becomes a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WORLD_PLACE);

    /// Becomes a root of `scene`.
    void MoveToScene(Scene& scene);

    /// Walk a copy, or by index, if the walk may call out.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// Changes whenever a child goes or changes places, and not when one comes after them all: while it stays, the
    /// children that were there before still come first, in their order.
    uint32_t ChildOrderVersion() const { return _childOrderVersion; }

    /// The order of siblings is that of drawing and layout. The index is clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows names joined by slashes, where ".." is the parent. Inactive objects count.
    SceneObject* Find(std::string_view path);

    /// The first object of this name beneath this one, depth first. Inactive objects count.
    SceneObject* FindDescendant(std::string_view descendantName);

    /// The first object that `matches` accepts: this one, then depth first. `matches` must not change the hierarchy.
    SceneObject* FindFirst(FunctionRef<bool(SceneObject&)> matches, Inactive inactive = Inactive::SKIP);

    /// This object and those beneath it, depth first.
    std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::SKIP);

    /// Changes whenever an object or a component joins or leaves the subtree, an object in it is switched on or off,
    /// or siblings in it change places, and at no other time: what a search of it found is found again while it holds.
    uint64_t SubtreeVersion() const { return _subtreeVersion; }

    // Components. T may be a base class or an interface; searches give the first in depth-first order, or null.

    const std::vector<Ref<Component>>& Components() const { return _components; }

    /// On an active object, the component's OnCreate and OnEnable have run when this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        const Ref<T> component = New<T>(std::forward<Args>(args)...);
        AddComponent(Ref<Component>(component));
        return *component;
    }

    Component& AddComponent(Ref<Component> component);

    template <class T>
    T* GetComponent() const
    {
        for (const Ref<Component>& component : _components) {
            if (T* found = ComponentAs<T>(component.GetObject())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const
    {
        T* found = GetComponent<T>();
        if (!found) {
            ThrowLacks(QualifiedNameOf<T>());
        }
        return *found;
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    template <class T>
    void CollectComponents(std::vector<T*>& found) const
    {
        for (const Ref<Component>& component : _components) {
            if (T* match = ComponentAs<T>(component.GetObject())) {
                found.push_back(match);
            }
        }
    }

    /// Looks at this object first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::SKIP)
    {
        T* found = nullptr;
        FindFirst([&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; }, inactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::SKIP)
    {
        std::vector<T*> found;
        FindFirst(
            [&](SceneObject& object) {
                object.CollectComponents(found);
                return false;
            },
            inactive);
        return found;
    }

    /// Looks at this object first, then at its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Calls the described method of this name on every component that has one. False when none has.
    bool SendMessage(std::string_view method, const Json& argument = {});

    /// Sends the message to every active object of the subtree.
    void BroadcastMessage(std::string_view method, const Json& argument = {});

private:
    friend class Component;
    friend class SceneAssembly;
    friend class SceneObjectNames;

    [[noreturn]] void ThrowLacks(std::string_view componentName) const;

    /// The parent's children or the scene's roots. Null for the root of a template.
    std::vector<Ref<SceneObject>>* Siblings() const;
    void Relink(SceneObject* parent, Scene* scene);
    void MoveTo(SceneObject* parent, Scene* scene, Keep keep);
    void Attach(Ref<Component> component);
    void NotifyChildrenChanged();
    /// Gives this object and each of its ancestors a new subtree version.
    void MarkSubtreeChanged();

    /// Brings the activity of the subtree, and with it the life of its components, in line with the flags.
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    std::vector<Ref<Component>> SubtreeComponents();

    std::string _name;
    SceneObject* _parent = nullptr;

    /// Set on roots only.
    Scene* _scene = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;

    /// Empty between changes of activity, and kept so that switching a pooled object on and off allocates nothing.
    std::vector<Ref<Component>> _affected;

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDying = false;
    bool _isSwitchWatched = false;
    /// Where SceneObjectNames keeps it among those of its name.
    int _placeAmongNamesakes = 0;
    /// Beside the flags, in what would be padding: every object has one, and an object that takes more room spreads
    /// a frame that moves a thousand of them over more memory.
    uint32_t _childOrderVersion = 0;
    uint64_t _subtreeVersion = 0;
};

} // namespace Engine
