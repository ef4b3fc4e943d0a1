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

/// The component as a T if it is enabled, or null.
template <class T>
T* EnabledAs(Component& component)
{
    return component.IsActiveAndEnabled() ? ComponentAs<T>(&component) : nullptr;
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
