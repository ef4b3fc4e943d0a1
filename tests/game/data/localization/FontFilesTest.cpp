#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/ui/text/Font.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/FontStorage.h"
#include "support/engine/TestContent.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

/// The game's own fonts and their stand-ins, as the content gives them.
class FontFilesTest : public Testing::LocalizedTest
{
protected:
    FontFilesTest()
    {
        Global<TypeRegistry>().Add<FontStorage>();
        Testing::MountGameContent();
    }

    /// The face that draws `character` in the font that a text designed with `designFont` shows.
    static FontFace* FaceOf(std::string_view designFont, char32_t character)
    {
        const Ref<Font> font = FontStorage::Instance()->GetFont(Resources::Load<Font>(designFont));
        return font->FindGlyph(character, FontStyle::NORMAL).face;
    }

    static FontFace* Face(std::string_view family, FontStyle style)
    {
        return Global<FontBackend>().FindFace(family, style);
    }
};

TEST_F(FontFilesTest, HanCharactersAndFullWidthPunctuationTakeTheFormsOfTheLanguage)
{
    const std::pair<const CultureInfoEx&, const char*> cases[] = {
        {CultureHelper::JA_JP, "Noto Sans CJK JP"},
        {CultureHelper::KO_KR, "Noto Sans CJK KR"},
        {CultureHelper::ZH_TW, "Noto Sans CJK TC"},
        {CultureHelper::ZH_CN, "Noto Sans CJK SC"},
        // Any other language shows Han characters, such as a player's name, in the last fallback's forms.
        {CultureHelper::RU_RU, "Noto Sans CJK SC"},
    };
    for (const auto& [culture, family] : cases) {
        SCOPED_TRACE(culture.name);
        Texts().SetCulture(culture);
        ASSERT_TRUE(Face(family, FontStyle::BOLD));
        EXPECT_EQ(FaceOf("Fonts/Body", U'今'), Face(family, FontStyle::NORMAL));
        EXPECT_EQ(FaceOf("Fonts/Display", U'：'), Face(family, FontStyle::BOLD));
        // The stand-ins keep the design fonts' own face for the letters that it has.
        EXPECT_EQ(FaceOf("Fonts/Display", U'A'), Face("Play", FontStyle::BOLD));
        EXPECT_EQ(FaceOf("Fonts/Body", U'Ж'), Face("Play", FontStyle::NORMAL));
    }
}

} // namespace
} // namespace Halberd
