/*
 * Draws one camera's list, culled and sorted, into a target and then passes the picture through
 * the camera's image effects. DrawCameraPass first drops calls without a mesh or material and
 * fills in each queue, which the sorting relies on. DrawScene then prepares the lighting, clears,
 * and draws opaque calls, sky and transparent calls in that order. Without effects the scene goes
 * straight to the destination; with them it goes to a temporary texture first.
 */
#include "engine/render/pipeline/CameraPass.h"

#include "engine/render/Blit.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pipeline/CameraLighting.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/pipeline/Scratch.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/render/textures/RenderTexture.h"

namespace Engine {

namespace {

/// A call's place in the picture. Lower ones are drawn first.
struct SortedCall
{
    const DrawCall* call = nullptr;
    bool isTransparent = false;
    int sortingOrder = 0;
    int queue = 0;
    /// Negated for transparent calls.
    float distance = 0.0f;
    /// In the list, so that calls that tie keep their order and the key is unique: sorting then needs no buffer.
    size_t index = 0;

    // False sorts before true, so opaque calls lead. Transparent calls 5 and 9 away have distances
    // of -5 and -9, which puts the farther one first.
    auto Key() const { return std::tuple(isTransparent, sortingOrder, queue, distance, index); }
};

void CullAndSort(const DrawList& list, std::vector<SortedCall>& sorted)
{
    const Frustum frustum = list.camera->ViewFrustum();
    const Transform& eye = list.camera->GetTransform();
    const Plane lens = Plane::FromNormalAndPoint(eye.Forward(), eye.Position());

    for (size_t index = 0; index < list.calls.size(); ++index) {
        const DrawCall& call = list.calls[index];
        if (call.bounds && !frustum.Intersects(*call.bounds)) {
            continue;
        }
        // A position that is not finite could give a NaN key, which breaks the strict order that
        // sorting needs, so it counts as distance 0.
        const float distance = Math::IsFinite(call.sortPosition) ? lens.SignedDistance(call.sortPosition) : 0.0f;
        const bool isTransparent = call.queue > RenderQueue::LAST_OPAQUE;
        const float sortDistance = isTransparent ? -distance : distance;
        sorted.push_back({&call, isTransparent, call.sortingOrder, *call.queue, sortDistance, index});
    }
    std::ranges::sort(sorted, {}, &SortedCall::Key);
}

void SetCameraValues(PropertyBlock& values, const Camera& camera)
{
    const Transform& eye = camera.GetTransform();
    values.SetMatrix("uCameraToWorld", Math::Compose(eye.Position(), eye.Rotation(), Math::ONE));
    // The dot product with (position, 1) gives the depth: an eye at z 5 that looks along +z gives
    // (0, 0, 1, -5), and a point at z 8 then has a depth of 3.
    values.SetVector("uCameraPlane", {eye.Forward(), -Math::Dot(eye.Forward(), eye.Position())});
    values.SetVector("uCameraSpread", {camera.HalfSizeAt(1.0f), 0.0f, 0.0f});
}

void DrawScene(GraphicsDevice& device, const DrawList& list, RenderTexture& target)
{
    const Camera& camera = *list.camera;
    const CameraLighting lighting(device, list);
    Painter painter(device, target, camera.WorldToClip());
    SetCameraValues(painter.values, camera);
    lighting.SetViewValues(painter);

    if (camera.clear != CameraClear::NOTHING) {
        painter.Clear(camera.KeepsEarlierPicture() ? std::nullopt : std::optional(camera.backgroundColor));
    }

    const Scratch<std::vector<SortedCall>> sorted;
    CullAndSort(list, *sorted);
    // Transparency is the first part of the key, so this one position splits the list in two. It
    // is the end when nothing is transparent.
    const auto firstTransparent = std::ranges::find_if(*sorted, &SortedCall::isTransparent);
    const auto draw = [&](const SortedCall& entry) {
        lighting.SetCallValues(painter, *entry.call);
        painter.Draw(*entry.call);
    };
    std::for_each(sorted->begin(), firstTransparent, draw);
    if (camera.clear == CameraClear::SKY) {
        painter.Draw({.mesh = &Painter::FullScreenQuad(), .material = RenderSettings::Current().skybox.Get()});
    }
    std::for_each(firstTransparent, sorted->end(), draw);
}

} // namespace

void DrawCameraPass(GraphicsDevice& device, DrawList& list, RenderTexture& destination)
{
    // This must come before the next loop, as the argument of value_or is evaluated even for a
    // call that has its own queue.
    std::erase_if(list.calls, [](const DrawCall& call) { return !call.mesh || !call.material; });
    for (DrawCall& call : list.calls) {
        call.queue = call.queue.value_or(call.material->Queue());
    }

    const Scratch<std::vector<ImageEffect*>> effects;
    list.camera->Owner().CollectComponents(*effects);
    std::erase_if(*effects, [](ImageEffect* effect) { return !effect->IsEnabled() || !effect->PrepareEffect(); });
    if (effects->empty()) {
        DrawScene(device, list, destination);
        return;
    }

    Ref<RenderTexture> source = RenderTexture::Temporary(destination.Size(), TargetFormat::COLOR_DEPTH);
    // The scene is drawn into a new texture here, so an earlier picture has to be copied in first
    // for the camera to draw over.
    if (list.camera->KeepsEarlierPicture()) {
        Painter(device, *source).Clear();
        Blit(destination, *source);
    }
    DrawScene(device, list, *source);
    for (ImageEffect* effect : *effects) {
        // The last effect writes to the destination and the others to a temporary. With two
        // effects the picture goes from source to temporary to destination.
        const Ref<RenderTexture> result =
            effect == effects->back() ? &destination : RenderTexture::Temporary(destination.Size());
        effect->OnRenderImage(*source, *result);
        source = result;
    }
}

} // namespace Engine
