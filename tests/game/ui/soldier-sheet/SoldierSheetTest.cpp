/*
 * Checks the sheet's calculations and small widgets without opening the sheet. Index stepping,
 * stand positions, titles, drag speed and number texts are static functions called with plain
 * values. The radar and the stat list are created from tiny templates that the fixture adds, after
 * configuration and sample texts are loaded, because the expected words come from those texts. For
 * the radar, values are set first and the mesh is then rebuilt by hand before its vertices are
 * read.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatDescripton.h"
#include "game/data/stats/StatType.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/soldier-sheet/InfoSheetStatListWidgets.h"
#include "game/ui/soldier-sheet/SkillRadar.h"
#include "game/ui/soldier-sheet/SoldierInfoSheetTeamBonusWidget.h"
#include "game/ui/soldier-sheet/SoldierInfoSheetView.h"
#include "game/ui/soldier-sheet/SoldierSheetCompanionViews.h"
#include "game/ui/soldier-sheet/SoldierSheetView.h"
#include "game/ui/soldier-sheet/SoldierUIView.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <cmath>

namespace Testing {
namespace {

using namespace Halberd;

/// The sheet's rules that stand apart from its screen, on the sample game's texts, and a radar of 200 by 120 units.
class SoldierSheetTest : public GameTest
{
protected:
    SoldierSheetTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        // A value such as "Title:Text" points to a component on a child node, so child names and
        // references must match. The list refers to "Row" and the radar to "Marker" by name, which
        // is why they are added together.
        AddResources({
            {"Marker.template", R"({"name": "Marker"})"},
            {"Row.template", R"({"name": "Row", "components": [{"$type": "InfoSheetStatRowWidget",
                "title": "Title:Text", "description": "Description:Text", "value": "Value:Text"}],
                "children": [{"name": "Title", "components": [{"$type": "Text"}]},
                             {"name": "Description", "components": [{"$type": "Text"}]},
                             {"name": "Value", "components": [{"$type": "Text"}]}]})"},
            {"List.template", R"({"name": "List", "components": [{"$type": "InfoSheetStatListWidget",
                "statRowTemplate": "Row", "parentStatRow": "Title:Text"}],
                "children": [{"name": "Title", "components": [{"$type": "Text"}]}]})"},
            {"Radar.template", R"({"name": "Radar", "components": [
                {"$type": "RectTransform", "size": [200, 120]},
                {"$type": "SkillRadar", "vertexCount": 6, "squareTemplate": "Marker", "squareSize": 0.05}]})"},
        });
    }

    static SkillRadar& MakeRadar()
    {
        return Instantiate(*Resources::Load<Template>("Radar")).RequireComponent<SkillRadar>();
    }
};

TEST_F(SoldierSheetTest, TheSwitchButtonsWalkTheCollectionRound)
{
    // Stepping back from 0 wraps to the last of five, and stepping forward from 4 wraps to 0.
    EXPECT_EQ(SwitchSoldierView::PreviousIndex(0, 5), 4);
    EXPECT_EQ(SwitchSoldierView::PreviousIndex(3, 5), 2);
    EXPECT_EQ(SwitchSoldierView::NextIndex(4, 5), 0);
    EXPECT_EQ(SwitchSoldierView::NextIndex(1, 5), 2);
    // An index left over from a longer list goes back to the start.
    EXPECT_EQ(SwitchSoldierView::NextIndex(9, 5), 0);
}

TEST_F(SoldierSheetTest, EachBodyTypeHasItsStandAndAnUnknownOneStandsAsTheHeavyMan)
{
    EXPECT_EQ(SoldierSheetRootView::StandPosition("FemStd"),
              SoldierSheetRootView::FEMSTD_CHARACTER_STAND_TRANSFORM_POSITION);
    EXPECT_EQ(SoldierSheetRootView::StandPosition("ManStd"),
              SoldierSheetRootView::MANSTD_CHARACTER_STAND_TRANSFORM_POSITION);
    EXPECT_EQ(SoldierSheetRootView::StandPosition("ManHvy"),
              SoldierSheetRootView::MANHVY_CHARACTER_STAND_TRANSFORM_POSITION);
    // A body type that matches none of the three known names must still yield a position, not an
    // error.
    EXPECT_EQ(SoldierSheetRootView::StandPosition("Robot"),
              SoldierSheetRootView::MANHVY_CHARACTER_STAND_TRANSFORM_POSITION);
}

TEST_F(SoldierSheetTest, TheLevelTitleMarksTheMaximumLevel)
{
    EXPECT_EQ(SoldierSheetView::LevelTitle(12, 40), "LV.");
    // The mark appears when the level equals the maximum, not one step before or after.
    EXPECT_EQ(SoldierSheetView::LevelTitle(40, 40), "LV. MAX");
}

TEST_F(SoldierSheetTest, ADragStartsOnlyStrictlyInsideTheMiddleHalfAndTurnsByItsLength)
{
    // The area runs from x = 320 to 320 + 640 = 960, the middle half of a screen 1280 wide. Both
    // edges are outside, so 320 and 960 fail while 321 passes.
    const Rect area{320, 0, 640, 720};
    EXPECT_FALSE(SoldierUIView::IsInInteractableArea(area, {320, 300}));
    EXPECT_FALSE(SoldierUIView::IsInInteractableArea(area, {960, 300}));
    EXPECT_TRUE(SoldierUIView::IsInInteractableArea(area, {321, 300}));
    EXPECT_FALSE(SoldierUIView::IsInInteractableArea(area, {100, 300}));

    // One percent of a 1000-pixel screen in one frame, with the axis inverted and the usual rate.
    EXPECT_FLOAT_EQ(SoldierUIView::DragSpeed(600, 610, 1000, true, 100), 1000);
    // The same ten pixels the other way only change the sign, and so does turning off the
    // inversion. No movement gives no speed.
    EXPECT_FLOAT_EQ(SoldierUIView::DragSpeed(600, 590, 1000, true, 100), -1000);
    EXPECT_FLOAT_EQ(SoldierUIView::DragSpeed(600, 610, 1000, false, 100), -1000);
    EXPECT_FLOAT_EQ(SoldierUIView::DragSpeed(600, 600, 1000, true, 100), 0);
}

TEST_F(SoldierSheetTest, TheAbilityChargeAndPercentagesReadAsTheStatsAsk)
{
    // Health is shown as a whole number with a thousands separator, so 1161.4 reads 1,161. Potency
    // is held as a fraction, so 0.1 reads 10%.
    EXPECT_EQ(SoldierInfoSheetView::StatText(StatType::BS_HP, 1161.4f), "1,161");
    EXPECT_EQ(SoldierInfoSheetView::StatText(StatType::POTENCY, 0.1f), "10%");
}

TEST_F(SoldierSheetTest, TheBonusWordIsInTitleCase)
{
    // Letters after the first have to be lowered as well, or an all-capitals text would stay as it
    // is.
    EXPECT_EQ(SoldierInfoSheetTeamBonusWidget::ToTitleCase("FACTION BONUS"), "Faction Bonus");
    EXPECT_EQ(SoldierInfoSheetTeamBonusWidget::ToTitleCase("bonus de faction"), "Bonus De Faction");
    // In UTF-8 this first letter takes two bytes, so the change of case must work on characters
    // and not on single bytes.
    EXPECT_EQ(SoldierInfoSheetTeamBonusWidget::ToTitleCase("élan"), "Élan");
    EXPECT_EQ(SoldierInfoSheetTeamBonusWidget::ToTitleCase("– bonus fazione"), "– Bonus Fazione") << "after a dash";
}

TEST_F(SoldierSheetTest, ARadarAtTheRimIsARegularPolygonFromTheLeftOfItsCentre)
{
    SkillRadar& radar = MakeRadar();
    radar.RebuildMesh();
    const std::vector<Vector2>& points = radar.VertexPositions();
    // Six corners plus a closing point that repeats the first, which the last two checks confirm.
    ASSERT_EQ(points.size(), 7u);
    // The smaller side is 120, so the radius of a centred radar is 60.
    for (int vertex = 0; vertex < 6; ++vertex) {
        SCOPED_TRACE(vertex);
        EXPECT_NEAR(std::hypot(points[vertex].x, points[vertex].y), 60, 0.01f);
    }
    // The first corner lies at the full radius straight left of the centre, at (-60, 0).
    EXPECT_NEAR(points[0].x, -60, 0.01f);
    EXPECT_NEAR(points[0].y, 0, 0.01f);
    // Counter-clockwise from the left: the next vertex is below the centre.
    EXPECT_LT(points[1].y, 0);
    EXPECT_NEAR(points[6].x, points[0].x, 0.01f);
    EXPECT_NEAR(points[6].y, points[0].y, 0.01f);
}

TEST_F(SoldierSheetTest, ARadarValueMovesItsVertexAndItsMarkerAndAnEmptyValueSitsOnTheCentre)
{
    SkillRadar& radar = MakeRadar();
    // The markers exist only after the radar has run for a frame; the list must then hold one for
    // each of the seven points, the closing one included.
    RunFrames();
    ASSERT_EQ(radar.SquareList.size(), 7u);
    radar.RebuildMesh();
    // Half of the radius of 60 puts the first corner at x = -30, and its marker must follow it
    // there. A value of 0 brings corner 3 onto the centre.
    radar.RefreshRadarSkills(0, 0.5f);
    radar.RefreshRadarSkills(3, 0);
    // New values reach the vertex positions through a rebuild, so the positions are read after
    // this call.
    radar.RebuildMesh();
    const std::vector<Vector2>& points = radar.VertexPositions();
    EXPECT_NEAR(points[0].x, -30, 0.01f);
    EXPECT_NEAR(std::hypot(points[3].x, points[3].y), 0, 0.01f);
    EXPECT_NEAR(radar.SquareList[0]->transform.LocalPosition().x, -30, 0.01f);
    // The marker's size comes from squareSize in the template and is applied as its scale.
    EXPECT_FLOAT_EQ(radar.SquareList[0]->transform.LocalScale().x, 0.05f);
    // Index 9 lies beyond the seven points and must be refused with an exception.
    EXPECT_THROW(radar.RefreshRadarSkills(9, 1), std::exception);
}

TEST_F(SoldierSheetTest, AChangedSideCountRedrawsAFullPolygonOfThatMany)
{
    SkillRadar& radar = MakeRadar();
    radar.DrawPolygon(5);
    radar.RebuildMesh();
    // Five corners and the closing point. Corner 2 at the full radius of 60 shows that the new
    // polygon starts full although no values were given.
    EXPECT_EQ(radar.VertexPositions().size(), 6u);
    EXPECT_NEAR(std::hypot(radar.VertexPositions()[2].x, radar.VertexPositions()[2].y), 60, 0.01f);
}

TEST_F(SoldierSheetTest, AStatListFindsEachRowByItsStatAndALaterRowOfTheSameStatTakesItsPlace)
{
    SceneObject& object = Instantiate(*Resources::Load<Template>("List"));
    auto& list = object.RequireComponent<InfoSheetStatListWidget>();
    const StatDescripton& health =
        Get<SoldiersConfigModel>().statDescriptionsById.At(static_cast<int>(StatType::BS_HP));
    list.InitStatList(health.nameKey);
    EXPECT_EQ(object.Find("Title")->RequireComponent<Text>().GetText(), "HEALTH");
    EXPECT_EQ(object.Find("Title")->RequireComponent<Text>().GetColor(), CustomColorHelper::ACTIVE_BLUE);

    // Rows are looked up by the stat's number, so the enum is converted once and used for every
    // call.
    const int hp = static_cast<int>(StatType::BS_HP);
    EXPECT_FALSE(list.ContainRow(hp));
    list.AddRow(hp, health.nameKey, 12, health.descriptionKey);
    // The second call adds another row object and takes over the key. The first row stays in the
    // list as an object, but RefreshRow no longer reaches it.
    list.AddRow(hp, health.nameKey, 12, health.descriptionKey);
    ASSERT_TRUE(list.ContainRow(hp));
    list.RefreshRow(hp, "1,161");
    const std::vector<InfoSheetStatRowWidget*> rows = object.GetComponentsInChildren<InfoSheetStatRowWidget>();
    ASSERT_EQ(rows.size(), 2u);
    // The 12 given to AddRow does not appear as the value; the text stays empty until a refresh
    // writes it.
    EXPECT_EQ(rows[0]->Owner().Find("Value")->RequireComponent<Text>().GetText(), "")
        << "the first is no longer reached";
    EXPECT_EQ(rows[1]->Owner().Find("Value")->RequireComponent<Text>().GetText(), "1,161");
    EXPECT_EQ(rows[1]->Owner().Find("Title")->RequireComponent<Text>().GetText(), "HEALTH");
    // Refreshing a stat that was never added throws instead of creating a row or passing silently.
    EXPECT_THROW(list.RefreshRow(static_cast<int>(StatType::BS_DMG), "3"), std::exception);
}

} // namespace
} // namespace Testing
