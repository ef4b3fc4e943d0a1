/*
 * Bundles font settings that can be compared with those a text currently has.
 */
#pragma once

#include "engine/ui/text/FontStyle.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextSettings.h"

namespace Engine {
class Font;
}

namespace Halberd {

/// A named choice of font, size and style.
struct TextStyle
{
    // The name plays no part here, whereas operator== compares it too: two styles differing only
    // in name can both be applied.
    bool IsApplied(const Text& text) const
    {
        const TextSettings& settings = text.Settings();
        return settings.font == font && settings.fontSize == fontSize && settings.fontStyle == fontStyle;
    }

    bool operator==(const TextStyle&) const = default;

    std::string styleName;
    Ref<Font> font;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::NORMAL;
};

} // namespace Halberd
