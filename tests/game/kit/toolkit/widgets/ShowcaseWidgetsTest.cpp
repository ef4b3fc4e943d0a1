/*
 * Checks widgets that present soldiers: a radial chart, the look of a locked model, a row of rank
 * stars and a store panel. The chart and the locked model come from small templates that the
 * fixture mounts, so their numbers are known here, while the stars and the panel are loaded from
 * templates defined elsewhere. The chart tests climb from a part's image to its parent object to
 * read angle and position. The star test turns the row into a short string, one sign for each
 * visible star.
 */
#include "base/math/Rotation.h"
#include "base/text/Unicode.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/effects/LockedSoldierBehaviour.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/widgets/RadialChartWidget.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"
#include "game/ui/store/StoreSoldierInfoWidget.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// Charts of six and seven parts, 100 units out, with titles 20 units beyond.
class ShowcaseWidgetsTest : public GameTest
{
protected:
    ShowcaseWidgetsTest()
    {
        UseEmptyScenes();
        content.Mount({
            {"Chart/Part.template.yaml", R"(
RectTransform:
/Background:
  Image:
/Fill:
  Image:
/Title:
  CustomText:
)"},
            {"Chart/Six.template.yaml", R"(
RectTransform:
RadialChartWidget: {nbParts: 6, radius: 100, titleDistance: 20, partTemplate: Chart/Part}
)"},
            {"Chart/Seven.template.yaml", R"(
use: Chart/Six
RadialChartWidget: {nbParts: 7}
)"},
            {"Chart/None.template.yaml", R"(
use: Chart/Six
RadialChartWidget: {nbParts: 0}
)"},
            {"Locked.template.yaml", R"(
MeshRenderer: {material: Materials/Effects/Glow}
LockedSoldierBehaviour: {lockedColor: "#00FF00", lockedSpeed1: 2}
)"},
        });
    }

    RadialChartWidget& Make(const std::string& path)
    {
        auto& chart = Instantiate(*Resources::Load<Template>(path)).RequireComponent<RadialChartWidget>();
        // Init follows the instantiation by hand, so a chart goes through here before its parts
        // are read.
        chart.Init();
        return chart;
    }

    /// Degrees about z, from 0 to 360.
    static float AngleOf(const Engine::SceneObject& part)
    {
        // Euler angles may come back negative: -60 becomes 300. The small tolerance leaves a
        // rounding error such as -0.001 near 0 instead of turning it into 359.999.
        const float angle = Math::ToEuler(part.transform.LocalRotation()).z;
        return angle < -0.01f ? angle + 360 : angle;
    }

    static Engine::SceneObject& PartObject(const RadialChartWidget& chart, int index)
    {
        // Part gives the image that is filled, which is a child of the part's object; the rotation
        // and the position sit on that parent.
        return *chart.Part(index).Owner().Parent();
    }

    ScratchContent content;
};

TEST_F(ShowcaseWidgetsTest, SixPartsGoEverySixtyDegreesFromStraightUpWithTitlesOutside)
{
    RadialChartWidget& chart = Make("Chart/Six");
    ASSERT_EQ(chart.PartCount(), 6);
    struct Expected
    {
        float angle;
        Vector2 position;
        Vector2 titlePivot;
        Alignment alignment;
    };
    // The radius times the sine of 60 degrees, about 86.6: how far sideways the four parts stand
    // that are neither at the top nor at the bottom.
    const float side = 100 * std::sqrt(3.0f) / 2;
    // Angles grow counter-clockwise, so the part at 60 degrees lies on the left at (-86.6, 50). A
    // title's pivot is on its side facing the chart: the right edge (1, 0.5) for a title on the
    // left, the bottom (0.5, 0) for the one on top. A longer title thus grows outwards and not
    // into the chart.
    const Expected table[] = {
        {0, {0, 100}, {0.5f, 0}, Alignment::LOWER_CENTER},
        {60, {-side, 50}, {1, 0.5f}, Alignment::MIDDLE_CENTER},
        {120, {-side, -50}, {1, 0.5f}, Alignment::MIDDLE_CENTER},
        {180, {0, -100}, {0.5f, 1}, Alignment::UPPER_CENTER},
        {240, {side, -50}, {0, 0.5f}, Alignment::MIDDLE_CENTER},
        {300, {side, 50}, {0, 0.5f}, Alignment::MIDDLE_CENTER},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Engine::SceneObject& part = PartObject(chart, i);
        EXPECT_NEAR(AngleOf(part), table[i].angle, 0.01f);
        EXPECT_NEAR(part.transform.LocalPosition().x, table[i].position.x, 0.01f);
        EXPECT_NEAR(part.transform.LocalPosition().y, table[i].position.y, 0.01f);

        const CustomText& title = chart.Title(i);
        const Engine::RectTransform& place = title.GetRectTransform();
        EXPECT_EQ(place.Pivot(), table[i].titlePivot);
        EXPECT_EQ(title.Settings().alignment, table[i].alignment);
        // The same offset fits all six parts because it is counted in the part's own turned frame,
        // where up points away from the centre. 20 is the template's titleDistance.
        EXPECT_EQ(place.AnchoredPosition(), Vector2(0, 20));
        // Upright in the chart's own frame.
        const Quaternion total = part.transform.LocalRotation() * title.Owner().transform.LocalRotation();
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(total, Math::IDENTITY)), 1, 1e-4f);
    }
    EXPECT_EQ(chart.Part(0).Owner().Parent()->Find("Background")->RequireComponent<Image>().GetColor(),
              CustomColorHelper::TILE_WHITE);
}

