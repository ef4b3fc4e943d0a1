/*
 * Draws the depth of everything that can throw a shadow into the camera's view, and hands the
 * result to shaders. Draw turns the world into the light's axes, boxes the view, and joins the
 * boxes of the casters that can reach it. The map's area comes from both boxes, its depth range
 * from the casters alone, so none is clipped. The global ShadowCasterBatch must be cleared, filled
 * and then asked for its calls, in that order. SetValues passes on what Draw stored.
 */
#include "engine/render/pipeline/ShadowMap.h"

#include "base/math/Rect.h"
#include "base/object/Global.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/pipeline/EngineMaterials.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/pipeline/Scratch.h"
#include "engine/render/pipeline/ShadowCasterBatch.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/render/textures/RenderTexture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

/// Keeps the map's edge empty, because everything outside it reads that edge.
constexpr float MARGIN_SHARE = 0.02f;
constexpr float DEPTH_MARGIN = 1.0f;
constexpr float SMALLEST_SIDE = 1.0f;
constexpr float SIZE_STEPS_PER_DOUBLING = 3.0f;

Rect Outline(const Bounds& box)
{
    return Rect::FromMinMax(Vector2(box.Min()), Vector2(box.Max()));
}

/// The part of the camera's view that gets shadows, as the light sees it.
Bounds ShadowedView(const Camera& camera, const Matrix4& worldToLight)
{
    const float reach = std::min(Global<QualitySettings>().shadowDistance, camera.farClipPlane);
    // The box starts as a point at the camera and grows by four corners at the near plane and four
    // at the reach.
    Bounds box(Math::TransformPoint(worldToLight, camera.GetTransform().Position()), Math::ZERO);
    for (const float distance : {camera.nearClipPlane, reach}) {
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
            box.Encapsulate(Math::TransformPoint(worldToLight, camera.ViewportToWorldPoint({corner, distance})));
        }
    }
    return box;
}

/// Grows the area to one of a few sizes and moves it by whole texels only, so that still shadows keep their edges.
Rect Stabilise(const Rect& area, int resolution)
{
    // Sizes go up by a third of a doubling: sides of 9 and 10 both become 2^(10/3), about 10.08.
    // The logarithm needs a side above zero, which MapArea provides.
    const auto roundUp = [](float side) {
        return std::exp2(std::ceil(std::log2(side) * SIZE_STEPS_PER_DOUBLING) / SIZE_STEPS_PER_DOUBLING);
    };
    const Vector2 size(roundUp(area.width), roundUp(area.height));
    // The origin is snapped to a grid of whole texels, which stays put only while the size does,
    // so the size is rounded first.
    const Vector2 texel = size / static_cast<float>(resolution);
    return {std::floor(area.x / texel.x) * texel.x, std::floor(area.y / texel.y) * texel.y, size.x, size.y};
}

Rect MapArea(const Bounds& view, const Bounds& casters, const QualitySettings& quality)
{
    const Rect needed = Outline(view).Intersection(Outline(casters));
    // A side of 10 gets a half of 5.2, so 0.2 stays free at each end. A side below 1 counts as 1,
    // which keeps the projection from collapsing.
    const Vector2 half = Math::Max(needed.Size(), Vector2(SMALLEST_SIDE)) * (0.5f + MARGIN_SHARE);
    const Rect area = Rect::FromMinMax(needed.Center() - half, needed.Center() + half);
    return quality.shadowProjection == ShadowProjection::STABLE_FIT ? Stabilise(area, quality.ShadowResolution())
                                                                    : area;
}

} // namespace

std::optional<ShadowMap> ShadowMap::Draw(GraphicsDevice& device, const DrawList& list, const Light& sun)
{
    const QualitySettings& quality = Global<QualitySettings>();
    if (!sun.castsShadows || quality.ShadowResolution() == 0 || quality.shadowDistance <= 0.0f) {
        return std::nullopt;
    }

    // Only the light's rotation counts, so the origin is the world's and the texel grid does not
    // slide with the light or the camera.
    const Matrix4 worldToLight = Math::Compose(Math::ZERO, Math::Inverse(sun.GetTransform().Rotation()), Math::ONE);
    const Bounds view = ShadowedView(*list.camera, worldToLight);
    Material& casterMaterial = *Global<EngineMaterials>().shadowCaster;
    ShadowCasterBatch& batch = Global<ShadowCasterBatch>();
    batch.Clear();
    const Scratch<std::vector<DrawCall>> alone;
    std::optional<Bounds> casterBox;
    for (const DrawCall& call : list.calls) {
        if (!call.castsShadows || !call.bounds || call.queue > RenderQueue::LAST_OPAQUE) {
            continue;
        }
        const Bounds box = call.bounds->Transformed(worldToLight);
        // A caster wholly beyond the view's far end cannot darken it, but one nearer the light
        // than the view can, so only the far side is tested.
        if (!Outline(box).Overlaps(Outline(view)) || box.Min().z >= view.Max().z) {
            continue;
        }
        if (casterBox) {
            casterBox->Encapsulate(box);
        } else {
            casterBox = box;
        }
        // A refused call is copied and drawn alone with the caster material; the call in the list
        // keeps its own.
        if (!batch.Add(call)) {
            alone->emplace_back(call).material = &casterMaterial;
        }
    }
    if (!casterBox) {
        return std::nullopt;
    }

    const Rect area = MapArea(view, *casterBox, quality);
    const Matrix4 projection = glm::orthoLH_NO(area.x, area.XMax(), area.y, area.YMax(),
                                               casterBox->Min().z - DEPTH_MARGIN, casterBox->Max().z + DEPTH_MARGIN);
    ShadowMap map;
    map._depth = RenderTexture::Temporary(Vector2Int(quality.ShadowResolution()), TargetFormat::SHADOW_MAP);
    map._worldToClip = projection * worldToLight;
    map._texelSize = std::max(area.width, area.height) / static_cast<float>(quality.ShadowResolution());
    map._lightLeft = Math::Lerp(Color::WHITE, RenderSettings::Current().subtractiveShadowColor, sun.shadowStrength);

    Painter painter(device, *map._depth, map._worldToClip);
    painter.Clear();
    for (const std::optional<DrawCall>& joined : batch.Calls(casterMaterial)) {
        if (joined) {
            painter.Draw(*joined);
        }
    }
    for (const DrawCall& caster : *alone) {
        painter.Draw(caster);
    }
    return map;
}

void ShadowMap::SetValues(PropertyBlock& values) const
{
    // Clip space runs from -1 to 1 on all three axes; halving and then adding 0.5 takes it to
    // 0..1.
    const Matrix4 clipToTexture = Math::Compose(Vector3(0.5f), Math::IDENTITY, Vector3(0.5f));
    values.SetTexture("uShadowMap", _depth);
    values.SetMatrix("uWorldToShadow", clipToTexture * _worldToClip);
    values.SetFloat("uShadowTexelSize", _texelSize);
    values.SetFloat("uShadowDistance", Global<QualitySettings>().shadowDistance);
    values.SetColor("uShadowColor", _lightLeft);
}

} // namespace Engine
