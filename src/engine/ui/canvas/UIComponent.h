#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

class Canvas;

/// A component that lives on a canvas, and so has a rectangle.
class UIComponent : public Component
{
    DECLARE_TYPE(UIComponent, Component);

public:
    RectTransform& GetRectTransform() const;

    /// The nearest canvas on or above the object, or null.
    Canvas* GetCanvas() const;

    /// The rectangle's size or pivot has changed. Only enabled components hear of it.
    virtual void OnRectChanged() {}

    /// A canvas group on or above the object has changed one of its flags, come or gone.
    virtual void OnCanvasGroupChanged() {}

protected:
    /// Asks for the layout that the object is part of to be redone.
    void MarkLayoutDirty() const;

    /// Stores a value that layout depends on.
    template <class T>
    void SetLayoutValue(T& field, T value)
    {
        if (std::exchange(field, value) != value) {
            MarkLayoutDirty();
        }
    }

private:
    mutable Handle<RectTransform> _rectTransform;
};

/// A class that declares its own type, so that its descriptor tells its objects apart.
template <class T>
concept DeclaresItsType = requires { typename T::Self; } && std::is_same_v<typename T::Self, T>;

/// The component as a T if it is enabled, or null. Canvases look components up by class many times a frame, and for a
/// T that declares its type the descriptors answer in a small fraction of the time of a dynamic_cast.
template <class T>
T* EnabledAs(Component& component)
{
    if (!component.IsActiveAndEnabled()) {
        return nullptr;
    }
    if constexpr (DeclaresItsType<T>) {
        return component.GetType().IsA(TypeOf<T>()) ? static_cast<T*>(&component) : nullptr;
    } else {
        return Cast<T>(&component);
    }
}

/// Visits the enabled components of `object` that are a T. The visitor may add and destroy components.
template <class T>
void ForEachEnabled(const SceneObject& object, FunctionRef<void(T&)> visit)
{
    for (size_t index = 0; index < object.Components().size(); ++index) {
        if (T* match = EnabledAs<T>(*object.Components()[index])) {
            visit(*match);
        }
    }
}

/// The first enabled component of `object` that is a T, or null.
template <class T>
T* FindEnabled(const SceneObject& object)
{
    for (const Ref<Component>& component : object.Components()) {
        if (T* match = EnabledAs<T>(*component)) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Engine
