/*
 * Feeds the soldier portrait through its two setters, one for an owned soldier and one for a
 * soldier that could fit, and reads the outcome back from named child objects. The fixture
 * instantiates the tile template under a canvas, and its helpers look paths up from the tile's
 * "Portrait" child. Texts, colours, active flags and star ranks are compared right after a setter
 * returns, with no frame run in between, so the setters have to apply their changes at once.
 */
#include "game/ui/soldiers/SoldierPortraitWidget.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using namespace CustomColorHelper;

/// The pick-team list's portrait, on the game's own template.
class SoldierPortraitWidgetTest : public GameTest
{
protected:
    SoldierPortraitWidgetTest()
    {
        UseEmptyScenes();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        _tile = &Instantiate(*Resources::Load<Template>("UI/Deployment/SoldierPortrait"), &canvas);
        RunFrames(1);
    }

    SoldierPortraitWidget& Widget() const { return _tile->Find("Portrait")->RequireComponent<SoldierPortraitWidget>(); }
    SceneObject& At(std::string_view path) const { return *_tile->Find("Portrait/" + std::string(path)); }
    const Text& TextAt(std::string_view path) const { return At(path).RequireComponent<Text>(); }
    Color BackgroundColor() const { return _tile->Find("Portrait")->RequireComponent<Image>().GetColor(); }

    // Star widgets on inactive objects are included, so a hidden leftover would raise the count
    // too.
    std::vector<SoldierRankWidget*> Stars() const
    {
        return _tile->GetComponentsInChildren<SoldierRankWidget>(Inactive::INCLUDE);
    }

    void ShowOwnedSoldier(int rank)
    {
        Widget().SetSoldierPortrait({.levelText = "Lv. 12", .rank = rank, .power = 480});
    }

private:
    SceneObject* _tile = nullptr;
};

TEST_F(SoldierPortraitWidgetTest, AnOwnedSoldierShowsItsRankLevelAndBonuses)
{
    ShowOwnedSoldier(3);
    // The second call replaces rank 3 with 4 on the same tile: there must still be one star
    // widget, carrying the later rank.
    ShowOwnedSoldier(4);

    ASSERT_EQ(Stars().size(), 1u);
    EXPECT_EQ(Stars().front()->Rank(), 4);
    // The text went in as "Lv. 12", so the capitals come from the tile's side.
    EXPECT_EQ(TextAt("Level").GetText(), "LV. 12");
    EXPECT_EQ(TextAt("Level").GetColor(), PUR_WHITE);
    EXPECT_EQ(TextAt("Power").GetText(), "480");
    EXPECT_EQ(TextAt("Power").GetColor(), ELECTRIC_BLUE);
    EXPECT_TRUE(At("Bonuses").IsActiveSelf());
    EXPECT_FALSE(At("BonusesLocked").IsActiveSelf());
    EXPECT_FALSE(At("Locked").IsActiveSelf());
    EXPECT_EQ(BackgroundColor(), PUR_WHITE);
}

TEST_F(SoldierPortraitWidgetTest, ACouldFitSoldierShowsWhatItTakesWithItsBonusesLocked)
{
    struct Case
    {
        bool isUnlocked;
        bool canUnlock;
        Color power;
    };
    for (const Case& entry : {Case{true, true, SUN_YELLOW}, Case{false, false, LIGHT_SKY_BLUE}}) {
        SCOPED_TRACE(entry.canUnlock);
        // Going back to the owned look on each pass makes the locked flags and colours below the
        // work of SetCouldFitPortrait, not leftovers of the pass before.
        ShowOwnedSoldier(2);
        Widget().SetCouldFitPortrait("RANK 3", 2, entry.isUnlocked, entry.canUnlock,
                                     GatingHelper::GatingResultType::FIT);

        EXPECT_EQ(TextAt("Power").GetText(), "RANK 3");
        EXPECT_EQ(TextAt("Power").GetColor(), entry.power);
        EXPECT_EQ(At("Level").IsActiveSelf(), entry.isUnlocked);
        // The colour is checked even when the level is hidden, since an inactive object keeps its
        // components.
        EXPECT_EQ(TextAt("Level").GetColor(), LOCKED_BLUE_02);
        EXPECT_FALSE(At("Bonuses").IsActiveSelf());
        EXPECT_TRUE(At("BonusesLocked").IsActiveSelf());
        EXPECT_TRUE(At("Locked").IsActiveSelf());
        EXPECT_EQ(BackgroundColor(), PUR_WHITE_ALPHA);
        EXPECT_EQ(Stars().front()->Rank(), 2);
    }
}

} // namespace
} // namespace Testing
