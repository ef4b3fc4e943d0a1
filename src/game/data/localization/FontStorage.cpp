/*
 * Swaps a design font for the one that a language uses in its place. The language picks a table
 * from replacements, defaultFonts tells which type the given font is, and that type picks the font
 * from the table. A gap at any of these steps, or no LocalizationModel to name the language, gives
 * back the font that was passed in.
 */
#include "game/data/localization/FontStorage.h"

#include "engine/assets/Resources.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/paths/ConfigHelper.h"

namespace Halberd {

void FontStorage::Describe(TypeBuilder<FontStorage>& type)
{
    type.Field("defaultFonts", &FontStorage::defaultFonts);
    type.Field("replacements", &FontStorage::replacements);
}

Ref<FontStorage> FontStorage::Instance()
{
    return Resources::Load<FontStorage>(ConfigHelper::FONT_STORAGE_CONFIG_RESOURCES_PATH);
}

Ref<Font> FontStorage::GetFont(const Ref<Font>& currentFont) const
{
    const LocalizationModel* model = LocalizationModel::Find();
    return model ? GetFont(currentFont, model->Language()) : currentFont;
}

Ref<Font> FontStorage::GetFont(const Ref<Font>& currentFont, DeviceLanguage language) const
{
    const DictionaryOfTypeAndFont* fonts = replacements.Find(language);
    // A font that is not among defaultFonts is looked up as None, so an entry under None would
    // replace all such fonts.
    const Ref<Font>* replacement = fonts ? fonts->Find(GetFontType(currentFont)) : nullptr;
    // An entry can exist and still hold a null font, which counts as no replacement.
    return replacement && *replacement ? *replacement : currentFont;
}

FontType FontStorage::GetFontType(const Ref<Font>& font) const
{
    for (const auto& [type, designFont] : defaultFonts) {
        // Without the test for null, a null font could take the type of an entry whose design font
        // is unset.
        if (font && designFont == font) {
            return type;
        }
    }
    return FontType::None;
}

} // namespace Halberd
