#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Graphic;
class Text;
class TextLayout;
} // namespace Engine

namespace Halberd {

/// A plate behind the lines of a text, so that the text reads over any picture. It sits on a sibling of the text's
/// object, placed before it so that it is drawn first, beside the graphic that it fits around the lines that the text
/// shows, with a margin, each frame; it fades with the text, and shows nothing while the text shows nothing.
class TextBacking final : public Component
{
    DECLARE_TYPE(TextBacking, Component);

public:
    static void Describe(TypeBuilder<TextBacking>& type);

    /// The rectangle around the lines that show a character, in the text's local space, grown by `margin` on each
    /// side; nothing when no line does.
    static std::optional<Rect> AroundLines(const TextLayout& layout, Vector2 margin);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Text> _text;
    /// Units of the canvas, at the sides and above and below.
    Vector2 _margin{16, 6};
    Handle<Graphic> _plate;
};

} // namespace Halberd
