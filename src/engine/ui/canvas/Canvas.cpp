/*
 * Sizes and places canvases, and passes changes in the hierarchy on to the contents that draw
 * them. A root canvas is fitted to the screen, to its camera's view or to its place in the world,
 * which also settles how many pixels a unit covers. Nested canvases ask upwards for the root,
 * visibility and sorting order. Dirty marks climb from the changed object through the canvases
 * above it, while mesh marks go straight to the root's contents.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/drawing/CanvasContents.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

constexpr float STEPS_PER_DOUBLING = 2;
/// In steps. A scale this little above one is not worth the next.
constexpr float STEP_TOLERANCE = 0.05f;
// Keeps the logarithm finite for a scale of zero.
constexpr float SMALLEST_SCALE = 1.0f / 64;

/// Text is drawn anew for every density that it is given, so a scale that is animated must pass only a few.
float RoundUpToStep(float scale)
{
    // A scale of 1.5 is 1.17 steps, which rounds up to 2 steps and gives 2; 1.01 is 0.03 steps,
    // within the tolerance, and stays 1. The comparison also sends a NaN, as from zero divided by
    // zero, to the smallest scale.
    const float steps = std::log2(scale > SMALLEST_SCALE ? scale : SMALLEST_SCALE) * STEPS_PER_DOUBLING;
    return std::exp2(std::ceil(steps - STEP_TOLERANCE) / STEPS_PER_DOUBLING);
}

float LargerScaleOf(const Transform& transform)
{
    // The sign is dropped, so a mirrored object counts at its full size. Depth has no part in it.
    const Vector3 scale = transform.LossyScale();
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Field("renderMode", &Canvas::renderMode);
    type.Field("worldCamera", &Canvas::worldCamera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Property("overrideSorting", &Canvas::OverridesSorting, &Canvas::SetOverridesSorting);
    type.Field("ignoresDepth", &Canvas::ignoresDepth);
}

void Canvas::MarkHierarchyDirty(const SceneObject& object)
{
    for (Canvas* canvas = object.GetComponentInParent<Canvas>(); canvas; canvas = canvas->ParentCanvas()) {
        // Contents are made when first asked for, so a canvas without them has nothing to mark.
        if (canvas->_contents) {
            canvas->_contents->MarkDirty(object);
        }
    }
}

void Canvas::MarkChildrenDirty(const SceneObject& parent)
{
    for (Canvas* canvas = parent.GetComponentInParent<Canvas>(); canvas; canvas = canvas->ParentCanvas()) {
        if (canvas->_contents) {
            canvas->_contents->MarkChildrenDirty(parent);
        }
    }
}

void Canvas::MarkMeshDirty(Graphic& graphic)
{
    if (Canvas* canvas = graphic.Owner().GetComponentInParent<Canvas>()) {
        canvas->Root().Contents().MarkMeshDirty(graphic);
    }
}

// Defined here because the header just declares CanvasContents, and the unique_ptr needs the whole
// type to delete it.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Canvas& Canvas::Root()
{
    Canvas* parent = ParentCanvas();
    return parent ? parent->Root() : *this;
}

bool Canvas::IsShown() const
{
    const Canvas* parent = ParentCanvas();
    return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

int Canvas::DrawOrder() const
{
    const Canvas* parent = ParentCanvas();
    // Climbs until a canvas overrides or is the root. Without an override, a canvas beneath a root
    // of order 5 answers 5, whatever its own field says.
    return parent && !_overridesSorting ? parent->DrawOrder() : sortingOrder;
}

Camera* Canvas::EventCamera()
{
    return Root().RootCamera();
}

void Canvas::SetOverridesSorting(bool overrides)
{
    // The exchange gives the old value, so setting the same one again causes no new walk.
    if (std::exchange(_overridesSorting, overrides) != overrides && IsCreated()) {
        MarkPlacementDirty();
    }
}

bool Canvas::IsOverlay() const
{
    return renderMode != CanvasRenderMode::WORLD_SPACE && !RootCamera();
}

void Canvas::FitToScreen()
{
    if (renderMode == CanvasRenderMode::WORLD_SPACE) {
        _scaleFactor = 1;
        _pixelsPerUnit = MeasureInWorld();
        return;
    }

    const Camera* camera = RootCamera();
    const Vector2 screenSize = camera ? camera->PixelSize() : Global<Screen>().Size();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(screenSize) : 1;
    _pixelsPerUnit = _scaleFactor;

    RectTransform& rect = GetRectTransform();
    // In canvas units: 1920 by 1080 pixels at a factor of 1.5 make a rectangle of 1280 by 720,
    // which the world scale then enlarges again.
    const Vector2 size = screenSize / _scaleFactor;
    if (rect.LocalRect() != Rect::FromMinMax(-size / 2.0f, size / 2.0f)) {
        rect.SetAnchor(Anchor::CENTER);
        rect.SetSizeDelta(size);
    }
    if (camera) {
        PlaceBefore(*camera, screenSize.y);
    } else {
        // Centred on half the screen, so that world units match pixels and the bottom left corner
        // lies at the origin.
        GetTransform().SetPosition({screenSize / 2.0f, 0});
        GetTransform().SetRotation(Math::IDENTITY);
        SetWorldScale(_scaleFactor);
    }
}

float Canvas::PixelsPerUnitOf(const Transform& transform) const
{
    // Relative to the canvas, whose own scale is already in _pixelsPerUnit. At 2 pixels per unit,
    // something scaled by 1.5 rounds up to 2 and gets 4.
    const float scale = LargerScaleOf(transform) / LargerScaleOf(GetTransform());
    return scale == 1 ? _pixelsPerUnit : _pixelsPerUnit * RoundUpToStep(scale);
}

CanvasContents& Canvas::Contents()
{
    if (!_contents) {
        _contents = std::make_unique<CanvasContents>(*this);
    }
    return *_contents;
}

void Canvas::OnCreate()
{
    GetRectTransform();
    Global<CanvasSystem>().Add(*this);
    if (IsRoot()) {
        FitToScreen();
    }
}

void Canvas::OnEnable()
{
    MarkPlacementDirty();
}

void Canvas::OnDisable()
{
    MarkPlacementDirty();
}

void Canvas::OnDestroy()
{
    Global<CanvasSystem>().MarkNestingDirty();
}

void Canvas::OnParentChanged()
{
    Global<CanvasSystem>().MarkNestingDirty();
    MarkPlacementDirty();
}

/// How the canvas is taken into the one above it has changed, so that one is walked again.
void Canvas::MarkPlacementDirty()
{
    const SceneObject* parent = Owner().Parent();
    // A nested canvas marks from its parent, so the canvases above are walked again and its own
    // contents are left alone. A root marks itself.
    MarkHierarchyDirty(parent && ParentCanvas() ? *parent : Owner());
}

Canvas* Canvas::ParentCanvas() const
{
    // Starting one object up keeps a canvas from finding itself, which the loops and recursions
    // that climb with this rely on to end.
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Camera* Canvas::RootCamera() const
{
    if (renderMode == CanvasRenderMode::SCREEN_SPACE_OVERLAY) {
        return nullptr;
    }
    // Screen-space camera mode takes the assigned camera or null, and null makes it an overlay.
    // World space falls back to the main camera.
    return worldCamera || renderMode == CanvasRenderMode::SCREEN_SPACE_CAMERA ? worldCamera.Get() : Camera::Main();
}

void Canvas::PlaceBefore(const Camera& camera, float screenHeight)
{
    const Transform& eye = camera.GetTransform();
    GetTransform().SetPosition(eye.Position() + eye.Forward() * planeDistance);
    GetTransform().SetRotation(eye.Rotation());
    // World units per pixel at that distance, times pixels per canvas unit. A half height of 50 on
    // 1000 pixels at a factor of 2 gives 0.2, so the canvas's 500 units fill the 100 in view.
    SetWorldScale(2 * camera.HalfSizeAt(planeDistance).y / screenHeight * _scaleFactor);
}

void Canvas::SetWorldScale(float scale)
{
    const SceneObject* parent = Owner().Parent();
    const float parentScale = parent ? LargerScaleOf(parent->transform) : 1;
    // Divides out the parent's scale to reach the wanted one in the world; a parent scaled to zero
    // is left out, as nothing could make up for it.
    GetTransform().SetLocalScale(Vector3(parentScale > 0 ? scale / parentScale : scale));
}

/// The pixels that one unit of a world-space canvas covers. It keeps the last answer while that is near enough.
float Canvas::MeasureInWorld() const
{
    const Camera* camera = RootCamera();
    if (!camera) {
        return _pixelsPerUnit;
    }
    const Transform& eye = camera->GetTransform();
    // Depth along the view direction, not the straight distance. It is negative behind the camera,
    // where the check below keeps the last answer.
    const float distance = Math::Dot(GetTransform().Position() - eye.Position(), eye.Forward());
    if (distance < camera->nearClipPlane) {
        return _pixelsPerUnit;
    }
    const float exact = LargerScaleOf(GetTransform()) * camera->PixelSize().y / (2 * camera->HalfSizeAt(distance).y);
    const float rounded = RoundUpToStep(exact);
    // Steps lie a factor of about 1.41 apart, so 1.5 tolerates one step of surplus. At 2, a need
    // of 1.41 keeps 2 and a need of 1 drops to 1, while a higher need is followed at once. This
    // stops a canvas near a step from switching back and forth.
    const bool isNearEnough = rounded <= _pixelsPerUnit && _pixelsPerUnit < rounded * 1.5f;
    return isNearEnough ? _pixelsPerUnit : rounded;
}

} // namespace Engine
