#pragma once

#include "base/tasks/Routine.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

/// Puts a soft glow behind the text beside it. That takes a camera's picture and four blurs, so it is done only when
/// the text appears or changes. The glow ends at the text's rectangle, so leave room around the letters.
class GlowingTextView final : public UIComponent
{
    DECLARE_TYPE(GlowingTextView, UIComponent);

public:
    static void Describe(TypeBuilder<GlowingTextView>& type);
    static void StretchRect(RectTransform& rect, const RectTransform& parentRect);

    /// Hides the glow.
    void Disable();

private:
    void OnEnable() override;
    void OnUpdate() override;

    void RequestRender();
    Task<> RenderOnce();
    Ref<RenderTexture> Photograph() const;
    Ref<Texture2D> Blur(Texture& picture) const;
    void ShowGlow(Ref<Texture2D> glow);

    float _blurStrength = 1;
    float _glowStrength = 1;
    Color _glowColor = Color::WHITE;
    bool _updateOnTextChange = true;
    bool _updateOnEnable = true;
    Handle<SceneObject> _shadow;
    Handle<Text> _text;
    std::string _textContent;
    Handle<Routine> _renderingRoutine;
};

} // namespace Halberd
