#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/UIEvent.h"

namespace Halberd {

enum class CanvasUpdate
{
    Layout,
    PreRender,
};
ENUM_NAMES(CanvasUpdate, Layout, PreRender)

/// Reports the canvas's next layout and mesh passes whenever its rectangle has appeared, changed or moved house.
class NotifyOnLayoutComplete final : public UIComponent
{
    DECLARE_TYPE(NotifyOnLayoutComplete, UIComponent);

public:
    static void Describe(TypeBuilder<NotifyOnLayoutComplete>& type);

    void SetLayoutDirty();
    void OnRectChanged() override;

    UIEvent<> onLayoutCompleted;
    UIEvent<> onGraphicUpdateCompleted;
    UIEvent<CanvasUpdate> onCanvasUpdateChanged;

private:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override;
    void OnParentChanged() override { SetLayoutDirty(); }

    void Rebuild(CanvasUpdate executing);
    void LayoutComplete();
    void GraphicUpdateComplete();
    void StopWaiting();

    std::optional<CanvasUpdate> _lastCanvasUpdate;
};

} // namespace Halberd
