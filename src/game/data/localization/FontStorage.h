#pragma once

#include "engine/device/DeviceLanguage.h"
#include "engine/ui/text/Font.h"

namespace Halberd {

/// The weight and style of a design font.
enum class FontType
{
    None,
    Light,
    Medium,
    MediumItalic,
    SemiBold,
    SemiBoldItalic,
    BoldItalic
};
ENUM_NAMES(FontType, None, Light, Medium, MediumItalic, SemiBold, SemiBoldItalic, BoldItalic)

/// Says which fonts take the place of the screens' design fonts in each language.
class FontStorage final : public Asset
{
    DECLARE_TYPE(FontStorage, Asset);

public:
    using DictionaryOfTypeAndFont = OrderedMap<FontType, Ref<Font>>;
    using DictionaryOfReplacements = OrderedMap<DeviceLanguage, DictionaryOfTypeAndFont>;

    static void Describe(TypeBuilder<FontStorage>& type);

    /// Null if the content has none.
    static Ref<FontStorage> Instance();

    /// What to show for a design font in the current culture: its replacement, or the font itself.
    Ref<Font> GetFont(const Ref<Font>& currentFont) const;
    /// The same in a language that need not be the current one.
    Ref<Font> GetFont(const Ref<Font>& currentFont, DeviceLanguage language) const;

    /// The first type whose design font this is.
    FontType GetFontType(const Ref<Font>& font) const;

    DictionaryOfTypeAndFont defaultFonts;
    DictionaryOfReplacements replacements;
};

} // namespace Halberd
