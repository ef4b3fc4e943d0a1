/*
 * Holds the mesh and renderer colour that a canvas draws. A change marks the mesh dirty, and
 * UpdateMesh refills it later, however many changes came in between. Fades run as a routine on the
 * renderer colour alone, so they need no new mesh.
 */
#include "engine/ui/graphics/Graphic.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/drawing/CanvasMaterials.h"
#include "engine/ui/graphics/MeshModifiers.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Setter("alpha", &Graphic::SetAlpha);
    type.Property("material", &Graphic::OwnMaterial, &Graphic::SetMaterial);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

Material& Graphic::DefaultMaterial()
{
    return *Global<CanvasMaterials>().plain;
}

void Graphic::CrossFadeColor(Color target, float seconds, FadeClock clock)
{
    // The old routine must stop first, or two would write the same colour. The new fade starts
    // from wherever that one had got to.
    StopRoutine(std::exchange(_fade, nullptr));
    _fadeTarget = target;
    if (seconds > 0 && IsActiveAndEnabled()) {
        _fade = Base::StartRoutine(*this, Fade(seconds, clock));
    } else {
        _rendererColor = target;
    }
}

void Graphic::CrossFadeAlpha(float target, float seconds, FadeClock clock)
{
    // Red, green and blue stay as they are at this moment, even if a colour fade was under way.
    CrossFadeColor(_rendererColor.WithAlpha(target), seconds, clock);
}

Material& Graphic::GetMaterial() const
{
    return _material ? *_material : PlainMaterial();
}

Texture& Graphic::MainTexture()
{
    return Texture2D::White();
}

void Graphic::MarkMeshDirty()
{
    // The canvas looks only at the meshes that it was told of, so it hears of each once until it is filled.
    if (!std::exchange(_isMeshDirty, true)) {
        Canvas::MarkMeshDirty(*this);
    }
}

void Graphic::RebuildMesh()
{
    // Reset before the fill, so that a change marked during it leads to another rebuild.
    _isMeshDirty = false;
    ++_meshVersion;
    _mesh.Clear();
    Console::Guard(Owner().Name(), [this] {
        FillMesh(_mesh);
        ForEachEnabled<MeshModifier>(Owner(), [this](MeshModifier& modifier) { modifier.ModifyMesh(_mesh); });
    });
}

void Graphic::UpdateMesh(const Canvas& root)
{
    if (_isMeshDirty) {
        RebuildMesh();
    }
}

void Graphic::OnCreate()
{
    GetRectTransform();
}

void Graphic::OnEnable()
{
    MarkMeshDirty();
    MarkLayoutDirty();
    Canvas::MarkHierarchyDirty(Owner());
}

void Graphic::OnDisable()
{
    // Finishes the fade at once, so that the graphic does not come back stuck between two colours.
    if (_fade) {
        CrossFadeColor(_fadeTarget, 0);
    }
    MarkLayoutDirty();
    Canvas::MarkHierarchyDirty(Owner());
}

Task<> Graphic::Fade(float seconds, FadeClock clock)
{
    // The caller ensures that seconds is above 0. A fade of 0.5 seconds with frames of 0.2 shows
    // fractions 0, 0.4 and 0.8, then lands exactly on the target.
    const Color from = _rendererColor;
    for (float elapsed = 0; elapsed < seconds;) {
        _rendererColor = Math::Lerp(from, _fadeTarget, elapsed / seconds);
        co_await NextFrame();
        elapsed += clock == FadeClock::GAME_TIME ? Time::Delta() : Time::UnscaledDelta();
    }
    _rendererColor = _fadeTarget;
}

} // namespace Engine
