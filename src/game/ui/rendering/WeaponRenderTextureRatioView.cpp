#include "game/ui/rendering/WeaponRenderTextureRatioView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/presentation/rendering/RenderTextureService.h"

namespace Halberd {

void WeaponRenderTextureRatioView::Describe(TypeBuilder<WeaponRenderTextureRatioView>& type)
{
    type.Method("InitializationComplete", &Self::InitializationComplete);
}

void WeaponRenderTextureRatioView::Initialize()
{
    _renderTextureService = GetService<RenderTextureService>();
    CreateTexture();
}

void WeaponRenderTextureRatioView::InitializationComplete()
{
    CreateTexture();
}

void WeaponRenderTextureRatioView::OnDestroy()
{
    if (_renderTextureService) {
        _renderTextureService->UnregisterRenderTexture(WEAPON_RENDER_TEXTURE);
    }
}

/// The size is the rectangle's on screen, cut to whole pixels; a rectangle of no size still gets one pixel, which no
/// texture can do without.
void WeaponRenderTextureRatioView::CreateTexture()
{
    const RectTransform* rect = GetComponent<RectTransform>();
    RawImage* image = GetComponent<RawImage>();
    if (!rect || !image) {
        return;
    }
    // On a canvas over the screen the rectangle's scale turns its units into pixels; a canvas that a camera draws is
    // scaled to its distance from the camera instead, and only the camera can say how large it is on the screen.
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    const Vector3 scale = rect->GetTransform().LossyScale();
    const Vector2 size = camera ? rect->ScreenBounds(camera).Size() : rect->Size() * Vector2(scale.x, scale.y);
    const Vector2Int pixels{std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))};

    _renderTexture = New<RenderTexture>(pixels, TargetFormat::COLOR_DEPTH);
    image->texture = _renderTexture;
    if (_renderTextureService) {
        _renderTextureService->RegisterRenderTexture(WEAPON_RENDER_TEXTURE, _renderTexture);
    }
}

} // namespace Halberd
