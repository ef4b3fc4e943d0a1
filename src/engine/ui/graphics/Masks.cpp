/*
 * Turning a mask on or off marks its owner's canvas hierarchy dirty; no clipping is worked out
 * here.
 */
#include "engine/ui/graphics/Masks.h"

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

void ClippingMask::OnEnable()
{
    GetRectTransform();
    Canvas::MarkHierarchyDirty(Owner());
}

void ClippingMask::OnDisable()
{
    Canvas::MarkHierarchyDirty(Owner());
}

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.Field("showGraphic", &Mask::showGraphic);
}

} // namespace Engine
