/*
 * Checks that a gain line of a soldier upgrade fills its name and value, plays its motion and
 * reports the end through the callback handed to Init. The fixture loads the sample configuration
 * and texts and registers a small template, which the test instantiates. Init comes first, then
 * SetMotionStat starts each play, and RunSeconds moves the game on until the motion is over.
 */
#include "game/ui/collection/SoldierUpgradeMotionStatWidget.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

class SoldierUpgradeMotionStatWidgetTest : public GameTest
{
protected:
    SoldierUpgradeMotionStatWidgetTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        // The template starts inactive, so finding the object active later proves that
        // SetMotionStat showed it. The tween takes 0.1 seconds, well inside the half second that
        // the test runs for each play.
        AddResources({{"Gain.template", R"({"name": "Gain", "active": false, "components": [
            {"$type": "RectTransform"},
            {"$type": "SoldierUpgradeMotionStatWidget", "statName": "Name:Text", "statValue": "Value:Text",
             "halo": "Halo:Image", "motion": ".:MotionGroup"},
            {"$type": "ScaleMotionTween", "from": 0.5, "to": 1, "duration": 0.1},
            {"$type": "MotionGroup", "clips": [".:ScaleMotionTween"]}],
            "children": [{"name": "Name", "components": [{"$type": "Text"}]},
                         {"name": "Value", "components": [{"$type": "Text"}]},
                         {"name": "Halo", "components": [{"$type": "Image"}]}]})"}});
    }
};

TEST_F(SoldierUpgradeMotionStatWidgetTest, EachPlayShowsTheLineAndCallsBackAtItsEnd)
{
    SceneObject& object = Instantiate(*Resources::Load<Template>("Gain"));
    auto& line = object.RequireComponent<SoldierUpgradeMotionStatWidget>();
    int finished = 0;
    line.Init({&line, [&] { ++finished; }});
    EXPECT_EQ(object.Find("Value")->RequireComponent<Text>().GetColor(), CustomColorHelper::ACTIVE_BLUE);

    const std::string& health = Get<SoldiersConfigModel>().statDescriptionsById.At(0).nameKey;
    // Init ran just once, so the second pass needs the callback to survive the first play and the
    // scale to start below 1 again.
    for (int play = 1; play <= 2; ++play) {
        line.SetMotionStat(health, "+12");
        EXPECT_TRUE(object.IsActiveSelf());
        EXPECT_EQ(object.Find("Name")->RequireComponent<Text>().GetText(), "HEALTH");
        EXPECT_EQ(object.Find("Value")->RequireComponent<Text>().GetText(), "+12");
        EXPECT_LT(object.transform.LocalScale().x, 1) << "from the start";
        RunSeconds(0.5);
        EXPECT_EQ(finished, play);
    }
}

} // namespace
} // namespace Testing