TEST_F(ShowcaseWidgetsTest, SevenPartsTakeWholeDegreeStepsAndNoneBuildNothing)
{
    RadialChartWidget& chart = Make("Chart/Seven");
    ASSERT_EQ(chart.PartCount(), 7);
    // 360 / 7 is about 51.43 and becomes 51, so the last part stands at 6 * 51 = 306. The parts
    // lost from the steps add up in the last gap.
    EXPECT_NEAR(AngleOf(PartObject(chart, 1)), 51, 0.01f);
    EXPECT_NEAR(AngleOf(PartObject(chart, 6)), 306, 0.01f) << "a gap of 54 degrees back to the first";

    // With no parts there is no step to work out by division; Init has to come through and leave
    // the chart empty.
    EXPECT_EQ(Make("Chart/None").PartCount(), 0);
}

TEST_F(ShowcaseWidgetsTest, PartsAreColouredByFamilyFilledAndTitled)
{
    // The families go in pairs: 0 and 1 are damage, 2 and 3 support, 4 and 5 tankiness. The outer
    // rows pin the ends: -1 falls in with the first family and 7 gets plain white.
    const std::pair<int, Color> families[] = {
        {-1, CustomColorHelper::SOLDIER_DAMAGE},   {0, CustomColorHelper::SOLDIER_DAMAGE},
        {1, CustomColorHelper::SOLDIER_DAMAGE},    {2, CustomColorHelper::SOLDIER_SUPPORT},
        {3, CustomColorHelper::SOLDIER_SUPPORT},   {4, CustomColorHelper::SOLDIER_TANKINESS},
        {5, CustomColorHelper::SOLDIER_TANKINESS}, {7, CustomColorHelper::PUR_WHITE},
    };
    for (const auto& [part, colour] : families) {
        EXPECT_EQ(RadialChartWidget::GetPartColor(part), colour) << part;
    }

    RadialChartWidget& chart = Make("Chart/Six");
    chart.SetPart(4, "Armour");
    chart.RefreshPart(4, 0.25f);
    EXPECT_EQ(chart.Part(4).GetColor(), CustomColorHelper::SOLDIER_TANKINESS);
    EXPECT_FLOAT_EQ(chart.Part(4).FillAmount(), 0.25f);
    EXPECT_EQ(chart.Title(4).GetText(), "Armour");
    // Six parts have the indices 0 to 5, so 6 is the first that must be rejected.
    EXPECT_THROW(chart.SetPart(6, "Beyond"), std::exception);
}

TEST_F(ShowcaseWidgetsTest, ALockedSoldierKeepsItsLookFollowingItsFields)
{
    Engine::SceneObject& model = Instantiate(*Resources::Load<Template>("Locked"));
    auto& locked = model.RequireComponent<LockedSoldierBehaviour>();
    RunFrames(2);
    auto& renderer = model.RequireComponent<MeshRenderer>();
    // The keyword is looked up on the renderer's own material, while the colour and the speeds are
    // read from the renderer's properties.
    EXPECT_TRUE(renderer.OwnMaterial().IsKeywordEnabled(ShaderModel::LOCKED_FX_KEYWORD));
    EXPECT_EQ(renderer.properties.GetColor(ShaderModel::lockedColor), Color::FromHex(0x00FF00));
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ShaderModel::lockedSpeed1), 2);

    // The field is written directly and no setter is called, so the behaviour has to pass its
    // fields on again while frames run, not just at the start.
    locked.lockedSpeed2 = 3;
    RunFrames(1);
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ShaderModel::lockedSpeed2), 3);
}

