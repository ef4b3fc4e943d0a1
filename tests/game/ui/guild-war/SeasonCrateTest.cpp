#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// The war crate's row under the guild's season, as wide as the season's column leaves it: at a wide phone's and a
/// tablet's shape beside the chat, and at a long phone's.
class SeasonCrate : public GameTest
{
protected:
    SeasonCrate()
    {
        UseEmptyScenes();
        _canvas.AddComponent<Canvas>();
        RectTransform::Of(_canvas).SetSizeDelta({1136, 640});
        RectTransform::Of(_column).SetAnchor(Anchor::CENTER);
    }

    /// The row in `width`, with the crate's name and both buttons' words and prices as the season shows them.
    SceneObject& Make(float width)
    {
        RectTransform::Of(_column).SetSizeDelta({width, 200});
        SceneObject& row = Instantiate(*Resources::Load<Template>("UI/GuildWar/SeasonCrate"), &_column);
        Text(row, "Link/Name").SetText("GACHA_OFFER_DEFINE_NAME_GUILD_WAR_CRATE"_key);
        Text(row, "OpenHere/Title").SetText("GUILD_WAR_CRATE_OPEN"_key.ToUpper());
        for (const char* button : {"Link/Open", "OpenHere"}) {
            SceneObject& price = *row.Find(button)->Find("Price");
            price.Find("Currency")->SetActive(true);
            Text(price, "Amount").SetText("1");
        }
        RunFrames(2);
        return row;
    }

    static CustomText& Text(SceneObject& parent, std::string_view path)
    {
        return parent.Find(path)->RequireComponent<CustomText>();
    }

    SceneObject& _canvas = SceneObject::Create("Canvas");
    SceneObject& _column = SceneObject::Create("Column", &_canvas);
};

// The row's width in the guild hub: the reference screen's, or a long phone's, less the hub's other columns.
constexpr float BESIDE_THE_CHAT = 328; // at a wide phone's shape and at a tablet's
constexpr float ON_A_LONG_PHONE = 577;
/// What the crate's name leaves between its lines and the row's top and bottom edges.
constexpr float LEAST_MARGIN = 5;

/// German once set "LADEN" large beside a small "ÖFFNEN", and its crate's name smaller than both, where French and
/// Russian need the buttons' room for "BOUTIQUE" and "ОТКРЫТЬ"; on a long phone, French kept "BOUTIQUE" at the least
/// size in a button as narrow as beside the chat, with half the row empty.
TEST_F(SeasonCrate, InEveryLanguageItsNameAndBothButtonsReadWholeAndTheButtonsAtOneSize)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        UseSampleTexts(culture);
        for (const float width : {BESIDE_THE_CHAT, ON_A_LONG_PHONE}) {
            SCOPED_TRACE(fmt::format("{} at {}", culture.name, width));
            SceneObject& row = Make(width);
            std::vector<int> sizes;
            for (const char* path : {"Link/Name", "Link/Open/Title", "OpenHere/Title"}) {
                CustomText& text = Text(row, path);
                const TextLayout& layout = text.GetLayout();
                EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << path << ": " << text.SeenText();
                if (width == ON_A_LONG_PHONE) {
                    EXPECT_EQ(layout.FontSize(), text.FontSize()) << path << " needs no shrinking";
                }
                sizes.push_back(layout.FontSize());
            }
            EXPECT_EQ(sizes[1], sizes[2]) << "the buttons' words";
            EXPECT_GE(sizes[0], sizes[1]) << "the crate's name beside them";

            // "CAISSE / DE / GUERRE" once filled the row from its top edge to its bottom one.
            CustomText& name = Text(row, "Link/Name");
            const TextLayout& layout = name.GetLayout();
            ASSERT_FALSE(layout.Lines().empty());
            const Rect box = RectTransform::Of(row).BoundsIn(name.Owner().transform);
            EXPECT_GE(box.YMax() - layout.Lines().front().box.YMax(), LEAST_MARGIN) << name.SeenText();
            EXPECT_GE(layout.Lines().back().box.y - box.y, LEAST_MARGIN) << name.SeenText();
            row.DestroyNow();
        }
    }
}

} // namespace
} // namespace Testing
