#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/rendering/CanvasModel.h"

namespace Halberd {

/// Registers the canvas beside it, which is then shown only while its layer is. A canvas that is disabled at its
/// creation is left alone.
class CanvasBinder final : public Component
{
    DECLARE_TYPE(CanvasBinder, Component);

public:
    static void Describe(TypeBuilder<CanvasBinder>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    CanvasLayer _layerMask = CanvasLayer::UI;
    Handle<Canvas> _canvas;
};

} // namespace Halberd
