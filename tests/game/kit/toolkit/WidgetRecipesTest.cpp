/*
 * Passes a catalogue text through many widgets and checks that the Text showing it still knows how
 * it was made, so that its German reading is looked up and not guessed. A table gives a template,
 * a setter and the path to the Text for each case, and one test goes through them in turn. The
 * fixture registers two keys with the same English and different German, which makes a lost recipe
 * visible. A second test covers a plain string that has no key.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/TextFitCheck.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/tooltips/FloatingTextWidget.h"
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"
#include "game/ui/store/StoreTileWidgets.h"
#include "game/ui/weapons/WeaponTileWidgets.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"
#include "support/game/GermanReadings.h"

#include <functional>

namespace Testing {
namespace {

using namespace CultureHelper;

/// A widget of the kit that passes a text on to a Text, and where that Text stands in it.
struct Case
{
    // Only labels the failure messages, which would otherwise not tell the rows apart.
    std::string name;
    std::string templatePath;
    // Finds the widget's component on the instantiated object and passes the text in the one slot
    // under test; the other arguments are fillers.
    std::function<void(SceneObject& widget, const ReadableText& text)> set;
    // Starts below the instantiated object, so it has to follow the names of the objects in the
    // template.
    std::string shownPath;
    /// Whether the widget shows the text in capitals.
    bool isInCapitals = false;
};

// Header is the template that the fixture mounts itself. A new row needs a template, a setter and
// a path, and true at the end if the widget turns its text into capitals.
const std::vector<Case> CASES = {
    {"a button's title", "UI/Buttons/Standard",
     [](SceneObject& widget, const ReadableText& text) { widget.RequireComponent<HB_BaseButton>().RefreshTitle(text); },
     "Title"},
    {"a header", "Header",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<DoubleTitleHeaderWidget>().SetHeader(text);
     },
     "Title", true},
    {"a header's second title", "Header",
     [](SceneObject& widget, const ReadableText& text) {
         // The first title is left empty, so that a text found in the second can only have come
         // through the second argument.
         widget.RequireComponent<DoubleTitleHeaderWidget>().SetHeader("", text);
     },
     "Sub", true},
    {"a tooltip's title", "Templates/UI/ItemToolTipTemplate",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<ItemToolTipWidget>().SetInfoToolTip(text, "", "");
     },
     "Canvas/Screen/Tip/Body/Title", true},
    {"a tooltip's description", "Templates/UI/ItemToolTipTemplate",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<ItemToolTipWidget>().SetInfoToolTip("", text, "");
     },
     "Canvas/Screen/Tip/Body/Description", true},
    {"a store offer's tag", "UI/Store/Tag",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<StoreOfferTagWidget>().Set(text, false);
     },
     "Normal/Label", true},
    {"a weapon tile's name", "UI/Weapons/WeaponTile",
     [](SceneObject& widget, const ReadableText& text) {
         WeaponTileWidget& tile = widget.RequireComponent<WeaponTileWidget>();
         // The tile is initialized before it gets its content, as are the reward line and the
         // floating notice further down.
         tile.Init(0);
         tile.SetWeaponTile(text, nullptr, CraftableItemStateEnum::OWNED, 1, false, "14");
     },
     "Name", true},
    {"a weapon's stat line's name", "UI/Weapons/WeaponStatLine",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<WeaponStatLineWidget>().SetStatLine("1", "+3", 3, text, false);
     },
     "Name"},
    {"a reward line's rank", "UI/Leaderboards/RewardLine",
     [](SceneObject& widget, const ReadableText& text) {
         LeaderboardRewardLineWidget& line = widget.RequireComponent<LeaderboardRewardLineWidget>();
         line.Initialize();
         line.SetContent(false, nullptr, text, "", 0, 0, {}, {}, {});
     },
     "Name"},
    {"a reward line's description", "UI/Leaderboards/RewardLine",
     [](SceneObject& widget, const ReadableText& text) {
         LeaderboardRewardLineWidget& line = widget.RequireComponent<LeaderboardRewardLineWidget>();
         line.Initialize();
         line.SetContent(false, nullptr, "", text, 0, 0, {}, {}, {});
     },
     "Description", true},
    {"an objectives group's name", "UI/Results/ObjectiveGroupTile",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<ObjectiveGroupTileWidget>().SetGroupTile(7, text, true, 2, 5, false, nullptr, "", "",
                                                                          true, nullptr);
     },
     "Name"},
    {"an item tile's top", "UI/Items/ItemTile",
     [](SceneObject& widget, const ReadableText& text) {
         widget.RequireComponent<ItemTileWidget>().SetTileTop(CustomColorHelper::PUR_WHITE,
                                                              CustomColorHelper::PUR_BLACK, text, -1);
     },
     "Top/Label"},
    {"a floating notice", "Templates/UI/FloatingTextTemplate",
     [](SceneObject& widget, const ReadableText& text) {
         FloatingTextWidget& notice = widget.RequireComponent<FloatingTextWidget>();
         notice.Init();
         notice.SetText(text);
     },
     "Canvas/Screen/Tip/Body/Text"},
};

/// Texts that the kit's widgets pass on, as a headless run's checks read them: two keys that read alike in English
/// and apart in German, so that only the recipe that a text carries tells which German it reads.
class WidgetRecipesTest : public GameTest
{
protected:
    WidgetRecipesTest()
    {
        Global<TextFitCheck>();
        // The names Title and Sub are used three times, for the objects, in the header's title and
        // subTitle fields and as paths in the table, and have to agree.
        content.Mount({
            {"Header.template.yaml", R"(
RectTransform: {size: [400, 40]}
DoubleTitleHeaderWidget: {title: Title, subTitle: Sub}
/Title:
  RectTransform: {size: [400, 40]}
  CustomText:
/Sub:
  RectTransform: {size: [400, 40]}
  CustomText:
)"},
        });
        // Looking up the finished English sentence backwards would find both keys, so the right
        // German proves that the key came along with the text.
        Get<LocalizationModel>().AddContent({
            {"GUILD_SEASON_TIMER", "Season ends in {:Timer}"},
            {"PVP_SEASON_TIMER", "Season ends in {:Timer}"},
        });
        // German is the one other language with readings, which is why the test expects a single
        // variant.
        ReadOtherLanguagesFromGermanOnly({
            {"GUILD_SEASON_TIMER", "Saison endet in {:Timer}"},
            {"PVP_SEASON_TIMER", "Die laufende Saison endet in {:Timer}"},
        });
    }

    ScratchContent content;
};

TEST_F(WidgetRecipesTest, AWidgetPassesOnTheRecipeOfACatalogueTextSoThatItReadsInAnotherLanguageAsTheCatalogueMakesIt)
{
    for (const Case& widget : CASES) {
        // The widgets of earlier rows are not destroyed and stay beside the new one, so the Text
        // is looked up from made and not from the scene.
        SceneObject& made = Instantiate(*Resources::Require<Template>(widget.templatePath));
        RunFrames();
        // The other key that reads alike is made last, so that a guess would read the German of that one first.
        const ReadableText text = LocalizationKey("PVP_SEASON_TIMER").Replace("{:Timer}", "3d");
        // The result is dropped on purpose. With the same replacement it also reads "Season ends
        // in 3d", so the English of the two texts cannot tell them apart.
        LocalizationKey("GUILD_SEASON_TIMER").Replace("{:Timer}", "3d");
        widget.set(made, text);
        RunFrames();

        Text& shown = made.Find(widget.shownPath)->RequireComponent<Text>();
        // The placeholder is filled in before the capitals are applied, so the replaced 3d turns
        // into 3D as well.
        EXPECT_EQ(shown.GetText(), widget.isInCapitals ? "SEASON ENDS IN 3D" : "Season ends in 3d") << widget.name;
        EXPECT_FALSE(shown.IsReadByGuessing()) << widget.name << " carries how its text was made";
        const std::vector<TextVariant> variants = shown.Variants();
        // An ASSERT, because the lines below index the first variant.
        ASSERT_EQ(variants.size(), 1u) << widget.name;
        EXPECT_EQ(variants[0].label, "de-DE") << widget.name;
        // The German pattern of PVP_SEASON_TIMER gets the same 3d and then the widget's capitals.
        // The other key would give "Saison endet in 3d".
        EXPECT_EQ(variants[0].text,
                  widget.isInCapitals ? "DIE LAUFENDE SAISON ENDET IN 3D" : "Die laufende Saison endet in 3d")
            << widget.name;
        // A guess would have had two candidates, one for each key.
        EXPECT_TRUE(variants[0].others.empty()) << widget.name << " reads one German only";
    }
}

TEST_F(WidgetRecipesTest, APlainStringThatAWidgetShowsInCapitalsStaysAsTheWidgetWritesIt)
{
    SceneObject& made = Instantiate(*Resources::Require<Template>("Header"));
    made.RequireComponent<DoubleTitleHeaderWidget>().SetHeader("Marrow <keepcase>km</keepcase>");
    // Marrow becomes capitals, while the tag and the km that it encloses keep their case, and the
    // tag itself stays in the string.
    EXPECT_EQ(made.Find("Title")->RequireComponent<Text>().GetText(), "MARROW <keepcase>km</keepcase>");
}

} // namespace
} // namespace Testing
