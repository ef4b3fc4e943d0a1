/*
 * Checks two widgets on templates written in the test itself. The radial chart is instantiated and
 * initialised through Make, after which the tests read back where its parts stand, how their
 * titles are turned and which colours and fill they got. The chart is ready as soon as Init
 * returns, so its tests run no frames. The locked soldier copies its fields to the renderer as
 * frames pass, so its test runs frames before it looks.
 */
#include "base/math/Rotation.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/effects/LockedSoldierBehaviour.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "game/ui/toolkit/widgets/RadialChartWidget.h"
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
        // Seven and None build on Six and replace only nbParts, so the radius of 100 and the title
        // distance of 20 hold for them too.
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
        chart.Init();
        return chart;
    }

    /// Degrees about z, from 0 to 360.
    static float AngleOf(const Engine::SceneObject& part)
    {
        // Euler angles can come back negative: -120 becomes 240 here. The small tolerance keeps a
        // part at zero with a rounding error, such as -0.001, from being reported as almost 360.
        const float angle = Math::ToEuler(part.transform.LocalRotation()).z;
        return angle < -0.01f ? angle + 360 : angle;
    }

    static Engine::SceneObject& PartObject(const RadialChartWidget& chart, int index)
    {
        // Part gives the fill image, which is a child of the instantiated part; the object that is
        // placed and turned is its parent.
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
    // The sine of 60 degrees times the radius, about 86.6.
    const float side = 100 * std::sqrt(3.0f) / 2;
    // Angles grow anticlockwise, so a part stands at (-100 sin a, 100 cos a): 60 degrees gives
    // (-86.6, 50). The pivot is on the title's side that faces the chart, so longer text grows
    // outwards.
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
        // The offset is in the part's own turned frame, so the same (0, 20) points away from the
        // centre for all six.
        EXPECT_EQ(place.AnchoredPosition(), Vector2(0, 20));
        // Upright in the chart's own frame.
        const Quaternion total = part.transform.LocalRotation() * title.Owner().transform.LocalRotation();
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(total, Math::IDENTITY)), 1, 1e-4f);
    }
    EXPECT_EQ(chart.Part(0).Owner().Parent()->Find("Background")->RequireComponent<Image>().GetColor(),
              CustomColorHelper::TILE_WHITE);
}

TEST_F(ShowcaseWidgetsTest, SevenPartsTakeWholeDegreeStepsAndNoneBuildNothing)
{
    RadialChartWidget& chart = Make("Chart/Seven");
    ASSERT_EQ(chart.PartCount(), 7);
    // 360 / 7 is 51.43, cut to 51. The seventh part then stands at 6 * 51 = 306, not at 308.6.
    EXPECT_NEAR(AngleOf(PartObject(chart, 1)), 51, 0.01f);
    EXPECT_NEAR(AngleOf(PartObject(chart, 6)), 306, 0.01f) << "a gap of 54 degrees back to the first";

    EXPECT_EQ(Make("Chart/None").PartCount(), 0);
}

TEST_F(ShowcaseWidgetsTest, PartsAreColouredByFamilyFilledAndTitled)
{
    // Indices up to 1 share the damage colour, -1 included; 2 and 3 are support, 4 and 5
    // tankiness, and 7 falls back to white.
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
    // Six parts have indices 0 to 5, so 6 is the first one out of range.
    EXPECT_THROW(chart.SetPart(6, "Beyond"), std::exception);
}

TEST_F(ShowcaseWidgetsTest, ALockedSoldierKeepsItsLookFollowingItsFields)
{
    Engine::SceneObject& model = Instantiate(*Resources::Load<Template>("Locked"));
    auto& locked = model.RequireComponent<LockedSoldierBehaviour>();
    RunFrames(2);
    auto& renderer = model.RequireComponent<MeshRenderer>();
    EXPECT_TRUE(renderer.OwnMaterial().IsKeywordEnabled(ShaderModel::LOCKED_FX_KEYWORD));
    EXPECT_EQ(renderer.properties.GetColor(ShaderModel::lockedColor), Color::FromHex(0x00FF00));
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ShaderModel::lockedSpeed1), 2);

    // Changed after the first frames, so this fails if the fields are copied only once at the
    // start.
    locked.lockedSpeed2 = 3;
    RunFrames(1);
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ShaderModel::lockedSpeed2), 3);
}

} // namespace
} // namespace Testing