/// How a row of rank stars reads: the enhanced stars in front, then what each base star shows.
std::string StarsOf(SoldierRankWidget& widget)
{
    std::string row;
    for (const Ref<SceneObject>& child : widget.Owner().Children()) {
        const SceneObject& star = *child;
        // A star that is switched off gets no sign, so a row with one missing comes out shorter
        // than five.
        if (!star.IsActiveSelf()) {
            continue;
        }
        const Image& image = star.RequireComponent<Image>();
        // Anything not named Star... counts as an enhanced star. Renaming the base stars in the
        // template would turn their signs into plus signs.
        if (!star.Name().starts_with("Star")) {
            row += "+";
        } else if (image.GetColor() == CustomColorHelper::PUR_BLACK_ALPHA_03) {
            // A dot is a star not reached, an o a star reached by a locked soldier, and an
            // asterisk one reached by an unlocked soldier.
            row += ".";
        } else {
            row += image.GetColor() == CustomColorHelper::LOCKED_BLUE_02 ? "o" : "*";
        }
    }
    return row;
}

TEST_F(ShowcaseWidgetsTest, RankStarsTurnIntoEnhancedStarsAboveFiveAndBackAgain)
{
    auto& widget =
        Instantiate(*Resources::Require<Template>("UI/Soldiers/RankStars")).RequireComponent<SoldierRankWidget>();
    // Above 5, each further rank turns one base star into an enhanced one: rank 7 gives 7 - 5 = 2
    // enhanced and 3 base stars, and rank 12 stops at 5 enhanced. One widget goes through the rows
    // in turn, so the steps from 12 to 6 and from 6 to 2 also check that enhanced stars are taken
    // back.
    const std::tuple<bool, int, std::string> rows[] = {
        {true, 0, "....."}, {true, 3, "***.."},  {false, 3, "ooo.."}, {true, 5, "*****"},
        {true, 7, "++***"}, {true, 12, "+++++"}, {true, 6, "+****"},  {false, 2, "oo..."},
    };
    for (const auto& [isUnlocked, rank, expected] : rows) {
        widget.SetRank(isUnlocked, rank);
        RunFrames();
        EXPECT_EQ(StarsOf(widget), expected) << rank;
        EXPECT_EQ(widget.Rank(), rank);
    }
    // The widget shows rank 2 by now, yet rank 7 is still answered, with the base star at 7 - 5 =
    // 2.
    EXPECT_EQ(widget.getRankTransform(7).Owner().Name(), "Star2");
}

TEST_F(ShowcaseWidgetsTest, AStoreSoldierNamesTheSoldierAndShowsItsRankOnlyWhenAsked)
{
    ASSERT_TRUE(LoadConfiguration());
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    // Whichever soldier comes first will do, because the expected texts are read from the same
    // configuration.
    const SoldierConfig& soldier = *soldiers.soldiersById.Values().front();
    auto& info = Instantiate(*Resources::Require<Template>("UI/Soldiers/StoreSoldierInfo"))
                     .RequireComponent<StoreSoldierInfoWidget>();
    std::vector<int> clicks;
    const ButtonCallback callback{&info, [&clicks](int id) { clicks.push_back(id); }};

    info.SetUp({.soldierReference = soldier.id, .showRank = true, .rank = 7}, soldiers, callback, false);
    EXPECT_EQ(info.soldierRankWidget->Rank(), 7);
    EXPECT_TRUE(info.soldierRankWidget->Owner().IsActiveSelf());
    SceneObject& header = info.soldierSheetHeaderWidget->Owner();
    // The header shows the name in capitals, while the sub-role below is compared just as
    // Localization gives it.
    EXPECT_EQ(header.Find("Title")->RequireComponent<CustomText>().GetText(), Unicode::ToUpper(soldier.FullName()));
    const std::string subRole = Localization::Get(soldiers.GetSoldierExpertise(soldier.id).name, true);
    EXPECT_EQ(header.Find("Roles/SubRole")->RequireComponent<CustomText>().GetText(), subRole);
    header.Find("Info")->RequireComponent<HB_StandardIconButton>().Click();
    // The click passes on 0 and not the soldier's id.
    EXPECT_EQ(clicks, std::vector<int>{0});

    // The same widget is set up again with showRank left at its default, so what the first set-up
    // switched on has to be switched off. The last argument, now true, goes with the info button
    // being hidden.
    info.SetUp({.soldierReference = soldier.id}, soldiers, callback, true);
    EXPECT_FALSE(info.soldierRankWidget->Owner().IsActiveSelf());
    EXPECT_FALSE(header.Find("Info")->IsActiveSelf());
}

} // namespace
} // namespace Testing
