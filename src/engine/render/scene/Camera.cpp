/*
 * Converts points between the world, the viewport and the screen, builds the camera's matrices,
 * and keeps the enabled cameras in the RenderSystem's list. The conversions rest on HalfSizeAt,
 * which gives half the view's width and height at a distance for both kinds of projection.
 * Viewport points run from 0 to 1 across the view, and screen points apply the viewport's pixel
 * size and origin to them. In both, z is the distance along the camera's forward axis.
 */
#include "engine/render/scene/Camera.h"

#include "base/containers/Lists.h"
#include "base/math/Scalar.h"
#include "base/types/MathCodecs.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/RenderTexture.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("isOrthographic", &Camera::isOrthographic);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClipPlane", &Camera::nearClipPlane);
    type.Field("farClipPlane", &Camera::farClipPlane);
    type.Field("depth", &Camera::depth);
    type.Field("targetTexture", &Camera::targetTexture);
    type.Field("viewportRect", &Camera::viewportRect);
    type.Field("isMain", &Camera::isMain);
}

// The first enabled camera marked as main, or null when there is none.
Camera* Camera::Main()
{
    const std::vector<Camera*>& cameras = Global<RenderSystem>().cameras;
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras;
    CollectAll(cameras);
    return cameras;
}

void Camera::CollectAll(std::vector<Camera*>& cameras)
{
    cameras = Global<RenderSystem>().cameras;
    // False sorts before true, so cameras with a target texture come first, each group from the
    // lowest depth up. Equal ones keep the order of enabling.
    StableSortBy(cameras, [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
}

Vector2Int Camera::TargetSize() const
{
    return targetTexture ? targetTexture->Size() : Global<Screen>().Size();
}

PixelRect Camera::ViewportPixels() const
{
    const Vector2 size = TargetSize();
    const Rect inside = viewportRect.Intersection({0, 0, 1, 1});
    const Vector2 min = inside.Min() * size;
    const Vector2 max = inside.Max() * size;
    // The edges are rounded and the size is taken from them, so neighbours meet without a gap:
    // three equal cameras across 100 pixels get 33, 34 and 33.
    const int left = Math::RoundToInt(min.x);
    const int bottom = Math::RoundToInt(min.y);
    return {left, bottom, Math::RoundToInt(max.x) - left, Math::RoundToInt(max.y) - bottom};
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Matrix4 Camera::WorldToCamera() const
{
    const Quaternion unturn = Math::Inverse(GetTransform().Rotation());
    // The inverse of turning and then moving, so the position is turned back as well; the object's
    // scale is left out.
    return Math::Compose(unturn * -GetTransform().Position(), unturn, Math::ONE);
}

Matrix4 Camera::Projection() const
{
    if (isOrthographic) {
        const Vector2 half = HalfSizeAt(nearClipPlane);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * Math::DEGREES_TO_RADIANS, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    const Vector2 half = HalfSizeAt(local.z);
    // In perspective the view has no size at the camera's own plane, so there is nothing to divide
    // by.
    if (half.y == 0.0f) {
        return {0.0f, 0.0f, local.z};
    }
    // Behind a perspective camera the half size is negative, which mirrors the point; a negative z
    // tells the caller so.
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    const PixelRect pixels = ViewportPixels();
    return WorldToViewportPoint(point) * Vector3(pixels.Size(), 1.0f) + Vector3(pixels.Origin(), 0.0f);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    const PixelRect pixels = ViewportPixels();
    return ViewportToWorldPoint((point - Vector3(pixels.Origin(), 0.0f)) / Vector3(pixels.Size(), 1.0f));
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    // Starts on the near plane and not at the camera, which also suits an orthographic view, where
    // the rays are parallel.
    const Vector3 start = ViewportToWorldPoint({point, nearClipPlane});
    return {start, ViewportToWorldPoint({point, farClipPlane}) - start};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    const PixelRect pixels = ViewportPixels();
    return ViewportPointToRay((point - Vector2(pixels.Origin())) / Vector2(pixels.Size()));
}

Vector2 Camera::HalfSizeAt(float distance) const
{
    // Half the field of view spans half the height: 60 degrees at distance 10 gives about 5.77. An
    // orthographic view ignores the distance.
    const float halfHeight =
        isOrthographic ? orthographicSize : distance * std::tan(0.5f * fieldOfView * Math::DEGREES_TO_RADIANS);
    return {halfHeight * Aspect(), halfHeight};
}

void Camera::Render()
{
    Global<RenderSystem>().Render(*this);
}

void Camera::OnEnable()
{
    Global<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Global<RenderSystem>().cameras, this);
}

} // namespace Engine
