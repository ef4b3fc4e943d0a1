/*
 * Renders a blurred copy of a text and shows it as a coloured glow behind it. Enabling or a change
 * of text, where the fields ask for it, leads to RequestRender, which starts RenderOnce; at the
 * end of the frame that routine passes the picture from Photograph through Blur to ShowGlow. The
 * glow is an object of its own, created on first use where none was assigned and kept for later
 * renders.
 */
#include "game/kit/decoration/text/GlowingTextView.h"

#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "base/tasks/Waits.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/assets/Resources.h"
#include "engine/render/Blit.h"
#include "engine/render/materials/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"

namespace Halberd {
namespace {

constexpr std::string_view CAMERA_PATH = "Templates/Cameras/TextEffectCamera";
constexpr std::string_view GLOW_BG_PATH = "Templates/UI/ShadowBackground";
constexpr std::string_view BLUR_SHADER = "Brindle/FX/Blur";
constexpr int VERTICAL_PASS = 2;
constexpr int HORIZONTAL_PASS = 3;

/// A copy of the text's object with nothing else that draws or acts. `parent` is inactive.
Text& CopyAlone(const Text& text, SceneObject& parent)
{
    // The inactive parent keeps the copied components from waking before they are removed, among
    // them a copy of this view, which could ask for a render of its own.
    Text& copy = Instantiate(text, &parent);
    // The loop ends because DestroyNow lowers the child count at once.
    while (copy.Owner().ChildCount() > 0) {
        copy.Owner().Child(0).DestroyNow();
    }
    for (Component* component : copy.Owner().GetComponents<Component>()) {
        if (component != &copy && !Cast<RectTransform>(component)) {
            component->DestroyNow();
        }
    }
    return copy;
}

} // namespace

void GlowingTextView::Describe(TypeBuilder<GlowingTextView>& type)
{
    type.Field("blurStrength", &Self::_blurStrength);
    type.Field("glowStrength", &Self::_glowStrength);
    type.Field("glowColor", &Self::_glowColor);
    type.Field("updateOnTextChange", &Self::_updateOnTextChange);
    type.Field("updateOnEnable", &Self::_updateOnEnable);
    type.Field("shadow", &Self::_shadow);
}

void GlowingTextView::StretchRect(RectTransform& rect, const RectTransform& parentRect)
{
    // The two rectangles coincide only under the same parent, as ShowGlow arranges, since anchors
    // and position are relative to it.
    rect.SetPivot(parentRect.Pivot());
    rect.SetAnchors(parentRect.AnchorMin(), parentRect.AnchorMax());
    rect.SetAnchoredPosition(parentRect.AnchoredPosition());
    rect.SetSizeDelta(parentRect.SizeDelta());
    rect.GetTransform().SetLocalScale(parentRect.GetTransform().LocalScale());
}

void GlowingTextView::Disable()
{
    if (_shadow) {
        _shadow->SetActive(false);
    }
}

void GlowingTextView::OnEnable()
{
    _text = &Owner().RequireComponent<Text>();
    if (_shadow) {
        _shadow->SetActive(true);
    }
    if (_updateOnEnable) {
        RequestRender();
    }
}

void GlowingTextView::OnUpdate()
{
    if (_updateOnTextChange && _text->GetText() != _textContent) {
        _textContent = _text->GetText();
        RequestRender();
    }
}

void GlowingTextView::RequestRender()
{
    // A request made while a render is pending needs no second one: the text is read when the
    // frame ends.
    if (!_renderingRoutine) {
        _renderingRoutine = StartRoutine(RenderOnce());
    }
}

Task<> GlowingTextView::RenderOnce()
{
    co_await EndOfFrame();
    ShowGlow(Blur(*Photograph()));
}

/// The text's rectangle in white on black, at the size that it has on the screen.
Ref<RenderTexture> GlowingTextView::Photograph() const
{
    const Handle<Canvas> canvas = GetCanvas();
    const float scale = canvas->ScaleFactor();
    const Vector2 size = GetRectTransform().Size();

    SceneObject& studio = Instantiate(*Resources::Require<Template>(CAMERA_PATH));
    // Removes the studio on every way out, an exception included; the returned Ref is taken before
    // this runs.
    const ScopeExit strike([&studio] { studio.DestroyNow(); });
    Camera& camera = studio.RequireComponent<Camera>();
    // A text of 200 by 50 units at a scale factor of 1.5 gives 300 by 75 pixels; the model below
    // is scaled by the same factor to fill them.
    camera.targetTexture = RenderTexture::Temporary(Vector2Int(size * scale));

    Text& model = CopyAlone(*_text, studio.Child(0));
    // White leaves the tint to _glowColor, which ShowGlow sets on the image.
    model.SetColor(Color::WHITE);
    model.GetRectTransform().SetAnchor(Anchor::CENTER);
    model.GetRectTransform().SetAnchoredPosition3D({});
    model.GetRectTransform().SetSizeDelta(size);
    model.GetTransform().SetLocalScale(Vector3(scale));
    studio.SetActive(true);
    // The new copy needs its layout and mesh before the camera renders, and no frame passes in
    // between.
    Global<CanvasSystem>().Update();
    camera.Render();
    return camera.targetTexture;
}

Ref<Texture2D> GlowingTextView::Blur(Texture& picture) const
{
    const Ref<Material> blur = Material::WithShader(BLUR_SHADER);
    blur->SetFloat("_BlurSize", _blurStrength);
    // Both have the picture's full size. They take turns as source and target, and the second
    // round spreads the blur further.
    const Ref<RenderTexture> half = RenderTexture::Temporary(picture.Size());
    const Ref<RenderTexture> whole = RenderTexture::Temporary(picture.Size());
    Blit(picture, *half, *blur, VERTICAL_PASS);
    Blit(*half, *whole, *blur, HORIZONTAL_PASS);
    Blit(*whole, *half, *blur, VERTICAL_PASS);
    Blit(*half, *whole, *blur, HORIZONTAL_PASS);
    return New<Texture2D>(whole->ReadPixels());
}

void GlowingTextView::ShowGlow(Ref<Texture2D> glow)
{
    if (!_shadow) {
        _shadow = &Instantiate(*Resources::Require<Template>(GLOW_BG_PATH), Owner().Parent());
        // Siblings draw in order: for a text at index 3 the glow takes 3 and pushes the text to 4,
        // and so lies behind it.
        _shadow->SetSiblingIndex(Owner().SiblingIndex());
        StretchRect(RectTransform::Of(*_shadow), GetRectTransform());
    }
    _shadow->SetActive(true);
    auto& image = _shadow->GetOrAddComponent<RawImage>();
    image.texture = std::move(glow);
    image.SetColor(_glowColor);
    // Other glows share the template's material.
    const Ref<Material> material = image.GetMaterial().Copy();
    material->SetFloat("_GlowStrength", _glowStrength);
    image.SetMaterial(material);
}

} // namespace Halberd
