/*
 * Fetches the rectangle on first use, which may add one to the object, and keeps a handle to it.
 * Layout requests are dropped until the component is created and its object active.
 */
#include "engine/ui/canvas/UIComponent.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

RectTransform& UIComponent::GetRectTransform() const
{
    if (!_rectTransform) {
        _rectTransform = &RectTransform::Of(Owner());
    }
    return *_rectTransform;
}

Canvas* UIComponent::GetCanvas() const
{
    return Owner().GetComponentInParent<Canvas>();
}

void UIComponent::MarkLayoutDirty() const
{
    if (IsCreated() && Owner().IsActiveInHierarchy()) {
        Layout::MarkDirty(GetRectTransform());
    }
}

} // namespace Engine
