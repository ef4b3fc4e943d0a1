#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "game/data/ui/ITutorialElement.h"
#include "game/net/bridge/VantorComplientView.h"

#include <optional>

namespace Engine {
class RectTransform;
}

namespace Halberd {

class AbstractButton;

/// Marks an element of a screen at which tutorial steps can point, and registers it under its key: its prefix, or
/// its prefix and the id of what it shows. The screens that fill tiles and buttons call SetRef in every frame that
/// the element stays theirs.
class TutorialElementView final : public VantorComplientView, public ITutorialElement
{
    DECLARE_TYPE(TutorialElementView, VantorComplientView);

public:
    static void Describe(TypeBuilder<TutorialElementView>& type);

    /// Registers the element as prefix_crc.
    void SetRef(uint32_t crc);
    /// Registers the element under its prefix alone.
    void SetRef();

    const std::string& key() const { return _key; }
    Handle<UIComponent> targetButton() const override;
    SceneObject& Owner() const override { return VantorComplientView::Owner(); }

    /// A static element never goes; any other does once a frame passes without a SetRef.
    bool IsObsolete() const override;

    /// The first hit zone, when there is one and it still exists.
    RectTransform* FocusZone() const;
    bool IsWorldSpace() const { return canvasRenderMode == CanvasRenderMode::WORLD_SPACE; }

    /// The middle of the focus zone in world space.
    Vector3 FocusWorldMiddle() const;
    /// The middle of the focus zone in screen pixels. Nothing in world space without a main camera.
    std::optional<Vector3> FocusScreenMiddle() const;

    /// The element never becomes obsolete.
    bool isStatic = false;
    /// Registers when enabled and is forgotten when disabled.
    bool blink = false;
    CanvasRenderMode canvasRenderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void Register(std::string key);
    void Send(int eventId);

    std::string _key;
    int _frame = 0;
    Handle<AbstractButton> _targetButton;
};

} // namespace Halberd
