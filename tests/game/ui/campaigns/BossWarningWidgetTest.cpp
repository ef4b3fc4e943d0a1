#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class BossWarningWidgetTest : public GameTest
{
protected:
    BossWarningWidgetTest() { UseEmptyScenes(); }
};

/// The mission tile's boss mark, hidden until a boss mission shows it, is in the alert colour by then.
TEST_F(BossWarningWidgetTest, PaintsEveryGraphicOfTheBossMarkInTheAlertColour)
{
    SceneObject& tile = Instantiate(*Resources::Require<Template>("UI/Campaigns/MissionTile"));
    SceneObject& boss = *tile.Find("Boss");
    boss.SetActive(true);
    RunFrames(1);
    const std::vector<Graphic*> graphics = boss.GetComponentsInChildren<Graphic>();
    ASSERT_FALSE(graphics.empty());
    for (const Graphic* graphic : graphics) {
        EXPECT_EQ(graphic->GetColor(), CustomColorHelper::ALERT_RED) << graphic->Owner().Name();
    }
}

} // namespace
} // namespace Testing
