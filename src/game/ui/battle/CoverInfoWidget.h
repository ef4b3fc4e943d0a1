#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class TextGlitchAppear;

/// The small label over a move point that shows the bonus a soldier would get there.
class CoverInfoWidget final : public Component
{
    DECLARE_TYPE(CoverInfoWidget, Component);

public:
    static constexpr char IS_SELECTED[] = "IsSelected";

    static void Describe(TypeBuilder<CoverInfoWidget>& type);

    void SetBonusTexts(std::string value, std::string name);
    void SetBonusIcon(Ref<Sprite> sprite);
    /// On hover the bonus's name glitches in, while the label is shown.
    void PlayHoverMotion(bool isHover);

    Handle<Animator> animator;
    Handle<Text> bonusValueText;
    Handle<Text> bonusInfoText;
    Handle<Image> bonusIcon;
    Handle<TextGlitchAppear> textGlitch;

    /// The name last set.
    std::string infoTextString;
};

} // namespace Halberd
