#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Engine {

/// Hides what lies beneath its object and outside some shape. Nothing there can be hit outside the rectangle. A nested
/// canvas that overrides the sorting escapes every mask above it.
class ClippingMask : public UIComponent
{
    DECLARE_TYPE(ClippingMask, UIComponent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Clips to the rectangle, taken upright on the canvas. It needs no graphic and costs no draw call.
class RectMask final : public ClippingMask
{
    DECLARE_TYPE(RectMask, ClippingMask);
};

/// Clips to the opaque part of the object's graphic, through the stencil buffer. It costs two more draw calls.
class Mask final : public ClippingMask
{
    DECLARE_TYPE(Mask, ClippingMask);

public:
    static void Describe(TypeBuilder<Mask>& type);

    bool showGraphic = true;
};

} // namespace Engine
