#pragma once

#include "base/math/Color.h"
#include "base/math/Frustum.h"
#include "base/math/Rect.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class RenderTexture;

/// What a camera's picture starts from.
enum class CameraClear
{
    /// The scene's sky, or the background colour when it has none.
    SKY,
    SOLID_COLOR,
    /// The picture of the cameras before it.
    DEPTH_ONLY,
    NOTHING,
};
ENUM_NAMES(CameraClear, SKY, SOLID_COLOR, DEPTH_ONLY, NOTHING)

/// Draws what lies along its forward axis, in every frame for as long as it is enabled.
///
/// A viewport point runs from (0, 0) at the bottom left of the camera's picture to (1, 1) at its top right. A screen
/// point is in pixels of the whole target, so a camera that draws into part of it maps into that part. The z of either
/// is the distance in front of the camera, so 0 or less is behind it.
class Camera final : public Component
{
    DECLARE_TYPE(Camera, Component);

public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera with `isMain`, or null.
    static Camera* Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();
    /// The same into a list that the caller keeps, which is emptied first.
    static void CollectAll(std::vector<Camera*>& cameras);

    /// Of the target texture, or else of the screen.
    Vector2Int TargetSize() const;
    /// The part of the target that the camera draws into, in whole pixels and inside the target.
    PixelRect ViewportPixels() const;
    /// Of the camera's picture: the viewport's pixels.
    Vector2Int PixelSize() const { return ViewportPixels().Size(); }
    float Aspect() const;

    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;
    Matrix4 WorldToClip() const { return Projection() * WorldToCamera(); }
    Frustum ViewFrustum() const { return Frustum::FromMatrix(WorldToClip()); }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    /// Half the width and height of what is seen at a distance.
    Vector2 HalfSizeAt(float distance) const;

    /// True when the camera draws over the picture of the cameras before it.
    bool KeepsEarlierPicture() const { return clear == CameraClear::DEPTH_ONLY || clear == CameraClear::NOTHING; }

    /// Draws now, even when disabled.
    void Render();

    CameraClear clear = CameraClear::SKY;
    Color backgroundColor = Color::BLACK;
    LayerMask cullingMask = LayerMask::EVERYTHING;
    bool isOrthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw from the lowest depth up, those with a target texture before the others.
    float depth = 0.0f;
    /// Drawn into in place of the screen.
    Ref<RenderTexture> targetTexture;
    /// The part of the target that the camera draws into, as fractions of the target's width and height from its
    /// bottom left. The rest of the target keeps what was there. A rectangle without width or height draws nothing.
    Rect viewportRect{0, 0, 1, 1};
    bool isMain = false;
    /// The player's option. Targets hold eight bits to a channel either way.
    bool allowHighDynamicRange = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A component beside a camera that reworks its picture. Several run in the order of the components.
class ImageEffect : public Component
{
    DECLARE_TYPE(ImageEffect, Component);

public:
    /// Asked before the camera draws; an idle effect costs nothing.
    virtual bool PrepareEffect() { return true; }
    /// Must fill all of `destination`.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

} // namespace Engine
