#pragma once

#include "engine/ui/canvas/UIComponent.h"

#include <memory>

namespace Engine {

class CanvasContents;
class Graphic;

enum class CanvasRenderMode
{
    /// Over all cameras. World positions are screen pixels, from the bottom left.
    SCREEN_SPACE_OVERLAY = 0,
    /// Fills the view of its camera, at a distance in front of it. Without a camera it is an overlay.
    SCREEN_SPACE_CAMERA = 1,
    /// Stands in the scene like any other object.
    WORLD_SPACE = 2,
};
ENUM_NAMES(CanvasRenderMode, SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA, WORLD_SPACE)

/// Draws the graphics on and beneath its object, in the order of the hierarchy, and lets the pointer hit them.
/// Disabling it stops both, and leaves the objects running.
///
/// A canvas beneath another takes its mode, camera and scale from the root. It is batched apart, so a part that
/// changes in every frame is cheaper on a nested canvas.
class Canvas final : public UIComponent
{
    DECLARE_TYPE(Canvas, UIComponent);

public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// A graphic, mask or group on or beneath `object` has come, gone or changed places.
    static void MarkHierarchyDirty(const SceneObject& object);
    /// Children have come to `parent`, gone from it or changed places beneath it. Those that came are walked alone.
    static void MarkChildrenDirty(const SceneObject& parent);
    /// The graphic's mesh is to be filled again, by the root canvas above it.
    static void MarkMeshDirty(Graphic& graphic);

    Canvas();
    ~Canvas() override;

    Canvas& Root();
    bool IsRoot() const { return !ParentCanvas(); }

    /// False when it, or a canvas above it, is disabled.
    bool IsShown() const;
    /// The sorting order that holds for it: its own, or that of a canvas above.
    int DrawOrder() const;

    /// The camera for turning screen points into local ones. Null on an overlay.
    Camera* EventCamera();
    /// Pixels per canvas unit; 1 in world space.
    float ScaleFactor() { return Root()._scaleFactor; }

    /// Gives a nested canvas its own place in the sorting order.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides);

    // Of a root canvas.

    bool IsOverlay() const;
    /// Lays a screen-space canvas over its screen. This also happens in every frame.
    void FitToScreen();
    /// How many pixels a unit of something on the canvas covers, rounded up to a few steps when it is scaled.
    float PixelsPerUnitOf(const Transform& transform) const;
    /// Those of something at the canvas's own scale.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    CanvasContents& Contents();

    void OnCanvasGroupChanged() override { MarkPlacementDirty(); }

    CanvasRenderMode renderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    /// In world space, the main camera when there is none.
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    /// Higher orders cover lower ones. Of equal ones, the canvas that was created later is on top.
    int sortingOrder = 0;
    /// Whether the scene's objects cannot hide it.
    bool ignoresDepth = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

private:
    void MarkPlacementDirty();
    Canvas* ParentCanvas() const;
    Camera* RootCamera() const;
    void PlaceBefore(const Camera& camera, float screenHeight);
    void SetWorldScale(float scale);
    float MeasureInWorld() const;

    std::unique_ptr<CanvasContents> _contents;
    float _scaleFactor = 1;
    float _pixelsPerUnit = 1;
    bool _overridesSorting = false;
};

} // namespace Engine
